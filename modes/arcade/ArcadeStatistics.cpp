/*
 * Hands each Arcade score rule to ChainScores, working out the two local formulas in 64 bits so
 * that they cannot overflow before being clamped.
 */
#include "modes/arcade/ArcadeStatistics.h"

#include "modes/chain/ChainScores.h"

int ArcadeStatistics::countJumpScore(int n) { return ChainScores::run(n); }

// Three gives 100, one gives 0.
int ArcadeStatistics::countCombScore(int n) { return ChainScores::saturate(50LL * n - 50); }

int ArcadeStatistics::countLinkRemoveScore(int n) { return ChainScores::link(n); }

int ArcadeStatistics::countFallScore(int n) { return ChainScores::fifty(n); }

int ArcadeStatistics::countTotalScore(int a, int b) { return ChainScores::saturate(50LL * a + b); }

int ArcadeStatistics::countStars(int a, int b) { return ChainScores::stars(a, b); }
