/*
 * Checks the number tile: the value it starts with, how colours, text and text scale follow each
 * doubling, and where it lands on the grid. Card::create takes the value from std::rand, so the
 * generator is seeded before cards are drawn. The tests reach the coloured square and its label
 * through their tags. Pulses advance when the headless driver steps time.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "sidegames/numbertile/Card.h"
#include "tests/support/AssetFixture.h"

namespace {

class CardTest : public ::testing::Test {
protected:
    // Runs while the driver member still exists, because gtest destroys the fixture's members
    // after TearDown. Pooled cards are thus released before the engine goes.
    void TearDown() override { engine::AutoreleasePool::current().drain(); }

    // A card of the given first value, drawn from a seeded generator, on a
    // running scene so its actions step.
    Card* cardOf(int value) {
        // A fixed seed makes the number of cards drawn before a match the same on each run. The
        // limit of 100 turns a value that is not dealt, such as 8, into a test failure instead of
        // an endless loop.
        std::srand(11);
        for (int i = 0; i < 100; ++i) {
            Card* card = Card::create();
            if (card->getNum() == value) {
                engine::Scene* scene = engine::Scene::create();
                scene->addChild(card);
                driver.runScene(scene);
                return card;
            }
        }
        ADD_FAILURE() << "no card of " << value;
        return nullptr;
    }
    static engine::Node* layerOf(Card* card) { return card->getChildByTag(Card::COLOR_LAYER_TAG); }
    static engine::LabelTTF* labelOf(Card* card) {
        return dynamic_cast<engine::LabelTTF*>(layerOf(card)->getChildByTag(Card::LABEL_TAG));
    }

    engine::HeadlessDriver driver;
};

TEST_F(CardTest, ValueColoursAndLabelThroughEveryDoubling) {
    const std::string root = driver.writablePath() + "pack";
    ASSERT_TRUE(testing_support::writeTexture(root, engine::LabelTTF::defaultFontFile()));
    engine::Context::current().files().setSearchRoots({root});

    const engine::Color3B black(0, 0, 0), white(255, 255, 255);
    struct Step {
        int value;
        engine::Color3B layer;
        engine::Color3B label;
        float scale;
    };
    const std::vector<Step> steps = {
        {2, {230, 220, 210}, black, 1.f},    {4, {205, 190, 70}, black, 1.f},   {8, {230, 150, 100}, white, 1.f},
        {16, {230, 120, 80}, white, 1.f},    {32, {230, 100, 90}, white, 1.f},  {64, {230, 70, 60}, white, 1.f},
        {128, {230, 190, 60}, white, 1.f},   {256, {230, 190, 60}, white, 1.f}, {512, {230, 190, 60}, white, 1.f},
        {1024, {210, 180, 30}, white, 0.7f}, {2048, {210, 180, 30}, white, 0.7f},
        // Past the table only the number changes.
        {4096, {210, 180, 30}, white, 0.7f},
    };
    // Starts at 2 because the loop below doubles before each row except the first, so row i
    // expects 2 shifted left by i.
    Card* card = cardOf(2);
    ASSERT_NE(card, nullptr);
    engine::LabelTTF* label = labelOf(card);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFontName(), "Consolas");
    EXPECT_EQ(label->getFontSize(), 60.f);
    // This scratch pack has no "Consolas" (the built pack does): the
    // engine's default TTF stands in.
    EXPECT_EQ(label->getResolvedFontPath(), root + "/" + engine::LabelTTF::defaultFontFile());
    EXPECT_EQ(label->getPosition(), engine::Vec2(70.f, 70.f));
    EXPECT_EQ(layerOf(card)->getContentSize(), engine::Size(140.f, 140.f));
    EXPECT_EQ(layerOf(card)->getOpacity(), 255);

    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        if (i > 0) card->doubleNum();
        SCOPED_TRACE(s.value);
        EXPECT_EQ(card->getNum(), s.value);
        EXPECT_EQ(label->getString(), std::to_string(s.value));
        EXPECT_EQ(layerOf(card)->getColor(), s.layer);
        EXPECT_EQ(label->getColor(), s.label);
        EXPECT_FLOAT_EQ(label->getScale(), s.scale);
    }
}

TEST_F(CardTest, ShowPlacesOnTheGridAndPulsesMoveOnlyPlaces) {
    Card* card = cardOf(4);
    ASSERT_NE(card, nullptr);
    engine::Node* layer = layerOf(card);
    EXPECT_EQ(layer->getColor(), engine::Color3B(205, 190, 70));

    // The first argument is the row and the second the column, at 148 units a cell after a margin
    // of 8: row 3, column 0 gives x 8 and y 8 + 3 * 148 = 452.
    card->move(3, 0);
    EXPECT_EQ(card->getPosition(), engine::Vec2(8.f, 452.f));
    EXPECT_EQ(layer->runningActionCount(), 0);

    card->show(1, 2);
    EXPECT_EQ(card->getPosition(), engine::Vec2(304.f, 156.f));
    EXPECT_EQ(card->getFirst(), 1);
    EXPECT_EQ(card->getSecond(), 2);
    EXPECT_EQ(layer->runningActionCount(), 1);
    // The pulse takes about 0.4 s: down to 0.85 at 0.2 s, then back to 1. The next step of 0.21 s
    // goes just past the end, so the action has been removed.
    driver.stepSeconds(0.2f);
    EXPECT_NEAR(layer->getScale(), 0.85f, 0.02f);
    driver.stepSeconds(0.21f);
    EXPECT_FLOAT_EQ(layer->getScale(), 1.f);
    EXPECT_EQ(layer->runningActionCount(), 0);

    card->doubleNum();
    EXPECT_EQ(layer->runningActionCount(), 1);
    driver.stepSeconds(0.2f);
    EXPECT_NEAR(layer->getScale(), 0.85f, 0.02f);
    // The pulse is about the square's centre: it still covers 0..140.
    EXPECT_EQ(layer->getBoundingBox().midX(), 70.f);
}

TEST_F(CardTest, FirstValueIsTwoWhenRandBelowSixtyOfAHundred) {
    const int draws = 20000;
    std::srand(2024);
    std::vector<int> expected;
    for (int i = 0; i < draws; ++i) expected.push_back(std::rand() % 100 < 60 ? 2 : 4);
    // The same seed replays the same numbers, so the draws match one by one only while create
    // calls rand exactly once.
    std::srand(2024);
    int twos = 0;
    for (int i = 0; i < draws; ++i) {
        Card* card = Card::create();
        ASSERT_EQ(card->getNum(), expected[static_cast<size_t>(i)]) << "draw " << i;
        twos += card->getNum() == 2;
        // Keeps 20000 pooled cards from piling up. It comes after the last use of card, which may
        // be gone once the pool is drained.
        if (i % 500 == 0) engine::AutoreleasePool::current().drain();
    }
    EXPECT_NEAR(static_cast<double>(twos) / draws, 0.6, 0.015);
}

}  // namespace
