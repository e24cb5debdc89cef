// The three modes' score classes: the rules they share, the combo and total
// where they part, and the int range at the far ends.
#include <gtest/gtest.h>

#include <climits>

#include "modes/arcade/ArcadeStatistics.h"
#include "modes/challenge/GoalStatistics.h"
#include "modes/puzzle/PuzzleStatistics.h"

namespace {

// Pointers to the static score functions of one mode, so that one loop can hold the modes to the
// same numbers.
struct Rules {
    const char* name;
    int (*jump)(int);
    int (*comb)(int);
    int (*link)(int);
    int (*fall)(int);
    int (*total)(int, int);
    int (*stars)(int, int);
};

const Rules kRules[] = {
    {"Puzzle", PuzzleStatistics::countJumpScore, PuzzleStatistics::countCombScore,
     PuzzleStatistics::countLinkRemoveScore, PuzzleStatistics::countFallScore, PuzzleStatistics::countTotalScore,
     PuzzleStatistics::countStars},
    {"Arcade", ArcadeStatistics::countJumpScore, ArcadeStatistics::countCombScore,
     ArcadeStatistics::countLinkRemoveScore, ArcadeStatistics::countFallScore, ArcadeStatistics::countTotalScore,
     ArcadeStatistics::countStars},
    {"Challenge", GoalStatistics::countJumpScore, GoalStatistics::countCombScore,
     GoalStatistics::countLinkRemoveScore, GoalStatistics::countFallScore, GoalStatistics::countTotalScore,
     GoalStatistics::countStars},
};

}  // namespace

TEST(ScoreRules, RunLinkFallAndStarsAreOneRuleInEveryMode) {
    for (const Rules& r : kRules) {
        SCOPED_TRACE(r.name);
        // A run pays more per ball as it grows: 3 × 20 = 60, 4 × 40 = 160, 5 × 60 = 300, 6 × 60 =
        // 360. At the ends of the int range the result stops at the limit and does not wrap.
        const int runs[][2] = {{0, 0}, {3, 60}, {4, 160}, {5, 300}, {6, 360}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}};
        for (const auto& c : runs) EXPECT_EQ(r.jump(c[0]), c[1]) << c[0];
        EXPECT_EQ(r.link(2), 200);
        EXPECT_EQ(r.link(INT_MAX), INT_MAX);
        EXPECT_EQ(r.fall(3), 150);
        EXPECT_EQ(r.fall(INT_MIN), INT_MIN);
        // Stars go by the difference of the two numbers: 4001 is the first to give two, 8000 the
        // first to give three. INT_MAX - INT_MIN does not fit an int; wrapped, it would be -1 and
        // give one star, where three are expected.
        const int stars[][3] = {{4000, 0, 1}, {4001, 0, 2}, {7999, 0, 2}, {8000, 0, 3}, {INT_MAX, INT_MIN, 3},
                                {INT_MIN, INT_MAX, 1}};
        for (const auto& c : stars) EXPECT_EQ(r.stars(c[0], c[1]), c[2]) << c[0] << " - " << c[1];
    }
}

TEST(ScoreRules, ComboAndTotalFollowTheMode) {
    EXPECT_EQ(PuzzleStatistics::countCombScore(3), 150);
    EXPECT_EQ(GoalStatistics::countCombScore(3), 150);
    EXPECT_EQ(ArcadeStatistics::countCombScore(3), 100);
    EXPECT_EQ(ArcadeStatistics::countCombScore(INT_MIN), INT_MIN);
    EXPECT_EQ(PuzzleStatistics::countCombScore(INT_MAX), INT_MAX);
    // Puzzle's total takes (seconds, score); Arcade's is 50 × a + b.
    EXPECT_EQ(PuzzleStatistics::countTotalScore(10, 1000), 1500);
    EXPECT_EQ(ArcadeStatistics::countTotalScore(10, 1000), 1500);
    // Swapping the arguments shows which one is multiplied: 50 × 1000 + 10 = 50010, against 50 ×
    // 10 + 1000 = 1500.
    EXPECT_EQ(PuzzleStatistics::countTotalScore(1000, 10), 50010);
    EXPECT_EQ(ArcadeStatistics::countTotalScore(1000, 10), 50010);
    EXPECT_EQ(PuzzleStatistics::countTotalScore(INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(ArcadeStatistics::countTotalScore(INT_MIN, -1), INT_MIN);
}
