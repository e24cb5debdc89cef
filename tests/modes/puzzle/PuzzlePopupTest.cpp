// Score texts: a flying "+points" text counts when it reaches the HUD's
// score label, a delayed one as it fades out, and at the level's end every
// text still under way counts at once, and only once.
#include "tests/modes/puzzle/PuzzleRulesKit.h"

namespace {

// Near the HUD's score label (545, 32) and far from it.
const engine::Vec2 kNear(500.f, 60.f);
const engine::Vec2 kFar(100.f, 1000.f);

}  // namespace

class PuzzlePopupTest : public PuzzleRulesTest {};

TEST_F(PuzzlePopupTest, FlyingTextsCountOnArrivalAtFourHundredUnitsASecond) {
    PuzzleGameLayer* layer = ready();
    layer->showScore(60, kNear);
    layer->showScore(100, kNear);
    layer->showScore(300, kFar);
    EXPECT_EQ(textsStartingWith(layer, "+"), (std::vector<std::string>{"+60", "+100", "+300"}));
    EXPECT_EQ(layer->getScore(), 0);
    EXPECT_EQ(layer->getPendingScore(), 460);

    // 53 units away: about 0.13 s; both near texts land in the same frame.
    const float nearSeconds = kNear.distance(engine::Vec2(545.f, 32.f)) / 400.f;
    const float farSeconds = kFar.distance(engine::Vec2(545.f, 32.f)) / 400.f;
    driver.stepSeconds(nearSeconds - 0.03f);
    EXPECT_EQ(layer->getScore(), 0);
    driver.stepSeconds(0.05f);
    EXPECT_EQ(layer->getScore(), 160);
    driver.stepSeconds(farSeconds - nearSeconds - 0.06f);
    EXPECT_EQ(layer->getScore(), 160);
    driver.stepSeconds(0.06f);
    EXPECT_EQ(layer->getScore(), 460);
    EXPECT_TRUE(textsStartingWith(layer, "+").empty());
    // The HUD follows every addition.
    driver.stepSeconds(0.6f);
    EXPECT_EQ(PuzzleSceneBridge::sharedInstance()->getLbScore()->getString(), "460");
}

TEST_F(PuzzlePopupTest, ADelayedTextShowsAtItsDelayAndCountsAsItFades) {
    PuzzleGameLayer* layer = ready();
    engine::Node* text = layer->showScoreDelay(100, engine::Vec2(300.f, 300.f), 0.3f);
    ASSERT_NE(text, nullptr);
    const int particles = RulesPeek::particleBatch(layer)->getChildrenCount();
    driver.stepSeconds(0.28f);
    EXPECT_FALSE(text->isVisible());
    EXPECT_EQ(countSound("bomb"), 0);
    driver.stepSeconds(0.04f);
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(countSound("bomb"), 1);
    EXPECT_EQ(RulesPeek::particleBatch(layer)->getChildrenCount(), particles + 1);
    driver.stepSeconds(0.96f);
    EXPECT_EQ(layer->getScore(), 0);
    driver.stepSeconds(0.04f);
    EXPECT_EQ(layer->getScore(), 100);
    EXPECT_TRUE(textsStartingWith(layer, "+").empty());
}

TEST_F(PuzzlePopupTest, AtTheLevelsEndPendingTextsCountAtOnceAndOnlyOnce) {
    PuzzleGameLayer* layer = ready();
    layer->showScore(60, kFar);
    layer->showScoreDelay(100, engine::Vec2(300.f, 300.f), 0.5f);
    driver.stepSeconds(0.2f);
    layer->creditPendingScores();
    EXPECT_EQ(layer->getScore(), 160);
    EXPECT_EQ(layer->getPendingScore(), 0);
    // The texts go on showing; their ends add nothing more.
    EXPECT_EQ(textsStartingWith(layer, "+").size(), 2u);
    // A text made after the end counts as it appears.
    layer->showScore(300, kFar);
    EXPECT_EQ(layer->getScore(), 460);
    driver.stepSeconds(3.5f);
    EXPECT_TRUE(textsStartingWith(layer, "+").empty());
    EXPECT_EQ(layer->getScore(), 460);
}
