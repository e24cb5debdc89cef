#pragma once
// What a finished Challenge level leaves behind: its result (seconds when
// the level has a time limit, else shots; lower is better), the record and
// unlocks of a cleared level, and what the platform is asked for after it.
// Small functions over the record store and the settings, so the play
// scene only calls them in its order.

class GoalResult {
public:
    GoalResult() = delete;

    static constexpr int kLastLevel = 300;
    static constexpr int kRateLevel = 31;

    struct Cleared {
        bool isNewRecord = false;  // none stored before, or a smaller result above 0
        int history = 0;           // the record shown after the save
        int packs = 1;             // packs the star total opens
    };

    // Seconds counted when maxTime is at least 1, else shots fired.
    static int resultValue(int maxTime, int maxShoots, int playSeconds, int playShoots);
    // No record yet (0) or a smaller result; an equal one is not new, nor is
    // a result of 0 over a stored one (the store keeps the stored one).
    static bool isNewRecord(int stored, int result);
    // Stores the record, the current level, the next level's unlock (not
    // past the last level) and the pack count from the star total.
    static Cleared storeCleared(int levelId, int stars, int result);
    // The rate prompt follows the rate level (true); any other cleared level
    // asks for an advertisement (false).
    static bool askAfterCleared(int levelId);
    static void askAfterFailed();

    // The cleared dialog offers the next level inside the same pack; the
    // failed one only an unlocked next level up to the last.
    static bool hasNextAfterCleared(int levelId);
    static bool hasNextAfterFailed(int levelId);
    // The level the next-level button plays: the last one plays again.
    static int nextLevelId(int levelId);
};
