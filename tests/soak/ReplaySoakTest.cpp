// One seeded level of each chain mode played twice in one process: first
// Puzzle, Arcade and Challenge, then each again after the other two. The
// second play of a level must match the first frame by frame: a headless
// run leans on nothing an earlier play leaves in the process (a service, the
// random generator, the clock, where objects were put in memory).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/GamePlatform.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "tests/support/GeneratedPack.h"
#include "tests/support/ScriptedPlay.h"

namespace {

using testing_support::ScriptedPlay;

struct ModePlay {
    const char* name;
    const ScriptedPlay::PlayMode& mode;
    // Stores the level the mode's scene opens.
    std::function<void()> storeLevel;
    unsigned seed;
    // An Arcade run goes on level after level: a part of it is enough.
    float maxSeconds;
};

struct Played {
    std::vector<uint64_t> frames;  // the chain's digest after every frame
    ScriptedPlay::Result result;
};

// Each play on a driver and services of its own, as each test has.
Played play(const ModePlay& m, const std::string& pack) {
    Played out;
    engine::HeadlessDriver driver;
    const ScriptedPlay::Services services(driver, pack);
    m.storeLevel();
    ScriptedPlay::Options options;
    options.seed = m.seed;
    options.maxSeconds = m.maxSeconds;
    const ScriptedPlay* recorder = nullptr;
    options.afterFrame = [&] { out.frames.push_back(recorder->chainHash()); };
    ScriptedPlay player(driver, options, m.mode);
    recorder = &player;
    EXPECT_TRUE(player.start()) << m.name;
    out.result = player.playToEnd();
    return out;
}

TEST(ReplaySoak, EachModesLevelPlaysAlikeAfterTheOtherModes) {
    KESH_NEEDS_GENERATED_PACK(false);
    const std::string pack = testing_support::GeneratedPack::root();
    GamePlatform::sharedInstance();
    engine::setLogSink([](const std::string&) {});
    const ModePlay modes[] = {
        {"Puzzle", ScriptedPlay::puzzle(), [] { Config::setCurrentLevel(5); }, 7u, 400.f},
        {"Arcade", ScriptedPlay::arcade(), [] {}, 8u, 90.f},
        {"Challenge", ScriptedPlay::challenge(),
         [] {
             GameConfig::setGoalMaxSeason(3);
             GameConfig::setClassicalCurrentLevel(103);
         },
         9u, 400.f},
    };
    std::vector<Played> first;
    for (const ModePlay& m : modes) first.push_back(play(m, pack));
    for (size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(modes[i].name);
        const Played again = play(modes[i], pack);
        const Played& once = first[i];
        ASSERT_GT(once.frames.size(), 600u) << "a play of some length";
        size_t same = 0;
        while (same < once.frames.size() && same < again.frames.size() && once.frames[same] == again.frames[same])
            ++same;
        EXPECT_EQ(same, once.frames.size()) << "the chains part at frame " << same;
        EXPECT_EQ(again.frames.size(), once.frames.size());
        EXPECT_EQ(again.result.outcome, once.result.outcome);
        EXPECT_EQ(again.result.score, once.result.score);
        EXPECT_EQ(again.result.shots, once.result.shots);
    }
    engine::setLogSink({});
}

}  // namespace
