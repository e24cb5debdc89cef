/*
 * Holds the hand-laid corner polylines of the maps and turns them into path file text.
 * pathFileJson runs each track through controlPoints, which rounds the corners, then reverses the
 * points if asked, and last adds exitStub's point at whichever end is now the exit. The design
 * table is built on first use and shared from then on, so the pointers find returns stay valid.
 */
#include "tools/content/TrackDesigns.h"

#include <algorithm>
#include <cmath>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

using engine::Vec2;

// Mirrors about x = 320, so 60 becomes 580. The corner order is kept, so the entrance stays the
// first point of the mirrored track.
std::vector<Vec2> mirrored(const std::vector<Vec2>& corners) {
    std::vector<Vec2> out;
    for (const Vec2& p : corners) out.emplace_back(640.f - p.x, p.y);
    return out;
}

}  // namespace

const std::vector<TrackDesign>& TrackDesigns::all() {
    static const std::vector<TrackDesign> designs = [] {
        std::vector<TrackDesign> d;
        d.push_back({1, "five-row serpentine over the shooter",
                     {{"path1",
                       {{60, 1060}, {580, 1060}, {580, 955}, {60, 955}, {60, 850}, {580, 850}, {580, 745},
                        {60, 745}, {60, 640}, {580, 640}}}},
                     {{320, 400}, {160, 320}, {480, 320}}});
        d.push_back({2, "square spiral around the shooter",
                     {{"path1",
                       {{60, 1070}, {580, 1070}, {580, 250}, {60, 250}, {60, 960}, {470, 960}, {470, 360},
                        {170, 360}, {170, 850}, {360, 850}}}},
                     {{320, 620}, {320, 480}}});
        d.push_back({3, "double horseshoe",
                     {{"path1",
                       {{60, 1070}, {60, 260}, {580, 260}, {580, 1070}, {180, 1070}, {180, 370}, {460, 370},
                        {460, 950}}}},
                     {{320, 650}, {320, 510}}});
        d.push_back({4, "zigzag columns over the shooter",
                     {{"path1",
                       {{80, 600}, {80, 1070}, {240, 1070}, {240, 620}, {400, 620}, {400, 1070}, {560, 1070},
                        {560, 600}}}},
                     {{320, 400}, {170, 320}, {470, 320}}});
        d.push_back({5, "serpentine under the shooter",
                     {{"path1",
                       {{60, 670}, {580, 670}, {580, 565}, {60, 565}, {60, 460}, {580, 460}, {580, 355},
                        {60, 355}, {60, 250}, {580, 250}}}},
                     {{320, 900}, {160, 980}, {480, 980}}});
        d.push_back({6, "ring with an inner hook",
                     {{"path1",
                       {{60, 300}, {60, 1060}, {580, 1060}, {580, 300}, {200, 300}, {200, 920}, {440, 920},
                        {440, 440}}}},
                     {{320, 640}, {320, 780}}});
        d.push_back({7, "figure of eight under a tunnel",
                     {{"path1", {{60, 1070}, {580, 640}, {580, 300}, {60, 300}, {60, 640}, {580, 1070}}}},
                     {{320, 470}, {320, 640}}});
        // The column at x = 240 comes down through the opening row at y = 700, so this track
        // crosses itself at (240, 700).
        d.push_back({8, "loop that crosses its own start",
                     {{"path1",
                       {{60, 700}, {440, 700}, {440, 1040}, {240, 1040}, {240, 480}, {580, 480}, {580, 1040}}}},
                     {{320, 300}, {150, 320}, {490, 320}}});
        {
            // The left half reaches x = 280 and its mirror starts at 360, which leaves 80 units
            // between the twins, more than a ball's diameter.
            std::vector<Vec2> left = {{60, 1070}, {280, 1070}, {280, 975}, {60, 975}, {60, 880}, {280, 880},
                                      {280, 785}, {60, 785}, {60, 690}, {280, 690}, {280, 595}, {60, 595}};
            d.push_back({9, "twin serpentines", {{"path1", left}, {"path2", mirrored(left)}},
                         {{320, 380}, {180, 320}, {460, 320}}});
        }
        d.push_back({10, "two serpentines above and below the shooter",
                     {{"path1", {{60, 1070}, {580, 1070}, {580, 970}, {60, 970}, {60, 870}, {580, 870}, {580, 770},
                                 {60, 770}}},
                      {"path2", {{580, 470}, {60, 470}, {60, 370}, {580, 370}, {580, 270}, {60, 270}}}},
                     {{320, 620}, {160, 620}, {480, 620}}});
        {
            // The inner column ends at x = 220 and its mirror begins at 420, so the shooter at x =
            // 320 has 100 units to each side. The 80-unit sides between columns round to arcs of
            // radius 40.
            std::vector<Vec2> left = {{60, 1070}, {60, 280}, {220, 280}, {220, 1000}, {140, 1000}, {140, 400}};
            d.push_back({11, "mirrored hooks on both sides", {{"path1", left}, {"path2", mirrored(left)}},
                         {{320, 640}, {320, 460}}});
        }
        return d;
    }();
    return designs;
}

const TrackDesign* TrackDesigns::find(int id) {
    // A reversed id leads to the same design as its twin: 103 becomes 3. The result does not tell
    // which was asked for, so the caller has to pass the direction to pathFileJson itself.
    int base = id > REVERSED ? id - REVERSED : id;
    for (const TrackDesign& d : all()) {
        if (d.id == base) return &d;
    }
    return nullptr;
}

std::vector<Vec2> TrackDesigns::controlPoints(const std::vector<Vec2>& corners, float radius) {
    std::vector<Vec2> out;
    const size_t n = corners.size();
    if (n < 2) return corners;
    // Rounds to whole numbers and drops a point equal to the one before. Two arcs that meet in the
    // middle of a side share their tangent point, which would otherwise appear twice.
    auto push = [&out](Vec2 p) {
        p = Vec2(std::round(p.x), std::round(p.y));
        if (out.empty() || out.back() != p) out.push_back(p);
    };
    push(corners[0]);
    for (size_t i = 1; i + 1 < n; ++i) {
        const Vec2 in = corners[i] - corners[i - 1];
        const Vec2 outDir = corners[i + 1] - corners[i];
        const Vec2 u = in.normalized();
        const Vec2 v = outDir.normalized();
        const float cross = u.x * v.y - u.y * v.x;
        // atan2 of cross and dot gives the angle without its side; the sign of cross keeps the
        // side, positive for a left turn with y up.
        const float turn = std::atan2(std::fabs(cross), u.x * v.x + u.y * v.y);  // 0..pi
        if (turn < 1e-3f) {
            push(corners[i]);
            continue;
        }
        // A circular arc tangent to both sides. Its tangent points stay within
        // half of each side, so the arcs of neighbouring corners meet at most
        // and a U-turn between two close rows becomes one half circle.
        const float halfTurnTan = std::tan(turn / 2.f);
        const float room = std::min(in.length(), outDir.length()) * 0.5f;
        // A right angle with long sides has a tangent of 1, so r and t are both 70. Between rows
        // 105 apart the room is 52.5, so r drops to 52.5 and two corners form one half circle. The
        // tangent has no finite value at a turn of pi, so corners must not double straight back.
        const float r = std::min(radius, room / halfTurnTan);
        const float t = r * halfTurnTan;
        const Vec2 start = corners[i] - u * t;
        // The centre lies on the inner side, at r from the start tangent point.
        const Vec2 normal = cross > 0.f ? Vec2(-u.y, u.x) : Vec2(u.y, -u.x);
        const Vec2 centre = start + normal * r;
        const Vec2 from = start - centre;
        // About one control point per 18 degrees keeps the sampled curve on the
        // arc; the curve through their midpoints then never turns tighter than
        // the arc, so the band along it neither creases nor folds.
        const int steps = std::max(2, static_cast<int>(std::ceil(turn / 0.314f)));
        const float sign = cross > 0.f ? 1.f : -1.f;
        for (int k = 0; k <= steps; ++k) {
            const float a = sign * turn * static_cast<float>(k) / static_cast<float>(steps);
            // Rotates the radius from the start tangent point about the centre; at k = steps it
            // reaches the tangent point on the outgoing side.
            push(centre + Vec2(from.x * std::cos(a) - from.y * std::sin(a), from.x * std::sin(a) + from.y * std::cos(a)));
        }
    }
    push(corners[n - 1]);
    // A straight track needs a middle point to make one segment.
    if (out.size() == 2) out.insert(out.begin() + 1, Vec2(std::round((out[0].x + out[1].x) / 2), std::round((out[0].y + out[1].y) / 2)));
    return out;
}

Vec2 TrackDesigns::exitStub(const std::vector<Vec2>& points) {
    const Vec2 end = points.back();
    // Needs at least two points, and the last two must differ to give a direction. A track ending
    // eastwards at (360, 850) gets its stub at (372, 850).
    const Vec2 along = (end - points[points.size() - 2]).normalized() * EXIT_STUB;
    return Vec2(std::round(end.x + along.x), std::round(end.y + along.y));
}

std::string TrackDesigns::pathFileJson(const TrackDesign& design, bool reversed) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    w.Key("paths");
    w.StartArray();
    for (const TrackShape& track : design.tracks) {
        std::vector<Vec2> points = controlPoints(track.corners, CORNER_RADIUS);
        // Reversing the finished points, not the corners, gives both twins identical control
        // points. The stub must follow the reversal, or it would sit at the entrance.
        if (reversed) std::reverse(points.begin(), points.end());
        points.push_back(exitStub(points));
        w.StartObject();
        w.Key("path_type");
        w.String(track.name.c_str());
        w.Key("path");
        w.StartArray();
        for (const Vec2& p : points) {
            w.StartObject();
            w.Key("x");
            // The points are whole numbers already, so the cast loses nothing.
            w.Int(static_cast<int>(p.x));
            w.Key("y");
            w.Int(static_cast<int>(p.y));
            w.EndObject();
        }
        w.EndArray();
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    return buffer.GetString();
}
