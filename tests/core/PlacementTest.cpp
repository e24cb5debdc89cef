#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/BallUtils.h"
#include "core/Layout.h"
#include "core/LayoutUtils.h"
#include "engine/actions/MoveActions.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "model/Ball.h"

namespace {

using Placement = std::function<void(engine::Node* ref, engine::Node* node, int a, int b)>;

class PlacementTest : public ::testing::Test {
protected:
    void SetUp() override { Layout::init(); }

    engine::Node* sized(float x, float y, float w, float h) {
        engine::Node* n = engine::Node::create();
        n->setPosition(x, y);
        n->setContentSize({w, h});
        return n;
    }

    engine::HeadlessDriver driver;
};

// Reference at (300, 500), 200 × 100; placed node 100 × 50; a = 10, b = 20.
TEST_F(PlacementTest, EveryHelperTable) {
    using L = LayoutUtils;
    auto screen = [](void (*fn)(engine::Node*, int, int)) {
        return Placement([fn](engine::Node*, engine::Node* node, int a, int b) { fn(node, a, b); });
    };
    struct Case {
        const char* name;
        Placement place;
        float x, y;
    };
    const Case cases[] = {
        {"toCentreTop", screen(L::toCentreTop), 340, 1101},
        {"toCentreRight", screen(L::toCentreRight), 580, 588},
        {"toCentreBottom", screen(L::toCentreBottom), 340, 35},
        {"toCentreLeft", screen(L::toCentreLeft), 60, 588},
        {"toCentre", screen(L::toCentre), 330, 588},
        {"toLeftTop", screen(L::toLeftTop), 60, 1091},
        {"toRightTop", screen(L::toRightTop), 580, 1091},
        {"toRightBottom", screen(L::toRightBottom), 580, 45},
        {"toLeftBottom", screen(L::toLeftBottom), 60, 45},
        {"onCentreTop", L::onCentreTop, 310, 570},
        {"onCentreRight", L::onCentreRight, 410, 520},
        {"onCentreBottom", L::onCentreBottom, 310, 470},
        {"onCentreLeft", L::onCentreLeft, 210, 520},
        {"onLeftTop", L::onLeftTop, 210, 570},
        {"onRightTop", L::onRightTop, 410, 570},
        {"onRightBottom", L::onRightBottom, 410, 470},
        {"onLeftBottom", L::onLeftBottom, 210, 470},
        {"inCentreTop", L::inCentreTop, 320, 515},
        {"inCentreRight", L::inCentreRight, 340, 520},
        {"inCentreBottom", L::inCentreBottom, 320, 485},
        {"inCentreLeft", L::inCentreLeft, 260, 520},
        {"inCentre", L::inCentre, 310, 520},
        {"inLeftTop", L::inLeftTop, 260, 505},
        {"inRightTop", L::inRightTop, 340, 505},
        {"inRightBottom", L::inRightBottom, 340, 495},
        {"inLeftBottom", L::inLeftBottom, 260, 495},
        {"outCentreTop", L::outCentreTop, 320, 585},
        {"outCentreRight", L::outCentreRight, 460, 520},
        {"outCentreBottom", L::outCentreBottom, 320, 415},
        {"outCentreLeft", L::outCentreLeft, 140, 520},
    };
    for (const Case& c : cases) {
        engine::Node* ref = sized(300, 500, 200, 100);
        engine::Node* node = sized(-1, -1, 100, 50);
        node->setScale(3.f);  // neither scale is looked at
        ref->setScale(0.5f);
        c.place(ref, node, 10, 20);
        EXPECT_FLOAT_EQ(node->getPositionX(), c.x) << c.name;
        EXPECT_FLOAT_EQ(node->getPositionY(), c.y) << c.name;
        EXPECT_FLOAT_EQ(ref->getPositionX(), 300.f) << c.name << " moved the reference";
    }
}

TEST_F(PlacementTest, ScreenAndEdgeCases) {
    engine::Node* node = sized(0, 0, 100, 50);
    LayoutUtils::toCentre(node, 0, 0);
    EXPECT_EQ(node->getPosition(), engine::Vec2(320, 568));
    LayoutUtils::toLeftBottom(node, 0, 0);
    EXPECT_EQ(node->getPosition(), engine::Vec2(50, 25));
    LayoutUtils::toRightTop(node, 10, 20);
    EXPECT_EQ(node->getPosition(), engine::Vec2(580, 1091));

    // Below the reference: the node's top edge meets its bottom edge, or
    // leaves a gap of a.
    engine::Node* ref = sized(300, 500, 200, 100);
    LayoutUtils::outCentreBottom(ref, node, 0, 0);
    EXPECT_FLOAT_EQ(node->getPositionY() + 25.f, 450.f);
    LayoutUtils::outCentreBottom(ref, node, 10, 0);
    EXPECT_FLOAT_EQ(450.f - (node->getPositionY() + 25.f), 10.f);

    // A plain node as reference: offsets from its position, shifted by half
    // the placed node's size for the in and out helpers.
    engine::Node* point = sized(100, 200, 0, 0);
    LayoutUtils::onRightTop(point, node, 3, 4);
    EXPECT_EQ(node->getPosition(), engine::Vec2(103, 204));
    LayoutUtils::inLeftBottom(point, node, 0, 0);
    EXPECT_EQ(node->getPosition(), engine::Vec2(150, 225));
    LayoutUtils::outCentreLeft(point, node, 0, 0);
    EXPECT_EQ(node->getPosition(), engine::Vec2(50, 200));

    // Null nodes are skipped; a null reference counts as an empty box at 0.
    LayoutUtils::toCentre(nullptr, 0, 0);
    LayoutUtils::inCentre(nullptr, node, 7, 8);
    EXPECT_EQ(node->getPosition(), engine::Vec2(7, 8));
}

TEST_F(PlacementTest, StrikeMovesTheBallAndBack) {
    driver.runScene(engine::Scene::create());
    BallUtils::strikeBall(nullptr, DIRECTION_RIGHT);  // nothing to move
    Ball* ball = Ball::randomBall(BUBBLE_TYPE_A, 100.f, 100.f);
    driver.director().getRunningScene()->addChild(ball);
    BallUtils::strikeBall(ball, DIRECTION_RIGHT);
    driver.step(13);  // a first step that takes no time, then 0.2 s
    EXPECT_NEAR(ball->getPositionX(), 105.f, 0.01f);
    EXPECT_NEAR(ball->getPositionY(), 100.f, 0.01f);
    driver.stepSeconds(0.21f);
    EXPECT_EQ(ball->getPosition(), engine::Vec2(100.f, 100.f));
    EXPECT_EQ(ball->runningActionCount(), 0);

    // Several directions at the second-level distance, each its own ball.
    std::map<Directions, Ball*> around;
    around[DIRECTION_UP_LEFT] = Ball::randomBall(BUBBLE_TYPE_B, 0.f, 0.f);
    around[DIRECTION_DOWN_RIGHT] = Ball::randomBall(BUBBLE_TYPE_C, 0.f, 0.f);
    for (auto& entry : around) driver.director().getRunningScene()->addChild(entry.second);
    BallUtils::strikeSecondBalls(around);
    driver.step(13);
    EXPECT_NEAR(around[DIRECTION_UP_LEFT]->getPositionX(), -3.f, 0.01f);
    EXPECT_NEAR(around[DIRECTION_UP_LEFT]->getPositionY(), 3.f, 0.01f);
    EXPECT_NEAR(around[DIRECTION_DOWN_RIGHT]->getPositionX(), 3.f, 0.01f);
    EXPECT_NEAR(around[DIRECTION_DOWN_RIGHT]->getPositionY(), -3.f, 0.01f);
}

TEST_F(PlacementTest, ShakeDoesNothingAndWanderUsesTheDrawnOffsets) {
    driver.runScene(engine::Scene::create());
    engine::Node* node = sized(40.7f, 60.2f, 10, 10);
    driver.director().getRunningScene()->addChild(node);
    BallUtils::shake(node, 20, 50);
    EXPECT_EQ(node->runningActionCount(), 0);
    EXPECT_EQ(node->getPosition(), engine::Vec2(40.7f, 60.2f));

    // The leg time is the first draw of the helper: 2.0 .. 3.0 s.
    std::srand(4242);
    const float legTime = static_cast<float>(20 + std::rand() % 11) / 10.f;
    std::srand(4242);
    engine::Node* follower = sized(0, 0, 10, 10);
    driver.director().getRunningScene()->addChild(follower);
    // Both bounds 5: every offset is exactly 5.
    BallUtils::shakeWithFollower(node, follower, 5, 5);
    driver.setFrameTime(legTime / 10.f);
    driver.step(11);  // a first step that takes no time, then one leg
    // The first point: 5 away on both axes from the truncated start (40, 60).
    EXPECT_NEAR(std::abs(node->getPositionX() - 40.f), 5.f, 0.01f);
    EXPECT_NEAR(std::abs(node->getPositionY() - 60.f), 5.f, 0.01f);
    // The follower walks the same points.
    EXPECT_EQ(follower->getPosition(), node->getPosition());
    driver.step(30);  // the other three legs: back at the start
    EXPECT_NEAR(node->getPositionX(), 40.f, 0.01f);
    EXPECT_NEAR(node->getPositionY(), 60.f, 0.01f);
    EXPECT_EQ(node->runningActionCount(), 1);  // it goes on for ever
}

TEST_F(PlacementTest, WanderTakesBoundsGivenTheWrongWayRound) {
    driver.runScene(engine::Scene::create());
    // Replay the helper's draws: leg time, pattern, then offsets in 2 .. 8.
    std::srand(99);
    const float legTime = static_cast<float>(20 + std::rand() % 11) / 10.f;
    std::rand();
    const int dx = 2 + std::rand() % 7;
    const int dy = 2 + std::rand() % 7;
    // Taken as given, the bounds would draw 8 every time.
    ASSERT_FALSE(dx == 8 && dy == 8) << "this seed cannot tell the bounds apart";

    std::srand(99);
    engine::Node* node = sized(100, 200, 10, 10);
    driver.director().getRunningScene()->addChild(node);
    std::vector<std::string> lines;
    engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    node->runAction(BallUtils::shakeAction(node, 8, 2));
    engine::setLogSink({});
    driver.setFrameTime(legTime / 10.f);
    driver.step(11);  // a first step that takes no time, then one leg
    EXPECT_NEAR(std::abs(node->getPositionX() - 100.f), static_cast<float>(dx), 0.01f);
    EXPECT_NEAR(std::abs(node->getPositionY() - 200.f), static_cast<float>(dy), 0.01f);
    // No draw met an empty range.
    EXPECT_EQ(lines, std::vector<std::string>{});
}

}  // namespace
