// The side games' first screens as players see them, drawn by the software
// renderer from the built pack at each game's own area and compared with
// stored pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/resources/Files.h"
#include "engine/resources/Image.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Touch.h"
#include "engine/services/Clock.h"
#include "sidegames/SideGames.h"
#include "sidegames/doudizhu/SceneGame.h"
#include "tests/support/Screenshot.h"

namespace {

struct ScreenCase {
    const char* game;
    const char* reference;
    float seconds;                                // played before the picture
    void (*act)(engine::HeadlessDriver&) = nullptr;  // then this, if given
};

// The chess board after Start, a red soldier selected.
void chessStarted(engine::HeadlessDriver& driver) {
    driver.tap({590, 360});
    driver.stepSeconds(1.1f);
    driver.tap({60 + 46 * 4, 33 + 46 * 6});
    driver.step(2);
}

// Falling blocks a few pieces in: some moved to the sides and turned, all
// dropped, the next one falling. Each draw reads the clock's second, so
// the clock steps on for a new piece each time.
void blocksPlayed(engine::HeadlessDriver& driver) {
    using namespace engine::KeyCode;
    const int moves[][3] = {{LEFT_ARROW, 5, 0}, {RIGHT_ARROW, 5, 1}, {LEFT_ARROW, 2, 0}, {RIGHT_ARROW, 2, 2}};
    int second = 1000;
    for (const auto& m : moves) {
        engine::setWallClockOverride(++second);
        for (int i = 0; i < m[1]; ++i) driver.pressKey(m[0]);
        for (int i = 0; i < m[2]; ++i) driver.pressKey(UP_ARROW);
        driver.pressKey(DOWN_ARROW);
        driver.stepSeconds(1.f);  // settles; the next piece comes 0.1 s later
    }
    driver.stepSeconds(2.f);
}

// Then paused: the pause layer's blue texts over the board and the column.
void blocksPaused(engine::HeadlessDriver& driver) {
    blocksPlayed(driver);
    const engine::Size area = SideGames::find("blocks")->area;
    driver.tap({6 * area.width / 7, area.height / 9});
    driver.step(2);
}

class SideGameScreensTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(SideGameScreensTest, FirstScreen) {
    const ScreenCase& c = GetParam();
    const SideGame* game = SideGames::find(c.game);
    ASSERT_NE(game, nullptr);
    engine::HeadlessDriver driver(game->area, engine::HeadlessDriver::Drawing::Software);
    driver.context().files().addSearchRoot(std::string(KESH_ASSETS) + "/", true);
    engine::setWallClockOverride(1000);  // the pieces drawn, the stones' places
    std::srand(1);
    s_runtimeData = RunTimeData{};  // the card table's names and scores, as at a start
    ASSERT_TRUE(SideGames::open(c.game));
    driver.stepSeconds(c.seconds);
    if (c.act) c.act(driver);
    const auto cmp = testing_support::compareWithReference(
        testing_support::grabFrame(), std::string(KESH_FIXTURES) + "/screens/" + c.reference + ".png");
    engine::clearWallClockOverride();
    EXPECT_TRUE(cmp.matched) << cmp.message;
}

INSTANTIATE_TEST_SUITE_P(Games, SideGameScreensTest,
                         ::testing::Values(ScreenCase{"blocks", "side_blocks_first", 0.5f},
                                           ScreenCase{"blocks", "side_blocks_play", 0.5f, &blocksPlayed},
                                           ScreenCase{"blocks", "side_blocks_paused", 0.5f, &blocksPaused},
                                           ScreenCase{"chess", "side_chess_intro", 0.3f},
                                           ScreenCase{"chess", "side_chess_board", 1.f, &chessStarted},
                                           ScreenCase{"runner", "side_runner_first", 0.5f},
                                           ScreenCase{"bubbles", "side_bubbles_first", 0.5f},
                                           ScreenCase{"cards", "side_cards_first", 0.5f}),
                         [](const auto& info) { return std::string(info.param.reference); });

}  // namespace
