#include "modes/arcade/ArcadeStatistics.h"

#include <climits>

#include "modes/puzzle/PuzzleStatistics.h"

namespace {

int saturate(long long v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

// The run, link, fall and star rules are Puzzle's; only the combo differs.
int ArcadeStatistics::countJumpScore(int n) { return PuzzleStatistics::countJumpScore(n); }

int ArcadeStatistics::countCombScore(int n) { return saturate(50LL * n - 50); }

int ArcadeStatistics::countLinkRemoveScore(int n) { return PuzzleStatistics::countLinkRemoveScore(n); }

int ArcadeStatistics::countFallScore(int n) { return PuzzleStatistics::countFallScore(n); }

int ArcadeStatistics::countTotalScore(int a, int b) { return saturate(50LL * a + b); }

int ArcadeStatistics::countStars(int a, int b) { return PuzzleStatistics::countStars(a, b); }
