#pragma once
// The stored steps of an Arcade run. A run is a chain of play scenes that
// share nothing in memory: each scene starts from the level, run score,
// lives, bar and bonus-life flags in the settings store, and each step of
// the run writes them here, in the order the next scene relies on.
//
//   scene start    "game_mode" Arcade, "play_level_times" + 1
//   level cleared  the session text emptied
//   level up       level + 1 (100 stays 100), a bonus life at levels 7, 15,
//                  24, 35, 50, 70 and 90 (once per run, only below three
//                  lives), the run score
//   next level     bar 0, level score 0
//   life lost      bar 0, level score 0, the run score, session emptied
//                  (the chain layer has already lowered "play_live")
//   game over      bar 0, level score 0, bonus flags off, session emptied,
//                  two lives; the record into the top-20 table, the best
//                  score and level raised, then score 0, level 1, bar 0
//   replay         score 0, level 1, bar 0
class ArcadeRunStore {
public:
    ArcadeRunStore() = delete;

    static constexpr int kLastLevel = 100;
    static constexpr int kMaxLives = 3;
    static constexpr int kFreshLives = 2;

    // Stores the start of a scene and returns the level it plays.
    static int sceneStarted();
    static void levelCleared();

    struct LevelUp {
        // The finished level was not the last: the next one is stored.
        bool advanced = false;
        // A bonus level's flag was taken in this step.
        bool bonusTaken = false;
        // Lives before the bonus life, or -1 when no life was given.
        int livesBeforeBonus = -1;
    };
    static LevelUp levelUp(int finishedLevel, unsigned int runScore);
    static void nextLevel();
    static void lifeLost(unsigned int runScore);

    struct GameOver {
        // 1, 2 or 3 when the final score beat that entry of the table as it
        // was before this record went in; 0 otherwise.
        int topPlace = 0;
    };
    static GameOver gameOver(int level, unsigned int finalScore);
    static void replay();
};
