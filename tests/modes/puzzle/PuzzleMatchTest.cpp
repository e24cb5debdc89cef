// Runs, their removal and score, links, combos, the skills of removed balls
// and the laser beam, on small chains built straight onto the fixture
// tracks.
#include "tests/modes/puzzle/PuzzleRulesKit.h"

#include <algorithm>
#include <climits>
#include <functional>

#include "core/StatisticsData.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/runtime/Context.h"
#include "engine/scene/Sprite.h"

using testing_support::LevelPlan;

namespace {

const char* P1 = PuzzleGameLayer::PATH_ONE;
const char* P2 = PuzzleGameLayer::PATH_TWO;

// Touching balls of the given colours from track index 100 on.
std::vector<std::pair<int, int>> touching(const std::vector<int>& colours, int from = 100) {
    std::vector<std::pair<int, int>> balls;
    for (size_t i = 0; i < colours.size(); ++i) balls.emplace_back(colours[i], from + 24 * static_cast<int>(i));
    return balls;
}

// Sprites of the layer showing the frame.
int showing(engine::Node* layer, const char* frame) {
    engine::SpriteFrame* wanted = engine::Context::current().spriteFrames().spriteFrameByName(frame);
    int n = 0;
    for (engine::Node* child : layer->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        n += sprite && wanted && sprite->getSpriteFrame() == wanted;
    }
    return n;
}

int banked(PuzzleGameLayer* layer) { return layer->getScore() + layer->getPendingScore(); }

}  // namespace

class PuzzleMatchTest : public PuzzleRulesTest {};

TEST_F(PuzzleMatchTest, RunsOfThreeOrMoreGoAndTheirJumpScoreCountsOnArrival) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> chain;
        int pivot;
        int runLength;
        std::vector<int> left;
        int jump;
    };
    const Case cases[] = {
        {"two stay", touching({1, 2, 2, 3}), 1, 2, {1, 2, 2, 3}, 0},
        {"three", touching({1, 2, 2, 2, 3}), 2, 3, {1, 3}, 60},
        {"four", touching({1, 2, 2, 2, 2, 3}), 1, 4, {1, 3}, 160},
        {"five", touching({1, 2, 2, 2, 2, 2, 3}), 3, 5, {1, 3}, 300},
        {"six at the lead end", touching({1, 2, 2, 2, 2, 2, 2}), 6, 6, {1}, 360},
        {"three at the track start", touching({2, 2, 2, 1}), 0, 3, {1}, 60},
        // The scan follows chain neighbours: a same-colour ball past a gap
        // belongs to the run.
        {"across a gap", {{2, 100}, {2, 124}, {2, 300}, {1, 324}}, 0, 3, {1}, 60},
    };
    PuzzleGameLayer* layer = ready();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Access::score(layer) = 0;
        Access::combCount(layer) = 0;
        newShot(layer);
        Access::setChain(layer, P1, c.chain);
        EXPECT_EQ(layer->clearCheack(P1, c.pivot, true), c.runLength);
        EXPECT_EQ(coloursOf(Access::chain(layer, P1)), c.left);
        // The jump score flies to the score label first.
        EXPECT_EQ(layer->getScore(), 0);
        EXPECT_EQ(layer->getPendingScore(), c.jump);
        arrive(layer);
        EXPECT_EQ(layer->getScore(), c.jump);
        EXPECT_EQ(RulesPeek::shotCleared(layer), c.jump > 0);
    }
}

TEST_F(PuzzleMatchTest, AGapWhoseEndsShareAColourClosesAndItsRunIsALink) {
    PuzzleGameLayer* layer = ready();
    StatisticsData* stats = layer->getStatisticsData();
    Access::setChain(layer, P1, touching({4, 1, 1, 2, 2, 2, 1, 3}));
    newShot(layer);
    layer->clearCheack(P1, 4, true);
    EXPECT_EQ(coloursOf(Access::chain(layer, P1)), (std::vector<int>{4, 1, 1, 1, 3}));
    EXPECT_EQ(countSound("comb0"), 1);
    EXPECT_TRUE(textsStartingWith(layer, "Link").empty());
    ASSERT_EQ(Access::attracted(layer, P1)->count(), 1);

    for (int i = 0; i < 120 && Access::chain(layer, P1)->count() > 2; ++i) driver.step();
    EXPECT_EQ(coloursOf(Access::chain(layer, P1)), (std::vector<int>{4, 3}));
    EXPECT_EQ(countSound("comb1"), 1);
    EXPECT_EQ(textsStartingWith(layer, "Link"), (std::vector<std::string>{"Link x1 +100"}));
    // The link counts at once; the two jump scores are still on their way.
    EXPECT_EQ(banked(layer), 100 + 60 + 60);
    EXPECT_EQ(stats->linkCount, 2);
    EXPECT_EQ(stats->bestLinkCount, 2);
    EXPECT_EQ(stats->clearBubbleCount, 6);
    EXPECT_EQ(RulesPeek::shotRemoved(layer), 6);
    // Nothing closes after it: the praise word for six.
    EXPECT_EQ(showing(layer, "cool.png"), 1);
}

TEST_F(PuzzleMatchTest, ARunRemovedWhileAGapClosesListsTheNewGapForTheNextPassOnce) {
    PuzzleGameLayer* layer = ready();
    // Closing 124 .. 200 makes a run of three 1s; its removal opens a gap
    // between the two 3s, listed in the middle of the closing pass.
    Access::setChain(layer, P1, {{3, 100}, {1, 124}, {1, 200}, {1, 224}, {3, 248}});
    PuzzleGameLayer::BallArray* chain = Access::chain(layer, P1);
    Ball* far = chain->at(4);
    layer->addToBallAttracted(P1, chain->at(2));
    newShot(layer);
    for (int i = 0; i < 60 && chain->count() == 5; ++i) driver.step();
    ASSERT_EQ(coloursOf(chain), (std::vector<int>{3, 3}));
    ASSERT_EQ(Access::attracted(layer, P1)->count(), 1);
    EXPECT_EQ(Access::attracted(layer, P1)->at(0), far);
    // Still where the closing push left it: its turn is the next pass.
    EXPECT_EQ(far->pathIndex, 196);
    // Listed again it stays one entry, so it closes one step a frame.
    layer->addToBallAttracted(P1, far);
    EXPECT_EQ(Access::attracted(layer, P1)->count(), 1);
    driver.step();
    EXPECT_EQ(far->pathIndex, 196 - 6);
}

TEST_F(PuzzleMatchTest, OnTwoTracksTheLinkEndsOnlyWhenNoTrackIsClosingAGap) {
    struct Case {
        const char* closing;
        const char* other;
    };
    const Case cases[] = {{P1, P2}, {P2, P1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closing);
        PuzzleGameLayer* layer = ready(LevelPlan{}, testing_support::twoTracks());
        // A wide gap between 1s, closing over many frames, and on the other
        // track a list that empties at once (the colours differ).
        Access::setChain(layer, c.closing, {{4, 100}, {1, 124}, {1, 324}, {3, 348}});
        Access::setChain(layer, c.other, {{2, 100}, {3, 200}});
        layer->addToBallAttracted(c.closing, Access::chain(layer, c.closing)->at(2));
        layer->addToBallAttracted(c.other, Access::chain(layer, c.other)->at(1));
        RulesPeek::linkCount(layer) = 2;
        driver.step(3);
        EXPECT_TRUE(Access::attracted(layer, c.other)->empty());
        ASSERT_FALSE(Access::attracted(layer, c.closing)->empty());
        EXPECT_EQ(RulesPeek::linkCount(layer), 2);
        for (int i = 0; i < 120 && !Access::attracted(layer, c.closing)->empty(); ++i) driver.step();
        ASSERT_TRUE(Access::attracted(layer, c.closing)->empty());
        EXPECT_EQ(RulesPeek::linkCount(layer), 0);
    }
}

TEST_F(PuzzleMatchTest, LinksAndCombosOverASequenceOfShots) {
    struct Shot {
        std::vector<int> chain;
        int pivot;
        std::vector<std::string> combos;
        std::vector<std::string> links;
        int combCount;
        int points;  // jump, link and combo scores of the shot
    };
    const Shot shots[] = {
        {{1, 2, 2, 2, 3}, 2, {}, {}, 1, 60},
        {{1, 2, 2, 2, 3}, 2, {}, {}, 2, 60},
        {{1, 2, 2, 2, 3}, 2, {"Combo x1 +50"}, {}, 3, 60 + 50},
        // A chain reaction: two removals in a row, the second a link.
        {{4, 1, 1, 2, 2, 2, 1, 3}, 4, {"Combo x2 +100", "Combo x3 +150"}, {"Link x1 +100"}, 5, 60 + 60 + 100 + 150 + 100},
        // A ball that joins without a run breaks the row.
        {{1, 2, 3}, 1, {}, {}, 0, 0},
        {{1, 2, 2, 2, 3}, 2, {}, {}, 1, 60},
    };
    PuzzleGameLayer* layer = ready();
    StatisticsData* stats = layer->getStatisticsData();
    int shotNumber = 0;
    for (const Shot& shot : shots) {
        SCOPED_TRACE(++shotNumber);
        const int before = banked(layer);
        Access::setChain(layer, P1, touching(shot.chain));
        newShot(layer);
        layer->clearCheack(P1, shot.pivot, true);
        driver.stepSeconds(1.0f);  // a chain reaction has run by now
        EXPECT_EQ(textsStartingWith(layer, "Combo"), shot.combos);
        EXPECT_EQ(textsStartingWith(layer, "Link"), shot.links);
        EXPECT_EQ(Access::combCount(layer), shot.combCount);
        EXPECT_EQ(banked(layer) - before, shot.points);
        driver.stepSeconds(2.0f);  // the texts are gone
    }
    EXPECT_EQ(stats->combCount, 3);
    EXPECT_EQ(stats->bestCombCount, 3);
}

TEST_F(PuzzleMatchTest, ABallLandingWhileAnotherShotsGapClosesCountsOnTheSameLinkAndCombo) {
    PuzzleGameLayer* layer = ready();
    // An earlier ball's removal has just left a wide gap between 1s closing
    // (its link and combo stand at 1), when a second ball that was in the
    // air meanwhile lands between two 5s.
    Access::setChain(layer, P1, {{4, 40}, {5, 64}, {5, 88}, {1, 112}, {1, 136}, {1, 300}, {3, 324}});
    PuzzleGameLayer::BallArray* chain = Access::chain(layer, P1);
    layer->addToBallAttracted(P1, chain->at(5));
    RulesPeek::shotCleared(layer) = true;
    RulesPeek::linkCount(layer) = 1;
    Access::combCount(layer) = 1;
    Ball* shot = Ball::randomBall(BUBBLE_TYPE_E, 300.f, 800.f);
    shot->attachToNode(Access::batch(layer), 22);
    layer->insertBall(shot, PathFlagPoint(1, 0, P1), 1);

    // It lands and its run goes at once (0.16 s).
    for (int i = 0; i < 30 && Access::insertingCount(layer) > 0; ++i) driver.step();
    EXPECT_EQ(coloursOf(chain), (std::vector<int>{4, 1, 1, 1, 3}));
    ASSERT_FALSE(Access::attracted(layer, P1)->empty()) << "the gap closed before the ball landed";
    // The second ball's run is the first one's link.
    EXPECT_EQ(textsStartingWith(layer, "Link"), (std::vector<std::string>{"Link x1 +100"}));
    EXPECT_EQ(RulesPeek::linkCount(layer), 2);
    EXPECT_EQ(Access::combCount(layer), 2);

    for (int i = 0; i < 120 && chain->count() > 2; ++i) driver.step();
    EXPECT_EQ(coloursOf(chain), (std::vector<int>{4, 3}));
    EXPECT_EQ(textsStartingWith(layer, "Link"), (std::vector<std::string>{"Link x1 +100", "Link x2 +200"}));
    EXPECT_EQ(textsStartingWith(layer, "Combo"), (std::vector<std::string>{"Combo x1 +50"}));
    EXPECT_EQ(Access::combCount(layer), 3);
}

TEST_F(PuzzleMatchTest, ARunReachingBackToTheNewestBallStartsTheLinkAfresh) {
    struct Case {
        const char* name;
        int pivot;
        bool linkText;
        int linkAfter;
    };
    const Case cases[] = {
        {"scan back reaches index 0", 2, false, 1},
        {"pivot at index 0", 0, true, 2},
    };
    PuzzleGameLayer* layer = ready();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        driver.stepSeconds(2.5f);
        Access::setChain(layer, P1, touching({2, 2, 2, 1}));
        RulesPeek::linkCount(layer) = 1;
        layer->clearCheack(P1, c.pivot, true);
        EXPECT_EQ(textsStartingWith(layer, "Link").size(), c.linkText ? 1u : 0u);
        EXPECT_EQ(RulesPeek::linkCount(layer), c.linkAfter);
    }
}

TEST_F(PuzzleMatchTest, LinkAndComboTextsStayInsideTheScreen) {
    struct Case {
        const char* track;
        float linkX, comboX;
    };
    // "path1" runs at x 120, "path2" at x 520.
    const Case cases[] = {{P1, 180.f, 200.f}, {P2, 460.f, 440.f}};
    PuzzleGameLayer* layer = ready(LevelPlan{}, testing_support::twoTracks());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.track);
        driver.stepSeconds(2.5f);
        Access::setChain(layer, c.track, touching({1, 2, 2, 2, 3}));
        const engine::Vec2 first = Access::chain(layer, c.track)->at(1)->getPosition();
        RulesPeek::linkCount(layer) = 1;
        Access::combCount(layer) = 2;
        layer->clearCheack(c.track, 2, true);
        engine::LabelBMFont* link = labelWithText(layer, "Link x1 +100");
        engine::LabelBMFont* combo = labelWithText(layer, "Combo x1 +50");
        ASSERT_TRUE(link && combo);
        EXPECT_EQ(link->getPosition(), engine::Vec2(c.linkX, std::trunc(first.y)));
        EXPECT_EQ(combo->getPosition(), engine::Vec2(c.comboX, std::trunc(first.y) - 50.f));
    }
}

TEST_F(PuzzleMatchTest, SkillBallsActWhenTheirRunGoes) {
    struct Case {
        const char* name;
        BubbleSkills skill;
        std::function<void(PuzzleGameLayer*)> check;
    };
    const float speed = 40.f / 1000.f;
    const Case cases[] = {
        {"stop holds the driver for six seconds", SKILL_STOP,
         [&](PuzzleGameLayer* l) {
             EXPECT_TRUE(RulesPeek::stopSkill(l));
             EXPECT_FALSE(l->isScheduled(&PuzzleGameLayer::ballRollDriverPathOne));
             driver.stepSeconds(5.9f);
             EXPECT_FALSE(l->isScheduled(&PuzzleGameLayer::ballRollDriverPathOne));
             driver.stepSeconds(0.2f);
             EXPECT_TRUE(l->isScheduled(&PuzzleGameLayer::ballRollDriverPathOne));
             EXPECT_FALSE(RulesPeek::stopSkill(l));
         }},
        {"slow doubles the driver interval for six seconds", SKILL_SLOW,
         [&](PuzzleGameLayer* l) {
             EXPECT_EQ(countSound("prop_stop"), 1);
             EXPECT_TRUE(RulesPeek::slowSkill(l));
             EXPECT_TRUE(l->isScheduled(&PuzzleGameLayer::ballRollDriverPathOne));
             EXPECT_FLOAT_EQ(RulesPeek::driverInterval(l, P1), 2.f * speed);
             driver.stepSeconds(6.1f);
             EXPECT_FLOAT_EQ(RulesPeek::driverInterval(l, P1), speed);
             EXPECT_FALSE(RulesPeek::slowSkill(l));
         }},
        {"back runs the chain back", SKILL_BACK,
         [&](PuzzleGameLayer* l) {
             EXPECT_EQ(countSound("prop_back"), 1);
             EXPECT_TRUE(Access::backSkill(l));
             EXPECT_EQ(Access::backSkillTicksOne(l), 200);
             EXPECT_TRUE(l->isScheduled(&PuzzleGameLayer::backSkillPathOne));
         }},
        {"laser turns the shooter's ball into a laser ball", SKILL_LASER,
         [&](PuzzleGameLayer* l) {
             EXPECT_TRUE(RulesPeek::laserSkill(l));
             l->schedule(&PuzzleGameLayer::checkStar);
             driver.step(2);
             EXPECT_EQ(Access::current(l)->type, BUBBLE_TYPE_LASER);
             EXPECT_TRUE(Access::current(l)->isVisible());
             l->unschedule(&PuzzleGameLayer::checkStar);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PuzzleGameLayer* layer = ready();
        Access::setChain(layer, P1, touching({1, 2, 2, 2, 3}));
        Access::chain(layer, P1)->at(2)->setSkill(c.skill);
        newShot(layer);
        layer->clearCheack(P1, 1, true);
        const std::vector<int> left = coloursOf(Access::chain(layer, P1));
        EXPECT_EQ(std::count(left.begin(), left.end(), 2), 0);
        c.check(layer);
    }
}

TEST_F(PuzzleMatchTest, StopAndSlowSkillsEachSetTheDriverAndTheirEndsEachRestartIt) {
    // Frames at 60 a second: a skill at frame 0 ends at 6 s, one at frame 120
    // (2 s) ends at 8 s. The last skill to act sets the driver: a slow during
    // a stop drives the chain at the slow pace, a stop during a slow holds
    // it, and each end restarts the driver at the level's speed.
    struct Skill {
        int frame;
        bool stop;
    };
    struct Sample {
        int frame;
        float interval;  // 0: the driver is off
        bool stopFlag, slowFlag;
    };
    struct Case {
        const char* name;
        std::vector<Skill> skills;
        std::vector<Sample> samples;
    };
    const float speed = 40.f / 1000.f;
    const Case cases[] = {
        {"stop alone", {{0, true}}, {{60, 0.f, true, false}, {420, speed, false, false}}},
        {"slow alone", {{0, false}}, {{60, 2 * speed, false, true}, {420, speed, false, false}}},
        {"a slow 2 s into a stop",
         {{0, true}, {120, false}},
         {{60, 0.f, true, false}, {180, 2 * speed, true, true}, {420, speed, false, true}, {540, speed, false, false}}},
        {"a stop 2 s into a slow",
         {{0, false}, {120, true}},
         {{60, 2 * speed, false, true}, {180, 0.f, true, true}, {420, speed, true, false}, {540, speed, false, false}}},
        {"a stop and a slow in one run",
         {{0, true}, {0, false}},
         {{60, 2 * speed, true, true}, {420, speed, false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PuzzleGameLayer* layer = ready();
        Access::setChain(layer, P1, touching({1, 2, 3, 4, 5}));
        Access::score(layer) = Access::levelScore(layer);  // nothing is fed
        size_t nextSkill = 0, nextSample = 0;
        for (int frame = 0; frame <= 600; ++frame) {
            for (; nextSkill < c.skills.size() && c.skills[nextSkill].frame == frame; ++nextSkill) {
                if (c.skills[nextSkill].stop) {
                    layer->stopSkill(P1);
                } else {
                    layer->slowSkill(P1);
                }
            }
            if (nextSample < c.samples.size() && c.samples[nextSample].frame == frame) {
                const Sample& at = c.samples[nextSample++];
                SCOPED_TRACE(at.frame);
                const bool running = layer->isScheduled(&PuzzleGameLayer::ballRollDriverPathOne);
                EXPECT_EQ(running, at.interval > 0.f);
                if (running) {
                    EXPECT_FLOAT_EQ(RulesPeek::driverInterval(layer, P1), at.interval);
                }
                EXPECT_EQ(RulesPeek::stopSkill(layer), at.stopFlag);
                EXPECT_EQ(RulesPeek::slowSkill(layer), at.slowFlag);
            }
            driver.step();
        }
    }
}

TEST_F(PuzzleMatchTest, AStopAndASlowEndingInOneFrameRestartTheDriverWithOneTick) {
    // The stop comes second, so the chain stands still until both end.
    PuzzleGameLayer* layer = ready();
    Access::setChain(layer, P1, touching({1, 2, 3, 4, 5}));
    Access::score(layer) = Access::levelScore(layer);
    layer->slowSkill(P1);
    layer->stopSkill(P1);
    driver.stepSeconds(5.9f);
    ASSERT_FALSE(layer->isScheduled(&PuzzleGameLayer::ballRollDriverPathOne));
    const std::vector<int> held = indicesOf(Access::chain(layer, P1));
    for (int i = 0; i < 30 && !layer->isScheduled(&PuzzleGameLayer::ballRollDriverPathOne); ++i) driver.step();
    ASSERT_TRUE(layer->isScheduled(&PuzzleGameLayer::ballRollDriverPathOne));
    std::vector<int> moved = held;
    for (int& i : moved) ++i;
    EXPECT_EQ(indicesOf(Access::chain(layer, P1)), moved);
    EXPECT_FLOAT_EQ(RulesPeek::driverInterval(layer, P1), 40.f / 1000.f);
    EXPECT_FALSE(RulesPeek::stopSkill(layer));
    EXPECT_FALSE(RulesPeek::slowSkill(layer));
}

TEST_F(PuzzleMatchTest, AStopOrSlowSkillKeepsItsRemainingTimeAcrossAPause) {
    const float speed = 40.f / 1000.f;
    for (const bool stop : {true, false}) {
        SCOPED_TRACE(stop ? "stop" : "slow");
        PuzzleGameLayer* layer = ready();
        Access::setChain(layer, P1, touching({1, 2, 3, 4, 5}));
        Access::score(layer) = Access::levelScore(layer);
        if (stop) {
            layer->stopSkill(P1);
        } else {
            layer->slowSkill(P1);
        }
        bool& flag = stop ? RulesPeek::stopSkill(layer) : RulesPeek::slowSkill(layer);
        driver.stepSeconds(4.f);
        // The scene's pause.
        layer->pausePlay();
        layer->stopSagaRollDriver(P1);
        layer->stopAllBallActions(P1);
        driver.stepSeconds(10.f);
        EXPECT_TRUE(flag);
        layer->resumePlay();
        driver.stepSeconds(1.9f);
        EXPECT_TRUE(flag);
        EXPECT_EQ(layer->isScheduled(&PuzzleGameLayer::ballRollDriverPathOne), !stop);
        if (!stop) {
            EXPECT_FLOAT_EQ(RulesPeek::driverInterval(layer, P1), 2.f * speed);
        }
        driver.stepSeconds(0.2f);
        EXPECT_FALSE(flag);
        EXPECT_TRUE(layer->isScheduled(&PuzzleGameLayer::ballRollDriverPathOne));
        EXPECT_FLOAT_EQ(RulesPeek::driverInterval(layer, P1), speed);
    }
}

TEST_F(PuzzleMatchTest, ABombBlastsAroundTheGapAndCountsAsAComboNotALink) {
    struct Case {
        const char* name;
        int runLength;
        std::vector<int> left;
        int jump;
    };
    // Behind the gap of a three-ball run the ball 96 points back goes too;
    // behind a four-ball run (120 back) none.
    const Case cases[] = {
        {"three-ball run", 3, {4, 5, 4, 2}, 60 + 160},
        {"four-ball run", 4, {4, 5, 4, 5, 2}, 160 + 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PuzzleGameLayer* layer = ready();
        std::vector<int> colours{4, 5, 4, 5};
        colours.insert(colours.end(), static_cast<size_t>(c.runLength), 3);
        colours.insert(colours.end(), {1, 2, 1, 2});
        Access::setChain(layer, P1, touching(colours));
        Access::chain(layer, P1)->at(5)->setSkill(SKILL_BOMB);
        newShot(layer);
        layer->clearCheack(P1, 4, true);
        // Ahead: the ball past the gap and the two after it (0, 24, 48 back).
        EXPECT_EQ(coloursOf(Access::chain(layer, P1)), c.left);
        EXPECT_EQ(layer->getPendingScore(), c.jump);
        EXPECT_EQ(countSound("bomb"), 1);
        EXPECT_EQ(countSound("comb0"), 0);
        EXPECT_EQ(RulesPeek::linkCount(layer), 1);
        EXPECT_EQ(Access::combCount(layer), 2);
        EXPECT_FALSE(RulesPeek::bombSkill(layer));
        EXPECT_TRUE(textsStartingWith(layer, "Link").empty());
    }
}

TEST_F(PuzzleMatchTest, ABombCaughtInABlastStartsAFurtherBlastFromItsOwnGap) {
    PuzzleGameLayer* layer = ready();
    // Touching from 100: the run of 3s at chain indices 4..6 holds a bomb;
    // its blast (indices 3 and 7..9) holds another, whose blast then takes
    // the three balls past its own gap (10..12).
    Access::setChain(layer, P1, touching({4, 5, 4, 5, 3, 3, 3, 1, 2, 1, 2, 1, 2, 6}));
    PuzzleGameLayer::BallArray* chain = Access::chain(layer, P1);
    chain->at(5)->setSkill(SKILL_BOMB);
    chain->at(8)->setSkill(SKILL_BOMB);
    newShot(layer);
    layer->clearCheack(P1, 4, true);
    EXPECT_EQ(coloursOf(chain), (std::vector<int>{4, 5, 4, 6}));
    EXPECT_EQ(indicesOf(chain), (std::vector<int>{100, 124, 148, 412}));
    // Jump scores of 3, 4 and 3 balls on their way; the third removal in a
    // row is a combo, added at once; neither blast is a link.
    EXPECT_EQ(layer->getPendingScore(), 60 + 160 + 60);
    EXPECT_EQ(layer->getScore(), 50);
    EXPECT_EQ(textsStartingWith(layer, "Combo"), (std::vector<std::string>{"Combo x1 +50"}));
    EXPECT_TRUE(textsStartingWith(layer, "Link").empty());
    EXPECT_EQ(RulesPeek::linkCount(layer), 1);
    EXPECT_EQ(Access::combCount(layer), 3);
    EXPECT_EQ(RulesPeek::shotRemoved(layer), 10);
    // One bomb sound, from the last blast; no flag left over.
    EXPECT_EQ(countSound("bomb"), 1);
    EXPECT_EQ(countSound("comb0"), 0);
    EXPECT_FALSE(RulesPeek::bombSkill(layer));
}

// Kept as the game has it: a bomb whose run held the lead ball blasts
// nothing, and the next removal is taken for its blast.
TEST_F(PuzzleMatchTest, ABombWithNothingAheadLeavesItsFlagForTheNextRemoval) {
    PuzzleGameLayer* layer = ready();
    Access::setChain(layer, P1, touching({1, 2, 2, 2}));
    Access::chain(layer, P1)->at(3)->setSkill(SKILL_BOMB);
    newShot(layer);
    layer->clearCheack(P1, 1, true);
    EXPECT_EQ(coloursOf(Access::chain(layer, P1)), (std::vector<int>{1}));
    EXPECT_TRUE(RulesPeek::bombSkill(layer));
    EXPECT_EQ(countSound("bomb"), 0);

    newShot(layer);
    Access::setChain(layer, P1, touching({3, 3, 3, 1}));
    layer->clearCheack(P1, 0, true);
    EXPECT_EQ(countSound("bomb"), 1);
    EXPECT_EQ(countSound("comb0"), 0);
    EXPECT_EQ(RulesPeek::linkCount(layer), 0);
    EXPECT_FALSE(RulesPeek::bombSkill(layer));
}

TEST_F(PuzzleMatchTest, TheLaserBeamRemovesWhatItCoversAndScoresEachTrackOnce) {
    struct Case {
        const char* name;
        int pathOne;  // balls under the beam
        int pathTwo;  // balls beside it
        int points;
        bool praise;
    };
    const Case cases[] = {
        {"four hits score nothing", 4, 0, 0, false},
        {"seven hits", 7, 0, 140, true},
        {"six hits with the other track untouched", 6, 3, 120, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PuzzleGameLayer* layer = ready(LevelPlan{}, testing_support::twoTracks());
        std::vector<int> one;
        for (int i = 0; i < c.pathOne; ++i) one.push_back(1 + i % 3);
        Access::setChain(layer, P1, touching(one));
        std::vector<int> two(static_cast<size_t>(c.pathTwo), 2);
        Access::setChain(layer, P2, touching(two));
        newShot(layer);
        Access::combCount(layer) = 1;

        // Straight up along "path1" (x 120).
        engine::Sprite* beam = engine::Sprite::createWithSpriteFrameName("dian_001.png");
        beam->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        beam->setPosition(120.f, 100.f);
        layer->addChild(beam, 25);
        layer->showLaser(beam);

        EXPECT_TRUE(Access::chain(layer, P1)->empty());
        EXPECT_EQ(Access::chain(layer, P2)->count(), c.pathTwo);
        EXPECT_EQ(layer->getScore(), c.points);
        EXPECT_EQ(layer->getPendingScore(), 0);
        EXPECT_EQ(showing(layer, "cool.png") + showing(layer, "amazing.png"), c.praise ? 1 : 0);
        // The beam counts for nothing else.
        EXPECT_EQ(RulesPeek::linkCount(layer), 0);
        EXPECT_EQ(Access::combCount(layer), 1);
        EXPECT_EQ(RulesPeek::shotRemoved(layer), 0);
        EXPECT_EQ(layer->getStatisticsData()->clearBubbleCount, 0);
    }
}

TEST_F(PuzzleMatchTest, ALaserShotRemovesTheBallInItsWayAndTheGapBetweenSameColoursCloses) {
    PuzzleGameLayer* layer = ready();
    // The chain ball level with the shooter (y 500), between two of colour 2.
    int middle = 0;
    for (int i = 0; i < Access::trackLength(layer, P1); ++i) {
        if (std::fabs(Access::point(layer, P1, i).y - 500.f) < std::fabs(Access::point(layer, P1, middle).y - 500.f))
            middle = i;
    }
    Access::setChain(layer, P1, {{2, middle - 24}, {1, middle}, {2, middle + 24}});
    Access::setCurrentColour(layer, BUBBLE_TYPE_LASER);
    layer->shoot(120.f, 500.f);
    EXPECT_TRUE(RulesPeek::laserShowing(layer));
    EXPECT_EQ(coloursOf(Access::chain(layer, P1)), (std::vector<int>{2, 2}));
    EXPECT_EQ(Access::attracted(layer, P1)->count(), 1);
    driver.stepSeconds(1.0f);
    const std::vector<int> at = indicesOf(Access::chain(layer, P1));
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(at[1] - at[0], Layout::BALL_RADIUS);
    // The beam's animation ends and takes the beam with it.
    driver.stepSeconds(3.0f);
    EXPECT_FALSE(RulesPeek::laserShowing(layer));
    EXPECT_EQ(showing(layer, "dian_001.png") + showing(layer, "dian_002.png"), 0);
}

TEST_F(PuzzleMatchTest, TheScoreStopsAtTheLargestIntInsteadOfWrappingRound) {
    struct Case {
        int before;
        int after;
    };
    // A run of three that is the shot's second removal and a third in a
    // row: link 100, combo 50 and jump 60.
    const Case cases[] = {
        {INT_MAX - 1000, INT_MAX - 790},
        {INT_MAX - 10, INT_MAX},
        {INT_MAX, INT_MAX},
    };
    PuzzleGameLayer* layer = ready();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        Access::score(layer) = c.before;
        newShot(layer);
        RulesPeek::linkCount(layer) = 1;
        Access::combCount(layer) = 2;
        Access::setChain(layer, P1, touching({1, 2, 2, 2, 3}));
        ASSERT_EQ(layer->clearCheack(P1, 2, true), 3);
        arrive(layer);
        EXPECT_EQ(layer->getPendingScore(), 0);
        EXPECT_EQ(layer->getScore(), c.after);
    }
}
