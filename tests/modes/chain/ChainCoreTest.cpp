// The chain core's shared mechanisms, run with each mode's layer where the
// modes give the same numbers: roll-in, gap closing and recoil, the back,
// stop, slow, bomb and laser-beam skills, and the hit test; and the set-up
// log lines each mode writes.
#include "engine/base/Log.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/runtime/Context.h"
#include "engine/scene/Sprite.h"
#include "tests/modes/chain/ChainLayerTestKit.h"

using testing_support::LevelPlan;

namespace {

const char* P1 = ChainGameLayer::PATH_ONE;
const char* P2 = ChainGameLayer::PATH_TWO;
// A test that loops over these holds both modes to one set of numbers; rules that differ are
// tested by mode.
const Mode kModes[] = {Mode::Puzzle, Mode::Arcade};

// Colours in chain order, index 0 first. The chain must not be null.
std::vector<int> coloursOf(ChainGameLayer::BallArray* chain) {
    std::vector<int> out;
    for (Ball* b : *chain) out.push_back(b->type);
    return out;
}

}  // namespace

TEST_F(ChainLayerTest, EachModeWritesItsOwnSetUpLogLines) {
    struct Case {
        Mode mode;
        std::vector<std::string> lines;
    };
    // Arcade's empty list is a check too: the mode must write no line that contains "initPath".
    const Case cases[] = {
        {Mode::Puzzle, {"PuzzleGameLayer::initPath start!!!!", "PuzzleGameLayer::initPath end!!!!"}},
        {Mode::Arcade, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(modeName(c.mode));
        std::vector<std::string> lines;
        engine::setLogSink([&](const std::string& line) {
            if (line.find("initPath") != std::string::npos) lines.push_back(line);
        });
        start(c.mode);
        // The sink holds a reference to lines, which ends with this pass of the loop, so the sink
        // is taken away before then.
        engine::setLogSink({});
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(ChainLayerTest, RollInFillsTracksOfDifferentLengthsAndStartsBothDrivers) {
    for (Mode mode : kModes) {
        SCOPED_TRACE(modeName(mode));
        ChainGameLayer* layer = start(mode, LevelPlan{},
                                      {testing_support::snakeTrack("path1", 1080.f, 3),
                                       testing_support::snakeTrack("path2", 700.f, 2)});
        const int count = Core::rollInCount(layer);
        // One ball more every third frame, 8 indices a frame.
        const int before = Core::chain(layer, P1)->count();
        // The chain's last ball is the front one on the track. It goes 6 × 8 = 48 indices in the
        // six frames below; the 3 × 8 = 24 indices between two new balls are the room one ball
        // takes.
        const int lead = Core::chain(layer, P1)->last()->pathIndex;
        driver.step(6);
        EXPECT_EQ(Core::chain(layer, P1)->count(), before + 2);
        EXPECT_EQ(Core::chain(layer, P1)->last()->pathIndex, lead + 48);
        finishRollIn(layer);
        for (const char* t : {P1, P2}) {
            SCOPED_TRACE(t);
            const std::vector<int> at = trackIndices(Core::chain(layer, t));
            // With fewer than two balls the loop below would compare nothing and pass.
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
        // The ball ahead is the one that is pulled: it goes from 140 to 124 while the one behind
        // stays at 100.
        layer->addToBallAttracted(P1, ahead);
        // Frames of 0.02 s, so the recoil steps once a frame after the gap
        // has closed in it.
        std::vector<int> gaps;
        // The loop ends in the frame in which the recoil budget turns positive. The gap starts at
        // 40 and shrinks by 3 a frame; the last step, from 25, is cut to 1 so that the balls stop
        // at 24, touching and not overlapping.
        for (int i = 0; i < 20 && Core::backSteps(layer) < 1; ++i) {
            driver.stepWith(0.02f);
            gaps.push_back(ahead->pathIndex - behind->pathIndex);
        }
        EXPECT_EQ(gaps, (std::vector<int>{37, 34, 31, 28, 25, 24}));
        // The recoil of 40: 9, 7, 5, 4, 4, 3, 2, 2, 1, 1, 1, 1 indices.
        std::vector<int> budgets{Core::backSteps(layer)};
        // The first entry is already 31, since 40 - 9 is taken in the frame that closed the gap.
        // The budget passes through 0 before it reads -1, so 0 does not yet mean that the recoil
        // is over.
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
        // One index a frame for 200 ticks takes the balls from 300, 324 and 348 to 100, 124 and
        // 148. The flag, the ticks and the callback are set by hand here, so no skill ball has to
        // be cleared first.
        Core::backTicksOne(layer) = 200;
        layer->schedule(&ChainGameLayer::backSkillPathOne);
        driver.step(200);
        EXPECT_EQ(trackIndices(Core::chain(layer, P1)), (std::vector<int>{100, 124, 148}));
        EXPECT_TRUE(layer->isScheduled(&ChainGameLayer::backSkillPathOne));
        // The callback is still scheduled when the last tick is used up. The frame after it clears
        // the flag and takes the callback off without moving the chain.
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
            // 5.9 s and then 6.1 s stand on either side of the six-second limit. The driver was
            // taken off by ready, so finding it scheduled means that the skill put it there: slow
            // while it lasts, with a longer interval, and stop only at its end.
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

TEST_F(ChainLayerTest, ABombBlastsFiftyIndicesAheadOfTheGapAndAHundredBehindIt) {
    for (Mode mode : kModes) {
        SCOPED_TRACE(modeName(mode));
        ChainGameLayer* layer = ready(mode);
        // The run of 3s at chain indices 4..6 holds the bomb; the gap's far
        // side stands at 268.
        Core::setChain(layer, P1, touchingBalls({4, 5, 4, 5, 3, 3, 3, 1, 2, 1, 2}));
        // The bomb sits at 220, inside the run at 196, 220 and 244, yet the blast is measured from
        // 268, the ball on the far side of the gap that the run leaves.
        Core::chain(layer, P1)->at(5)->setSkill(SKILL_BOMB);
        Core::linkCount(layer) = 0;
        layer->clearCheack(P1, 4, true);
        // Gone: 172 (96 behind) and 268, 292, 316 (up to 48 ahead); kept:
        // 148 (120 behind) and 340 (72 ahead).
        EXPECT_EQ(coloursOf(Core::chain(layer, P1)), (std::vector<int>{4, 5, 4, 2}));
        EXPECT_EQ(trackIndices(Core::chain(layer, P1)), (std::vector<int>{100, 124, 148, 340}));
        // The blast is a removal in a row but no link.
        EXPECT_EQ(Core::linkCount(layer), 1);
        EXPECT_EQ(Core::combCount(layer), 2);
        EXPECT_FALSE(Core::bombSkill(layer));
    }
}

TEST_F(ChainLayerTest, TheLaserBeamRemovesTheBallsItCoversOnItsTrackAndScoresTwentyEachForAPraiseWord) {
    struct Case {
        int covered;  // balls of "path1" under the beam
        int points;
    };
    // Four balls are too few for a praise word and score nothing; seven give 7 × 20 = 140. The
    // exact threshold between them is not pinned down here.
    const Case cases[] = {{4, 0}, {7, 140}};
    for (Mode mode : kModes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(modeName(mode)) + " " + std::to_string(c.covered) + " covered");
            ChainGameLayer* layer = ready(mode, LevelPlan{}, testing_support::twoTracks());
            std::vector<int> one;
            // Colours repeat 1, 2, 3, so no two neighbours match and no run of one colour can add
            // points of its own.
            for (int i = 0; i < c.covered; ++i) one.push_back(1 + i % 3);
            Core::setChain(layer, P1, touchingBalls(one));
            Core::setChain(layer, P2, touchingBalls({2, 2, 2}));
            Core::score(layer) = 0;
            // The combo count starts at 1 and not 0, so that a reset would show at the end as well
            // as a step up.
            Core::combCount(layer) = 1;
            Core::linkCount(layer) = 0;
            // Straight up along "path1" (x 120); "path2" runs at x 520.
            engine::Sprite* beam = engine::Sprite::createWithSpriteFrameName("dian_001.png");
            ASSERT_NE(beam, nullptr);
            beam->setAnchorPoint(engine::Vec2(0.5f, 0.f));
            beam->setPosition(120.f, 100.f);
            layer->addChild(beam, 25);
            layer->showLaser(beam);
            EXPECT_TRUE(Core::chain(layer, P1)->empty());
            EXPECT_EQ(Core::chain(layer, P2)->count(), 3);
            EXPECT_EQ(Core::score(layer), c.points);
            // The beam is neither a link nor a removal in a row.
            EXPECT_EQ(Core::linkCount(layer), 0);
            EXPECT_EQ(Core::combCount(layer), 1);
        }
    }
}

TEST_F(ChainLayerTest, AShotLaserBallThatDoesNotFlyLeavesTheBallBatchWithItsBeam) {
    // Puzzle's laser ball does not fly; it is hidden at the shot.
    for (bool beam : {true, false}) {
        SCOPED_TRACE(beam ? "with its beam" : "no beam picture");
        ChainGameLayer* layer = ready(Mode::Puzzle);
        // Done once the layer is built, and in the last pass, because nothing in the test puts the
        // frame back into the cache.
        if (!beam) engine::Context::current().spriteFrames().removeSpriteFrameByName("dian_001.png");
        for (int shot = 0; shot < 2; ++shot) {
            Core::setCurrentColour(layer, BUBBLE_TYPE_LASER);
            // This reference keeps the ball alive after it has left the batch, so that its parent
            // can still be read.
            engine::Ptr<Ball> laser(Core::current(layer));
            layer->shoot(120.f, 500.f);
            EXPECT_FALSE(laser->isVisible());
            EXPECT_EQ(laser->getParent() != nullptr, beam) << "a shot without a beam drops it at once";
            driver.stepSeconds(4.f);  // the beam's animation ends
            EXPECT_EQ(laser->getParent(), nullptr);
        }
        // Looks through every child of the batch, hidden ones too, for a laser ball left by either
        // shot.
        int lasers = 0;
        for (engine::Node* child : Core::batch(layer)->getChildren()) {
            auto* ball = dynamic_cast<Ball*>(child);
            lasers += ball && ball->type == BUBBLE_TYPE_LASER ? 1 : 0;
        }
        EXPECT_EQ(lasers, 0);
    }
}

TEST_F(ChainLayerTest, AShotHitsABallCloserThanTwoSpacingsThatHasEnteredItsTrack) {
    struct Case {
        int index;     // of the chain ball
        float offset;  // of the shot beside it, across the track
        bool hit;
    };
    // Two spacings are 2 × 24 = 48 and the limit is exclusive: 47.9 hits, 48 does not. The other
    // pair sits right on the ball, so only the track index decides: 12 counts as entered, 11 does
    // not.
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
