#pragma once
// Turns a level plan into the level task file's JSON, placing shooter
// bases, map stars, covers and widgets to fit the map's tracks as the game
// reads them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "tools/content/DifficultyCurve.h"
#include "tools/content/TrackAnalysis.h"

struct MapInfo {
    explicit MapInfo(PathManager* manager) : analysis(manager) {}
    TrackAnalysis analysis;
    std::vector<Crossing> crossings;
    struct Spot {
        engine::Vec2 centre;
        float clearance;
    };
    std::vector<Spot> spots;  // a grid over the play area with each spot's room
};

class LevelBuilder {
public:
    // The path file's id for a plan (the reversed twin when it asks for one).
    static int pathId(const LevelPlan& plan);
    // Reads the path file through the game's reader (from the current asset
    // roots) the first time a map is asked for.
    const MapInfo* map(int pathId);
    // The level file text; empty with error set when the plan cannot be
    // fitted to its map.
    std::string build(const LevelPlan& plan, std::string& error);

    // The balls a Challenge level feeds within its limit: the opening roll-in
    // of every track, the roll driver's feed over a time limit, and the shot
    // balls under a shot limit.
    static int fedWithinLimit(const TrackAnalysis& tracks, int speed, bool timeLimit, int limit);
    // The balls the opening roll-in puts on all tracks.
    static int rollInBalls(const TrackAnalysis& tracks);
    // A Challenge level's limit (seconds or shots) from its plan and tracks.
    static int limitOf(const LevelPlan& plan, const TrackAnalysis& tracks);

private:
    std::map<int, std::unique_ptr<MapInfo>> m_maps;
};
