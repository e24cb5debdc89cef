// What players see of the runner and the bubble grid, drawn by the software
// renderer from the generated pack and compared with stored pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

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
// of the other's edge. In a window at twice the size the pixels at the join
// must carry on the sky and the water beside them: no black, no line.
TEST(PlayScreensTest, RunnerBackgroundsMeetWithoutASeam) {
    testing_support::RunnerWorld world(HeadlessDriver::Drawing::Software, KESH_ASSETS, {960.f, 640.f});
    GameMain* game = world.startRun();
    ASSERT_NE(game, nullptr);
    const Node* bg1 = game->getMap()->background(0);
    const Node* bg2 = game->getMap()->background(1);
    world.driver.stepSeconds(10.1f);
    ASSERT_GT(bg1->getPositionX(), bg2->getPositionX() + 480.5f) << "background 1 back on the right, apart";
    // Rows that no sprite covers at the join: sky (y 280) and the water
    // seen through background 1's first gap (y 30).
    const struct {
        const char* what;
        int row;
    } rows[] = {{"sky", 80}, {"water", 580}};
    int seamFrames = 0;
    std::string first;
    for (int frame = 0; frame < 30; ++frame, world.driver.step()) {
        const Image image = testing_support::grabFrame();
        ASSERT_EQ(image.width(), 960);
        const int gapStart = static_cast<int>(std::floor(2.f * (bg2->getPositionX() + 480.f)));
        const int gapEnd = static_cast<int>(std::ceil(2.f * bg1->getPositionX()));
        ASSERT_LT(gapEnd, image.width() - 4);
        for (const auto& r : rows) {
            const auto channel = [&](int x, int c) {
                return static_cast<int>(image.pixels()[(static_cast<size_t>(r.row) * image.width() + x) * 4 + c]);
            };
            for (int x = gapStart - 1; x <= gapEnd + 1; ++x) {
                int most = 0;
                for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(channel(x, c) - channel(gapStart - 4, c)));
                if (most <= 24) continue;
                if (seamFrames++ == 0)
                    first = std::string(r.what) + " pixel " + std::to_string(x) + " differs by " + std::to_string(most) +
                            ", background 1 at " + std::to_string(bg1->getPositionX()) + ", background 2 ends at " +
                            std::to_string(bg2->getPositionX() + 480.f);
                break;
            }
        }
    }
    EXPECT_EQ(seamFrames, 0) << "first: " << first;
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
