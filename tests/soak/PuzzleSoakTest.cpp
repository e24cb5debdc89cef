// Twenty Puzzle levels of the generated pack played back to back headless
// by the scripted player, one scene after the other; at the end nothing
// leaks and every engine object made on the way has been released.
#include <gtest/gtest.h>

#include <string>

#include "core/Config.h"
#include "core/GamePlatform.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "tests/support/GeneratedPack.h"
#include "tests/support/ScriptedPlay.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using testing_support::ScriptedPlay;

constexpr int kLevels = 20;

TEST(PuzzleSoak, TwentyLevelsBackToBack) {
    const std::string pack = testing_support::GeneratedPack::root();
    KESH_NEEDS_GENERATED_PACK(false);
    // The platform bridge lives as long as the process; make it first.
    GamePlatform::sharedInstance();
    const int64_t before = engine::Object::liveCount();
    int cleared = 0, failed = 0;
    {
        engine::HeadlessDriver driver;
        engine::setLogSink([](const std::string&) {});
        const ScriptedPlay::Services services(driver, pack);
        for (int i = 0; i < kLevels; ++i) {
            // Levels from every world, a new play scene for each.
            const int id = 1 + (i % 6) * 100 + i / 6 * 7;
            SCOPED_TRACE(id);
            Config::setCurrentLevel(id);
            ScriptedPlay::Options options;
            options.seed = 100u + static_cast<unsigned>(i);
            options.maxSeconds = 400.f;
            ScriptedPlay player(driver, options);
            ASSERT_TRUE(player.start());
            const ScriptedPlay::Result result = player.playToEnd();
            EXPECT_NE(result.outcome, ScriptedPlay::Outcome::Unfinished);
            cleared += result.outcome == ScriptedPlay::Outcome::Cleared;
            failed += result.outcome == ScriptedPlay::Outcome::Failed;
        }
        engine::setLogSink({});
    }
    engine::AutoreleasePool::current().drain();
    ::testing::Test::RecordProperty("cleared", cleared);
    EXPECT_EQ(cleared + failed, kLevels);
    EXPECT_EQ(engine::Object::liveCount(), before);
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

}  // namespace
