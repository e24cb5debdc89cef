// Twenty Challenge levels of the generated pack from all three packs, under
// time and shot limits, played back to back headless by the scripted
// player, the scenes replaced as the game replaces them (next level and
// replay directly, home and select level through the loading hop). At the
// end nothing leaks and every engine object made on the way has been
// released.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "core/GamePlatform.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "frontend/GoalPackSelectScene.h"
#include "frontend/LoadingScene.h"
#include "frontend/MenuScene.h"
#include "frontend/TargetSceneBuilders.h"
#include "modes/challenge/GoalScene.h"
#include "tests/support/GeneratedPack.h"
#include "tests/support/ScriptedPlay.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using testing_support::ScriptedPlay;

template <class T>
T* runningAs(engine::HeadlessDriver& driver) {
    engine::Scene* scene = driver.director().getRunningScene();
    if (!scene || scene->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<T*>(scene->getChildren()[0]);
}

// Steps until a play scene other than the one of serial from runs; null
// when none comes. By serial: the next scene may get the freed address of
// the one before.
GoalScene* nextGoalScene(engine::HeadlessDriver& driver, uint64_t from) {
    for (int i = 0; i < 600; ++i) {
        GoalScene* scene = runningAs<GoalScene>(driver);
        if (scene && scene->serial() != from) return scene;
        driver.step();
    }
    return nullptr;
}

TEST(GoalSoak, TwentyLevelsBackToBack) {
    const std::string pack = testing_support::GeneratedPack::root();
    KESH_NEEDS_GENERATED_PACK(false);
    GamePlatform::sharedInstance();
    const int64_t before = engine::Object::liveCount();
    // A repeated id is a replay; a jump starts the next pack's run.
    const std::vector<int> plays = {2,   3,   4,   4,   5,   6,   7,   101, 102, 103,
                                    103, 104, 105, 106, 201, 202, 203, 203, 204, 205};
    int ended = 0;
    std::set<bool> timed;
    {
        engine::HeadlessDriver driver;
        engine::setLogSink([](const std::string&) {});
        const ScriptedPlay::Services services(driver, pack);
        TargetSceneBuilders::restoreDefaults();
        GameConfig::setGoalMaxSeason(3);
        GameConfig::setClassicalCurrentLevel(plays[0]);
        driver.runScene(LoadingScene::scene(SCENE_GOAL));
        GoalScene* scene = nextGoalScene(driver, 0);
        int runs = 0;
        for (size_t i = 0; i < plays.size(); ++i) {
            SCOPED_TRACE(plays[i]);
            ASSERT_NE(scene, nullptr);
            ASSERT_EQ(scene->getLevelId(), plays[i]);
            timed.insert(scene->getLevel()->getMaxTime() >= 1);
            ScriptedPlay::Options options;
            options.seed = 60u + static_cast<unsigned>(i);
            ScriptedPlay player(driver, options, ScriptedPlay::challenge());
            ASSERT_TRUE(player.attach());
            // The help picture of a level goes at once.
            player.playUntil([&] { return scene->isHelpShown() || scene->getGameState() >= 2; });
            if (scene->isHelpShown()) scene->menuHelpBackButtonCallBack(nullptr);
            const ScriptedPlay::Result result = player.playToEnd();
            ended += result.outcome != ScriptedPlay::Outcome::Unfinished;
            if (i + 1 == plays.size()) break;
            const uint64_t from = scene->serial();
            if (plays[i + 1] == plays[i]) {
                scene->menuReplayCallback(nullptr);
                scene->menuReplayCallback(nullptr);  // one replacement only
            } else if (plays[i + 1] == plays[i] + 1) {
                scene->menuNextLevelCallback(nullptr);
            } else {
                // The run ends through the hop: home, then select level.
                if (runs++ % 2 == 0) {
                    scene->menuHomeCallback(nullptr);
                    driver.stepSeconds(1.5f);
                    EXPECT_NE(runningAs<MenuScene>(driver), nullptr);
                } else {
                    scene->menuSelectLevelCallback(nullptr);
                    driver.stepSeconds(1.5f);
                    EXPECT_NE(runningAs<GoalPackSelectScene>(driver), nullptr);
                }
                GameConfig::setClassicalCurrentLevel(plays[i + 1]);
                driver.runScene(LoadingScene::scene(SCENE_GOAL));
            }
            // The next level's id is set by its button.
            GameConfig::setClassicalCurrentLevel(plays[i + 1]);
            scene = nextGoalScene(driver, from);
        }
        engine::setLogSink({});
    }
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(ended, static_cast<int>(plays.size()));
    EXPECT_EQ(timed.size(), 2u) << "both limit kinds";
    EXPECT_EQ(engine::Object::liveCount(), before);
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

}  // namespace
