/*
 * Runs the challenge game layer through whole situations: levels that cannot start, losing by time
 * or shots, clearing, reaching goals, removing balls and landing a shot. Tests usually start a
 * level from a ChallengePlan, let the chains roll in, set inner state through GoalAccess and step
 * the driver, then read the PlayInfo, the HUD and the layer's flags. Clearing and losing exclude
 * each other, and the tests hold the layer to whichever came first. The last test compares the
 * rule values with Arcade's, as both modes fill in the same ChainRules.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/Record.h"
#include "engine/scene/LabelBMFont.h"
#include "model/PathBgParams.h"
#include "modes/arcade/ArcadeGameLayer.h"
#include "tests/modes/challenge/GoalLayerTestKit.h"

namespace {

constexpr const char* P1 = GoalGameLayer::PATH_ONE;
constexpr const char* P2 = GoalGameLayer::PATH_TWO;

// Replaces the count of one type; a type the tally has no entry for is passed over.
void setCount(PlayInfo::Tally* tally, int type, int n) {
    for (TypeNums* e : *tally) {
        if (e->getType() == type) e->setNums(n);
    }
}

// A level that cannot start still moves the player on, so that broken data does not block the way
// to the next level. Each case compares the stored records and the current level before and after
// the layer is created.
TEST_F(GoalTest, LevelThatCannotStartStoresAnEmptyRecordOnlyWhereNoneIs) {
    struct Case {
        const char* what;
        int sceneId;
        bool hasRecord;      // a real record is there before
        bool storesRecord;   // the empty one is written
        // One more than the scene's id, but not above 300: 299 gives 300, and 300 stays. Ids
        // outside 1 to 300 are left as they are, so 0 and 301 come back unchanged.
        int currentAfter;
        // Chooses between two ways of failing: a track store that holds path2 alone, or no track
        // store at all.
        bool writeTrackWithoutPathOne;
    };
    const Case cases[] = {
        {"first level", 1, false, true, 2, false},
        {"next to last", 299, false, true, 300, false},
        {"last level unlocks nothing", 300, false, true, 300, false},
        {"a real record stays", 12, true, false, 13, false},
        {"a track store without path1", 40, false, true, 41, true},
        {"no level id of the scene", 0, false, false, 0, false},
        {"an id past the last", 301, false, false, 301, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The manager is dropped and the stored text emptied before the manager is fetched again,
        // so that no case sees records of the one before.
        AchivementManager::purgeAchivementManager();
        GameConfig::setClassicalAchivement("");
        AchivementManager* records = AchivementManager::sharedAchivementManager();
        if (c.hasRecord) records->save(GAME_MODE_CHALLENGE, c.sceneId, Record::make(3, 25));
        // Taken after the real record is saved, so any later difference was written by the layer.
        const std::string before = GameConfig::getClassicalAchivement();
        // The layer takes the level to store under from this setting, which is why the cases vary
        // it while the level file keeps id 7.
        GameConfig::setClassicalCurrentLevel(c.sceneId);

        ChallengePlan plan;
        plan.level.id = 7;  // the file's own id is not the one stored
        plan.level.pathId = c.writeTrackWithoutPathOne ? "nopath1" : "missing";
        plan.colours = {{1, 5}};
        // The second branch writes the level file without any track, then loads it; m_level owns
        // the result and the raw pointer is only borrowed.
        Level* level = c.writeTrackWithoutPathOne
                           ? makeLevel(plan, {testing_support::straightTrack("path2")})
                           : (testing_support::writeLevelFile(m_root, plan.level),
                              m_level = LevelFactoryRapid::createLevel(GAME_MODE_PUZZLE, 7), m_level.get());
        // The address is not a real object, so create() has to clear the slot without calling
        // anything through it.
        GoalSceneBridge::sharedInstance()->m_frameLayer = reinterpret_cast<GoalFrameLayer*>(0x1);  // a stale HUD
        GoalGameLayer* layer = GoalGameLayer::create(level);
        ASSERT_NE(layer, nullptr);
        EXPECT_FALSE(layer->canStart());
        EXPECT_EQ(GoalSceneBridge::sharedInstance()->m_frameLayer, nullptr);
        EXPECT_EQ(layer->getFrameLayer(), nullptr);
        // A level that cannot start gets no shooting, yet its roll-in callback is scheduled all
        // the same.
        EXPECT_FALSE(layer->isScheduled(&GoalGameLayer::shootBall));
        EXPECT_TRUE(layer->isScheduled(&GoalGameLayer::ballRollIn));

        EXPECT_EQ(GameConfig::getClassicalAchivement() != before, c.storesRecord);
        EXPECT_EQ(GameConfig::getClassicalCurrentLevel(), c.currentAfter);
        if (c.hasRecord) {
            EXPECT_EQ(records->getStar(GAME_MODE_CHALLENGE, c.sceneId), 3);
            EXPECT_EQ(records->getScore(GAME_MODE_CHALLENGE, c.sceneId), 25);
        }
        // Nothing may land under the id from the level file either.
        EXPECT_EQ(records->getStar(GAME_MODE_CHALLENGE, 7), 0);
        layer->saveStatisticsData();  // stores nothing, and does not fail
    }
    EXPECT_EQ(GameConfig::getClassicalSeasonMaxLevel(3), 100);  // 300 is the last of its season
}

// The limit is passed, not just reached: with 3 seconds, the tick that makes the time 3 shows "0"
// and play goes on, and the one that makes it 4 loses.
TEST_F(GoalTest, TimeLimitLosesAtTheTickAfterItsLast) {
    ChallengePlan plan;
    plan.colours = {{1, 50}};
    plan.maxTime = 3;
    GoalGameLayer* layer = start(plan);
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(layer->canStart());
    GoalFrameLayer* hud = layer->getFrameLayer();
    // The extra hundredth puts the check just behind the third tick instead of right on it.
    driver.stepSeconds(3.01f);
    EXPECT_EQ(layer->getPlayInfo()->getPlayTime(), 3);
    EXPECT_EQ(hud->getLimitLabel()->getString(), "0");
    EXPECT_FALSE(layer->getIsExitClosed());
    driver.stepSeconds(1.0f);
    EXPECT_EQ(layer->getPlayInfo()->getPlayTime(), 4);
    EXPECT_TRUE(layer->getIsExitClosed());
    // Losing happens in two stages. The tick shuts the exit, starts the roll-out and stops the
    // timer, while isFailed() stays open until the chains have run out.
    EXPECT_TRUE(GoalAccess::rollOut(layer));
    EXPECT_TRUE(GoalAccess::exitOneOpen(layer));
    EXPECT_FALSE(layer->isScheduled(&GoalGameLayer::gameTiming));
    // The chains roll out; then the level is lost, once.
    for (int i = 0; i < 3000 && !layer->isFailed(); ++i) driver.step();
    // The loop above gives up after 3000 steps, so a roll-out that never ends shows as a failure
    // here and does not hang the test.
    EXPECT_TRUE(layer->isFailed());
    EXPECT_FALSE(layer->isCleared());
}

// Unlike the time limit, this one has no tick to spare: the second of two shots brings the label
// to 0 and closes the exit within the same call, before that ball has landed.
TEST_F(GoalTest, ShotLimitLosesAsTheLastBallLeavesTheShooter) {
    ChallengePlan plan;
    plan.colours = {{1, 50}};
    plan.maxShoots = 2;
    GoalGameLayer* layer = start(plan);
    ASSERT_NE(layer, nullptr);
    finishRollIn(layer);
    layer->shoot(600.f, 1100.f);
    EXPECT_EQ(layer->getPlayInfo()->getPlayShoots(), 1);
    EXPECT_EQ(layer->getFrameLayer()->getLimitLabel()->getString(), "1");
    EXPECT_FALSE(layer->getIsExitClosed());
    driver.step(10);
    layer->shoot(600.f, 1100.f);
    EXPECT_EQ(layer->getPlayInfo()->getPlayShoots(), 2);
    EXPECT_EQ(layer->getFrameLayer()->getLimitLabel()->getString(), "0");
    EXPECT_TRUE(layer->getIsExitClosed());
    EXPECT_GE(GoalAccess::shootBalls(layer)->count(), 1);  // still in flight
    driver.step(10);
    // Compared with the count just before the third shot, so the refusal shows as no change.
    const int shots = layer->getPlayInfo()->getPlayShoots();
    layer->shoot(600.f, 1100.f);  // refused
    EXPECT_EQ(layer->getPlayInfo()->getPlayShoots(), shots);
}

TEST_F(GoalTest, TheHiddenLaserBallLeavesTheBallBatchWhenItsBeamEnds) {
    ChallengePlan plan;
    plan.colours = {{1, 50}};
    GoalGameLayer* layer = start(plan);
    ASSERT_NE(layer, nullptr);
    finishRollIn(layer);
    // The colour is set before the ball is fetched, so that the pointer is to the ball that will
    // really be shot.
    GoalAccess::setCurrentColour(layer, BUBBLE_TYPE_LASER);
    // Holds a reference of its own, so the ball can still be asked for its parent after the batch
    // has let go of it.
    engine::Ptr<Ball> laser(GoalAccess::current(layer));
    layer->shoot(120.f, 500.f);
    // The ball is put into the batch even though it does not fly; if it were not taken out again,
    // each laser shot would leave one behind.
    EXPECT_EQ(laser->getParent(), GoalAccess::batch(layer));
    driver.stepSeconds(4.f);
    EXPECT_EQ(laser->getParent(), nullptr);
}

TEST_F(GoalTest, NoLimitLogsOneDataWarningAndCountsNoShots) {
    ChallengePlan plan;
    plan.colours = {{1, 50}};
    GoalGameLayer* layer = start(plan);
    ASSERT_NE(layer, nullptr);
    // A plan with neither limit can still be played: it is reported in the log, no timer runs, and
    // shots are not counted since nothing is measured by them.
    EXPECT_TRUE(logged("has neither a time nor a shot limit"));
    EXPECT_FALSE(layer->isScheduled(&GoalGameLayer::gameTiming));
    finishRollIn(layer);
    layer->shoot(600.f, 1100.f);
    EXPECT_EQ(layer->getPlayInfo()->getPlayShoots(), 0);
}

TEST_F(GoalTest, ClearedLevelStaysClearedWhenATickOrALastShotFollows) {
    ChallengePlan plan;
    plan.colours = {{1, 50}};
    // Both limits are as tight as they can be, so a single shot or the second tick would lose the
    // level if clearing did not come first.
    plan.maxTime = 1;
    plan.maxShoots = 1;
    GoalGameLayer* layer = start(plan);
    ASSERT_NE(layer, nullptr);
    finishRollIn(layer);
    GoalAccess::cleared(layer) = true;  // as the roll driver sets it
    layer->shoot(600.f, 1100.f);        // refused
    EXPECT_EQ(layer->getPlayInfo()->getPlayShoots(), 0);
    driver.stepSeconds(2.5f);           // the ticks that would lose it
    // Both ways into losing are also called directly, since either may still arrive after the
    // level is cleared.
    layer->gameLoser();
    layer->exitFinished(nullptr);
    EXPECT_TRUE(layer->isCleared());
    EXPECT_FALSE(layer->isFailed());
    EXPECT_FALSE(layer->getIsExitClosed());
    EXPECT_FALSE(layer->isScheduled(&GoalGameLayer::gameTiming));
}

TEST_F(GoalTest, EachGoalKindCompletesTheLevelWhenReached) {
    struct Case {
        const char* what;
        ChallengePlan plan;
        // The amounts that just meet the goal. chainCount goes to lengths 2, 3 and 5, while 7 is
        // left for the final call; combo is the raised value, so a goal of 2 needs 4.
        int colour, chainLength, chainCount, combo;
    };
    auto colour = [] { ChallengePlan p; p.colours = {{2, 4}}; return p; }();
    auto chains = [] { ChallengePlan p; p.chains = {{2, 1}, {3, 1}, {5, 1}, {7, 1}}; return p; }();
    auto combo = [] { ChallengePlan p; p.combo = 2; return p; }();
    const Case cases[] = {
        {"colour", colour, 4, 0, 0, 0},
        {"chains of 2, 3, 5 and 7", chains, 0, 0, 1, 0},
        {"combo of goal + 2", combo, 0, 0, 0, 4},
        {"no goals", ChallengePlan{}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GoalGameLayer* layer = start(c.plan);
        ASSERT_NE(layer, nullptr);
        // A plan without goals counts as completed at the first step, with no points scored, and
        // leaves the loop early.
        const bool none = layer->getGameGoalCount() == 0;
        driver.step();
        EXPECT_EQ(layer->isGoalCompleted(), none);
        if (none) {
            EXPECT_TRUE(logged("has no goals"));
            continue;
        }
        // The frame layer is not updated while the score is 0, so without points the counts set
        // below would have no effect.
        GoalAccess::score(layer) = 10;
        PlayInfo* info = layer->getPlayInfo();
        // One short of each goal first.
        setCount(info->getPlayBubbles(), 2, c.colour - 1);
        // Leaves the chain case short by its chain of 7 alone, which shows that three marks out of
        // four do not complete it.
        for (int len : {2, 3, 5}) setCount(info->getPlayChains(), len, c.chainCount);
        // Comes to 3 in the combo case, one below the 4 it needs. In the others it is -1, which no
        // goal there looks at.
        info->setPlayComb(c.combo - 1);
        driver.step();
        EXPECT_FALSE(layer->isGoalCompleted());
        setCount(info->getPlayBubbles(), 2, c.colour);
        // Called in every case, but it is the missing piece just for the chain goals, taking
        // length 7 from 0 to 1.
        layer->addPlayInfoForChains(7);
        layer->addPlayInfoForChains(8);  // counts nowhere
        info->setPlayComb(c.combo);
        driver.step();
        EXPECT_TRUE(layer->isGoalCompleted());
        EXPECT_FALSE(layer->isFastFeed());
    }
}

TEST_F(GoalTest, RemovalsFeedTheTallyAndTheComboFollowsTheLayer) {
    ChallengePlan plan;
    plan.colours = {{1, 9}};
    plan.level.colours = {{4, 100}};
    GoalGameLayer* layer = start(plan);
    ASSERT_NE(layer, nullptr);
    finishRollIn(layer);
    GoalAccess::holdDrivers(layer);
    // Each pair is a colour and an index on the path. Three balls of colour 1 stand 24 apart at
    // the rear, followed by two single ones that must stay out of the count.
    GoalAccess::setChain(layer, P1, {{1, 100}, {1, 124}, {1, 148}, {2, 172}, {3, 196}});
    const int before = GoalAccess::score(layer);
    GoalAccess::clearRun(layer, P1, 0, 3);
    EXPECT_EQ(PlayInfo::countOf(layer->getPlayInfo()->getPlayBubbles(), 1), 3);
    EXPECT_EQ(GoalAccess::score(layer) - before, 60);  // the run's points at once, no text to wait for
    // One removal raises the layer's own combo count and the PlayInfo's copy together; the goals
    // are judged by the copy.
    EXPECT_EQ(layer->getPlayInfo()->getPlayComb(), 1);
    EXPECT_EQ(GoalAccess::combCount(layer), 1);

    // A link of two that ends is one chain of 2, with its text at (450, 100).
    GoalAccess::emptyGapList(layer, P1);
    // The count is set by hand with no gap left open, so the next step finds the link over, enters
    // it in the tally under its length and resets the count.
    GoalAccess::linkCount(layer) = 2;
    driver.step();
    EXPECT_EQ(PlayInfo::countOf(layer->getPlayInfo()->getPlayChains(), 2), 1);
    EXPECT_EQ(GoalAccess::linkCount(layer), 0);
    bool linkText = false;
    for (engine::Node* child : layer->getChildren()) {
        auto* text = dynamic_cast<engine::LabelBMFont*>(child);
        // rfind with position 0 tests for a prefix, so whatever the text has after "Link x2" does
        // not matter.
        if (text && text->getString().rfind("Link x2", 0) == 0) linkText = true;
    }
    EXPECT_TRUE(linkText);
    // A single removal counts nothing.
    GoalAccess::linkCount(layer) = 1;
    driver.step();
    EXPECT_EQ(PlayInfo::countOf(layer->getPlayInfo()->getPlayChains(), 1), 0);
}

TEST_F(GoalTest, ALandingDropsThePendingGapsOfItsOwnTrackOnly) {
    ChallengePlan plan;
    plan.colours = {{1, 9}};
    GoalGameLayer* layer = start(plan, testing_support::twoTracks());
    ASSERT_NE(layer, nullptr);
    finishRollIn(layer);
    GoalAccess::holdDrivers(layer);
    // Both tracks get the same chain with one gap, between 124 and 300, so any difference at the
    // end comes from the landing.
    GoalAccess::setChain(layer, P1, {{1, 100}, {2, 124}, {2, 300}, {3, 324}});
    GoalAccess::setChain(layer, P2, {{1, 100}, {2, 124}, {2, 300}, {3, 324}});
    // Ball 2 is the first one past the gap, at index 300. This gives each track one pending entry.
    GoalAccess::attract(layer, P1, GoalAccess::chain(layer, P1)->at(2));
    GoalAccess::attract(layer, P2, GoalAccess::chain(layer, P2)->at(2));
    // A shot ball arriving on path2.
    Ball* shot = Ball::randomBall(BUBBLE_TYPE_D, 0.f, 0.f);
    // Index 500 lies well past the last ball at 324.
    shot->setPathPosition(GoalAccess::point(layer, P2, 500), 500);
    PathFlagPoint landing;
    landing.pathName = P2;
    landing.pathIndex = 500;
    // The landing point carries the track's name, which ties the shot to path2; motionFinished is
    // then called directly, without a flight.
    shot->flagPoint = landing;
    layer->motionFinished(shot);
    EXPECT_EQ(GoalAccess::attracted(layer, P2)->count(), 0);
    EXPECT_EQ(GoalAccess::attracted(layer, P1)->count(), 1);
}

TEST_F(GoalTest, ChallengeNumbersWhereTheyDifferFromArcade) {
    ChallengePlan plan;
    plan.colours = {{1, 9}};
    GoalGameLayer* layer = start(plan);
    ASSERT_NE(layer, nullptr);
    const ChainRules& goal = layer->rules();
    // Arcade's values are read live and not copied here, so a change on either side that makes two
    // of them equal fails its row.
    const ChainRules& arcade = ArcadeGameLayer::arcadeRules();
    EXPECT_STREQ(goal.layerName, "GoalGameLayer");
    EXPECT_STREQ(goal.otherBurstFile, "effects/exploding_ring_two.plist");
    // Each row: Challenge's number, what it must be, Arcade's.
    auto row = [](const char* what, double challenge, double expected, double other) {
        // Switches go through the same check as numbers, as 0 and 1. The first test pins
        // Challenge's value, the second requires it to differ from Arcade's, so a value both modes
        // share does not belong in a row.
        EXPECT_NEAR(challenge, expected, 1e-6) << what;
        EXPECT_GT(std::abs(challenge - other), 1e-6) << what << ": the same as Arcade's";
    };
    row("particle batch", goal.particleCapacity, 160, arcade.particleCapacity);
    row("exit hole from the end", goal.exitHoleFromEnd, 5, arcade.exitHoleFromEnd);
    row("exit hole turned", goal.exitHoleTurned, 1, arcade.exitHoleTurned);
    row("widgets turned and mirrored", goal.widgetsTurnAndFlip, 1, arcade.widgetsTurnAndFlip);
    row("map 5 draws its colour set", goal.mapFiveDrawsSet, 1, arcade.mapFiveDrawsSet);
    row("cover depths before the level check", goal.checkBeforeCover, 0, arcade.checkBeforeCover);
    // Below the uncovered depth of 21 that both checks at the end rely on, so a ball under a cover
    // is drawn beneath one in the open.
    row("covered depth", goal.coveredZ, 19, arcade.coveredZ);
    row("fast feed on", goal.fastFeedOn, 8, arcade.fastFeedOn);
    row("fast feed off", goal.fastFeedOff, 18, arcade.fastFeedOff);
    row("fast feed interval", goal.fastFeedInterval, 1.0 / 120.0, arcade.fastFeedInterval);
    row("fast feed not logged", goal.fastFeedLogged, 0, arcade.fastFeedLogged);
    row("spin records", goal.spinRecords, 1, arcade.spinRecords);
    row("the laser ball never flies", goal.laserBallFlies, 0, arcade.laserBallFlies);
    row("link ends at the rearmost ball", goal.linkEndsAtChainStart, 1, arcade.linkEndsAtChainStart);
    row("combo from the third removal", goal.comboAfter, 2, arcade.comboAfter);
    row("links raise the best link", goal.linkRaisesBestCombo, 0, arcade.linkRaisesBestCombo);
    row("laser score label depth", goal.laserScoreLabelZ, 100, arcade.laserScoreLabelZ);
    row("combo text kept inside", goal.clampScoreTexts, 1, arcade.clampScoreTexts);
    row("rest labels every 40", goal.restStep, 40, arcade.restStep);
    row("rest end wait", goal.restEndWait, 0.5, arcade.restEndWait);
    // An interval of 0 makes the scheduler call back on every frame.
    row("recoil every frame", goal.backStepInterval, 0, arcade.backStepInterval);
    row("no score texts", goal.scoreTexts, 0, arcade.scoreTexts);
    row("combo text not dropped", goal.comboTextDrop, 0, arcade.comboTextDrop);
    row("landing drops its track's gaps", goal.landingDropsTrackGaps, 1, arcade.landingDropsTrackGaps);
    row("word texts fade", goal.wordFadeSeconds, 2.5, arcade.wordFadeSeconds);
    row("second track's lines not mirrored", goal.mirrorSecondTrackLines, 0, arcade.mirrorSecondTrackLines);
    // On a two-track level "pathIIR3" takes the set's pathR3 colour.
    engine::Ptr<PathBgParams> set(PathBgParams::create());
    // Gives up the reference that came with create(), which leaves the Ptr as the owner.
    set->release();
    *set->field("pathR3") = "1,0,0,1";
    *set->field("pathL3") = "0,1,0,1";
    EXPECT_EQ(ChainGameLayer::getBGLineColor(set.get(), "pathIIR3", goal.mirrorSecondTrackLines), "1,0,0,1");
    // The same name and colour set with Arcade's switch give the pathL3 colour, so the flag alone
    // decides which side is read.
    EXPECT_EQ(ChainGameLayer::getBGLineColor(set.get(), "pathIIR3", arcade.mirrorSecondTrackLines), "0,1,0,1");
    // Kept from Arcade: the rest end waits on the layer.
    EXPECT_TRUE(goal.restEndOnLayer);
    EXPECT_EQ(goal.uncoveredZ, 21);
}

}  // namespace
