/*
 * Passes counts to the shared scoring rules in ChainScores and works out just the level-end total
 * here.
 */
#include "modes/puzzle/PuzzleStatistics.h"

#include "modes/chain/ChainScores.h"

int PuzzleStatistics::countJumpScore(int n) { return ChainScores::run(n); }

int PuzzleStatistics::countCombScore(int n) { return ChainScores::fifty(n); }

int PuzzleStatistics::countLinkRemoveScore(int n) { return ChainScores::link(n); }

int PuzzleStatistics::countTotalScore(int seconds, int score) {
    // Widened to 64 bits so the sum can't overflow before saturate sees it: 1000 points with 12
    // seconds left give 1600.
    return ChainScores::saturate(static_cast<long long>(score) + 50LL * seconds);
}

int PuzzleStatistics::countFallScore(int n) { return ChainScores::fifty(n); }

int PuzzleStatistics::countStars(int a, int b) { return ChainScores::stars(a, b); }
