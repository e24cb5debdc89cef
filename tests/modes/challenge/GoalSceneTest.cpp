/*
 * Runs the complete play scene from a level file to its result dialog and checks how its states
 * change. A test writes a level, makes it current, opens the scene and then presses buttons by
 * calling the menu callbacks. The scene learns of a clear or a loss by polling flags on its layer,
 * so the tests also set these flags by hand and step time until the poll and the dialogs have run.
 * Pause, help picture and level end all compete for the same state and the same play clock, which
 * is what most of the timing here is about.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/GamePlatform.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/services/HostBridge.h"
#include "engine/scene/MenuItemSprite.h"
#include "modes/challenge/GoalClearedLayer.h"
#include "modes/challenge/GoalFailedLayer.h"
#include "modes/challenge/GoalHelpLayer.h"
#include "modes/challenge/GoalPauseLayer.h"
#include "modes/challenge/GoalRateLayer.h"
#include "modes/challenge/GoalScene.h"
#include "tests/modes/challenge/GoalLayerTestKit.h"

namespace {

// Adds the help pictures and a recorder for calls to the platform: an advertisement or a rating
// request ends up as a word in calls.
class GoalSceneTest : public GoalTest {
protected:
    void SetUp() override {
        GoalTest::SetUp();
        ASSERT_TRUE(testing_support::writeSizedSheet(m_root, "help",
                                                     {{"help1.png", engine::Size(640, 1136)},
                                                      {"help2.png", engine::Size(640, 1136)},
                                                      {"back_normal.png", engine::Size(120, 80)},
                                                      {"back_selected.png", engine::Size(120, 80)}}));
        GamePlatform::sharedInstance()->init();
        // A constant source takes chance out of whatever the platform code draws.
        GamePlatform::setRandomSource([]() -> uint32_t { return 1; });
        const char* activity = "net/tarn/rollway/MainActivity";
        engine::HostBridge::registerStaticVoidMethod(activity, "showSpotAd", "()V",
                                                     [this](const std::vector<int32_t>&) { calls.push_back("ad"); });
        engine::HostBridge::registerStaticVoidMethod(activity, "rateMe", "()V",
                                                     [this](const std::vector<int32_t>&) { calls.push_back("rate"); });
    }
    void TearDown() override {
        // The registered callbacks hold this fixture, so they go before anything else is torn
        // down.
        engine::HostBridge::unregisterAll();
        GamePlatform::setRandomSource(nullptr);
        GoalTest::TearDown();
    }

    // Writes the Challenge level id with the limits and makes it current.
    void writeLevel(int id, int maxTime, int maxShoots, bool track = true) {
        testing_support::LevelPlan plan;
        plan.id = id;
        plan.speed = speed;
        plan.pathId = std::to_string(id);
        plan.modeFolder = "challenge";
        // The text is added to the fields of the level's JSON object, hence the leading comma. The
        // one goal, thirty balls of type 1, is not reached by the play in these tests.
        plan.extraJson = ",\"max_time\":" + std::to_string(maxTime) + ",\"max_shoots\":" + std::to_string(maxShoots) +
                         ",\"bubble_goals\":[{\"type\":1,\"nums\":30}]";
        ASSERT_TRUE(testing_support::writeLevelFile(m_root, plan));
        if (track) {
            ASSERT_TRUE(testing_support::writePathFile(m_root, plan.pathId, {testing_support::straightTrack()}));
        }
        GameConfig::setClassicalCurrentLevel(id);
    }
    GoalScene* open(int id, int maxTime = 60, int maxShoots = 0, bool track = true) {
        writeLevel(id, maxTime, maxShoots, track);
        // The scene takes no id; it plays the current level, so the level must be written and made
        // current first.
        driver.runScene(GoalScene::scene());
        driver.step();
        return running();
    }
    // The play scene is a child of the running scene, so it is looked up there. After a scene
    // change this finds the new one, while an older pointer must not be used any more.
    GoalScene* running() {
        engine::Scene* scene = driver.director().getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren()) {
            if (auto* goal = dynamic_cast<GoalScene*>(child)) return goal;
        }
        return nullptr;
    }
    void endRollIn(GoalScene* scene) { finishRollIn(scene->getGameLayer()); }
    // Whole seconds of play; parts of a second show up only through the moment of the next tick.
    int seconds(GoalScene* scene) { return scene->getGameLayer()->getPlayInfo()->getPlayTime(); }
    // The cleared flag as the roll driver sets it, then the dialogs' time.
    void clear(GoalScene* scene) {
        GoalAccess::cleared(scene->getGameLayer()) = true;
        // Six seconds cover the poll that finds the flag and the closing steps up to the last
        // dialog.
        driver.stepSeconds(6.f);
    }

    std::vector<std::string> calls;
    int speed = 400;  // slow enough to play for a while
};

// Seconds and shots differ in each row, so the stored number shows which of them was taken. Level
// 31 has both limits and stores its 9 seconds, not its 4 shots; it is also the level with the rate
// prompt, so no advertisement is called.
TEST_F(GoalSceneTest, ClearedLevelStoresItsResultByLimitKind) {
    struct Case {
        int id, maxTime, maxShoots;
        int seconds, shots;
        int result;
        std::vector<std::string> calls;
        bool rate;
    };
    const Case cases[] = {
        {5, 60, 0, 17, 4, 17, {"ad"}, false},
        {6, 0, 30, 17, 4, 4, {"ad"}, false},
        {31, 90, 30, 9, 4, 9, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        calls.clear();
        GoalScene* scene = open(c.id, c.maxTime, c.maxShoots);
        ASSERT_NE(scene, nullptr);
        endRollIn(scene);
        PlayInfo* info = scene->getGameLayer()->getPlayInfo();
        info->setPlayTime(c.seconds);
        info->setPlayShoots(c.shots);
        clear(scene);
        EXPECT_EQ(scene->getGameState(), GoalScene::STATE_CLEARED);
        EXPECT_EQ(scene->getPlayTime(), c.result);
        EXPECT_TRUE(scene->isNewRecord());
        EXPECT_EQ(AchivementManager::sharedAchivementManager()->getScore(GAME_MODE_CHALLENGE, c.id), c.result);
        EXPECT_EQ(scene->getClearedLayer()->getClearedScoreLabel()->getString(), std::to_string(c.result));
        // These levels had no record, so the history label shows the new result itself.
        EXPECT_EQ(scene->getClearedLayer()->getHistoryScoreLabel()->getString(), std::to_string(c.result));
        EXPECT_EQ(GameConfig::getClassicalSeasonMaxLevel(1), c.id + 1);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(scene->getRateLayer()->isVisible(), c.rate);
        EXPECT_EQ(scene->getRateDimLayer()->isVisible(), c.rate);
        EXPECT_TRUE(scene->getDimLayer()->isVisible());
        // A loss after the clear changes nothing.
        scene->getGameLayer()->gameLoser();
        driver.stepSeconds(1.f);
        EXPECT_EQ(scene->getGameState(), GoalScene::STATE_CLEARED);
        EXPECT_FALSE(scene->getGameLayer()->isFailed());
    }
}

// Lets a real chain roll to its exit. The speed value works inversely: 40 is faster than the usual
// 400. The time limit of 300 seconds is generous so that the chain ends the level and not the
// clock.
TEST_F(GoalSceneTest, ChainAtItsExitFailsTheLevelAsksForAnAdvertAndStoresNothing) {
    speed = 40;
    GoalScene* scene = open(7, 300, 0);
    GamePlatform::sharedInstance()->addPlayTimes(GAME_MODE_CHALLENGE);
    for (int i = 0; i < 60 * 120 && scene->getGameState() != GoalScene::STATE_FAILED; ++i) driver.step();
    ASSERT_EQ(scene->getGameState(), GoalScene::STATE_FAILED);
    EXPECT_TRUE(logged("gamePlayTime:"));
    // At this moment the state has changed but the dialog is not open yet; two seconds later both
    // it and the advertisement are there.
    EXPECT_TRUE(calls.empty()) << "the advert follows the dialog";
    driver.stepSeconds(2.f);
    EXPECT_TRUE(scene->getFailedLayer()->isVisible());
    EXPECT_FLOAT_EQ(scene->getFailedLayer()->getScale(), 1.f);
    EXPECT_EQ(calls, std::vector<std::string>{"ad"});
    // A score of 0 stands for no record, and the counter still at 1 shows that no level was
    // opened.
    EXPECT_EQ(AchivementManager::sharedAchivementManager()->getScore(GAME_MODE_CHALLENGE, 7), 0) << "nothing stored";
    EXPECT_EQ(GameConfig::getClassicalSeasonMaxLevel(1), 1);
    // Pause and play have no say once the level has ended.
    scene->menuPauseCallback(nullptr);
    scene->menuPlayCallback(nullptr);
    EXPECT_EQ(scene->getGameState(), GoalScene::STATE_FAILED);
}

// Walks through the pause button's states: refused in the roll-in, taken in play, and undone by
// play. The play button in turn does nothing unless the scene is paused.
TEST_F(GoalSceneTest, PauseRefusedInRollInAndStopsTheClockUntilPlay) {
    GoalScene* scene = open(8, 60, 0);
    ASSERT_TRUE(scene->getGameLayer()->getIsRollIn());
    scene->menuPauseCallback(nullptr);
    EXPECT_EQ(scene->getGameState(), GoalScene::STATE_PLAYING) << "refused during the roll-in";
    endRollIn(scene);
    scene->menuPlayCallback(nullptr);
    EXPECT_EQ(scene->getGameState(), GoalScene::STATE_PLAYING) << "play acts only when paused";
    driver.stepSeconds(2.05f);
    const int before = seconds(scene);
    scene->menuPauseCallback(nullptr);
    ASSERT_EQ(scene->getGameState(), GoalScene::STATE_PAUSED);
    EXPECT_TRUE(scene->getPauseLayer()->isVisible());
    driver.stepSeconds(5.f);
    EXPECT_EQ(seconds(scene), before) << "the clock stands while paused";
    scene->menuPlayCallback(nullptr);
    EXPECT_EQ(scene->getGameState(), GoalScene::STATE_PLAYING);
    driver.stepSeconds(2.f);
    // The part of a second reached before the pause is kept, so two more seconds of play bring
    // exactly two ticks, wherever in a second the pause fell.
    EXPECT_EQ(seconds(scene), before + 2);
    // Next level does nothing while the level is in play.
    scene->menuNextLevelCallback(nullptr);
    EXPECT_FALSE(scene->isLeaving());
    EXPECT_EQ(GameConfig::getClassicalCurrentLevel(), 8);
}

// Guards against a clock that starts its second anew after a pause: with half a second of play at
// a time it would never tick, and the player could not run out of time.
TEST_F(GoalSceneTest, PausingMoreOftenThanOnceASecondStillRunsTheClockOutAndPausedTimeDoesNotCount) {
    GoalScene* scene = open(12, 60, 0);
    endRollIn(scene);
    // Just after a tick, three seconds before the limit.
    const int tick = seconds(scene);
    while (seconds(scene) == tick) driver.step();
    scene->getGameLayer()->getPlayInfo()->setPlayTime(57);
    // Half a second of play between pauses of five seconds.
    int played = 0;
    for (; played < 10; ++played) {
        SCOPED_TRACE(played);
        driver.stepSeconds(0.5f);
        scene->menuPauseCallback(nullptr);
        if (scene->getGameState() != GoalScene::STATE_PAUSED) break;  // the limit was passed
        driver.stepSeconds(5.f);
        // Integer division gives the finished seconds: after three halves (3 + 0) / 2 = 1, so 58;
        // after seven halves 3, so 60.
        EXPECT_EQ(seconds(scene), 57 + (played + 1) / 2) << "whole seconds of play only";
        scene->menuPlayCallback(nullptr);
    }
    // The eighth half makes four seconds, 57 + 4 = 61. The level is lost when the time goes past
    // 60, not when it reaches it, so the seventh pause at 60 is still accepted.
    EXPECT_EQ(played, 7) << "lost in the eighth half second";
    EXPECT_EQ(seconds(scene), 61);
    EXPECT_TRUE(scene->getGameLayer()->getIsExitClosed());
}

TEST_F(GoalSceneTest, TheClockGoesOnWithItsPartOfASecondAfterTheHelpPicture) {
    GoalScene* scene = open(1, 60, 0);
    driver.stepSeconds(2.75f);  // the picture came at 2.7 s: two ticks and most of a third second
    ASSERT_TRUE(scene->isHelpShown());
    EXPECT_EQ(seconds(scene), 2);
    driver.stepSeconds(3.f);
    scene->menuHelpBackButtonCallBack(nullptr);
    // About 0.7 of a second was used when the picture came. Adding 0.15 gives 0.85 and no tick;
    // the next 0.25 passes the full second and the clock shows 3. A clock that lost its part would
    // still show 2 there.
    driver.stepSeconds(0.15f);
    EXPECT_EQ(seconds(scene), 2);
    driver.stepSeconds(0.25f);
    EXPECT_EQ(seconds(scene), 3);
    driver.stepSeconds(1.f);
    EXPECT_EQ(seconds(scene), 4);
}

// The flag is set between two polls, when the scene still believes the level is in play. Pausing
// at that moment could keep the clear from being stored, so both ways into a pause have to look at
// the layer's flag themselves.
TEST_F(GoalSceneTest, AClearThePollHasNotSeenYetRefusesThePauseAndTheHelpPictureAndIsStored) {
    struct Case {
        const char* what;
        int id;
    };
    // Level 1 shows its help picture at 2.7 s, between the polls at 2.6
    // and 2.8 s.
    const Case cases[] = {{"help picture", 1}, {"pause", 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GoalScene* scene = open(c.id, 60, 0);
        const bool help = c.id == 1;
        if (help) {
            // Just after the poll at 2.6 seconds. The 0.1 added below goes past the picture's time
            // but stays short of the next poll.
            driver.stepSeconds(2.62f);
        } else {
            endRollIn(scene);
        }
        GoalAccess::cleared(scene->getGameLayer()) = true;  // as the roll driver sets it, between two polls
        if (help) {
            driver.stepSeconds(0.1f);
        } else {
            scene->menuPauseCallback(nullptr);
        }
        EXPECT_FALSE(scene->isHelpShown());
        EXPECT_EQ(scene->getGameState(), GoalScene::STATE_PLAYING);
        EXPECT_FALSE(scene->getGameLayer()->isPlayPaused());
        // With no pause in the way, the following poll sees the flag and the normal ending runs.
        driver.stepSeconds(6.f);
        EXPECT_EQ(scene->getGameState(), GoalScene::STATE_CLEARED);
        EXPECT_TRUE(scene->getClearedLayer()->isVisible());
        EXPECT_EQ(GameConfig::getClassicalSeasonMaxLevel(1), c.id + 1) << "stored: the next level opens";
    }
}

// Here the pause comes first and the level ends under it. The result must win: the pause dialog
// closes, the layer runs again for its closing steps, but the play clock stays where the pause
// stopped it.
TEST_F(GoalSceneTest, ALevelThatEndsUnderThePauseDialogClosesItAndShowsItsResult) {
    struct Case {
        const char* what;
        bool cleared;
        int state;
    };
    const Case cases[] = {{"cleared", true, GoalScene::STATE_CLEARED}, {"failed", false, GoalScene::STATE_FAILED}};
    int id = 14;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GoalScene* scene = open(++id, 60, 0);
        endRollIn(scene);
        driver.stepSeconds(1.5f);
        scene->menuPauseCallback(nullptr);
        ASSERT_EQ(scene->getGameState(), GoalScene::STATE_PAUSED);
        driver.stepSeconds(0.3f);
        const int clock = seconds(scene);
        GoalGameLayer* layer = scene->getGameLayer();
        (c.cleared ? GoalAccess::cleared(layer) : GoalAccess::failed(layer)) = true;
        // A little longer than the 0.2 seconds between two polls, so at least one falls into it.
        driver.stepSeconds(0.25f);
        EXPECT_EQ(scene->getGameState(), c.state);
        EXPECT_FALSE(scene->getPauseLayer()->isVisible());
        EXPECT_FALSE(layer->isPlayPaused()) << "the level's end runs on a running layer";
        scene->menuPlayCallback(nullptr);
        EXPECT_EQ(scene->getGameState(), c.state) << "play has no say any more";
        driver.stepSeconds(6.f);
        EXPECT_EQ(seconds(scene), clock) << "the clock stays stopped";
        EXPECT_TRUE(scene->getDimLayer()->isVisible());
        // The two dialogs are of different classes; the cast gives the conditional one common
        // type.
        EXPECT_TRUE((c.cleared ? static_cast<engine::Node*>(scene->getClearedLayer()) : scene->getFailedLayer())
                        ->isVisible());
        // Level 15 is cleared and the counter becomes 16, which is its id + 1. Level 16 then fails
        // and the counter stays at 16, not 17.
        EXPECT_EQ(GameConfig::getClassicalSeasonMaxLevel(1) == id + 1, c.cleared) << "a clear is stored";
    }
}

// The picture uses the paused state but has its own way out: the play button leaves it open, and
// its back button resumes the play. Level 2 is the counter-example, with no picture at the same
// moment.
TEST_F(GoalSceneTest, HelpPictureOnLevelsOneAndTwentyFreezesThePlayAndBackRestoresIt) {
    for (int id : {1, 20, 2}) {
        SCOPED_TRACE(id);
        GoalScene* scene = open(id, 60, 0);
        const bool help = GoalHelpLayer::hasHelp(id);
        // The two steps lie on either side of the picture's time of 2.7 seconds, at 2.6 and 2.8.
        driver.stepSeconds(2.6f);
        EXPECT_FALSE(scene->isHelpShown());
        driver.stepSeconds(0.2f);
        EXPECT_EQ(scene->isHelpShown(), help);
        if (!help) {
            EXPECT_EQ(scene->getGameState(), GoalScene::STATE_PLAYING);
            continue;
        }
        EXPECT_EQ(scene->getGameState(), GoalScene::STATE_PAUSED);
        EXPECT_TRUE(scene->getGameLayer()->isPlayPaused());
        const int before = seconds(scene);
        driver.stepSeconds(5.f);
        EXPECT_EQ(seconds(scene), before);
        scene->menuPlayCallback(nullptr);
        EXPECT_EQ(scene->getGameState(), GoalScene::STATE_PAUSED) << "play does not close the help picture";
        scene->menuHelpBackButtonCallBack(nullptr);
        EXPECT_EQ(scene->getGameState(), GoalScene::STATE_PLAYING);
        EXPECT_FALSE(scene->getGameLayer()->isPlayPaused());
        // The picture can come while the chain still rolls in, so the roll-in is finished before
        // the clock is read. Its length is not fixed here, hence a test for greater and not for an
        // exact number.
        endRollIn(scene);
        driver.stepSeconds(2.f);
        EXPECT_GT(seconds(scene), before);
    }
}

// Without a path the state stays at playing although nothing plays. Pause, double speed, a tap on
// the field and three seconds of time must all leave the scene as it was.
TEST_F(GoalSceneTest, LevelThatCannotStartTakesOnlyItsBackButton) {
    GoalScene* scene = open(9, 60, 0, /*track=*/false);
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(scene->getGameLayer()->canStart());
    scene->menuPauseCallback(nullptr);
    scene->menuDoubleCallback(scene->getDoubleButton());
    driver.tap({320, 800});
    driver.stepSeconds(3.f);
    EXPECT_EQ(scene->getGameState(), GoalScene::STATE_PLAYING);
    EXPECT_FALSE(scene->isDoubleSpeed());
    EXPECT_FALSE(scene->getPauseLayer()->isVisible());
    EXPECT_FALSE(scene->isHelpShown());
}

TEST_F(GoalSceneTest, ResultButtonsLeaveOnceAndNextLevelPlaysTheNextId) {
    GoalScene* scene = open(10, 60, 0);
    endRollIn(scene);
    clear(scene);
    ASSERT_EQ(scene->getGameState(), GoalScene::STATE_CLEARED);
    writeLevel(11, 60, 0);
    // Writing level 11 also made it current. It is set back to 10, or the check below would pass
    // without the button doing anything.
    GameConfig::setClassicalCurrentLevel(10);
    // Three presses before the scene has changed. The first one starts leaving and the others are
    // ignored; a second step forward would have made level 12 current.
    scene->menuNextLevelCallback(nullptr);
    scene->menuReplayCallback(nullptr);
    scene->menuNextLevelCallback(nullptr);
    EXPECT_TRUE(scene->isLeaving());
    EXPECT_EQ(GameConfig::getClassicalCurrentLevel(), 11) << "one replacement only";
    driver.stepSeconds(1.f);
    // The scene has been replaced by now, so the new one is looked up and the old pointer is not
    // used again. The relay must point to the new scene as well, even though the old one left
    // after it was made.
    GoalScene* next = running();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getLevelId(), 11);
    EXPECT_EQ(GoalSceneBridge::sharedInstance()->m_scene, next);
}

}  // namespace
