// Arcade runs of the generated pack played back to back headless by the
// scripted player: level ups, lives lost, game over and replay, the scenes
// replaced as the game replaces them (the next level, the restart after a
// lost life and replay directly, home and the records through the loading
// hop). At the end nothing leaks and every engine object made on the way
// has been released.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/GameConfig.h"
#include "core/GamePlatform.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "frontend/LoadingScene.h"
#include "frontend/TargetSceneBuilders.h"
#include "modes/arcade/ArcadeGameLayer.h"
#include "modes/arcade/ArcadeScene.h"
#include "tests/support/GeneratedPack.h"
#include "tests/support/ScriptedPlay.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using testing_support::ScriptedPlay;

constexpr int kRuns = 3;

ArcadeScene* runningArcade(engine::HeadlessDriver& driver) {
    engine::Scene* scene = driver.director().getRunningScene();
    if (!scene || scene->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<ArcadeScene*>(scene->getChildren()[0]);
}

TEST(ArcadeSoak, RunsBackToBack) {
    const std::string pack = testing_support::GeneratedPack::root();
    KESH_NEEDS_GENERATED_PACK(false);
    // The platform bridge lives as long as the process; make it first.
    GamePlatform::sharedInstance();
    const int64_t before = engine::Object::liveCount();
    int levelUps = 0, gameOvers = 0;
    {
        engine::HeadlessDriver driver;
        engine::setLogSink([](const std::string&) {});
        const ScriptedPlay::Services services(driver, pack);
        TargetSceneBuilders::restoreDefaults();
        driver.runScene(ArcadeScene::scene());
        for (int run = 0; run < kRuns; ++run) {
            SCOPED_TRACE(run);
            ScriptedPlay::Options options;
            options.seed = 40u + static_cast<unsigned>(run);
            options.maxSeconds = 2400.f;
            ScriptedPlay player(driver, options, ScriptedPlay::arcade());
            ASSERT_TRUE(player.attach());
            // Two levels up, then the chain is let roll out to game over.
            for (int level = 2; level <= 3; ++level) {
                // By serial: the next scene may get the freed address of this one.
                const uint64_t from = player.playScene() ? player.playScene()->serial() : 0;
                player.playUntil([&] {
                    ArcadeScene* scene = runningArcade(driver);
                    return scene && scene->serial() != from && scene->getLevelId() == level;
                });
                levelUps += GameConfig::getArcadeCurrentLevel() == level;
                if (run == 1 && level == 2) {
                    // Leave from the pause and come back through the hop.
                    player.playUntil([&] {
                        ArcadeScene* scene = runningArcade(driver);
                        return scene && scene->getGameState() == ArcadeScene::STATE_PLAYING &&
                               !scene->getGameLayer()->getIsRollIn();
                    });
                    runningArcade(driver)->menuPauseCallback(nullptr);
                    runningArcade(driver)->menuHomeCallback(nullptr);
                    driver.stepSeconds(1.5f);
                    driver.runScene(LoadingScene::scene(SCENE_ARCADE));
                    driver.stepSeconds(0.5f);
                    ASSERT_NE(runningArcade(driver), nullptr);
                    EXPECT_EQ(runningArcade(driver)->getLevelId(), 2);
                }
            }
            player.setShoot(false);
            const ScriptedPlay::Result result = player.playToEnd();
            EXPECT_EQ(result.outcome, ScriptedPlay::Outcome::Failed);
            gameOvers += result.outcome == ScriptedPlay::Outcome::Failed;
            ArcadeScene* over = runningArcade(driver);
            ASSERT_NE(over, nullptr);
            const uint64_t overSerial = over->serial();
            if (run + 1 < kRuns) {
                over->menuReplayCallback(nullptr);
                over->menuReplayCallback(nullptr);  // one replacement only
                driver.stepSeconds(0.7f);
                ASSERT_NE(runningArcade(driver), nullptr);
                ASSERT_NE(runningArcade(driver)->serial(), overSerial);
            }
        }
        engine::setLogSink({});
    }
    engine::AutoreleasePool::current().drain();
    ::testing::Test::RecordProperty("level_ups", levelUps);
    EXPECT_EQ(gameOvers, kRuns);
    EXPECT_GT(levelUps, 0);
    EXPECT_EQ(engine::Object::liveCount(), before);
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

}  // namespace
