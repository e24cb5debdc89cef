// Chain motion of the Puzzle play layer on small fixture tracks: roll-in,
// roll drivers at two frame rates, gap closing with its recoil, roll-out,
// the exit hole's warning, pause and resume.
#include "tests/modes/puzzle/PuzzleLayerTestKit.h"

#include "engine/resources/SpriteFrameCache.h"
#include "engine/runtime/Context.h"
#include "engine/services/Clock.h"

using testing_support::LevelPlan;

namespace {

const char* P1 = PuzzleGameLayer::PATH_ONE;
const char* P2 = PuzzleGameLayer::PATH_TWO;

engine::SpriteFrame* frameNamed(const char* name) {
    return engine::Context::current().spriteFrames().spriteFrameByName(name);
}

}  // namespace

TEST_F(PuzzleLayerTest, RollInFeedsABallEveryThirdFrameUntilTheRollInCountTouchingEachOther) {
    PuzzleGameLayer* layer = start(LevelPlan{});
    PuzzleGameLayer::BallArray* chain = Access::chain(layer, P1);
    const int target = Access::rollInCount(layer);
    ASSERT_GE(target, 5);
    // Step to the frame on which the second ball comes in, then count.
    for (int i = 0; i < 10 && chain->count() < 2; ++i) driver.step();
    ASSERT_EQ(chain->count(), 2);
    for (int balls = 2; balls < target; ++balls) {
        EXPECT_EQ(chain->count(), balls);
        driver.step(3);
    }
    EXPECT_EQ(chain->count(), target);
    driver.step();
    EXPECT_FALSE(layer->getIsRollIn());
    EXPECT_EQ(chain->count(), target);
    const std::vector<int> at = indicesOf(chain);
    for (size_t i = 1; i < at.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], Layout::BALL_RADIUS) << "pair " << i;
    // Balls stand on the points of their indices.
    for (Ball* b : *chain) EXPECT_EQ(b->getPosition(), Access::point(layer, P1, b->pathIndex));
}

TEST_F(PuzzleLayerTest, BothTracksRollInTogetherAndStartTheirDrivers) {
    PuzzleGameLayer* layer = start(LevelPlan{}, testing_support::twoTracks());
    finishRollIn(layer);
    EXPECT_EQ(indicesOf(Access::chain(layer, P1)), indicesOf(Access::chain(layer, P2)));
    EXPECT_TRUE(layer->isScheduled(&PuzzleGameLayer::ballRollDriverPathOne));
    EXPECT_TRUE(layer->isScheduled(&PuzzleGameLayer::ballRollDriverPathTwo));
}

// The drivers advance the chain one index per interval, whatever the frame
// rate (several steps in one frame at 30 frames a second).
TEST_F(PuzzleLayerTest, DriverAdvanceIsIdenticalAtSixtyAndThirtyFramesASecond) {
    // Same level twice on one driver: first at 60, then (fresh layer) at 30.
    auto advanceOver = [this](float frame, int id) {
        LevelPlan plan;
        plan.id = id;
        plan.speed = 20;
        PuzzleGameLayer* layer = start(plan, {testing_support::uTurnTrack()});
        finishRollIn(layer);
        driver.setFrameTime(frame);
        PuzzleGameLayer::BallArray* chain = Access::chain(layer, P1);
        const int before = chain->last()->pathIndex;
        driver.stepSeconds(2.0f);
        driver.setFrameTime(1.f / 60.f);
        return chain->last()->pathIndex - before;
    };
    const int at60 = advanceOver(1.f / 60.f, 1);
    const int at30 = advanceOver(1.f / 30.f, 2);
    EXPECT_EQ(at60, at30);
    EXPECT_EQ(at60, 100);
}

TEST_F(PuzzleLayerTest, SameColourGapClosesFastestWhileWideThenRecoils) {
    PuzzleGameLayer* layer = start(LevelPlan{}, {testing_support::uTurnTrack()});
    finishRollIn(layer);
    Access::holdDrivers(layer);
    // Gap of 76 between the colour-2 balls at 124 and 200; the ball at 200
    // pulls its touching group (224, 248) back with it.
    Access::setChain(layer, P1, {{1, 100}, {2, 124}, {2, 200}, {3, 224}, {3, 248}});
    PuzzleGameLayer::BallArray* chain = Access::chain(layer, P1);
    layer->addToBallAttracted(P1, chain->at(2));
    std::vector<int> gaps;
    for (int frame = 0; frame < 40 && !Access::attracted(layer, P1)->empty(); ++frame) {
        driver.step();
        gaps.push_back(chain->at(2)->pathIndex - chain->at(1)->pathIndex);
    }
    // 76 -6-> 70 -5-> 65 ... 40 -3-> 37 ... 28 -3-> 25 -1-> 24 (contact).
    const std::vector<int> expected{70, 65, 60, 55, 50, 45, 40, 37, 34, 31, 28, 25, 24};
    EXPECT_EQ(gaps, expected);
    // Then the whole touching chain (closed at 100 .. 196) recoils 40
    // indices, fast at first, and the driver's push is held meanwhile.
    driver.stepSeconds(0.1f);
    EXPECT_EQ(Access::pathSteps(layer).at(P1), 0);
    driver.stepSeconds(0.3f);
    EXPECT_EQ(indicesOf(chain), (std::vector<int>{60, 84, 108, 132, 156}));
    EXPECT_EQ(Access::pathSteps(layer).at(P1), 1);
    EXPECT_EQ(Access::backIndexes(layer).at(P1), -1);
}

TEST_F(PuzzleLayerTest, GapClosingFirstStepFollowsTheGapWidth) {
    struct Case {
        int gap;
        int firstStep;
    };
    const Case cases[] = {{30, 3}, {41, 5}, {71, 6}, {106, 7}, {126, 8}, {146, 9}, {171, 11}, {201, 12}, {26, 2}};
    PuzzleGameLayer* layer = start(LevelPlan{}, {testing_support::uTurnTrack()});
    finishRollIn(layer);
    Access::holdDrivers(layer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        Access::setChain(layer, P1, {{4, 100}, {4, 100 + c.gap}});
        PuzzleGameLayer::BallArray* chain = Access::chain(layer, P1);
        layer->addToBallAttracted(P1, chain->at(1));
        driver.step();
        // The gap, not the place: a recoil may start in the frame of contact.
        EXPECT_EQ(chain->at(1)->pathIndex - chain->at(0)->pathIndex, c.gap - c.firstStep);
        // Closed at 100 / 124, then both recoil 40.
        driver.stepSeconds(2.0f);
        EXPECT_EQ(indicesOf(chain), (std::vector<int>{60, 84}));
    }
}

TEST_F(PuzzleLayerTest, DifferentColoursAcrossAGapStayApart) {
    PuzzleGameLayer* layer = start(LevelPlan{}, {testing_support::uTurnTrack()});
    finishRollIn(layer);
    Access::holdDrivers(layer);
    Access::setChain(layer, P1, {{1, 100}, {2, 200}});
    layer->addToBallAttracted(P1, Access::chain(layer, P1)->at(1));
    driver.step();
    EXPECT_TRUE(Access::attracted(layer, P1)->empty());
    EXPECT_EQ(indicesOf(Access::chain(layer, P1)), (std::vector<int>{100, 200}));
}

TEST_F(PuzzleLayerTest, RecoilPushesBallsBehindTheStartOffTheTrack) {
    PuzzleGameLayer* layer = start(LevelPlan{}, {testing_support::uTurnTrack()});
    finishRollIn(layer);
    Access::holdDrivers(layer);
    Access::setChain(layer, P1, {{1, 10}, {2, 34}, {2, 100}});
    PuzzleGameLayer::BallArray* chain = Access::chain(layer, P1);
    Ball* first = chain->at(0);
    layer->addToBallAttracted(P1, chain->at(2));
    driver.stepSeconds(1.5f);
    // 10 - 40 and 34 - 40 reach the start: lost; the closed ball goes back to 18.
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(indicesOf(chain), (std::vector<int>{18}));
}

TEST_F(PuzzleLayerTest, LeadInTheEndZoneRollsEveryChainOutAndOpensBothExits) {
    PuzzleGameLayer* layer = start(LevelPlan{}, testing_support::twoTracks());
    finishRollIn(layer);
    Access::holdDrivers(layer);
    const int n = Access::trackLength(layer, P1);
    const int end = n - Layout::BALL_RADIUS - 1;
    Access::setChain(layer, P1, {{1, end - 48}, {2, end - 24}, {3, end}});
    Access::setChain(layer, P2, {{1, 100}, {2, 124}});
    Access::score(layer) = Access::levelScore(layer);  // no feed
    Ball* lead = Access::chain(layer, P1)->last();
    layer->ballRollDriverPathOne(0.04f);
    EXPECT_TRUE(layer->getIsExitClosed());
    EXPECT_TRUE(Access::rollOut(layer));
    EXPECT_TRUE(Access::exitTwoOpen(layer));
    EXPECT_TRUE(Access::exitTwo(layer)->isFrameDisplayed(frameNamed("die_011.png")));
    EXPECT_TRUE(layer->isScheduled(&PuzzleGameLayer::PathOneRollOut));
    EXPECT_TRUE(layer->isScheduled(&PuzzleGameLayer::PathTwoRollOut));
    // No more feed, no shot.
    const int p2Balls = Access::chain(layer, P2)->count();

    driver.step();
    // "path1" moves 16 a frame, "path2" 10.
    EXPECT_EQ(indicesOf(Access::chain(layer, P2)), (std::vector<int>{110, 134}));
    EXPECT_EQ(indicesOf(Access::chain(layer, P1)), (std::vector<int>{n - 56, n - 32, n - 8}));
    // A ball past N - 24 drops into the hole.
    driver.step();
    EXPECT_FALSE(lead->isVisible());
    EXPECT_EQ(indicesOf(Access::chain(layer, P1)), (std::vector<int>{n - 40, n - 16}));
    driver.step(10);
    EXPECT_EQ(Access::chain(layer, P1)->count(), 0);
    EXPECT_FALSE(layer->isScheduled(&PuzzleGameLayer::PathOneRollOut));
    EXPECT_EQ(Access::chain(layer, P2)->count(), p2Balls);
    EXPECT_TRUE(layer->isScheduled(&PuzzleGameLayer::PathTwoRollOut));
    Ball* current = Access::current(layer);
    layer->shoot(100.f, 500.f);
    EXPECT_EQ(Access::current(layer), current);
}

TEST_F(PuzzleLayerTest, ExitHoleOpensWhileTheLeadIsWithinEightSpacingsOfTheEnd) {
    PuzzleGameLayer* layer = start(LevelPlan{});
    finishRollIn(layer);
    Access::holdDrivers(layer);
    const int n = Access::trackLength(layer, P1);
    Access::setChain(layer, P1, {{1, n - 200}});
    driver.stepSeconds(1.1f);
    EXPECT_FALSE(Access::exitOneOpen(layer));
    Access::setChain(layer, P1, {{1, n - 191}});
    driver.stepSeconds(1.1f);
    EXPECT_TRUE(Access::exitOneOpen(layer));
    driver.stepSeconds(3.0f);  // the opening animation has ended
    EXPECT_TRUE(Access::exitOne(layer)->isFrameDisplayed(frameNamed("die_011.png")));
    Access::setChain(layer, P1, {{1, n - 300}});
    driver.stepSeconds(1.1f);
    EXPECT_FALSE(Access::exitOneOpen(layer));
    EXPECT_TRUE(Access::exitOne(layer)->isFrameDisplayed(frameNamed("die_001.png")));
    // Emptied tracks refill: the warning keeps running.
    Access::setChain(layer, P1, {});
    driver.stepSeconds(1.1f);
    EXPECT_TRUE(layer->isScheduled(&PuzzleGameLayer::runMapExitAnimation));
}

TEST_F(PuzzleLayerTest, DriversClearTheLevelOnlyWhenEveryTrackIsEmptyAndTheTargetIsMet) {
    PuzzleGameLayer* layer = start(LevelPlan{}, testing_support::twoTracks());
    finishRollIn(layer);
    Access::holdDrivers(layer);
    // An emptied track below the target gets a new ball and no push.
    Access::setChain(layer, P1, {});
    layer->ballRollDriverPathOne(0.04f);
    EXPECT_EQ(indicesOf(Access::chain(layer, P1)), (std::vector<int>{0}));
    EXPECT_FALSE(layer->isCleared());
    // Target met with balls left on "path2": no clear, no feed.
    Access::setChain(layer, P1, {});
    Access::score(layer) = Access::levelScore(layer);
    layer->ballRollDriverPathOne(0.04f);
    EXPECT_EQ(Access::chain(layer, P1)->count(), 0);
    EXPECT_FALSE(layer->isCleared());
    Access::setChain(layer, P2, {});
    layer->ballRollDriverPathTwo(0.04f);
    EXPECT_TRUE(layer->isCleared());
    EXPECT_FALSE(layer->isScheduled(&PuzzleGameLayer::checkStar));
}

TEST_F(PuzzleLayerTest, PauseFreezesTheChainAndResumeGoesOnWhereItStopped) {
    PuzzleGameLayer* layer = start(LevelPlan{}, {testing_support::uTurnTrack()});
    finishRollIn(layer);
    driver.stepSeconds(0.5f);
    // A gap closing under way freezes as well.
    Access::setChain(layer, P1, {{1, 100}, {1, 124}, {2, 148}, {2, 260}, {3, 284}});
    PuzzleGameLayer::BallArray* chain = Access::chain(layer, P1);
    Ball* rear = chain->at(0);
    layer->addToBallAttracted(P1, chain->at(3));
    driver.step(2);

    // The scene's pause: freeze, then the drivers and spins stop.
    layer->pausePlay();
    layer->stopSagaRollDriver(P1);
    layer->stopSagaRollDriver(P2);
    layer->stopAllBallActions(P1);
    layer->stopAllBallActions(P2);
    const std::vector<int> atPause = indicesOf(chain);
    const int rearAtPause = rear->pathIndex;
    driver.stepSeconds(3.0f);
    EXPECT_EQ(indicesOf(chain), atPause);
    EXPECT_TRUE(layer->isPlayPaused());

    layer->resumePlay();
    EXPECT_EQ(indicesOf(chain), atPause);  // no extra tick on resume
    EXPECT_TRUE(layer->isScheduled(&PuzzleGameLayer::ballRollDriverPathOne));
    driver.step();
    // One frame later: at most one driver step and one closing step.
    const std::vector<int> after = indicesOf(chain);
    EXPECT_LE(after.front() - atPause.front(), 1);
    driver.stepSeconds(2.0f);
    EXPECT_TRUE(Access::attracted(layer, P1)->empty());
    EXPECT_NE(rear->pathIndex, rearAtPause);
}

TEST_F(PuzzleLayerTest, PausedPlayClockSkipsThePausedSeconds) {
    PuzzleGameLayer* layer = start(LevelPlan{});
    engine::setWallClockOverride(1000);
    const int64_t before = layer->getPlayClock();
    layer->pausePlay();
    engine::advanceWallClock(30);
    EXPECT_EQ(layer->getPlayClock(), before);
    layer->resumePlay();
    engine::advanceWallClock(5);
    EXPECT_EQ(layer->getPlayClock(), before + 5);
    // Setting the wall clock back or forward is no time passing.
    engine::setWallClockOverride(1);
    EXPECT_EQ(layer->getPlayClock(), before + 5);
    engine::setWallClockOverride(4000000000);
    EXPECT_EQ(layer->getPlayClock(), before + 5);
    engine::clearWallClockOverride();
}

TEST_F(PuzzleLayerTest, BackSkillRunsTheLeadGroupBackForTwoHundredFramesWithAReverseSpin) {
    PuzzleGameLayer* layer = start(LevelPlan{}, {testing_support::uTurnTrack()});
    finishRollIn(layer);
    Access::holdDrivers(layer);
    // The lead group (500, 524, 548) runs back; the ball behind the gap stays.
    Access::setChain(layer, P1, {{1, 300}, {2, 500}, {3, 524}, {4, 548}});
    PuzzleGameLayer::BallArray* chain = Access::chain(layer, P1);
    Access::backSkill(layer) = true;
    Access::backSkillTicksOne(layer) = 200;
    layer->schedule(&PuzzleGameLayer::backSkillPathOne);
    driver.step(100);
    EXPECT_EQ(indicesOf(chain), (std::vector<int>{300, 400, 424, 448}));
    EXPECT_EQ(Access::pathSteps(layer).at(P1), 0);
    EXPECT_EQ(chain->at(3)->getActionRotate(), -2);
    driver.step(100);
    // 200 steps back: the group has met the ball behind it and carried it along.
    EXPECT_EQ(indicesOf(chain), (std::vector<int>{276, 300, 324, 348}));
    driver.step(2);
    EXPECT_FALSE(layer->isScheduled(&PuzzleGameLayer::backSkillPathOne));
    EXPECT_FALSE(Access::backSkill(layer));
    EXPECT_EQ(Access::pathSteps(layer).at(P1), 1);
    EXPECT_EQ(Access::backSkillTicksOne(layer), 200);
}

TEST_F(PuzzleLayerTest, ATrackTooShortForTheRollInEndsItsRollInAtItsEnd) {
    // "path2" holds about 150 points, the roll-in of "path1" needs 8 balls.
    PuzzleGameLayer* layer = start(LevelPlan{}, {testing_support::straightTrack(),
                                                 {"path2", {{520.f, 1060.f}, {520.f, 910.f}, {520.f, 760.f}}}});
    const int n2 = Access::trackLength(layer, P2);
    ASSERT_LT(n2, Access::rollInCount(layer) * Layout::BALL_RADIUS);
    for (int frame = 0; frame < 600 && layer->getIsRollIn(); ++frame) {
        driver.step();
        for (Ball* b : *Access::chain(layer, P2)) ASSERT_LT(b->pathIndex, n2);
    }
    // Its driver took over and ran it into its exit: every chain rolls out
    // and the roll-in is over.
    EXPECT_FALSE(layer->getIsRollIn());
    EXPECT_TRUE(layer->getIsExitClosed());
    EXPECT_TRUE(layer->isScheduled(&PuzzleGameLayer::PathOneRollOut));
}

TEST_F(PuzzleLayerTest, RecoilStepsBackByAFifthOfItsStrengthPlusOneEachTick) {
    PuzzleGameLayer* layer = start(LevelPlan{}, {testing_support::uTurnTrack()});
    finishRollIn(layer);
    Access::holdDrivers(layer);
    // A closed chain whose gap closed at chain index 2: the touching group
    // around index 1 (here the whole chain) goes back.
    Access::setChain(layer, P1, {{1, 300}, {2, 324}, {3, 348}});
    PuzzleGameLayer::BallArray* chain = Access::chain(layer, P1);
    Access::backIndexesOf(layer)[P1] = 2;
    Access::backSteps(layer) = 40;
    std::vector<int> steps;
    for (int tick = 0; tick < 12; ++tick) {
        const int before = chain->at(0)->pathIndex;
        layer->goBackSomeStepsPath(0.02f);
        steps.push_back(before - chain->at(0)->pathIndex);
        EXPECT_EQ(Access::pathSteps(layer).at(P1), 0) << "tick " << tick;
    }
    EXPECT_EQ(steps, (std::vector<int>{9, 7, 5, 4, 4, 3, 2, 2, 1, 1, 1, 1}));
    EXPECT_EQ(indicesOf(chain), (std::vector<int>{260, 284, 308}));
    EXPECT_EQ(Access::backSteps(layer), 0);
    // The next tick moves nothing and gives the driver its push back.
    layer->goBackSomeStepsPath(0.02f);
    EXPECT_EQ(indicesOf(chain), (std::vector<int>{260, 284, 308}));
    EXPECT_EQ(Access::pathSteps(layer).at(P1), 1);
    EXPECT_EQ(Access::backSteps(layer), -1);
    EXPECT_EQ(Access::backIndexes(layer).at(P1), -1);
}

TEST_F(PuzzleLayerTest, BothTracksRecoilingAtOnceDrawOnOneStrengthCounter) {
    PuzzleGameLayer* layer = start(LevelPlan{}, testing_support::twoTracks());
    finishRollIn(layer);
    Access::holdDrivers(layer);
    Access::setChain(layer, P1, {{1, 300}, {2, 324}, {3, 348}});
    Access::setChain(layer, P2, {{1, 400}, {2, 424}, {3, 448}});
    Access::backIndexesOf(layer)[P1] = 2;
    Access::backIndexesOf(layer)[P2] = 2;
    Access::backSteps(layer) = 40;
    // Each tick "path1" takes its step from the counter first and "path2"
    // the next one: the 40 indices are split between the tracks, not run
    // on each.
    std::vector<std::pair<int, int>> steps;
    while (Access::backSteps(layer) >= 1) {
        const int one = Access::chain(layer, P1)->at(0)->pathIndex;
        const int two = Access::chain(layer, P2)->at(0)->pathIndex;
        layer->goBackSomeStepsPath(0.02f);
        steps.emplace_back(one - Access::chain(layer, P1)->at(0)->pathIndex,
                           two - Access::chain(layer, P2)->at(0)->pathIndex);
        ASSERT_LE(steps.size(), 12u);
    }
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{9, 7}, {5, 4}, {4, 3}, {2, 2}, {1, 1}, {1, 1}}));
    EXPECT_EQ(indicesOf(Access::chain(layer, P1)), (std::vector<int>{278, 302, 326}));
    EXPECT_EQ(indicesOf(Access::chain(layer, P2)), (std::vector<int>{382, 406, 430}));
    // One spent counter ends the recoil of both.
    layer->goBackSomeStepsPath(0.02f);
    EXPECT_EQ(Access::backSteps(layer), -1);
    EXPECT_EQ(Access::pathSteps(layer).at(P1), 1);
    EXPECT_EQ(Access::pathSteps(layer).at(P2), 1);
    EXPECT_EQ(Access::backIndexes(layer).at(P1), -1);
    EXPECT_EQ(Access::backIndexes(layer).at(P2), -1);
}

TEST_F(PuzzleLayerTest, AGapClosingWhileTheOtherTrackRecoilsLeavesTheCounterAsItIs) {
    struct Case {
        const char* what;
        int counter;  // the shared counter when the gap closes
        int after;
    };
    const Case cases[] = {
        {"no recoil running", -1, 40},
        {"the other track recoiling", 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PuzzleGameLayer* layer = start(LevelPlan{}, testing_support::twoTracks());
        finishRollIn(layer);
        Access::holdDrivers(layer);
        Access::setChain(layer, P1, {{1, 300}, {2, 324}, {3, 348}});
        // Two 2s a little apart on "path2": one frame closes the gap.
        Access::setChain(layer, P2, {{1, 100}, {2, 124}, {2, 150}});
        layer->addToBallAttracted(P2, Access::chain(layer, P2)->at(2));
        Access::backSteps(layer) = c.counter;
        layer->attractPath(0.f);
        EXPECT_TRUE(Access::attracted(layer, P2)->empty());
        EXPECT_EQ(Access::backIndexes(layer).at(P2), 2);
        EXPECT_EQ(Access::backSteps(layer), c.after);
    }
}

TEST_F(PuzzleLayerTest, RoomForAnInsertionIsMadeAheadOfABallButNeverByPushingTheNewestBall) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> chain;
        int ahead;  // chain index of the ball the moving one must clear
        bool pushed;
    };
    const Case cases[] = {
        {"ball behind it", {{1, 150}, {2, 200}, {3, 224}}, 1, true},
        {"newest ball", {{2, 200}, {3, 224}}, 0, false},
    };
    PuzzleGameLayer* layer = start(LevelPlan{}, {testing_support::uTurnTrack()});
    finishRollIn(layer);
    Access::holdDrivers(layer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Access::setChain(layer, P1, c.chain);
        PuzzleGameLayer::BallArray* chain = Access::chain(layer, P1);
        Ball* ahead = chain->at(c.ahead);
        const int at = ahead->pathIndex;
        // The moving ball's picture stands just behind it.
        Ball* moving = Ball::randomBall(BUBBLE_TYPE_E, 0.f, 0.f);
        moving->setPosition(Access::point(layer, P1, at - 10));
        Access::setPushPair(layer, P1, moving, ahead);
        layer->cheackPushCollisionPath(0.f);
        if (!c.pushed) {
            EXPECT_EQ(indicesOf(chain), (std::vector<int>{200, 224}));
            continue;
        }
        // Just far enough: the first index at least two spacings in units away.
        const engine::Vec2 from = moving->getPosition();
        EXPECT_GT(ahead->pathIndex, at);
        EXPECT_GE(from.distance(Access::point(layer, P1, ahead->pathIndex)), 48.f);
        EXPECT_LT(from.distance(Access::point(layer, P1, ahead->pathIndex - 1)), 48.f);
        // The ball touching it goes along, the one behind stays.
        EXPECT_EQ(chain->at(c.ahead + 1)->pathIndex - ahead->pathIndex, 24);
        EXPECT_EQ(chain->at(0)->pathIndex, 150);
    }
}
