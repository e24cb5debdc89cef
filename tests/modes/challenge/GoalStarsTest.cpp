/*
 * Checks the life of the three map stars in a Challenge level: when they appear, where they land,
 * and how each one ends. The goal count is written straight into the play info and a frame is run,
 * so no balls have to be matched to bring a star. From there a star flies in, becomes ready, and
 * is either collected by a flying ball or broken by age; one that finds no point is finished
 * without being shown. Flights advance with the driver's frames while age is read from a clock the
 * tests set by hand, so the two can be moved separately.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "tests/modes/challenge/GoalLayerTestKit.h"

namespace {

class GoalStarsTest : public GoalTest {
protected:
    void SetUp() override {
        GoalTest::SetUp();
        // The clock is set on the class and not on one layer, so it serves both layers of a test
        // that starts two. Raising m_now ages the stars without running a frame.
        GoalGameLayer::setStarClock([this] { return m_now; });
    }
    // A level of 8 goal units whose roll-in has ended.
    GoalGameLayer* startEightUnits(std::vector<engine::Vec2> points = {{100.f, 900.f}, {500.f, 900.f}, {300.f, 300.f}}) {
        ChallengePlan plan;
        plan.colours = {{1, 8}};
        plan.level.stars = std::move(points);
        GoalGameLayer* layer = start(plan);
        finishRollIn(layer);
        GoalAccess::score(layer) = 1;
        return layer;
    }
    // Sets the count of type 1, the only goal colour of the plan, to a total and does not add to
    // it. The one frame afterwards lets the layer notice the change.
    void reach(GoalGameLayer* layer, int units) {
        for (TypeNums* e : *layer->getPlayInfo()->getPlayBubbles()) {
            if (e->getType() == 1) e->setNums(units);
        }
        driver.step();
    }
    // Counts the stars that have a sprite, including those still flying in. A collected or broken
    // star has a null entry.
    int shown(GoalGameLayer* layer) {
        int n = 0;
        for (engine::Sprite* s : GoalAccess::stars(layer)) n += s ? 1 : 0;
        return n;
    }
    int64_t m_now = 1000;
};

TEST_F(GoalStarsTest, StarsComeAsTheReachedUnitsPassEachQuarter) {
    GoalGameLayer* layer = startEightUnits();
    struct Step {
        int units, stars;
    };
    // 8 units: star 1 past 2, star 2 past 4, star 3 past 6.
    const Step steps[] = {{2, 0}, {3, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 3}};
    for (const Step& s : steps) {
        // The same layer goes through all the steps, so the stars add up. Standing exactly on a
        // quarter is not enough: 4 units still show one star, 5 show two.
        reach(layer, s.units);
        EXPECT_EQ(shown(layer), s.stars) << s.units;
    }
    // The third star does not take its point off the list, so one of the three is left although
    // all three stars are shown.
    EXPECT_TRUE(GoalAccess::starPoints(layer).size() == 1u);  // stars 1 and 2 took theirs

    // A jump past all three brings them in one frame.
    GoalGameLayer* other = startEightUnits();
    reach(other, 8);
    EXPECT_EQ(shown(other), 3);
    // Equal positions fall together in a set, so three entries mean that no two stars landed on
    // the same point.
    std::set<std::pair<float, float>> targets;
    driver.step(60);  // the fly-in ends
    for (engine::Sprite* s : GoalAccess::stars(other)) targets.insert({s->getPosition().x, s->getPosition().y});
    EXPECT_EQ(targets.size(), 3u);  // three different points
    for (bool ready : GoalAccess::starReady(other)) EXPECT_TRUE(ready);
}

TEST_F(GoalStarsTest, AStarWithoutAPointLeftIsDoneWithOneLogLine) {
    GoalGameLayer* layer = startEightUnits({{100.f, 900.f}});
    reach(layer, 8);
    // Star 1 takes the only point. Stars 2 and 3, at indices 1 and 2, are marked done in the same
    // frame without ever having a sprite.
    EXPECT_EQ(shown(layer), 1);
    EXPECT_TRUE(GoalAccess::starDone(layer)[1]);
    EXPECT_TRUE(GoalAccess::starDone(layer)[2]);
    EXPECT_TRUE(logged("map star 2 cannot be placed (0 star points left)"));
    const size_t lines = log.size();
    driver.step(5);
    EXPECT_EQ(log.size(), lines);  // no retry each frame
}

TEST_F(GoalStarsTest, AStarBreaksSixteenSecondsAfterItCameEvenAcrossAPause) {
    GoalGameLayer* layer = startEightUnits();
    reach(layer, 3);
    ASSERT_EQ(shown(layer), 1);
    // The star came at 1000. At 1015 it is 15 seconds old and stays; the pause takes the clock to
    // 1020, past the 16 seconds, but the break waits for a running frame.
    m_now += 15;
    driver.step();
    EXPECT_EQ(shown(layer), 1);
    layer->pausePlay();
    m_now += 5;  // the clock runs on while paused
    driver.step(3);
    EXPECT_EQ(shown(layer), 1);  // frozen: nothing breaks during the pause
    layer->resumePlay();
    driver.step();
    EXPECT_EQ(shown(layer), 0);  // the first frame after the resume
    EXPECT_TRUE(GoalAccess::starDone(layer)[0]);
    // This map is keyed by star number from 1, while the arrays count from 0. False records a star
    // that was lost, true one that was collected.
    EXPECT_EQ(layer->getCollectStarMap().at(1), false);
    engine::Sprite* slot = GoalAccess::starSlots(layer)[0];
    ASSERT_NE(slot, nullptr);
    driver.step(90);  // the flight to the slot
    EXPECT_EQ(GoalAccess::starSlots(layer)[0], nullptr);  // the broken star took its place
    // Three units would bring star 1 again, but its done mark keeps it away.
    reach(layer, 3);
    EXPECT_EQ(shown(layer), 0);  // never again
}

TEST_F(GoalStarsTest, AStarIsHitOnlyAfterItsFlyIn) {
    GoalGameLayer* layer = startEightUnits();
    reach(layer, 3);
    engine::Sprite* star = GoalAccess::stars(layer)[0];
    ASSERT_NE(star, nullptr);
    engine::Ptr<Ball> held(Ball::randomBall(BUBBLE_TYPE_B, 0.f, 0.f));
    Ball* ball = held.get();
    ball->setPosition(star->getPosition());
    // The ball sits right on the star, so only the unfinished flight can be what refuses it.
    EXPECT_FALSE(GoalAccess::collect(layer, ball));  // still flying in
    driver.step(60);
    ASSERT_TRUE(GoalAccess::starReady(layer)[0]);
    // Boxes that only touch count.
    const engine::Size size = star->getContentSize();
    const engine::Size ballSize = ball->getContentSize();
    // Half of both widths between the centres leaves the two boxes sharing an edge without
    // overlapping.
    ball->setPosition(star->getPosition() + engine::Vec2((size.width + ballSize.width) / 2.f, 0.f));
    // The fixture starts the score at 1, so the 300 points of a star are measured as a difference.
    const int before = GoalAccess::score(layer);
    EXPECT_TRUE(GoalAccess::collect(layer, ball));
    EXPECT_EQ(GoalAccess::score(layer) - before, 300);
    EXPECT_EQ(layer->getStars(), 1);
    EXPECT_EQ(layer->getCollectStarMap().at(1), true);
    EXPECT_EQ(GoalAccess::stars(layer)[0], nullptr);
    EXPECT_FALSE(GoalAccess::collect(layer, ball));  // resolved for good
}

}  // namespace

namespace {

TEST_F(GoalStarsTest, TheFirstFlyingBallTakesTheStarAndTheOthersWaitAFrame) {
    GoalGameLayer* layer = startEightUnits();
    reach(layer, 3);
    driver.step(60);
    engine::Sprite* star = GoalAccess::stars(layer)[0];
    ASSERT_NE(star, nullptr);
    ASSERT_TRUE(GoalAccess::starReady(layer)[0]);
    GoalAccess::holdDrivers(layer);
    GoalGameLayer::BallArray* flying = GoalAccess::shootBalls(layer);
    engine::Ptr<Ball> first(Ball::randomBall(BUBBLE_TYPE_C, 0.f, 0.f));
    engine::Ptr<Ball> second(Ball::randomBall(BUBBLE_TYPE_D, 0.f, 0.f));
    // The two balls are put in flight by hand, the first ahead of the second in the list. A radian
    // of 0 sends them to the right, so movement shows as a growing mX.
    for (Ball* b : {first.get(), second.get()}) {
        b->attachToNode(GoalAccess::batch(layer), 21);
        b->setRadian(0.f);
        flying->append(b);
    }
    first->setPosition(star->getPosition());
    // The sprite's position and the ball's own motion coordinates are set separately and have to
    // agree before the frame runs.
    first->setMXY(star->getPosition().x, star->getPosition().y);
    second->setPosition({100.f, 250.f});
    second->setMXY(100.f, 250.f);
    driver.step();
    EXPECT_EQ(layer->getStars(), 1);
    // The hit takes the ball out of flight and hides it; the test's own pointer keeps it readable.
    EXPECT_FALSE(flying->contains(first.get()));
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(second->mX, 100.f);  // not moved in the frame of the hit
    driver.step();
    EXPECT_GT(second->mX, 100.f);
}

}  // namespace
