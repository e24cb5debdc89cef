// What players see of the runner and the bubble grid, drawn by the software
// renderer from the generated pack and compared with stored pictures.
#include <gtest/gtest.h>

#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "sidegames/bubblegrid/RBubbleGameScene.h"
#include "sidegames/runner/GameAbout.h"
#include "sidegames/runner/GameMain.h"
#include "sidegames/runner/GameObjMap.h"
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

// A background that jumps back to x 480 starts its next scroll a frame late,
// so for ten seconds at a time it stands one frame's travel (0.8 units) right
// of the other's edge: in a window at twice the size no black may show between
// them.
TEST(PlayScreensTest, RunnerBackgroundsMeetWithoutASeam) {
    testing_support::RunnerWorld world(HeadlessDriver::Drawing::Software, KESH_ASSETS, {960.f, 640.f});
    GameMain* game = world.startRun();
    ASSERT_NE(game, nullptr);
    const Node* bg1 = game->getMap()->background(0);
    const Node* bg2 = game->getMap()->background(1);
    world.driver.stepSeconds(10.1f);
    ASSERT_GT(bg1->getPositionX(), bg2->getPositionX() + 480.5f) << "background 1 back on the right, apart";
    // A row of sky (y 280) that no sprite covers, over the frames the join
    // crosses the window.
    const int row = 80;
    int seamFrames = 0;
    std::string first;
    for (int frame = 0; frame < 30; ++frame, world.driver.step()) {
        const Image image = testing_support::grabFrame();
        ASSERT_EQ(image.width(), 960);
        for (int x = 0; x < image.width(); ++x) {
            const uint8_t* p = image.pixels().data() + (static_cast<size_t>(row) * image.width() + x) * 4;
            if (p[0] + p[1] + p[2] >= 24) continue;
            if (seamFrames++ == 0)
                first = "pixel " + std::to_string(x) + ", background 1 at " + std::to_string(bg1->getPositionX()) +
                        ", background 2 ends at " + std::to_string(bg2->getPositionX() + 480.f);
            break;
        }
    }
    EXPECT_EQ(seamFrames, 0) << "first black pixel: " << first;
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
