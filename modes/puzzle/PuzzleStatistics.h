#pragma once
// The score rules of a Puzzle level, as plain functions of their counts.
// Results saturate at the int range.
class PuzzleStatistics {
public:
    PuzzleStatistics() = delete;

    // A removed run of n balls: 20 × n below 4, 160 for 4, 60 × n above.
    static int countJumpScore(int n);
    // 50 × n.
    static int countCombScore(int n);
    // 100 × n.
    static int countLinkRemoveScore(int n);
    // The level-end total: score + 50 × the seconds left.
    static int countTotalScore(int seconds, int score);
    // 50 × n.
    static int countFallScore(int n);
    // By the difference a - b: 1 up to 4000, 2 up to 7999, 3 from 8000.
    static int countStars(int a, int b);
};
