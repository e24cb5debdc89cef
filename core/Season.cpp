#include "core/Season.h"

#include <cstdint>

namespace {
// Ids far outside the game's range stay at the ends of the int type.
int clampToInt(int64_t v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int>(v);
}
}  // namespace

int Season::getBaseNumber(int season) { return clampToInt(100 * static_cast<int64_t>(season) - 100); }

int Season::getSeasonId(int levelId) { return clampToInt((static_cast<int64_t>(levelId) - 1) / 100 + 1); }

int Season::getUnlockSeason(GameModes mode, int stars) {
    if (mode != GAME_MODE_PUZZLE) return 1;
    if (stars >= 300) return 6;
    if (stars >= 200) return 5;
    if (stars >= 150) return 4;
    if (stars >= 100) return 3;
    if (stars >= 50) return 2;
    return 1;
}

int Season::getUnlockGoalSeason(GameModes mode, int stars) {
    if (mode != GAME_MODE_CHALLENGE) return 1;
    if (stars >= 100) return 3;
    if (stars >= 50) return 2;
    return 1;
}

int Season::getSeasonUnlockStar(GameModes mode, int season) {
    static const int kStars[] = {0, 50, 100, 150, 200, 300};
    if (mode != GAME_MODE_PUZZLE || season < 1 || season > 6) return 0;
    return kStars[season - 1];
}
