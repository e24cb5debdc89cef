#include "core/Layout.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessDriver.h"

namespace {

struct ScaleCase {
    engine::Size drawable;
    float scale;
};

class LayoutScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(LayoutScaleTest, ShotSpeedFollowsTheViewScale) {
    engine::HeadlessDriver driver(GetParam().drawable);
    Layout::init();
    const float s = GetParam().scale;
    EXPECT_FLOAT_EQ(Layout::SCALE_WIDTH, s);
    EXPECT_FLOAT_EQ(Layout::SCALE_HEIGHT, s);
    const float expected = static_cast<float>(static_cast<double>(s * 1136.0f) * 0.85);
    EXPECT_EQ(Layout::BUBBLE_VELOCITY, expected);
    // Nothing else depends on the screen.
    EXPECT_EQ(Layout::WIDTH, 640);
    EXPECT_EQ(Layout::HALF_HEIGHT, 568);
}

INSTANTIATE_TEST_SUITE_P(Views, LayoutScaleTest,
                         ::testing::Values(ScaleCase{{640.f, 1136.f}, 1.0f}, ScaleCase{{1280.f, 2272.f}, 2.0f},
                                           ScaleCase{{960.f, 1704.f}, 1.5f},
                                           // Letterboxed: the narrower side decides.
                                           ScaleCase{{1280.f, 1136.f}, 1.0f}, ScaleCase{{320.f, 1136.f}, 0.5f}));

TEST(LayoutTest, UnitScaleGivesTheUsualShotSpeed) {
    engine::HeadlessDriver driver;
    Layout::init();
    EXPECT_FLOAT_EQ(Layout::BUBBLE_VELOCITY, 965.6f);
}

TEST(LayoutTest, ValuesAfterInit) {
    engine::HeadlessDriver driver;
    Layout::init();
    struct Entry {
        const char* name;
        int actual;
        int expected;
    };
    const Entry ints[] = {
        {"HALF_WIDTH", Layout::HALF_WIDTH, 320},
        {"BALL_RADIUS", Layout::BALL_RADIUS, 24},
        {"BALL_DISTANCE", Layout::BALL_DISTANCE, 48},
        {"NEXT_BALL_DISTANCE", Layout::NEXT_BALL_DISTANCE, -31},
        {"ROLL_IN_SPEED", Layout::ROLL_IN_SPEED, 8},
        {"ROLL_OUT_SPEED", Layout::ROLL_OUT_SPEED, 16},
        {"TOP_SCORE_X", Layout::TOP_SCORE_X, 545},
        {"FIRST_STAR_BLACK_X", Layout::FIRST_STAR_BLACK_X, 255},
        {"THIRD_STAR_BLACK_X", Layout::THIRD_STAR_BLACK_X, 385},
        {"GOAL_GAME_BOTTOM_LEVELY", Layout::GOAL_GAME_BOTTOM_LEVELY, 32},
        {"GOAL_PLAY_FOUR_X", Layout::GOAL_PLAY_FOUR_X, 602},
        {"LEVEL_CLEARD_MID_STAR_Y", Layout::LEVEL_CLEARD_MID_STAR_Y, 638},
        {"NEW_HIGH_SCORE", Layout::NEW_HIGH_SCORE, -55},
        {"ACHIVEMENT_LAYER_TOP_GAP", Layout::ACHIVEMENT_LAYER_TOP_GAP, -60},
        {"BACK_LEVEL_Y", Layout::BACK_LEVEL_Y, 248},
        {"TOTAL_STAR_Y", Layout::TOTAL_STAR_Y, 912},
        {"LEVEL_MIN_X", Layout::LEVEL_MIN_X, 112},
        {"MENU_BUTTON_TOP_Y", Layout::MENU_BUTTON_TOP_Y, 578},
        {"MENU_RANK_X", Layout::MENU_RANK_X, 590},
        {"MENU_SOUND_X", Layout::MENU_SOUND_X, 50},
        {"MENU_LOGO_Y", Layout::MENU_LOGO_Y, 915},
        {"PAUSE_PUZZLE_MENU_Y_GAP", Layout::PAUSE_PUZZLE_MENU_Y_GAP, 140},
        {"FINAL_SCORE_Y", Layout::FINAL_SCORE_Y, 285},
        {"DOUBLE_Y", Layout::DOUBLE_Y, 100},
        {"SHAKE_MAX", Layout::SHAKE_MAX, 50},
        {"MOVE_DELTA", Layout::MOVE_DELTA, 5},
        {"SECOND_LEVEL_MOVE_DELTA", Layout::SECOND_LEVEL_MOVE_DELTA, 3},
    };
    for (const Entry& e : ints) EXPECT_EQ(e.actual, e.expected) << e.name;

    EXPECT_FLOAT_EQ(Layout::ANIMATION_INTERVAL_MIN, 0.05f);
    EXPECT_FLOAT_EQ(Layout::SCORE_VELOCITY, 400.0f);
    EXPECT_FLOAT_EQ(Layout::TOP_LEVEL_Y, 32.0f);
    EXPECT_FLOAT_EQ(Layout::FONT_PAUSE_SCALE, 0.9f);
    EXPECT_EQ(static_cast<float>(Layout::MENU_SOUND_X), 50.0f);
}

}  // namespace
