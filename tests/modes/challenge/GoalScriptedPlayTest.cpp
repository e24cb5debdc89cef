// Challenge levels of the generated pack played by the scripted player:
// cleared under a time limit, a shot-limited level cleared by aiming at its
// goal colours and then lost by its limit, lost by a shot limit and by a
// chain at its exit, the rate level, and the same seed giving the same
// result.
#include <gtest/gtest.h>

#include <string>

#include "core/AchivementManager.h"
#include "core/GameConfig.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "frontend/TargetSceneBuilders.h"
#include "modes/challenge/GoalGameLayer.h"
#include "modes/challenge/GoalRateLayer.h"
#include "modes/challenge/GoalScene.h"
#include "tests/modes/challenge/GoalLayerTestKit.h"
#include "tests/support/GeneratedPack.h"
#include "tests/support/ScriptedPlay.h"

namespace {

using testing_support::ScriptedPlay;

// Every test gets a new fixture, and with it a new driver and newly prepared services, so records
// and opened levels start from nothing. The tests read scene after play() has returned and its
// local player is gone; a second play() overwrites the pointer.
class GoalScriptedPlayTest : public ::testing::Test {
protected:
    // The pack is looked up and checked before anything that reads from it. The silent log sink
    // goes in ahead of the services, so whatever they log while starting is swallowed too.
    void SetUp() override {
        pack = testing_support::GeneratedPack::root();
        KESH_NEEDS_GENERATED_PACK(false);
        engine::setLogSink([](const std::string&) {});
        ScriptedPlay::prepareServices(driver, pack);
        TargetSceneBuilders::restoreDefaults();
    }
    // The services go first, while the silent sink is still in place; only then is the sink
    // emptied.
    void TearDown() override {
        ScriptedPlay::releaseServices(driver);
        engine::setLogSink({});
    }
    // Plays one level from start to end and returns how it went. The level is chosen through
    // GameConfig, so that has to be set before the player starts. With shoot off the player fires
    // nothing, and with aim off its shots ignore the goals; the tests use these two switches to
    // force a loss.
    ScriptedPlay::Result play(int id, unsigned seed, bool shoot = true, bool aim = true) {
        GameConfig::setClassicalCurrentLevel(id);
        ScriptedPlay::Options o;
        o.seed = seed;
        o.shoot = shoot;
        o.aim = aim;
        ScriptedPlay player(driver, o, ScriptedPlay::challenge());
        EXPECT_TRUE(player.start());
        scene = dynamic_cast<GoalScene*>(player.playScene());
        return player.playToEnd();
    }
    // Reads the stored result of a level; the tests rely on 0 standing for a level without one.
    static int record(int id) { return AchivementManager::sharedAchivementManager()->getScore(GAME_MODE_CHALLENGE, id); }

    engine::HeadlessDriver driver;
    std::string pack;
    GoalScene* scene = nullptr;
};

// Level 5 has a time limit, so its result is counted in seconds. The same number must come out of
// the player, the play info and the stored record, and it may equal the limit but not pass it.
TEST_F(GoalScriptedPlayTest, TimeLimitedLevelClearedStoresItsSecondsAndOpensTheNext) {
    const ScriptedPlay::Result r = play(5, 7);
    ASSERT_EQ(r.outcome, ScriptedPlay::Outcome::Cleared);
    ASSERT_GE(scene->getLevel()->getMaxTime(), 1);
    GoalGameLayer* layer = scene->getGameLayer();
    EXPECT_TRUE(layer->isGoalCompleted());
    EXPECT_EQ(r.score, layer->getPlayInfo()->getPlayTime()) << "the result is the seconds counted";
    EXPECT_LE(r.score, scene->getLevel()->getMaxTime());
    EXPECT_EQ(record(5), r.score);
    EXPECT_EQ(AchivementManager::sharedAchivementManager()->getStar(GAME_MODE_CHALLENGE, 5), layer->getStars());
    EXPECT_EQ(GameConfig::getClassicalSeasonMaxLevel(1), 6);
    // Clearing level 5 opens level 6 but does not select it: the current level stays where play()
    // put it.
    EXPECT_EQ(GameConfig::getClassicalCurrentLevel(), 5);
}

TEST_F(GoalScriptedPlayTest, LevelsLostByTheirShotLimitOrAChainAtTheExitStoreNothing) {
    struct Case {
        int id;
        bool shotLimit;
        bool shoot;  // a player who never shoots lets the chain reach the exit
        bool aim;    // one who shoots straight up spends the shots on nothing
    };
    // Level 2 is lost by its shots and level 3, which has no shot limit, by its chain. The score
    // therefore means shots in the first case and seconds in the second, which is why each case is
    // compared with a different limit.
    for (const Case& c : {Case{2, true, true, false}, Case{3, false, false, true}}) {
        SCOPED_TRACE(c.id);
        const ScriptedPlay::Result r = play(c.id, 7, c.shoot, c.aim);
        ASSERT_EQ(r.outcome, ScriptedPlay::Outcome::Failed);
        EXPECT_EQ(scene->getLevel()->getMaxShoots() >= 1, c.shotLimit);
        if (c.shotLimit) {
            EXPECT_EQ(r.score, scene->getLevel()->getMaxShoots()) << "lost by the shot that reaches the limit";
        } else {
            EXPECT_LT(r.score, scene->getLevel()->getMaxTime()) << "lost before the time was up";
        }
        EXPECT_EQ(record(c.id), 0);
        // Playing level 2 or 3 directly does not count as opening it: the highest open level is
        // still 1 after both losses.
        EXPECT_EQ(GameConfig::getClassicalSeasonMaxLevel(1), 1);
    }
}

// The first run clears level 2 and leaves a record; the second loses the same level in the same
// session. The limit read from the first scene is kept in a local because the second run has a
// scene of its own.
TEST_F(GoalScriptedPlayTest, ShotLimitedLevelClearedByGoalAimThenLostByItsLimitKeepsTheRecord) {
    const ScriptedPlay::Result cleared = play(2, 11);
    ASSERT_EQ(cleared.outcome, ScriptedPlay::Outcome::Cleared);
    const int limit = scene->getLevel()->getMaxShoots();
    ASSERT_GE(limit, 1);
    ASSERT_EQ(scene->getLevel()->getBubbleGoals()->count(), 2);
    EXPECT_LT(cleared.score, limit) << "the result is the shots, under the limit";
    EXPECT_EQ(record(2), cleared.score);
    EXPECT_EQ(GameConfig::getClassicalSeasonMaxLevel(1), 3);

    // A player that never aims: the last allowed launch starts the roll-out
    // and the failed dialog waits for the tracks to empty.
    GameConfig::setClassicalCurrentLevel(2);
    ScriptedPlay::Options o;
    o.seed = 11;
    o.aim = false;
    ScriptedPlay blind(driver, o, ScriptedPlay::challenge());
    ASSERT_TRUE(blind.start());
    auto* goal = dynamic_cast<GoalScene*>(blind.playScene());
    ASSERT_NE(goal, nullptr);
    GoalGameLayer* layer = goal->getGameLayer();
    // Reads the live counter at each call, so the same lambda serves both as a stop condition and
    // as a later check.
    const auto shots = [layer] { return layer->getPlayInfo()->getPlayShoots(); };
    // Stopping one shot short of the limit shows that the roll-out is started by the last allowed
    // launch and not by an earlier one.
    ASSERT_TRUE(blind.playUntil([&] { return shots() == limit - 1; }));
    EXPECT_FALSE(GoalAccess::rollOut(layer));
    ASSERT_TRUE(blind.playUntil([&] { return shots() == limit; }));
    EXPECT_TRUE(GoalAccess::rollOut(layer));
    // Balls must still be on the track here, or the check that the dialog waits for them would
    // prove nothing.
    EXPECT_GT(GoalAccess::trackBalls(layer), 0);
    EXPECT_NE(goal->getGameState(), GoalScene::STATE_FAILED) << "no dialog while balls roll out";
    ASSERT_TRUE(blind.playUntil([&] { return goal->getGameState() == GoalScene::STATE_FAILED; }));
    EXPECT_EQ(GoalAccess::trackBalls(layer), 0);
    EXPECT_FALSE(layer->isGoalCompleted());
    const ScriptedPlay::Result lost = blind.playToEnd();
    EXPECT_EQ(lost.outcome, ScriptedPlay::Outcome::Failed);
    EXPECT_EQ(shots(), limit) << "no shot counts after the limit";
    // The lost run used up all its shots, yet the smaller number from the cleared run is still
    // what is stored.
    EXPECT_EQ(record(2), cleared.score);
}

// Level 31 shows the prompt on being cleared, and its result is stored all the same.
TEST_F(GoalScriptedPlayTest, RateLevelClearedShowsTheRatePrompt) {
    const ScriptedPlay::Result r = play(31, 7);
    ASSERT_EQ(r.outcome, ScriptedPlay::Outcome::Cleared);
    EXPECT_TRUE(scene->getRateLayer()->isVisible());
    EXPECT_EQ(record(31), r.score);
}

TEST_F(GoalScriptedPlayTest, HelpPictureOfLevelOneHoldsTheClockUntilBack) {
    GameConfig::setClassicalCurrentLevel(1);
    ScriptedPlay::Options o;
    o.seed = 7;
    ScriptedPlay player(driver, o, ScriptedPlay::challenge());
    ASSERT_TRUE(player.start());
    auto* goal = dynamic_cast<GoalScene*>(player.playScene());
    ASSERT_NE(goal, nullptr);
    // 180 frames are three seconds at 60 a second, enough for the help picture to have come up.
    player.wait(60 * 3);
    ASSERT_TRUE(goal->isHelpShown());
    // Taken once the picture is up, so the seconds counted before it appeared do not disturb the
    // comparison.
    const int seconds = goal->getGameLayer()->getPlayInfo()->getPlayTime();
    player.wait(60 * 10);
    EXPECT_EQ(goal->getGameLayer()->getPlayInfo()->getPlayTime(), seconds);
    // Calls the handler of the Back button directly, without a sender. The state must be playing
    // again at once, with no frame in between.
    goal->menuHelpBackButtonCallBack(nullptr);
    EXPECT_EQ(goal->getGameState(), GoalScene::STATE_PLAYING);
    const ScriptedPlay::Result r = player.playToEnd();
    // Winning or losing are both fine here; what matters is that the level ran on to an end and
    // that its clock moved again.
    EXPECT_NE(r.outcome, ScriptedPlay::Outcome::Unfinished);
    EXPECT_GT(goal->getGameLayer()->getPlayInfo()->getPlayTime(), seconds);
}

// Both runs share one driver and one set of services, so the second starts with whatever the first
// stored and must not be swayed by it. The frame count is the strictest of the comparisons, since
// a delay anywhere in the play would change it.
TEST_F(GoalScriptedPlayTest, SameSeedSamePlay) {
    const ScriptedPlay::Result first = play(7, 11);
    const ScriptedPlay::Result second = play(7, 11);
    // Two runs that never finished could also agree with each other, so that outcome is ruled out
    // first.
    EXPECT_NE(first.outcome, ScriptedPlay::Outcome::Unfinished);
    EXPECT_EQ(first.outcome, second.outcome);
    EXPECT_EQ(first.score, second.score);
    EXPECT_EQ(first.shots, second.shots);
    EXPECT_EQ(first.frames, second.frames);
}

}  // namespace
