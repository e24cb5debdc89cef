// The chain core's shared mechanisms, run with each mode's layer where the
// modes give the same numbers: roll-in, gap closing and recoil, the back,
// stop and slow skills, and the hit test.
#include "tests/modes/chain/ChainLayerTestKit.h"

using testing_support::LevelPlan;

namespace {

const char* P1 = ChainGameLayer::PATH_ONE;
const char* P2 = ChainGameLayer::PATH_TWO;
const Mode kModes[] = {Mode::Puzzle, Mode::Arcade};

}  // namespace

TEST_F(ChainLayerTest, RollInFillsTracksOfDifferentLengthsAndStartsBothDrivers) {
    for (Mode mode : kModes) {
        SCOPED_TRACE(modeName(mode));
        ChainGameLayer* layer = start(mode, LevelPlan{},
                                      {testing_support::snakeTrack("path1", 1080.f, 3),
                                       testing_support::snakeTrack("path2", 700.f, 2)});
        const int count = Core::rollInCount(layer);
        // One ball more every third frame, 8 indices a frame.
        const int before = Core::chain(layer, P1)->count();
        const int lead = Core::chain(layer, P1)->last()->pathIndex;
        driver.step(6);
        EXPECT_EQ(Core::chain(layer, P1)->count(), before + 2);
        EXPECT_EQ(Core::chain(layer, P1)->last()->pathIndex, lead + 48);
        finishRollIn(layer);
        for (const char* t : {P1, P2}) {
            SCOPED_TRACE(t);
            const std::vector<int> at = trackIndices(Core::chain(layer, t));
            ASSERT_GE(at.size(), 2u);
            for (size_t i = 1; i < at.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], Layout::BALL_RADIUS);
        }
        EXPECT_EQ(static_cast<int>(Core::chain(layer, P1)->count()), count);
        EXPECT_TRUE(layer->isScheduled(&ChainGameLayer::ballRollDriverPathOne));
        EXPECT_TRUE(layer->isScheduled(&ChainGameLayer::ballRollDriverPathTwo));
    }
}

TEST_F(ChainLayerTest, ASameColourGapClosesByItsWidthThenTheJointRecoilsFortyIndices) {
    for (Mode mode : kModes) {
        SCOPED_TRACE(modeName(mode));
        ChainGameLayer* layer = ready(mode);
        Core::score(layer) = Core::levelScore(layer);  // nothing is fed
        Core::setChain(layer, P1, {{1, 100}, {1, 140}});
        Ball* behind = Core::chain(layer, P1)->at(0);
        Ball* ahead = Core::chain(layer, P1)->at(1);
        layer->addToBallAttracted(P1, ahead);
        // Frames of 0.02 s, so the recoil steps once a frame after the gap
        // has closed in it.
        std::vector<int> gaps;
        for (int i = 0; i < 20 && Core::backSteps(layer) < 1; ++i) {
            driver.stepWith(0.02f);
            gaps.push_back(ahead->pathIndex - behind->pathIndex);
        }
        EXPECT_EQ(gaps, (std::vector<int>{37, 34, 31, 28, 25, 24}));
        // The recoil of 40: 9, 7, 5, 4, 4, 3, 2, 2, 1, 1, 1, 1 indices.
        std::vector<int> budgets{Core::backSteps(layer)};
        for (int i = 0; i < 60 && Core::backSteps(layer) != -1; ++i) {
            driver.stepWith(0.02f);
            budgets.push_back(Core::backSteps(layer));
        }
        EXPECT_EQ(budgets, (std::vector<int>{31, 24, 19, 15, 11, 8, 6, 4, 3, 2, 1, 0, -1}));
        EXPECT_EQ(trackIndices(Core::chain(layer, P1)), (std::vector<int>{60, 84}));
    }
}

TEST_F(ChainLayerTest, TheBackSkillPullsTheLeadGroupBackTwoHundredFramesAndEndsOnTheNext) {
    for (Mode mode : kModes) {
        SCOPED_TRACE(modeName(mode));
        ChainGameLayer* layer = ready(mode);
        Core::setChain(layer, P1, touchingBalls({1, 2, 3}, 300));
        Core::backSkill(layer) = true;
        Core::backTicksOne(layer) = 200;
        layer->schedule(&ChainGameLayer::backSkillPathOne);
        driver.step(200);
        EXPECT_EQ(trackIndices(Core::chain(layer, P1)), (std::vector<int>{100, 124, 148}));
        EXPECT_TRUE(layer->isScheduled(&ChainGameLayer::backSkillPathOne));
        driver.step();
        EXPECT_FALSE(layer->isScheduled(&ChainGameLayer::backSkillPathOne));
        EXPECT_FALSE(Core::backSkill(layer));
        EXPECT_EQ(trackIndices(Core::chain(layer, P1)), (std::vector<int>{100, 124, 148}));
    }
}

TEST_F(ChainLayerTest, StopAndSlowSkillsHoldTheirTrackForSixSeconds) {
    const float speed = 40.f / 1000.f;
    for (Mode mode : kModes) {
        for (const bool stop : {true, false}) {
            SCOPED_TRACE(std::string(modeName(mode)) + (stop ? " stop" : " slow"));
            ChainGameLayer* layer = ready(mode);
            Core::setChain(layer, P1, touchingBalls({1, 2, 3}));
            Core::score(layer) = Core::levelScore(layer);
            if (stop) {
                layer->stopSkill(P1);
            } else {
                layer->slowSkill(P1);
            }
            driver.stepSeconds(5.9f);
            EXPECT_EQ(layer->isScheduled(&ChainGameLayer::ballRollDriverPathOne), !stop);
            if (!stop) {
                EXPECT_FLOAT_EQ(Core::driverInterval(layer, P1), 2.f * speed);
            }
            driver.stepSeconds(0.2f);
            EXPECT_TRUE(layer->isScheduled(&ChainGameLayer::ballRollDriverPathOne));
            EXPECT_FLOAT_EQ(Core::driverInterval(layer, P1), speed);
            EXPECT_FALSE(stop ? Core::stopSkill(layer) : Core::slowSkill(layer));
        }
    }
}

TEST_F(ChainLayerTest, AShotHitsABallCloserThanTwoSpacingsThatHasEnteredItsTrack) {
    struct Case {
        int index;     // of the chain ball
        float offset;  // of the shot beside it, across the track
        bool hit;
    };
    const Case cases[] = {{200, 47.9f, true}, {200, 48.f, false}, {12, 0.f, true}, {11, 0.f, false}};
    for (Mode mode : kModes) {
        ChainGameLayer* layer = ready(mode);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(modeName(mode)) + " index " + std::to_string(c.index) + " offset " +
                         std::to_string(c.offset));
            Core::setChain(layer, P1, {{1, c.index}});
            const engine::Vec2 at = Core::point(layer, P1, c.index);
            engine::Ptr<Ball> shot(Ball::randomBall(BUBBLE_TYPE_B, at.x + c.offset, at.y));
            shot->setMXY(at.x + c.offset, at.y);
            EXPECT_EQ(layer->cheackcollision(shot.get()).has_value(), c.hit);
        }
    }
}
