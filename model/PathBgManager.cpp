/*
 * Stores named background lines and computes the lines that run beside a control line. The
 * equidistant method shifts each point at right angles to its segment, using lengths that
 * buildDistVector or buildDistVector2 gathered beforehand. The midpoint method places points
 * beside segment middles, and middlePointMode decides what happens to slanted segments. The
 * KeyPoint versions of the equidistant calls only convert to vectors and back, so their geometry
 * lives in the Vec2 versions. Lookups return pointers that the maps own, or null for an unknown
 * name.
 */
#include "model/PathBgManager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "model/Vector2D.h"

namespace {

engine::Vec2 truncated(float x, float y) {
    return engine::Vec2(std::trunc(x), std::trunc(y));
}

}  // namespace

PathBgManager* PathBgManager::create() { return engine::makeAutoreleased<PathBgManager>(); }

bool PathBgManager::init() {
    middlePointMode = 3;
    return true;
}

void PathBgManager::addBgPath(const std::string& name, PathBackGround* line) {
    if (!line) return;
    bgPathMap.emplace(name, engine::Ptr<PathBackGround>(line));
}

PathBackGround* PathBgManager::randomBgPath(const std::string& name) const {
    auto it = bgPathMap.find(name);
    return it == bgPathMap.end() ? nullptr : it->second.get();
}

void PathBgManager::buildDistVector2(std::vector<engine::Vec2> points, int track) {
    // Any track but 0 goes to the second vector. The vector is not cleared: a second build for the
    // same track lands behind the first, and lookups by index go on reading the earlier lengths.
    std::vector<float>& out = track == 0 ? distVectorOne : distVectorTwo;
    for (std::size_t j = 0; j + 1 < points.size(); ++j) out.push_back(points[j].distance(points[j + 1]));
}

// A track other than 0 and 1 gets a fixed 0.1, whatever its points. When a length has to be
// measured, j and j + 1 must both lie inside points; the loop bound in createEqDistPathPoints2
// sees to that.
float PathBgManager::segmentLength(const std::vector<engine::Vec2>& points, int j, int track) {
    if (track != 0 && track != 1) return 0.1f;
    const std::vector<float>& lengths = track == 0 ? distVectorOne : distVectorTwo;
    if (j >= 0 && static_cast<std::size_t>(j) < lengths.size()) return lengths[static_cast<std::size_t>(j)];
    // The lengths were not built for these points: measure them instead.
    if (!m_loggedMissingLength) {
        // Logged once per manager, since this runs for each segment of each line.
        m_loggedMissingLength = true;
        engine::log("[PathBgManager] no segment length %d for track %d; measuring it", j, track);
    }
    return points[static_cast<std::size_t>(j)].distance(points[static_cast<std::size_t>(j) + 1]);
}

// Returns as many points as p has, or none when p has fewer than two. A segment's start moves by
// (-dy, dx) * d / len, or by the opposite for the other side: from (0, 0) to (10, 0) with d = 2
// and side true, the start lands on (0, 2).
std::vector<engine::Vec2> PathBgManager::createEqDistPathPoints2(const std::vector<engine::Vec2>& p, bool side,
                                                                 float d, int track) {
    std::vector<engine::Vec2> r;
    const int n = static_cast<int>(p.size());
    if (n < 2) return r;
    r.reserve(p.size());

    // The offset of each segment's start; a segment of length 0 has no
    // direction and takes the offset of the segment before it (or, at the
    // start, of the first one that has a direction).
    std::vector<engine::Vec2> offsets(static_cast<std::size_t>(n - 1));
    std::vector<bool> valid(static_cast<std::size_t>(n - 1), false);
    for (int i = 0; i + 1 < n; ++i) {
        float dx = p[i + 1].x - p[i].x;
        float dy = p[i + 1].y - p[i].y;
        float len = segmentLength(p, i, track);
        // The points are tested as well as len, because len may come from the stored vector rather
        // than from these points.
        if (len == 0.f || !std::isfinite(len) || (dx == 0.f && dy == 0.f)) continue;
        float s = d / len;
        offsets[i] = side ? engine::Vec2(-dy * s, dx * s) : engine::Vec2(dy * s, -dx * s);
        valid[i] = std::isfinite(offsets[i].x) && std::isfinite(offsets[i].y);
    }
    int firstValid = -1;
    for (int i = 0; i + 1 < n && firstValid < 0; ++i) {
        if (valid[i]) firstValid = i;
    }
    // Seeding with the first valid offset also fills the gaps before it: none, A, none, B becomes
    // A, A, A, B. With no valid segment the offset is zero and the line stays on the control
    // points.
    engine::Vec2 carry = firstValid >= 0 ? offsets[firstValid] : engine::Vec2();
    for (int i = 0; i + 1 < n; ++i) {
        if (valid[i]) carry = offsets[i];
        else offsets[i] = carry;
    }

    for (int i = 0; i + 1 < n; ++i) {
        engine::Vec2 c = p[i] + offsets[i];
        // Checks whether the link from p[i - 1] to its shifted point meets the link from p[i] to
        // its own. On a tight inner bend they do, and repeating the previous point keeps the line
        // from folding back on itself. The test starts at i = 2, so the first two points are taken
        // as computed.
        if (i >= 2 && isCrossLienSegment(r[i - 1], p[i - 1], c, p[i])) {
            r.push_back(r[i - 1]);
        } else {
            r.push_back(c);
        }
    }
    // The last point starts no segment, so it borrows the offset of the last one and skips the
    // crossing test.
    r.push_back(p[n - 1] + offsets[n - 2]);
    return r;
}

// Tells which way p, q, r turn by the sign of a cross product; 0 means exactly in line, with no
// tolerance. For (0, 0), (1, 0), (1, 1) the value is -1, so the result is 2.
int PathBgManager::orientation(const engine::Vec2& p, const engine::Vec2& q, const engine::Vec2& r) {
    float v = (q.y - p.y) * (r.x - q.x) - (q.x - p.x) * (r.y - q.y);
    if (v == 0.f) return 0;
    return v > 0.f ? 1 : 2;
}

// Only a bounding box check, so it is meaningful once orientation has returned 0 for the three
// points.
bool PathBgManager::onSegment(const engine::Vec2& p, const engine::Vec2& q, const engine::Vec2& r) {
    return q.x <= std::max(p.x, r.x) && q.x >= std::min(p.x, r.x) && q.y <= std::max(p.y, r.y) &&
           q.y >= std::min(p.y, r.y);
}

bool PathBgManager::isCrossLienSegment(const engine::Vec2& p1, const engine::Vec2& q1, const engine::Vec2& p2,
                                       const engine::Vec2& q2) {
    int o1 = orientation(p1, q1, p2);
    int o2 = orientation(p1, q1, q2);
    int o3 = orientation(p2, q2, p1);
    int o4 = orientation(p2, q2, q1);
    // The ends of each segment lie on different sides of the other. The tests below catch segments
    // on one line: (0, 0)-(2, 0) and (1, 0)-(3, 0) give four zeros, and x = 1 lies within 0..2, so
    // they count as crossing.
    if (o1 != o2 && o3 != o4) return true;
    if (o1 == 0 && onSegment(p1, p2, q1)) return true;
    if (o2 == 0 && onSegment(p1, q2, q1)) return true;
    if (o3 == 0 && onSegment(p2, p1, q2)) return true;
    if (o4 == 0 && onSegment(p2, q1, q2)) return true;
    return false;
}

bool PathBgManager::isCrossLienSegment(const LineSegment* a, const LineSegment* b) {
    if (!a || !b) return false;
    return isCrossLienSegment(a->startPoint, a->endPoint, b->startPoint, b->endPoint);
}

void PathBgManager::addPath(const std::string& name, Path* path) {
    if (!path) return;
    pathMap.emplace(name, engine::Ptr<Path>(path));
}

Path* PathBgManager::randomPath(const std::string& name) const {
    auto it = pathMap.find(name);
    return it == pathMap.end() ? nullptr : it->second.get();
}

void PathBgManager::reversePath() {
    // Turns only the sampled points of the Path objects; the polylines in bgPathMap keep their
    // order.
    for (auto& entry : pathMap) entry.second->reversePath();
}

engine::RefArray<KeyPoint>* PathBgManager::createEqDistPathPoints(engine::RefArray<KeyPoint>* points, bool side,
                                                                  float d, int track) {
    auto* out = engine::RefArray<KeyPoint>::create();
    if (!points) return out;
    std::vector<engine::Vec2> p;
    for (KeyPoint* k : *points) p.push_back(k->position);
    for (const engine::Vec2& q : createEqDistPathPoints2(p, side, d, track)) out->append(KeyPoint::create(q));
    return out;
}

void PathBgManager::buildDistVector(engine::RefArray<KeyPoint>* points, int track) {
    if (!points) return;
    std::vector<engine::Vec2> p;
    for (KeyPoint* k : *points) p.push_back(k->position);
    buildDistVector2(p, track);
}

// Chooses between candidates b and c by the sign of their cross product with the direction from p
// to a: positive for side true, negative otherwise. b is tried first and is also the answer when
// neither fits, as when both lie on the line.
engine::Vec2 PathBgManager::getOneDirectionPoint(const engine::Vec2& p, const engine::Vec2& a, const engine::Vec2& b,
                                                 const engine::Vec2& c, bool side) {
    Vector2D pa(static_cast<double>(a.x) - p.x, static_cast<double>(a.y) - p.y);
    Vector2D pb(static_cast<double>(b.x) - p.x, static_cast<double>(b.y) - p.y);
    Vector2D pc(static_cast<double>(c.x) - p.x, static_cast<double>(c.y) - p.y);
    double c1 = pa.crossProduct(pb);
    double c2 = pa.crossProduct(pc);
    if (side) {
        if (c1 > 0) return b;
        if (c2 > 0) return c;
        return b;
    }
    if (c1 < 0) return b;
    if (c2 < 0) return c;
    return b;
}

// Upright and level segments give one point in any mode: (0, 0) to (0, 10) with d = 4 offers (-4,
// 5) and (4, 5), and side picks one. Slanted segments add a point only in modes 1 and 2, so in
// mode 3, set by init, the result can have fewer points than there are segments.
engine::RefArray<KeyPoint>* PathBgManager::createPathMiddlePoints(engine::RefArray<KeyPoint>* points, bool side,
                                                                  float d) {
    auto* out = engine::RefArray<KeyPoint>::create();
    if (!points) return out;
    for (int i = 0; i + 1 < points->count(); ++i) {
        const engine::Vec2 a = points->at(i)->position;
        const engine::Vec2 b = points->at(i + 1)->position;
        const engine::Vec2 m((a.x + b.x) / 2.f, (a.y + b.y) / 2.f);
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        // Tested before dy, so a segment of length 0 is handled here and does not reach the
        // divisions below.
        if (std::fabs(dx) < 0.01f) {
            out->append(KeyPoint::create(
                getOneDirectionPoint(a, b, truncated(m.x - d, m.y), truncated(m.x + d, m.y), side)));
        } else if (std::fabs(dy) < 0.01f) {
            out->append(KeyPoint::create(
                getOneDirectionPoint(a, b, truncated(m.x, m.y + d), truncated(m.x, m.y - d), side)));
        } else if (middlePointMode == 2) {
            float len = std::sqrt(dx * dx + dy * dy);
            engine::Vec2 q = side ? engine::Vec2(m.x - d * dy / len, m.y + d * dx / len)
                                  : engine::Vec2(m.x + d * dy / len, m.y - d * dx / len);
            out->append(KeyPoint::create(q));
        } else if (middlePointMode == 1) {
            // dy is at least 0.01 in size here, as the level case is already taken. From (0, 0) to
            // (6, 8) with d = 5 the slope is 0.75 and t is 4, so the middle (3, 4) gives
            // candidates (7, 1) and (-1, 7).
            float slope = dx / dy;
            float t = d / std::sqrt(slope * slope + 1.f);
            engine::Vec2 first = truncated(m.x + t, m.y - t * slope);
            engine::Vec2 second = truncated(m.x - t, m.y + t * slope);
            out->append(KeyPoint::create(getOneDirectionPoint(a, b, first, second, side)));
        }
    }
    // Midpoints stop half a segment short of both ends, so these modes add a point beyond each
    // end.
    if (middlePointMode == 1 || middlePointMode == 2) {
        addStartExtPoint(out);
        addEndExtPoint(out);
    }
    return out;
}

// Continues the line from a through b by the same distance again: (4, 0) and (10, 3) give (16, 6).
KeyPoint* PathBgManager::getEaxyPoint(const KeyPoint* a, const KeyPoint* b) {
    if (!a || !b) return KeyPoint::create(engine::Vec2());
    return KeyPoint::create(truncated(2.f * b->position.x - a->position.x, 2.f * b->position.y - a->position.y));
}

void PathBgManager::addStartExtPoint(engine::RefArray<KeyPoint>* points) {
    if (!points || points->count() <= 3) return;
    // Point 1 is passed before point 0 so that the extension runs outward from the start.
    points->insertAt(getEaxyPoint(points->at(1), points->at(0)), 0);
}

void PathBgManager::addEndExtPoint(engine::RefArray<KeyPoint>* points) {
    if (!points || points->count() < 4) return;
    int n = points->count();
    points->append(getEaxyPoint(points->at(n - 2), points->at(n - 1)));
}
