#pragma once
// Fixtures for Puzzle play tests: a sprite pack holding every frame name
// the play layer, its HUD and its scene ask for (at sizes close to the real
// pictures), small particle descriptions and bitmap fonts, and level and
// path files written through the game's own data-file writer.
//
// Typical use: write the pack and the files into the driver's writable
// folder, make it the first search root (useSearchRoot), load the game
// sheets (AssetsHelper::loadGameScene) and build a Level.
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "model/Level.h"

namespace testing_support {

struct PuzzleFrame {
    std::string name;
    engine::Size size;
};

// The frames of the pack, by name and content size.
std::vector<PuzzleFrame> puzzleFrames();

// Writes the sheets "bubbles", "game_common" and "game_ui" (all frames of
// puzzleFrames plus extra ones, 8 × 8 unless listed), the particle
// descriptions "effects/*.plist" the play layer loads, and the bitmap fonts
// of AssetsHelper. False when a file cannot be written.
bool writePuzzleAssets(const std::string& root, const std::vector<PuzzleFrame>& extra = {});

// Writes the sheet "images/<name>.plist" (and its texture) holding frames.
bool writeSizedSheet(const std::string& root, const std::string& name, const std::vector<PuzzleFrame>& frames);

// Puts root first on the engine's search path.
void useSearchRoot(const std::string& root);

// One track: its name ("path1", "path2") and its control points.
struct TrackPlan {
    std::string name;
    std::vector<engine::Vec2> control;
};

// Fixture tracks, in design units.
// A straight track down the left side: (120, 1060) to (120, 160).
TrackPlan straightTrack(const std::string& name = "path1");
// Down the left side (x 80), round the bottom and up the right side (x 560).
TrackPlan uTurnTrack(const std::string& name = "path1");
// A long track that winds left and right in rows 100 units apart, from
// (40, topY) down, x from 40 to 600: about 290 track points per row.
TrackPlan snakeTrack(const std::string& name, float topY, int rows);
// Two straight tracks, "path1" as straightTrack and "path2" at x 520.
std::vector<TrackPlan> twoTracks();

// "paths/<pathId>.mhw", scrambled like the game's files.
bool writePathFile(const std::string& root, const std::string& pathId, const std::vector<TrackPlan>& tracks);

struct CoverPlan {
    std::string frame = "npc_cover.png";
    engine::Vec2 topLeft;
    std::string track = "path1";
    int down = 0;  // first covered track index
    int up = 0;    // last covered track index
};

struct WidgetPlan {
    std::string frame = "widget_tree.png";
    engine::Vec2 topLeft;
    int angle = 0;
    int flipX = 0;
};

// What a fixture level holds; the defaults make a one-track level on the
// straight fixture track with one shooter point (the shooter, 96 × 120,
// then stands at (320, 500)) and three star points.
struct LevelPlan {
    int id = 1;
    std::string pathId = "1";
    int speed = 40;
    int reverse = 0;
    int levelScore = 5000;
    int normalTime = 120;
    std::vector<std::string> textures{"map_bg_01"};
    // (colour, percent) pairs, laid out from 1 upwards.
    std::vector<std::pair<int, int>> colours{{1, 34}, {2, 33}, {3, 33}};
    std::vector<std::pair<int, int>> skills;
    std::vector<engine::Vec2> shooters{{272.f, 560.f}};
    std::vector<engine::Vec2> stars{{100.f, 900.f}, {500.f, 900.f}, {300.f, 300.f}};
    std::vector<CoverPlan> covers;
    std::vector<WidgetPlan> widgets;
    // The mode's level folder: "puzzle", "arcade" or "challenge".
    std::string modeFolder = "puzzle";
    // Further members of the level's JSON object, each with its leading
    // comma (the limits and goals of a Challenge level).
    std::string extraJson;
};

// The level task text of a fixture level (the JSON of "level/puzzle/<id>.dqv").
std::string levelJson(const LevelPlan& plan);
// "level/<modeFolder>/<id>.dqv", scrambled like the game's files.
bool writeLevelFile(const std::string& root, const LevelPlan& plan);

}  // namespace testing_support
