/*
 * Turns ball counts and score differences into points and star ratings; products are formed in 64
 * bits and then cut to int by saturate.
 */
#include "modes/chain/ChainScores.h"

#include <climits>

int ChainScores::saturate(long long v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

int ChainScores::run(int n) {
    if (n < 4) return saturate(20LL * n);
    if (n == 4) return 160;
    return saturate(60LL * n);
}

int ChainScores::fifty(int n) { return saturate(50LL * n); }

int ChainScores::link(int n) { return saturate(100LL * n); }

int ChainScores::stars(int a, int b) {
    // Widened before subtracting, since a - b can leave the int range; a deficit is negative and
    // gives 1.
    const long long d = static_cast<long long>(a) - b;
    if (d <= 4000) return 1;
    if (d <= 7999) return 2;
    return 3;
}
