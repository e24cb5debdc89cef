#pragma once
// Level ids and seasons (Puzzle worlds, Challenge packs): season s holds the
// ids 100 × (s - 1) + 1 to 100 × s.
#include "core/GameModes.h"

class Season {
public:
    Season() = delete;

    // The id before the season's first level: 100 × season - 100.
    static int getBaseNumber(int season);
    // (levelId - 1) / 100 + 1, truncating.
    static int getSeasonId(int levelId);
    // Puzzle worlds that a star total opens (1 for other modes).
    static int getUnlockSeason(GameModes mode, int stars);
    // Challenge packs that a star total opens (1 for other modes).
    static int getUnlockGoalSeason(GameModes mode, int stars);
    // Stars a Puzzle world needs (0 for other modes and unknown worlds).
    static int getSeasonUnlockStar(GameModes mode, int season);
};
