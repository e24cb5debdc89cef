#pragma once
// The score rules the modes' statistics classes share, as plain functions
// of their counts. Results saturate at the int range.
class ChainScores {
public:
    ChainScores() = delete;

    // v held to the int range.
    static int saturate(long long v);
    // A removed run of n balls: 20 × n below 4, 160 for 4, 60 × n above.
    static int run(int n);
    // 50 × n.
    static int fifty(int n);
    // 100 × n.
    static int link(int n);
    // By the difference a - b: 1 up to 4000, 2 up to 7999, 3 from 8000.
    static int stars(int a, int b);
};
