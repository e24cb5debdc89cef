/*
 * Plays single levels in the layer, without the full play scene, and checks the combo count and
 * its text, the way from a shot to a cleared level, and the recoil and fast feed. The tests wait
 * for the roll-in, hold the drivers so that the chain stays where it is put, and then place balls
 * by hand. From there a removal, a shot or a scheduled check runs through the layer's real code. A
 * counting scene in the relay stands for the play scene where the end of a level matters.
 */
#include <gtest/gtest.h>

#include "engine/scene/LabelBMFont.h"
#include "modes/challenge/GoalScene.h"
#include "tests/modes/challenge/GoalLayerTestKit.h"

namespace {

constexpr const char* P1 = GoalGameLayer::PATH_ONE;

// Counts the clears the relay passes on.
class CountingScene : public GoalScene {
public:
    // Replaces the scene's own handling of a clear, so the test sees the call and no result dialog
    // follows.
    void levelCleared() override { ++clears; }
    int clears = 0;
};

// Searches the direct children for a bitmap text that begins with start, and returns the first or
// null. A match at position 0 is required, so a text with the word further in does not count.
engine::LabelBMFont* textStartingWith(engine::Node* layer, const std::string& start) {
    for (engine::Node* child : layer->getChildren()) {
        auto* text = dynamic_cast<engine::LabelBMFont*>(child);
        if (text && text->getString().rfind(start, 0) == 0) return text;
    }
    return nullptr;
}

TEST_F(GoalTest, ComboFromTheThirdRemovalShowsItsCountInsideTheScreen) {
    ChallengePlan plan;
    plan.colours = {{1, 50}};
    GoalGameLayer* layer = start(plan);
    ASSERT_NE(layer, nullptr);
    finishRollIn(layer);
    GoalAccess::holdDrivers(layer);
    struct Step {
        int combo;           // after the removal
        const char* text;    // null: no combo text
        int points;          // run points + combo points
    };
    // The first two removals bring 60 points and no text. The third adds 50 for the combo and the
    // fourth 100, so the fourth step gains 160.
    const Step steps[] = {{1, nullptr, 60}, {2, nullptr, 60}, {3, "Combo x3", 60 + 50}, {4, "Combo x4", 60 + 100}};
    for (const Step& s : steps) {
        // Three balls of one type make the run; the fourth, of another type and further along,
        // keeps the chain from running empty.
        GoalAccess::setChain(layer, P1, {{1, 400}, {1, 424}, {1, 448}, {2, 600}});
        GoalAccess::linkCount(layer) = 0;  // each run a shot of its own
        const int before = GoalAccess::score(layer);
        GoalAccess::clearRun(layer, P1, 0, 3);
        EXPECT_EQ(GoalAccess::combCount(layer), s.combo);
        EXPECT_EQ(layer->getPlayInfo()->getPlayComb(), s.combo);
        EXPECT_EQ(GoalAccess::score(layer) - before, s.points) << s.combo;
        // When no text is due, the search is for any combo text at all, whatever its count.
        engine::LabelBMFont* text = s.text ? textStartingWith(layer, s.text) : textStartingWith(layer, "Combo");
        if (!s.text) {
            EXPECT_EQ(text, nullptr);
            continue;
        }
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), s.text);
        // The track stands at x 120: the text moves in to 200 and keeps the
        // ball's height.
        const engine::Vec2 first = GoalAccess::point(layer, P1, 400);
        EXPECT_EQ(text->getPosition(), engine::Vec2(200.f, static_cast<float>(static_cast<int>(first.y))));
        text->removeFromParent(true);
    }
    // No word texts of praise, and no "+points" texts.
    EXPECT_EQ(textStartingWith(layer, "+"), nullptr);
}

TEST_F(GoalTest, AnAimedShotReachesTheGoalAndTheEmptyTrackClearsTheLevel) {
    ChallengePlan plan;
    plan.colours = {{1, 3}};
    plan.maxTime = 60;
    GoalGameLayer* layer = start(plan);
    ASSERT_NE(layer, nullptr);
    // The pointer takes its own reference, so the one from new is released at once and the pointer
    // is the sole owner.
    engine::Ptr<CountingScene> scene(new CountingScene());
    scene->release();
    GoalSceneBridge::sharedInstance()->m_scene = scene.get();
    finishRollIn(layer);
    GoalAccess::holdDrivers(layer);
    // Two balls of type 1 wait and the shot brings the third, which makes a run of three and meets
    // the goal of three exactly.
    GoalAccess::setChain(layer, P1, {{1, 400}, {1, 424}});
    GoalAccess::setCurrentColour(layer, 1);
    const engine::Vec2 target = GoalAccess::point(layer, P1, 424);
    layer->shoot(target.x, target.y);
    for (int i = 0; i < 240 && !layer->isGoalCompleted(); ++i) driver.step();
    EXPECT_EQ(PlayInfo::countOf(layer->getPlayInfo()->getPlayBubbles(), 1), 3);
    ASSERT_TRUE(layer->isGoalCompleted());
    EXPECT_TRUE(layer->getFrameLayer()->isGoalMarked(0));

    // The drivers run again: nothing is fed, and the empty track clears.
    layer->startSagaRollDriver(P1);
    for (int i = 0; i < 120 && !layer->isCleared(); ++i) driver.step();
    EXPECT_TRUE(layer->isCleared());
    EXPECT_EQ(GoalAccess::chain(layer, P1)->count(), 0);
    EXPECT_FALSE(layer->isFailed());
    // Starts the level's closing sequence, which reports the clear through the relay within the
    // three seconds, and once.
    layer->showRestScore();
    driver.stepSeconds(3.f);
    EXPECT_EQ(scene->clears, 1);
    EXPECT_FALSE(layer->isScheduled(&GoalGameLayer::gameTiming));
    // The scene dies with this test body, before TearDown runs, so the relay must let go of it
    // here.
    GoalSceneBridge::sharedInstance()->m_scene = nullptr;
}

}  // namespace

namespace {

TEST_F(GoalTest, TheRecoilStepsEveryFrameAndTheFastFeedFollowsTheGoalsNotTheScore) {
    ChallengePlan plan;
    plan.colours = {{1, 50}};
    plan.level.levelScore = 100;
    GoalGameLayer* layer = start(plan);
    ASSERT_NE(layer, nullptr);
    finishRollIn(layer);
    GoalAccess::holdDrivers(layer);
    GoalAccess::setChain(layer, P1, {{1, 400}, {2, 424}, {3, 448}});
    // Sets up a recoil by hand, with no collision: index 2 is the last of the three balls, and 40
    // points are left to go back.
    GoalAccess::setBackIndex(layer, P1, 2);
    GoalAccess::backSteps(layer) = 40;
    int frames = 0;
    while (GoalAccess::backSteps(layer) > 0 && frames < 100) {
        driver.step();
        ++frames;
    }
    EXPECT_EQ(frames, 12);  // the 40-point recoil

    // Three balls, a score past the target: the fast feed still starts.
    GoalAccess::score(layer) = 500;
    layer->schedule(&GoalGameLayer::checkStar);
    driver.step();
    EXPECT_TRUE(layer->isFastFeed());
    EXPECT_NEAR(GoalAccess::driverInterval(layer, P1), 1.0 / 120.0, 1e-6);
    // It stops once the goals are done.
    layer->stopProductBubble();
    driver.step();
    EXPECT_FALSE(layer->isFastFeed());
}

}  // namespace
