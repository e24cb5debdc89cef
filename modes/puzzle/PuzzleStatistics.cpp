#include "modes/puzzle/PuzzleStatistics.h"

#include <climits>

namespace {

int saturate(long long v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

int PuzzleStatistics::countJumpScore(int n) {
    if (n < 4) return saturate(20LL * n);
    if (n == 4) return 160;
    return saturate(60LL * n);
}

int PuzzleStatistics::countCombScore(int n) { return saturate(50LL * n); }

int PuzzleStatistics::countLinkRemoveScore(int n) { return saturate(100LL * n); }

int PuzzleStatistics::countTotalScore(int seconds, int score) {
    return saturate(static_cast<long long>(score) + 50LL * seconds);
}

int PuzzleStatistics::countFallScore(int n) { return saturate(50LL * n); }

int PuzzleStatistics::countStars(int a, int b) {
    const long long d = static_cast<long long>(a) - b;
    if (d <= 4000) return 1;
    if (d <= 7999) return 2;
    return 3;
}
