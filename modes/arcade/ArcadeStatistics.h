#pragma once
// The score rules of an Arcade level, as plain functions of their counts.
// Results saturate at the int range.
class ArcadeStatistics {
public:
    ArcadeStatistics() = delete;

    // A removed run of n balls: 20 × n below 4, 160 for 4, 60 × n above.
    static int countJumpScore(int n);
    // 50 × n − 50.
    static int countCombScore(int n);
    // 100 × n.
    static int countLinkRemoveScore(int n);
    // 50 × n.
    static int countFallScore(int n);
    // 50 × a + b.
    static int countTotalScore(int a, int b);
    // By the difference a - b: 1 up to 4000, 2 up to 7999, 3 from 8000.
    static int countStars(int a, int b);
};
