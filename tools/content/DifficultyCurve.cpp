#include "tools/content/DifficultyCurve.h"

#include <algorithm>
#include <cmath>

#include "tools/content/TrackDesigns.h"

namespace {

// One row per Puzzle world: colours at the world's first and last level,
// target score at level 1 and per level, skills (skill, percent).
struct WorldRow {
    int coloursFirst, coloursLast;
    int scoreBase, scoreStep;
    std::vector<std::pair<int, int>> skills;
};

const std::vector<WorldRow>& puzzleWorlds() {
    static const std::vector<WorldRow> rows = {
        {3, 4, 1800, 10, {{1, 2}, {2, 2}}},
        {4, 4, 2600, 12, {{1, 2}, {2, 2}, {3, 2}}},
        {4, 5, 3400, 14, {{1, 2}, {2, 3}, {3, 2}, {4, 2}}},
        {4, 5, 4200, 16, {{1, 3}, {2, 3}, {3, 2}, {4, 2}, {5, 1}}},
        {5, 5, 5000, 18, {{1, 3}, {2, 3}, {3, 2}, {4, 2}, {5, 2}}},
        {5, 5, 6000, 20, {{1, 3}, {2, 4}, {3, 3}, {4, 3}, {5, 2}}},
    };
    return rows;
}

// Maps by difficulty: the first levels keep to one open track, two tracks
// and crossings come later. Puzzle leaves out the columns (design 4), whose
// shooter below them reaches only their lower turns, and the loop over its
// own start (design 8), whose crossing hides the chain's head. Challenge
// leaves out the twin serpentines (design 9) too: their two short tracks
// fill up with the shots a goal asks for before its balls come round.
const std::vector<int> EASY_DESIGNS = {1, 3, 5, 6, 2};
const std::vector<int> ALL_DESIGNS = {1, 9, 3, 7, 5, 10, 6, 11, 2};
const std::vector<int> CHALLENGE_ALL_DESIGNS = {1, 3, 7, 5, 10, 6, 11, 2};
const std::vector<int> ARCADE_EASY_DESIGNS = {1, 3, 5, 4, 6, 2};
const std::vector<int> ARCADE_ALL_DESIGNS = {1, 9, 3, 7, 5, 10, 4, 8, 6, 11, 2};

int lerp(int a, int b, double t) { return static_cast<int>(std::lround(a + (b - a) * t)); }

std::vector<int> pickColours(int count, unsigned seed) {
    std::vector<int> out;
    int start = static_cast<int>(seed % 7);
    for (int j = 0; j < count; ++j) out.push_back((start + j) % 7 + 1);
    std::sort(out.begin(), out.end());
    return out;
}

void chooseMap(LevelPlan& p, int progressIndex, bool easy) {
    const bool arcade = p.mode == GAME_MODE_ARCADE;
    const std::vector<int>& all = p.mode == GAME_MODE_CHALLENGE ? CHALLENGE_ALL_DESIGNS : ALL_DESIGNS;
    const std::vector<int>& list =
        easy ? (arcade ? ARCADE_EASY_DESIGNS : EASY_DESIGNS) : (arcade ? ARCADE_ALL_DESIGNS : all);
    p.designId = list[static_cast<size_t>(progressIndex) % list.size()];
}

}  // namespace

unsigned DifficultyCurve::hash(unsigned a, unsigned b, unsigned c) {
    unsigned long long x = 0x9E3779B97F4A7C15ULL ^ (a * 0x100000001B3ULL) ^ (b * 0xC2B2AE3D27D4EB4FULL) ^
                           (c * 0x165667B19E3779F9ULL);
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ULL;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBULL;
    x ^= x >> 31;
    return static_cast<unsigned>(x & 0xffffffffu);
}

int DifficultyCurve::levelCount(GameModes mode) {
    switch (mode) {
        case GAME_MODE_PUZZLE: return 600;
        case GAME_MODE_ARCADE: return 100;
        case GAME_MODE_CHALLENGE: return 300;
    }
    return 0;
}

LevelPlan DifficultyCurve::plan(GameModes mode, int id) {
    LevelPlan p;
    p.mode = mode;
    p.id = id;
    const unsigned seed = hash(static_cast<unsigned>(mode), static_cast<unsigned>(id));

    if (mode == GAME_MODE_PUZZLE) {
        p.group = (id - 1) / 100 + 1;
        p.number = (id - 1) % 100 + 1;
        const WorldRow& row = puzzleWorlds()[static_cast<size_t>(p.group - 1)];
        const double inWorld = (p.number - 1) / 99.0;
        const double overall = (id - 1) / 599.0;
        // Less time through the game; each world opens a little easier than
        // the last one ended. A newcomer's first level gives 80 s.
        (void)overall;
        p.exitSeconds = lerp(82 - 3 * (p.group - 1), 62 - 3 * (p.group - 1), inWorld);
        p.colours = pickColours(lerp(row.coloursFirst, row.coloursLast, inWorld), seed);
        if (p.group > 1 || p.number > 10) p.skills = row.skills;
        p.levelScore = row.scoreBase + row.scoreStep * (p.number - 1);
        p.normalTime = 60 + p.levelScore / 50;
        chooseMap(p, p.number - 1 + 3 * (p.group - 1), p.group == 1 && p.number <= 30);
        p.reverseFlag = p.group >= 2 && p.number % 5 == 0;
        p.reversedFile = !p.reverseFlag && p.number % 7 == 3;
        p.theme = p.group;
        p.textureVariant = p.number % 2;
        p.shooterCount = p.group == 1 && p.number <= 20 ? 1 : 1 + static_cast<int>(seed % 3);
        p.coverCount = p.number % 4 == 2 ? 1 : 0;
        p.widgetCount = static_cast<int>(seed / 7 % 3);
    } else if (mode == GAME_MODE_ARCADE) {
        p.group = 1;
        p.number = id;
        const double t = (id - 1) / 99.0;
        p.speed = lerp(46, 24, t);
        p.colours = pickColours(lerp(3, 7, t), seed);
        if (id > 5) {
            p.skills = {{1, lerp(2, 3, t)}, {2, lerp(2, 4, t)}};
            if (id > 20) p.skills.push_back({3, 2});
            if (id > 35) p.skills.push_back({4, 2});
            if (id > 50) p.skills.push_back({5, lerp(1, 2, t)});
        }
        p.levelScore = 1500 + 50 * (id - 1);
        p.normalTime = 0;
        chooseMap(p, id - 1, id <= 12);
        // Arcade does not run tracks backwards: it reads reversed path files.
        p.reversedFile = id % 5 == 0 || id % 7 == 3;
        p.theme = (id - 1) / 17 % 6 + 1;
        p.textureVariant = id % 2;
        p.shooterCount = id <= 10 ? 1 : 1 + static_cast<int>(seed % 3);
        p.coverCount = id % 4 == 2 ? 1 : 0;
        p.widgetCount = static_cast<int>(seed / 7 % 3);
    } else {
        p.group = (id - 1) / 100 + 1;
        p.number = (id - 1) % 100 + 1;
        const double inPack = (p.number - 1) / 99.0;
        const double overall = (id - 1) / 299.0;
        (void)overall;
        // As in Puzzle, the speed comes from the seconds a chain that meets
        // no shot takes to its exit.
        p.exitSeconds = lerp(84, 70, inPack) - 4 * (p.group - 1);
        p.colours = pickColours(lerp(4, 5, inPack), seed);
        if (p.number > 5) {
            p.skills = {{1, 2}, {2, 2}};
            if (p.group >= 2) p.skills.push_back({3, 2});
            if (p.group >= 3) {
                p.skills.push_back({4, 2});
                p.skills.push_back({5, 1});
            }
        }
        // Goals decide a Challenge level: the target only keeps the feed going.
        p.levelScore = 100000;
        p.normalTime = 0;
        chooseMap(p, p.number - 1 + 5 * (p.group - 1), p.group == 1 && p.number <= 20);
        p.reverseFlag = p.number % 6 == 0;
        p.reversedFile = !p.reverseFlag && p.number % 7 == 3;
        p.theme = 2 * (p.group - 1) + 1 + p.number % 2;
        p.textureVariant = p.number / 2 % 2;
        p.shooterCount = p.number <= 10 ? 1 : 1 + static_cast<int>(seed % 2);
        p.coverCount = p.number % 4 == 2 ? 1 : 0;
        p.widgetCount = static_cast<int>(seed / 7 % 3);

        p.timeLimit = p.number % 2 == 1;
        p.goalWindow = p.timeLimit ? lerp(150, 110, inPack) - 10 * (p.group - 1) : lerp(60, 40, inPack) - 5 * (p.group - 1);
        // Once the goals are met the tracks still have to be emptied, and
        // every shot and second that takes counts against the limit.
        p.windowShare = p.timeLimit ? 0.5 : 1.0;
        p.perRollInBall = p.timeLimit ? 1.0 : 2.25;
        p.extraForChainOrCombo = p.timeLimit ? 30 : 5;
        p.goalShare = 0.30 + 0.08 * (p.group - 1) + 0.1 * inPack;
        switch (p.number % 4) {
            case 1: p.bubbleGoalColours = 1; break;
            case 2: p.bubbleGoalColours = 2; break;
            // Chain reactions of two and combos of three: a reaction of three
            // or a combo of four comes too seldom to be asked for.
            case 3:
                p.bubbleGoalColours = 1;
                p.chainGoalType = 2;
                p.chainGoalNums = 1;
                break;
            default:
                p.bubbleGoalColours = 1;
                p.combGoal = 1;
                if (p.group >= 2) {
                    p.chainGoalType = 2;
                    p.chainGoalNums = 1;
                }
                break;
        }
    }
    return p;
}
