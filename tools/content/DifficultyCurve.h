#pragma once
// How hard each level is, from a small table per mode: roll speed, number
// of colours, target score, skill shares, the map it uses and, in
// Challenge, its limit and the kind of goals. The level builder turns a
// plan into a level file.
#include <utility>
#include <vector>

#include "core/GameModes.h"

struct LevelPlan {
    GameModes mode = GAME_MODE_PUZZLE;
    int id = 0;
    int group = 1;   // world or pack (1 for Arcade)
    int number = 1;  // 1..100 within the group (the id in Arcade)
    int speed = 40;  // ms per roll step
    // Puzzle: seconds a chain that meets no shot takes from the end of its
    // roll-in to its exit; the level builder sets the speed from it and the
    // track's length (0: speed as given).
    int exitSeconds = 0;
    std::vector<int> colours;
    std::vector<std::pair<int, int>> skills;  // (skill, percent)
    int levelScore = 0;
    int normalTime = 0;
    int designId = 1;       // the map (track design)
    bool reversedFile = false;  // use the design's reversed path file
    bool reverseFlag = false;   // write "reverse": 1 (never in Arcade)
    int theme = 1;
    int textureVariant = 0;
    int shooterCount = 1;
    int coverCount = 0;   // decorative map covers beside the ones crossings need
    int widgetCount = 0;
    // Challenge.
    bool timeLimit = false;
    // Seconds or shots the goals are sized for (the balls fed within them).
    int goalWindow = 0;
    // The limit written (seconds or shots): a share of the goal window, the
    // seconds or shots each ball of the opening roll-in asks to empty the
    // tracks once the goals stop the feed, and more for a chain or combo goal.
    double windowShare = 0.5;
    double perRollInBall = 0.0;
    int extraForChainOrCombo = 0;
    int bubbleGoalColours = 0;
    double goalShare = 0.4;  // of the balls of a goal colour the level feeds
    int chainGoalType = 0;
    int chainGoalNums = 0;
    int combGoal = 0;
};

class DifficultyCurve {
public:
    static LevelPlan plan(GameModes mode, int id);
    // Levels per mode: Puzzle 600 (6 worlds), Arcade 100, Challenge 300 (3 packs).
    static int levelCount(GameModes mode);
    // A deterministic spread of numbers from a level's identity.
    static unsigned hash(unsigned a, unsigned b, unsigned c = 0);
};
