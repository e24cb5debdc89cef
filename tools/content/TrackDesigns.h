#pragma once
// The map layouts: the tracks of each path file as corner polylines that
// are rounded into control points, and the open places kept for the
// shooter. All in the 640 x 1136 portrait design space (y up), inside the
// play area above the bottom HUD bar.
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

struct TrackShape {
    std::string name;                   // "path1", "path2"
    std::vector<engine::Vec2> corners;  // first = entrance end
};

struct TrackDesign {
    int id;  // path file "<id>.mhw"; the reversed twin is "<id + REVERSED>.mhw"
    const char* title;
    std::vector<TrackShape> tracks;
    std::vector<engine::Vec2> shooterCentres;  // first = where the shooter starts
};

class TrackDesigns {
public:
    static constexpr int REVERSED = 100;
    static const std::vector<TrackDesign>& all();
    static const TrackDesign* find(int id);

    // Whole-number control points: each corner rounded into a circular arc
    // of the given radius (less where the sides are short), so the curve runs
    // straight between corners and never turns tighter than its arcs.
    static std::vector<engine::Vec2> controlPoints(const std::vector<engine::Vec2>& corners, float radius);
    // The point a short way past a track's end, along its last stretch.
    // The coloured band under a track stops at its last control point but
    // one, so this stub lets the band reach the exit hole, which sits a few
    // track points before the end.
    static engine::Vec2 exitStub(const std::vector<engine::Vec2>& points);
    // The path file text of a design ("paths" with each track's control
    // points), run backwards when reversed.
    static std::string pathFileJson(const TrackDesign& design, bool reversed);

    static constexpr float CORNER_RADIUS = 70.f;
    static constexpr float EXIT_STUB = 12.f;
};
