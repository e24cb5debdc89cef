/*
 * Checks how level ids map to seasons of a hundred levels and how many seasons a star total opens,
 * mostly at the edges where an off-by-one would show.
 */
#include "core/Season.h"

#include <gtest/gtest.h>

namespace {

TEST(SeasonTest, IdsAndSeasonsMeetAtTheEdges) {
    struct Case {
        int levelId, season;
    };
    // Id 100 still belongs to season 1 and 101 starts season 2. The result is not capped: 601
    // gives 7.
    const Case cases[] = {{1, 1}, {100, 1}, {101, 2}, {200, 2}, {201, 3}, {600, 6}, {601, 7}};
    for (const Case& c : cases) EXPECT_EQ(Season::getSeasonId(c.levelId), c.season) << c.levelId;

    EXPECT_EQ(Season::getBaseNumber(1), 0);
    EXPECT_EQ(Season::getBaseNumber(2), 100);
    EXPECT_EQ(Season::getBaseNumber(6), 500);
    // Every id is its season's base plus a number from 1 to 100.
    for (int id = 1; id <= 600; ++id) {
        const int number = id - Season::getBaseNumber(Season::getSeasonId(id));
        ASSERT_GE(number, 1) << id;
        ASSERT_LE(number, 100) << id;
    }
}

TEST(SeasonTest, StarTotalsOpenSeasons) {
    struct Case {
        GameModes mode;
        int stars, puzzleWorlds, challengePacks;
    };
    const Case cases[] = {
        {GAME_MODE_PUZZLE, 0, 1, 1},       {GAME_MODE_PUZZLE, 49, 1, 1},    {GAME_MODE_PUZZLE, 50, 2, 1},
        {GAME_MODE_PUZZLE, 149, 3, 1},     {GAME_MODE_PUZZLE, 150, 4, 1},   {GAME_MODE_PUZZLE, 299, 5, 1},
        {GAME_MODE_PUZZLE, 300, 6, 1},     {GAME_MODE_CHALLENGE, 49, 1, 1}, {GAME_MODE_CHALLENGE, 50, 1, 2},
        {GAME_MODE_CHALLENGE, 100, 1, 3},  {GAME_MODE_ARCADE, 500, 1, 1},
    };
    // Both functions are asked in every row. The one that does not serve the row's mode answers 1,
    // so only the first season is open.
    for (const Case& c : cases) {
        EXPECT_EQ(Season::getUnlockSeason(c.mode, c.stars), c.puzzleWorlds) << c.mode << " " << c.stars;
        EXPECT_EQ(Season::getUnlockGoalSeason(c.mode, c.stars), c.challengePacks) << c.mode << " " << c.stars;
    }
    EXPECT_EQ(Season::getSeasonUnlockStar(GAME_MODE_PUZZLE, 1), 0);
    EXPECT_EQ(Season::getSeasonUnlockStar(GAME_MODE_PUZZLE, 6), 300);
    // A season past the last one, or a mode other than puzzle, gives 0, the same answer as for
    // season 1.
    EXPECT_EQ(Season::getSeasonUnlockStar(GAME_MODE_PUZZLE, 7), 0);
    EXPECT_EQ(Season::getSeasonUnlockStar(GAME_MODE_CHALLENGE, 2), 0);
}

}  // namespace
