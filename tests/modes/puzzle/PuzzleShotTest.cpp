// Shooter and shot of the Puzzle play layer: aiming, the shooter box,
// swapping, moving the shooter, firing, flight, hits, insertion, covers,
// map stars and the next-ball draw.
#include "tests/modes/puzzle/PuzzleLayerTestKit.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/services/Clock.h"

using testing_support::LevelPlan;

namespace {

// Drives the play layer directly, without the scripted player, and checks one rule of aiming,
// firing or landing at a time. A test gets a layer through ready(), lays out a chain as pairs of
// colour and track index, acts on the layer and then steps the driver. Track indices grow toward
// the exit, and a chain lists its balls from the newest at the rear, index 0, to the one furthest
// ahead. Neighbours that touch are 24 indices apart, which on the straight track is 48 units.
const char* P1 = PuzzleGameLayer::PATH_ONE;
constexpr float kPi = 3.14159265358979f;

// The shooter of the default fixture level.
const engine::Vec2 kShooter(320.f, 500.f);

}  // namespace

// Adds to the base fixture a level at rest, a way to find a track index by height and a bounded
// wait. Because the drivers are held, index changes in a test come from its shots or from its own
// calls until it starts a driver again.
class PuzzleShotTest : public PuzzleLayerTest {
protected:
    // A level past its roll-in, the drivers held so only shots move balls.
    PuzzleGameLayer* ready(const LevelPlan& plan = LevelPlan{},
                           const std::vector<testing_support::TrackPlan>& tracks = {testing_support::straightTrack()}) {
        // The order matters: the level must exist and have rolled in before its drivers are held.
        // Tests that replace the chain do so after this, when no roll-in is left to add to it.
        PuzzleGameLayer* layer = start(plan, tracks);
        finishRollIn(layer);
        Access::holdDrivers(layer);
        return layer;
    }

    // The track index whose point lies nearest the height y.
    static int indexAtHeight(PuzzleGameLayer* layer, float y) {
        int best = 0;
        for (int i = 0; i < Access::trackLength(layer, P1); ++i) {
            // The strict comparison keeps the lower index when two points are equally near. On the
            // straight track the height falls as the index grows, so a lower height gives a higher
            // index.
            if (std::fabs(Access::point(layer, P1, i).y - y) < std::fabs(Access::point(layer, P1, best).y - y)) {
                best = i;
            }
        }
        return best;
    }

    // Plays frames until nothing flies or moves into a chain.
    void settle(PuzzleGameLayer* layer, int limit = 240) {
        // A ball counts as busy both in flight and while it moves into a chain, so both lists must
        // be empty. Reaching the limit raises no failure here; the checks of the calling test have
        // to notice it.
        for (int i = 0; i < limit; ++i) {
            if (Access::shootBalls(layer)->empty() && Access::insertingCount(layer) == 0) break;
            driver.step();
        }
        // One frame more than the wait itself, so that the state is read after an update in which
        // no shot was under way.
        driver.step();
    }
};

// The angle runs from the shooter to the touch, and the picture turns by 90 degrees minus that
// angle, since it points up at rotation 0. The current ball sits 48 units ahead on the aim line
// and the next ball 31 units behind the centre.
TEST_F(PuzzleShotTest, AimTurnsTheShooterAndPutsBothBallsOnTheAimLine) {
    PuzzleGameLayer* layer = ready();
    struct Case {
        engine::Vec2 touch;
        float angle;
        float rotation;
    };
    // For the touch (520, 300) the offset from (320, 500) is (200, -200), which is -45 degrees, so
    // the picture turns by 90 + 45 = 135. The touch (120, 700) gives 135 degrees and a turn of
    // -45.
    const Case cases[] = {
        {{320.f, 900.f}, kPi / 2.f, 0.f},
        {{0.f, 500.f}, kPi, -90.f},
        {{520.f, 300.f}, -kPi / 4.f, 135.f},
        {{120.f, 700.f}, 3.f * kPi / 4.f, -45.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        layer->rotateShooter(c.touch.x, c.touch.y);
        EXPECT_NEAR(Access::angle(layer), c.angle, 1e-5f);
        EXPECT_NEAR(Access::shooter(layer)->getRotation(), c.rotation, 1e-3f);
        const engine::Vec2 dir(std::cos(c.angle), std::sin(c.angle));
        Ball* current = Access::current(layer);
        Ball* next = Access::next(layer);
        EXPECT_NEAR(current->mX, kShooter.x + 48.f * dir.x, 1e-3f);
        EXPECT_NEAR(current->mY, kShooter.y + 48.f * dir.y, 1e-3f);
        EXPECT_EQ(current->getPosition(), engine::Vec2(current->mX, current->mY));
        EXPECT_NEAR(next->mX, kShooter.x - 31.f * dir.x, 1e-3f);
        EXPECT_NEAR(next->mY, kShooter.y - 31.f * dir.y, 1e-3f);
        EXPECT_NEAR(current->radian, c.angle, 1e-5f);
    }
}

TEST_F(PuzzleShotTest, ShooterBoxIsThe96By120PictureAroundItsCentre) {
    PuzzleGameLayer* layer = ready();
    struct Case {
        int x, y;
        bool inside;
    };
    // Half the picture is 48 by 60, so around (320, 500) the box spans 272 to 368 and 440 to 560.
    // Both opposite corners count as inside; the outside cases lie one unit past the left edge,
    // the top edge and the lower right corner.
    const Case cases[] = {{320, 500, true}, {272, 440, true}, {368, 560, true},
                          {271, 500, false}, {320, 561, false}, {369, 439, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(layer->isClickShooterBottom(c.x, c.y), c.inside) << c.x << "," << c.y;
    }
}

TEST_F(PuzzleShotTest, SwapExchangesTheBallsOverATenthOfASecondAndBlocksMeanwhile) {
    PuzzleGameLayer* layer = ready();
    // Both balls and their places are noted before the swap, because afterwards the layer's
    // current and next name the other ball.
    Ball* current = Access::current(layer);
    Ball* next = Access::next(layer);
    const engine::Vec2 currentPlace = current->getPosition();
    const engine::Vec2 nextPlace = next->getPosition();
    layer->swapBall();
    EXPECT_EQ(Access::current(layer), next);
    EXPECT_EQ(Access::next(layer), current);
    EXPECT_FLOAT_EQ(next->getScale(), 1.f);
    EXPECT_FLOAT_EQ(current->getScale(), 0.55f);
    // The logical places change at once, the pictures follow.
    EXPECT_EQ(engine::Vec2(next->mX, next->mY), currentPlace);
    EXPECT_TRUE(Access::swapping(layer));
    // A second swap and a shot during the exchange are ignored.
    layer->swapBall();
    // Had the second swap been accepted, the first ball would be current again.
    EXPECT_EQ(Access::current(layer), next);
    layer->shoot(100.f, 900.f);
    EXPECT_TRUE(Access::shootBalls(layer)->empty());
    // Slightly longer than the exchange, so that its end has been processed and both pictures have
    // arrived.
    driver.stepSeconds(0.12f);
    EXPECT_FALSE(Access::swapping(layer));
    EXPECT_EQ(next->getPosition(), currentPlace);
    EXPECT_EQ(current->getPosition(), nextPlace);
}

TEST_F(PuzzleShotTest, AimingDuringTheSwapLeavesTheBallsOnTheNewAim) {
    PuzzleGameLayer* layer = ready();
    layer->swapBall();
    driver.step(2);
    // The new aim comes while the pictures are still on their way to places on the old aim line.
    // If those old targets were kept, the pictures would end apart from mX and mY, which follow
    // the new aim at once.
    layer->rotateShooter(0.f, 500.f);
    driver.stepSeconds(0.12f);
    Ball* current = Access::current(layer);
    // Aimed straight left, the current ball belongs at 320 - 48 = 272.
    EXPECT_NEAR(current->getPositionX(), kShooter.x - 48.f, 1e-3f);
    EXPECT_EQ(current->getPosition(), engine::Vec2(current->mX, current->mY));
}

TEST_F(PuzzleShotTest, TouchingAnotherShooterPointMovesTheShooterThere) {
    LevelPlan plan;
    // A shooter point is given by the upper left corner of its picture, with y pointing up. Half
    // of 96 by 120 leads from (272, 560) to the centre (320, 500), and from (432, 300) to (480,
    // 240).
    plan.shooters = {{272.f, 560.f}, {432.f, 300.f}};
    PuzzleGameLayer* layer = ready(plan);
    layer->rotateShooter(0.f, 500.f);  // aim left
    // Inside the first point's box: the shooter is there already.
    layer->clickOtherShooter(310, 500);
    EXPECT_EQ(Access::shooter(layer)->getPosition(), kShooter);
    // Outside every box: nothing.
    layer->clickOtherShooter(600, 1000);
    EXPECT_EQ(Access::shooter(layer)->getPosition(), kShooter);
    // The second point's box is (457, 205, 46, 70).
    layer->clickOtherShooter(470, 230);
    const engine::Vec2 moved(480.f, 240.f);
    EXPECT_EQ(Access::shooter(layer)->getPosition(), moved);
    // The move keeps the aim. Still pointing left, the current ball stands at 480 - 48 = 432 and
    // the next one at 480 + 31 = 511.
    EXPECT_NEAR(Access::current(layer)->mX, moved.x - 48.f, 1e-3f);
    EXPECT_NEAR(Access::next(layer)->mX, moved.x + 31.f, 1e-3f);
    EXPECT_NEAR(Access::angle(layer), kPi, 1e-5f);
    // The tap now lies in the shooter's box, so the scene fires nothing.
    EXPECT_TRUE(layer->isClickShooterBottom(470, 230));
}

TEST_F(PuzzleShotTest, AShooterPictureNoLargerThanTheMarginsHasNoTouchBox) {
    LevelPlan plan;
    plan.shooters = {{272.f, 560.f}, {432.f, 300.f}};
    PuzzleGameLayer* layer = ready(plan);
    engine::Sprite* shooter = Access::shooter(layer);
    const engine::Size picture = shooter->getContentSize();
    struct Case {
        engine::Size size;
        int x, y;  // on the edge of the second point's empty box
    };
    // The margins take 50 from each dimension, so a 50 wide picture leaves a box of width 0 at x =
    // 457, and a 50 high one leaves height 0 at y = 300 - 50 + 25 = 275. Each touch lies exactly
    // on that line, where a test with inclusive edges and no check for an empty box would accept
    // it.
    const Case cases[] = {
        {engine::Size(50.f, 120.f), 457, 230},
        {engine::Size(96.f, 50.f), 470, 275},
        {engine::Size(50.f, 50.f), 457, 275},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width << " x " << c.size.height);
        shooter->setContentSize(c.size);
        layer->clickOtherShooter(c.x, c.y);
        EXPECT_EQ(shooter->getPosition(), kShooter);
    }
    // With its picture back, the first of those touches moves the shooter.
    shooter->setContentSize(picture);
    // The same touch now lies on the left edge of a box 46 wide, which shows that the edge counts
    // and that the size alone made the difference.
    layer->clickOtherShooter(457, 230);
    EXPECT_EQ(shooter->getPosition(), engine::Vec2(480.f, 240.f));
}

TEST_F(PuzzleShotTest, AMissedShotLeavesTheScreenBreaksTheComboAndTheNextBallComesForward) {
    PuzzleGameLayer* layer = ready();
    Ball* current = Access::current(layer);
    Ball* next = Access::next(layer);
    // Starts above zero, so that the reset by the miss can be seen.
    Access::combCount(layer) = 5;
    // Up and to the right, away from the track at the left, so the ball meets no chain on its way
    // out.
    layer->shoot(600.f, 1100.f);
    EXPECT_EQ(Access::shootBalls(layer)->count(), 1);
    EXPECT_EQ(Access::current(layer), next);
    EXPECT_NE(Access::next(layer), nullptr);
    EXPECT_NE(Access::next(layer), current);
    EXPECT_FLOAT_EQ(Access::next(layer)->getScale(), 0.55f);
    EXPECT_EQ(layer->getStatisticsData()->shootBubbleCount, 1);
    // A second shot within 0.1 s is refused.
    layer->shoot(600.f, 1100.f);
    EXPECT_EQ(Access::shootBalls(layer)->count(), 1);
    EXPECT_TRUE(Access::shotLocked(layer));
    driver.step();
    const engine::Vec2 after1(current->mX, current->mY);
    // At the shooter a ball can stand no higher than 500 + 48 = 548, so a greater height proves
    // that it has left.
    EXPECT_GT(after1.y, 548.f);
    settle(layer);
    EXPECT_TRUE(Access::shootBalls(layer)->empty());
    EXPECT_FALSE(current->isVisible());
    EXPECT_EQ(Access::combCount(layer), 0);
    EXPECT_FALSE(Access::shotLocked(layer));
    // It left the screen without ever joining the chain.
    EXPECT_EQ(Access::chain(layer, P1)->indexOf(current), -1);
}

TEST_F(PuzzleShotTest, AHitBallMovesInAheadOfTheHitBallAndPushesTheBallsAhead) {
    PuzzleGameLayer* layer = ready();
    const int i0 = indexAtHeight(layer, 500.f);
    // Five touching balls with the middle one at the shooter's height. Neighbours differ in colour
    // and the shot gets a sixth colour, so no run can form and the balls can be counted after
    // landing.
    Access::setChain(layer, P1, {{1, i0 - 48}, {2, i0 - 24}, {3, i0}, {4, i0 + 24}, {5, i0 + 48}});
    PuzzleGameLayer::BallArray* chain = Access::chain(layer, P1);
    Ball* hitBall = chain->at(2);
    Ball* ahead = chain->at(3);
    Access::setCurrentColour(layer, 6);
    Ball* shot = Access::current(layer);
    // Aimed a little below the hit ball: nearer the point one spacing ahead.
    const engine::Vec2 target = Access::point(layer, P1, i0);
    layer->shoot(target.x, target.y - 10.f);
    // Waits for the hit alone, not for the landing, so that the reserved place can be checked
    // while the ball is still moving in. The frame limit ends the loop if nothing is hit, and the
    // assertion after it reports that.
    for (int i = 0; i < 60 && !shot->flagPoint; ++i) driver.step();
    ASSERT_TRUE(shot->flagPoint.has_value());
    EXPECT_EQ(shot->flagPoint->ballIndex, 2);
    EXPECT_EQ(shot->flagPoint->pathIndex, i0 + 24);
    EXPECT_TRUE(shot->isVisible());
    settle(layer);
    // The shot lands between the hit ball, at position 2, and the ball that was ahead of it. It
    // takes index i0 + 24, the old place of that ball, which must therefore move on to at least i0
    // + 48.
    EXPECT_EQ(coloursOf(chain), (std::vector<int>{1, 2, 3, 6, 4, 5}));
    EXPECT_EQ(chain->indexOf(shot), 3);
    EXPECT_EQ(shot->pathIndex, i0 + 24);
    EXPECT_EQ(shot->getPosition(), Access::point(layer, P1, i0 + 24));
    EXPECT_EQ(hitBall->pathIndex, i0);
    // The balls ahead made room and keep touching each other.
    EXPECT_GE(ahead->pathIndex, i0 + 48);
    EXPECT_LE(ahead->pathIndex, i0 + 50);
    EXPECT_EQ(chain->at(5)->pathIndex - ahead->pathIndex, 24);
    // No push is left over once the ball has landed.
    EXPECT_EQ(Access::pushPair(layer, P1)->count(), 0);
    // Released (target met, so nothing is fed), the drivers close the chain
    // up to one spacing.
    Access::score(layer) = Access::levelScore(layer);
    layer->startSagaRollDriver(P1);
    driver.stepSeconds(0.3f);
    const std::vector<int> at = indicesOf(chain);
    for (size_t i = 1; i < at.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], 24) << "pair " << i;
}

TEST_F(PuzzleShotTest, ALandingBallTakesItsPointWithoutMovingTheBallBehindItsNeighbours) {
    PuzzleGameLayer* layer = ready();
    const int i0 = indexAtHeight(layer, 500.f);
    Access::setChain(layer, P1, {{1, i0 - 72}, {2, i0 - 48}, {3, i0 - 24}, {4, i0}, {5, i0 + 24}});
    PuzzleGameLayer::BallArray* chain = Access::chain(layer, P1);
    Ball* behind = chain->at(2);
    Ball* hitBall = chain->at(3);
    Access::setCurrentColour(layer, 6);
    Ball* shot = Access::current(layer);
    // Aimed a little above the hit ball: it goes in behind it.
    const engine::Vec2 target = Access::point(layer, P1, i0);
    layer->shoot(target.x, target.y + 10.f);
    for (int i = 0; i < 60 && !shot->flagPoint; ++i) driver.step();
    ASSERT_TRUE(shot->flagPoint.has_value());
    // The ball behind touches the hit ball, so there is no gap to enter. The landing point is one
    // spacing ahead of the ball behind, i0 - 24 + 24 = i0, which is the hit ball's own place, and
    // the hit ball has to give way.
    ASSERT_EQ(shot->flagPoint->pathIndex, i0);
    // The chain rolls on by three while the ball moves in, as a driver
    // would push it.
    layer->pushBallFromPath(P1, 0, 3);
    std::vector<int> before = indicesOf(chain);
    int largestStep = 0;
    while (Access::insertingCount(layer) > 0) {
        driver.step();
        const std::vector<int> at = indicesOf(chain);
        // Positions are compared pair by pair, which works between frames with equally many balls.
        // In the frame where the shot joins, the positions after it shift by one and would look
        // like jumps.
        if (at.size() == before.size()) {
            for (size_t i = 0; i < at.size(); ++i) largestStep = std::max(largestStep, std::abs(at[i] - before[i]));
        }
        before = at;
    }
    EXPECT_EQ(coloursOf(chain), (std::vector<int>{1, 2, 3, 6, 4, 5}));
    EXPECT_EQ(shot->pathIndex, i0);
    EXPECT_EQ(shot->getPosition(), Access::point(layer, P1, i0));
    // The roll of three took this ball from i0 - 24 to i0 - 21, and the landing left it there. The
    // shot still takes i0, so for now the two are 21 apart instead of 24.
    EXPECT_EQ(behind->pathIndex, i0 - 21);
    EXPECT_GE(hitBall->pathIndex, i0 + 24);
    // No ball may jump a full spacing in one frame; the room has to be made gradually.
    EXPECT_LT(largestStep, Layout::BALL_RADIUS);
    // The driver's next push closes the chain up to one spacing.
    Access::score(layer) = Access::levelScore(layer);
    layer->startSagaRollDriver(P1);
    // Read without stepping the driver in between, so the first push happens within the start call
    // itself.
    const std::vector<int> at = indicesOf(chain);
    for (size_t i = 1; i < at.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], 24) << "pair " << i;
}

// Asks for the landing index directly, without a flight. The nearer neighbour point of the hit
// ball decides the side, and the ball behind or the end of the track can then shift the result.
TEST_F(PuzzleShotTest, InsertIndexFollowsTheSideAndTheBallBehind) {
    PuzzleGameLayer* layer = ready();
    const int s = Layout::BALL_RADIUS;
    const int n = Access::trackLength(layer, P1);
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> chain;
        int hit;         // chain index of the hit ball
        int shotNear;    // track index the shot stands beside
        int expected;
    };
    // Behind a hit ball at 220 the plain place is 220 - 24 = 196. A ball at 180 needs 180 + 24 =
    // 204, so the larger value wins; one at 100 needs 124, and 196 stands. In the last two cases
    // the shot stands on the rear side but is placed ahead: n - 10 + 24 would pass the end and is
    // held to n - 2, and 20 - 24 would lie before the start, so the answer is 20 + 24 = 44.
    const Case cases[] = {
        {"ahead", {{1, 200}, {2, 224}}, 0, 224, 224},
        {"behind the newest ball", {{1, 200}, {2, 224}}, 0, 176, 200 - s + 10},
        {"behind, touching ball behind", {{1, 180}, {2, 220}}, 1, 196, 204},
        {"behind, ball behind far", {{1, 100}, {2, 220}}, 1, 196, 196},
        {"near the track end", {{1, n - 10}}, 0, n - 30, n - 2},
        {"near the track start", {{1, 20}}, 0, 0, 44},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Access::setChain(layer, P1, c.chain);
        Ball* shot = Ball::randomBall(BUBBLE_TYPE_A, 0.f, 0.f);
        // Thirty units to the side of the track, so the distances to the two neighbour points
        // differ by the position along the track.
        const engine::Vec2 beside = Access::point(layer, P1, c.shotNear) + engine::Vec2(30.f, 0.f);
        shot->setMXY(beside.x, beside.y);
        EXPECT_EQ(layer->getInsertBallPosition(shot, PathFlagPoint(c.hit, 0, P1)), c.expected);
    }
}

TEST_F(PuzzleShotTest, ABallInsertedBehindTheNewestBallLandsOneSpacingBehindIt) {
    PuzzleGameLayer* layer = ready();
    Access::setChain(layer, P1, {{1, 100}, {2, 124}});
    Ball* shot = Ball::randomBall(BUBBLE_TYPE_C, 300.f, 800.f);
    // The ball skips the flight, so the test itself puts it into the batch in which the layer
    // draws the balls.
    shot->attachToNode(Access::batch(layer), 22);
    layer->insertBall(shot, PathFlagPoint(0, 0, P1), 2);
    driver.stepSeconds(0.25f);
    PuzzleGameLayer::BallArray* chain = Access::chain(layer, P1);
    EXPECT_EQ(chain->at(0), shot);
    // The flag was given path index 0, yet the ball rests at 100 - 24 = 76: the place comes from
    // the hit ball and the side, not from the index passed in. The two older balls do not move.
    EXPECT_EQ(indicesOf(chain), (std::vector<int>{76, 100, 124}));
}

TEST_F(PuzzleShotTest, ABallLandingBehindTheNewestBallOfAnotherColourKeepsTheCombo) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> chain;
        int hit;   // chain index of the hit ball
        int side;  // 1 ahead of it, 2 behind
        int combo;
    };
    // The second case does get a run check, but the shot and one ball of its colour make two, too
    // few to clear, so the combo ends. The third lands at the front, where the check is made
    // whatever the neighbour's colour.
    const Case cases[] = {
        // No run check is made for it, so nothing breaks the row.
        {"rear, beside another colour", {{1, 100}, {2, 124}}, 0, 2, 2},
        {"rear, beside its own colour", {{3, 100}, {2, 124}}, 0, 2, 0},
        {"front, beside another colour", {{1, 100}, {2, 124}}, 1, 1, 0},
    };
    PuzzleGameLayer* layer = ready();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Access::setChain(layer, P1, c.chain);
        Access::combCount(layer) = 2;
        Ball* shot = Ball::randomBall(BUBBLE_TYPE_C, 300.f, 800.f);
        shot->attachToNode(Access::batch(layer), 22);
        layer->insertBall(shot, PathFlagPoint(c.hit, 0, P1), c.side);
        driver.stepSeconds(0.25f);
        // The ball must still be in the chain; a run that cleared would also change the combo and
        // hide what is compared here.
        ASSERT_NE(Access::chain(layer, P1)->indexOf(shot), -1);
        EXPECT_EQ(Access::combCount(layer), c.combo);
    }
}

TEST_F(PuzzleShotTest, AnInsertionWithNoRoomOnTheTrackDropsTheBall) {
    PuzzleGameLayer* layer = ready();
    const int n = Access::trackLength(layer, P1);
    // One spacing ahead of n - 20 is n + 4, past the last point of the track.
    Access::setChain(layer, P1, {{1, n - 20}});
    Ball* shot = Ball::randomBall(BUBBLE_TYPE_C, 300.f, 800.f);
    shot->attachToNode(Access::batch(layer), 22);
    Access::combCount(layer) = 3;
    layer->insertBall(shot, PathFlagPoint(0, 0, P1), 1);
    // Checked before any frame runs: the ball is dropped within the call itself, and the combo
    // ends with it.
    EXPECT_FALSE(shot->isVisible());
    EXPECT_EQ(Access::combCount(layer), 0);
    driver.stepSeconds(0.3f);
    // Time passes before the count, so a landing that was merely delayed would show up as a second
    // ball.
    EXPECT_EQ(Access::chain(layer, P1)->count(), 1);
}

TEST_F(PuzzleShotTest, AShotIntoACoveredStretchPassesThroughTheChain) {
    LevelPlan plan;
    testing_support::CoverPlan cover;
    cover.topLeft = {60.f, 700.f};
    cover.down = 0;
    cover.up = 400;
    plan.covers = {cover};
    PuzzleGameLayer* layer = ready(plan);
    const int i0 = indexAtHeight(layer, 500.f);
    // Guards the setup: the three balls reach up to i0 + 24 and must all lie under the cover, or
    // an uncovered one could stop the shot.
    ASSERT_LT(i0 + 48, cover.up);
    Access::setChain(layer, P1, {{1, i0 - 24}, {2, i0}, {3, i0 + 24}});
    Ball* shot = Access::current(layer);
    const engine::Vec2 target = Access::point(layer, P1, i0);
    layer->shoot(target.x, target.y);
    settle(layer);
    EXPECT_FALSE(shot->flagPoint.has_value());
    EXPECT_EQ(Access::chain(layer, P1)->count(), 3);
    EXPECT_FALSE(shot->isVisible());  // it flew on and left the screen
    // The shot started at the right of the track and crossed it, so it must have left by the left
    // edge.
    EXPECT_LT(shot->mX, 0.f);
}

TEST_F(PuzzleShotTest, BallsNotYetInsideTheirTrackCannotBeHit) {
    PuzzleGameLayer* layer = ready();
    // The limit is index 12, half a spacing. The shot stands 10 units from the ball in both halves
    // of the test, so the index alone decides.
    Access::setChain(layer, P1, {{1, 11}});
    Ball* ball = Access::chain(layer, P1)->at(0);
    Ball* shot = Ball::randomBall(BUBBLE_TYPE_A, ball->mX + 10.f, ball->mY);
    EXPECT_FALSE(layer->cheackcollision(shot).has_value());
    Access::setChain(layer, P1, {{1, 12}});
    ball = Access::chain(layer, P1)->at(0);
    // The ball at index 12 is a new one at another place, so the shot is moved along to keep the
    // same distance.
    shot->setMXY(ball->mX + 10.f, ball->mY);
    EXPECT_TRUE(layer->cheackcollision(shot).has_value());
}

TEST_F(PuzzleShotTest, SeveralBallsFlyAtOnceAndEachLandsInTheChain) {
    PuzzleGameLayer* layer = ready();
    const int i0 = indexAtHeight(layer, 650.f);
    std::vector<std::pair<int, int>> balls;
    // The colours run 1, 2, 3, 4, 5, 1, 2, 3, 4, so no two neighbours match. A shot put between
    // them can make a pair at most, and nothing clears.
    for (int k = -4; k <= 4; ++k) balls.push_back({1 + (k + 4) % 5, i0 + 24 * k});
    Access::setChain(layer, P1, balls);
    const engine::Vec2 upper = Access::point(layer, P1, i0 - 72);
    const engine::Vec2 lower = Access::point(layer, P1, i0 + 72);
    layer->shoot(upper.x, upper.y);
    // Just over the 0.1 s for which the first shot locks the shooter; otherwise the second would
    // be refused.
    driver.stepSeconds(0.11f);
    layer->shoot(lower.x, lower.y);
    // Confirms the overlap: the first ball is still flying or moving in when the second leaves.
    EXPECT_GE(Access::shootBalls(layer)->count() + Access::insertingCount(layer), 2);
    settle(layer);
    PuzzleGameLayer::BallArray* chain = Access::chain(layer, P1);
    // The nine balls laid out and both shots.
    EXPECT_EQ(chain->count(), 11);
    Access::score(layer) = Access::levelScore(layer);
    layer->startSagaRollDriver(P1);
    driver.stepSeconds(0.5f);
    const std::vector<int> at = indicesOf(chain);
    for (size_t i = 1; i < at.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], 24) << "pair " << i;
}

TEST_F(PuzzleShotTest, NextBallsTakeOnlyColoursStillOnTheTracks) {
    PuzzleGameLayer* layer = ready();
    Access::setChain(layer, P1, {{2, 100}, {5, 124}, {2, 148}, {5, 172}});
    std::set<int> seen;
    for (int shot = 0; shot < 12; ++shot) {
        // Fired into open space, so the chain and with it the set of colours stay the same for all
        // twelve draws.
        layer->shoot(600.f, 1100.f);
        // The new next ball is drawn within shoot(), so it can be read without a frame in between.
        seen.insert(Access::next(layer)->type);
        driver.stepSeconds(0.12f);
    }
    // Equality asks for two things: no other colour was drawn, and neither of the two was left
    // out.
    EXPECT_EQ(seen, (std::set<int>{2, 5}));
}

TEST_F(PuzzleShotTest, ACurrentBallWhoseColourLeftTheTracksIsRedrawnWhenNothingFlies) {
    PuzzleGameLayer* layer = ready();
    Access::setChain(layer, P1, {{2, 100}, {5, 124}});
    // The chain was replaced behind the layer's back, so its record of colours in play is rebuilt
    // before a frame compares the current ball with it.
    Access::rebuildBoardColors(layer);
    Access::setCurrentColour(layer, 1);
    Ball* old = Access::current(layer);
    const int nextColour = Access::next(layer)->type;
    driver.step();
    Ball* current = Access::current(layer);
    // The ball is replaced by another object, not recoloured, so a pointer taken before the frame
    // names the old, invisible ball.
    EXPECT_NE(current, old);
    EXPECT_FALSE(old->isVisible());
    EXPECT_TRUE(current->type == 2 || current->type == 5);
    EXPECT_EQ(engine::Vec2(current->mX, current->mY), kShooter + engine::Vec2(0.f, 48.f));
    // The redrawn ball sits below the other balls of the batch (22).
    EXPECT_EQ(current->getParent(), Access::batch(layer));
    EXPECT_EQ(current->getLocalZOrder(), 18);
    // The redraw concerns the current ball alone; the waiting one keeps its colour.
    EXPECT_EQ(Access::next(layer)->type, nextColour);
}

TEST_F(PuzzleShotTest, FastShotsOnALargeWindowStillHitTheChain) {
    PuzzleGameLayer* layer = ready();
    // The velocity is shared by all layers, so the old value is kept and put back before the
    // checks.
    const float velocity = Layout::BUBBLE_VELOCITY;
    Layout::BUBBLE_VELOCITY = velocity * 2.25f;  // about 108 units in a capped step
    driver.setFrameTime(0.05f);
    const int i0 = indexAtHeight(layer, 500.f);
    Access::setChain(layer, P1, {{3, i0}});
    Ball* shot = Access::current(layer);
    // Passes the ball 30 units off its centre: a 75-unit chord of the hit zone.
    const engine::Vec2 target = Access::point(layer, P1, i0) + engine::Vec2(0.f, 30.f);
    layer->shoot(target.x, target.y);
    settle(layer);
    Layout::BUBBLE_VELOCITY = velocity;
    EXPECT_EQ(Access::chain(layer, P1)->count(), 2);
    EXPECT_NE(Access::chain(layer, P1)->indexOf(shot), -1);
}

TEST_F(PuzzleShotTest, AShotCollectsAReadyMapStarAndAnUnhitStarBreaksAfterSixteenSeconds) {
    engine::setWallClockOverride(5000);
    PuzzleGameLayer* layer = ready();
    Access::setChain(layer, P1, {{2, 100}});
    // Fills the layer's slot by hand, as a star already waiting to be hit. Slots count from 0,
    // while the tag and the keys of the collected map count from 1. The start time comes from the
    // play clock, since the wait is measured on it.
    auto placeStar = [&](size_t k, engine::Vec2 at) {
        engine::Sprite* star = engine::Sprite::createWithSpriteFrameName("large_star.png");
        star->setPosition(at);
        layer->addChild(star, 26, static_cast<int>(k) + 1);
        Access::mapStars(layer)[k] = star;
        Access::starReady(layer)[k] = true;
        Access::starTimes(layer)[k] = layer->getPlayClock();
        return star;
    };
    engine::Sprite* first = placeStar(0, {320.f, 800.f});
    // Below the shooter and off to the right, out of the way of a shot flying straight up.
    engine::Sprite* second = placeStar(1, {560.f, 200.f});
    Ball* shot = Access::current(layer);
    layer->shoot(320.f, 1000.f);
    settle(layer);
    EXPECT_FALSE(shot->isVisible());
    EXPECT_EQ(layer->getStars(), 1);
    EXPECT_EQ(layer->getCollectStarMap(), (std::map<int, bool>{{1, true}}));
    EXPECT_EQ(Access::mapStars(layer)[0], nullptr);
    // Gives the collected star time to fly to its place in the display.
    driver.stepSeconds(1.1f);
    EXPECT_EQ(first->getPosition(), engine::Vec2(static_cast<float>(Layout::FIRST_STAR_BLACK_X),
                                                 static_cast<float>(Layout::SECOND_STAR_BLACK_Y)));

    // Paused seconds do not count towards the break.
    layer->pausePlay();
    // With the wall clock overridden, these calls are what moves it; stepping the driver adds
    // nothing. The 100 paused seconds drop out, 15 seconds of play are still too few, and one more
    // makes the 16.
    engine::advanceWallClock(100);
    layer->resumePlay();
    engine::advanceWallClock(15);
    driver.step();
    EXPECT_EQ(Access::mapStars(layer)[1], second);
    engine::advanceWallClock(1);
    driver.step();
    EXPECT_EQ(Access::mapStars(layer)[1], nullptr);
    EXPECT_TRUE(Access::starDone(layer)[1]);
    // A broken star is entered as false, so the map tells it apart from one not yet decided, which
    // has no entry. The count of stars does not rise.
    EXPECT_EQ(layer->getCollectStarMap(), (std::map<int, bool>{{1, true}, {2, false}}));
    EXPECT_EQ(layer->getStars(), 1);
    driver.stepSeconds(1.1f);
    EXPECT_EQ(second->getPosition(), engine::Vec2(static_cast<float>(Layout::SECOND_STAR_BLACK_X),
                                                  static_cast<float>(Layout::SECOND_STAR_BLACK_Y)));
    // The override is global and would otherwise carry over into later tests.
    engine::clearWallClockOverride();
}

TEST_F(PuzzleShotTest, TheFirstAcceptedBallInTrackThenChainOrderIsHitNotTheNearest) {
    const char* P2 = PuzzleGameLayer::PATH_TWO;
    // "path2" runs 60 units right of "path1", point for point.
    const std::vector<testing_support::TrackPlan> tracks{
        testing_support::straightTrack(), {"path2", {{180.f, 1060.f}, {180.f, 610.f}, {180.f, 160.f}}}};
    const int i0 = 200;
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> one, two;
        int nearIndex;        // the shot stands beside this point of "path1"
        engine::Vec2 offset;  // and this far from it
        std::vector<const char*> coveredTracks;
        const char* track;  // the hit, nullptr for none
        int ballIndex;
    };
    // Indices are 2 units apart here, so the newest ball in the first case is 48 units up the
    // track: the offset (5, 16) leaves 32 units to it and 17 to the other. Both are within reach,
    // and the earlier one in the chain is returned although it is further away. In the second case
    // both balls are equally far, and index 11 is what rules out the first.
    const Case cases[] = {
        // 32 units from the newest ball, 17 from the one ahead of it.
        {"chain order", {{1, i0 - 24}, {2, i0}}, {}, i0, {5.f, 16.f}, {}, P1, 0},
        {"a ball short of index 12 is passed over", {{1, 11}, {2, 35}}, {}, 23, {5.f, 0.f}, {}, P1, 1},
        // 40 units from the "path1" ball, 20 from the "path2" one.
        {"track order", {{1, i0}}, {{2, i0}}, i0, {40.f, 0.f}, {}, P1, 0},
        {"a covered hit gives way to the next", {{1, i0}}, {{2, i0}}, i0, {40.f, 0.f}, {"path1"}, P2, 0},
        {"a cover counts on its own track only", {{1, i0}}, {{2, i0}}, i0, {40.f, 0.f}, {"path2"}, P1, 0},
        {"all covered", {{1, i0}}, {}, i0, {10.f, 0.f}, {"path1"}, nullptr, 0},
    };
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelPlan plan;
        plan.id = id++;
        for (const char* t : c.coveredTracks) {
            testing_support::CoverPlan cover;
            cover.topLeft = {400.f, 1000.f};
            cover.track = t;
            cover.up = 10000;
            // Far beyond the last index, so the cover reaches to the end of its track.
            plan.covers.push_back(cover);
        }
        PuzzleGameLayer* layer = ready(plan, tracks);
        Access::setChain(layer, P1, c.one);
        // For the cases without balls on the second track this leaves its chain empty, and the
        // search has to cope with that.
        Access::setChain(layer, P2, c.two);
        const engine::Vec2 at = Access::point(layer, P1, c.nearIndex) + c.offset;
        Ball* shot = Ball::randomBall(BUBBLE_TYPE_A, at.x, at.y);
        const std::optional<PathFlagPoint> hit = layer->cheackcollision(shot);
        if (!c.track) {
            EXPECT_FALSE(hit.has_value());
            // There is no hit to look into, so the checks on its track and ball are skipped.
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->pathName, c.track);
        EXPECT_EQ(hit->ballIndex, c.ballIndex);
    }
}

TEST_F(PuzzleShotTest, AShotEquallyFarFromBothNeighbourPointsGoesInBehindTheHitBall) {
    PuzzleGameLayer* layer = ready();
    const int s = Layout::BALL_RADIUS;
    // A hit ball whose points one spacing behind and ahead lie exactly
    // mirrored about its height, so that a shot flying level at the middle
    // height is equally far from both.
    int i = -1;
    float middle = 0.f;
    // Goes down the track from height 500 to 300. The comparison of floats is exact on purpose: a
    // rounding error in either distance would turn the tie into a nearer side.
    for (int k = indexAtHeight(layer, 500.f); k < indexAtHeight(layer, 300.f) && i < 0; ++k) {
        const engine::Vec2 behind = Access::point(layer, P1, k - s);
        const engine::Vec2 ahead = Access::point(layer, P1, k + s);
        const float y = (behind.y + ahead.y) / 2.f;
        if (behind.x == ahead.x && behind.y - y == y - ahead.y) {
            i = k;
            middle = y;
        }
    }
    // Without such a point the tie could not be set up, and the cases below would test nothing.
    ASSERT_GE(i, 0);
    const float x = Access::point(layer, P1, i).x;
    struct Case {
        const char* what;
        float dy;
        int landing;
    };
    // Three units up or down are enough to tip the choice, so the tie itself is what sends the
    // first shot behind.
    const Case cases[] = {
        {"tie", 0.f, i - s},
        {"nearer the point ahead", -3.f, i + s},
        {"nearer the point behind", 3.f, i - s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Access::setChain(layer, P1, {{2, i}});
        // Flying level toward the track, so backing off keeps its height.
        Ball* shot = Ball::randomBall(BUBBLE_TYPE_C, 0.f, 0.f);
        shot->attachToNode(Access::batch(layer), 22);
        shot->setRadian(0.f);
        // Both the logical place and the picture's are set, as the ball does not pass through the
        // shooter, which would otherwise place it. At 30 units from the track it is within reach
        // in its first frame.
        shot->setMXY(x - 30.f, middle + c.dy);
        shot->setPosition(x - 30.f, middle + c.dy);
        Access::shootBalls(layer)->append(shot);
        driver.step();
        ASSERT_TRUE(shot->flagPoint.has_value());
        EXPECT_EQ(shot->flagPoint->pathIndex, c.landing);
        settle(layer);
        // Behind the single ball the shot becomes the newest, position 0; ahead of it, position 1.
        EXPECT_EQ(Access::chain(layer, P1)->indexOf(shot), c.landing < i ? 0 : 1);
    }
}

TEST_F(PuzzleShotTest, AShotOnAStarAndAChainBallAtOnceTakesTheStarAndEndsThePassOfTheFrame) {
    PuzzleGameLayer* layer = ready();
    const int i0 = indexAtHeight(layer, 700.f);
    Access::setChain(layer, P1, {{2, i0}});
    // Puts a ball straight into the list of flying shots. The list is worked through in the order
    // of the calls, which the test relies on.
    auto flying = [&](engine::Vec2 at, float radian) {
        Ball* ball = Ball::randomBall(BUBBLE_TYPE_C, 0.f, 0.f);
        ball->attachToNode(Access::batch(layer), 22);
        ball->setRadian(radian);
        ball->setMXY(at.x, at.y);
        ball->setPosition(at);
        Access::shootBalls(layer)->append(ball);
        return ball;
    };
    // In flight order: one off the screen, one 20 units from the chain ball
    // on a ready star, one in open space.
    Ball* gone = flying({-10.f, 500.f}, kPi);
    // Twenty units from the chain ball is well within reach, so the shot could hit the chain in
    // the same frame; the star has to be looked at first.
    const engine::Vec2 onStar = Access::point(layer, P1, i0) + engine::Vec2(20.f, 0.f);
    Ball* collector = flying(onStar, 0.f);
    Ball* later = flying({400.f, 900.f}, kPi / 2.f);
    engine::Sprite* star = engine::Sprite::createWithSpriteFrameName("large_star.png");
    star->setPosition(onStar);
    layer->addChild(star, 26, 1);
    Access::mapStars(layer)[0] = star;
    Access::starReady(layer)[0] = true;
    Access::starTimes(layer)[0] = layer->getPlayClock();

    driver.step();
    EXPECT_EQ(layer->getStars(), 1);
    EXPECT_FALSE(collector->isVisible());
    // Taking the star uses the ball up: it reserves no place in the chain, and the chain keeps its
    // one ball.
    EXPECT_FALSE(collector->flagPoint.has_value());
    EXPECT_EQ(Access::chain(layer, P1)->count(), 1);
    // The lists of the pass apply to the balls met before the star.
    EXPECT_FALSE(gone->isVisible());
    // The ball off the screen and the collector are both gone from the list in the same frame,
    // although the pass ended early.
    EXPECT_EQ(Access::shootBalls(layer)->count(), 1);
    EXPECT_EQ(Access::shootBalls(layer)->first(), later);
    // The ball after it waits for the next frame.
    EXPECT_FLOAT_EQ(later->mY, 900.f);
    driver.step();
    EXPECT_GT(later->mY, 900.f);
}

TEST_F(PuzzleShotTest, ASkillBallIsDrawnOnlyWhileNoSkillBallIsOnTheBoardOrTheShooter) {
    struct Case {
        const char* what;
        bool onTrack, fired, current;
        int drawnSkill;
    };
    // The first case shows that the plan's one skill can be drawn at all; without it the other
    // three would prove nothing.
    const Case cases[] = {
        {"none anywhere", false, false, false, SKILL_STOP},
        {"one on a track", true, false, false, SKILL_NONE},
        {"the ball fired had one", false, true, false, SKILL_NONE},
        {"the ball coming forward has one", false, false, true, SKILL_NONE},
    };
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelPlan plan;
        plan.id = id++;
        plan.skills = {{SKILL_STOP, 100}};
        PuzzleGameLayer* layer = ready(plan);
        Access::setChain(layer, P1, {{2, 100}, {5, 124}});
        if (c.onTrack) Access::chain(layer, P1)->at(1)->setSkill(SKILL_BOMB);
        if (c.fired) Access::current(layer)->setSkill(SKILL_SLOW);
        // Set on the next ball because shoot() moves that ball forward before it draws a new one,
        // so at the draw it is the current ball.
        if (c.current) Access::next(layer)->setSkill(SKILL_SLOW);
        layer->shoot(600.f, 1100.f);
        // Read straight after the shot: the ball just fired still counts for this draw, though it
        // is no longer on the shooter.
        EXPECT_EQ(Access::next(layer)->getSkill(), c.drawnSkill);
    }
}
