// What players see of the runner and the bubble grid, drawn by the software
// renderer from the generated pack and compared with stored pictures.
#include <gtest/gtest.h>

#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "sidegames/bubblegrid/RBubbleGameScene.h"
#include "sidegames/runner/GameAbout.h"
#include "sidegames/runner/GameMain.h"
#include "tests/support/BubbleGridScenarios.h"
#include "tests/support/RunnerScenarios.h"
#include "tests/support/Screenshot.h"

using namespace engine;

namespace {

std::string reference(const char* name) { return std::string(KESH_FIXTURES) + "/screens/" + name; }

TEST(PlayScreensTest, RunnerInPlayWithTheHeroInTheAir) {
    testing_support::RunnerWorld world(HeadlessDriver::Drawing::Software, KESH_ASSETS);
    GameMain* game = world.startRun();
    ASSERT_NE(game, nullptr);
    world.driver.stepSeconds(2.3f);
    world.driver.tap({240.f, 160.f});
    world.driver.stepSeconds(0.9f);
    const auto cmp = testing_support::compareWithReference(testing_support::grabFrame(), reference("runner_play.png"));
    EXPECT_TRUE(cmp.matched) << cmp.message;
}

TEST(PlayScreensTest, RunnerCredits) {
    testing_support::RunnerWorld world(HeadlessDriver::Drawing::Software, KESH_ASSETS);
    world.driver.runScene(GameAbout::scene());
    const auto cmp = testing_support::compareWithReference(testing_support::grabFrame(), reference("runner_credits.png"));
    EXPECT_TRUE(cmp.matched) << cmp.message;
}

TEST(PlayScreensTest, BubbleGridInPlayWithAShotInFlight) {
    testing_support::BubbleWorld world(HeadlessDriver::Drawing::Software, KESH_ASSETS);
    RBubbleGameScene* game = world.startGame(2014);
    ASSERT_NE(game, nullptr);
    const Vec2 aims[] = {{200.f, 1280.f}, {520.f, 1280.f}, {0.f, 700.f}};
    for (const Vec2& aim : aims) {
        game->shootTowards(aim);
        world.playShot(game);
        world.driver.stepSeconds(1.f);
    }
    game->shootTowards({500.f, 900.f});
    world.driver.step(12);
    const auto cmp = testing_support::compareWithReference(testing_support::grabFrame(), reference("bubble_grid_play.png"));
    EXPECT_TRUE(cmp.matched) << cmp.message;
}

}  // namespace
