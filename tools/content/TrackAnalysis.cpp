/*
 * Copies the sampled points of each named track into a map once, at construction, and answers
 * geometry questions from that copy. closePairs finds points that lie too near each other, and
 * crossings folds its sorted result into stretches, so the two run in that order. tightestTurn
 * works on a point list handed to it, while clearance searches the stored tracks. No query changes
 * the stored points.
 */
#include "tools/content/TrackAnalysis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

TrackAnalysis::TrackAnalysis(PathManager* manager, bool reversed) {
    // A null manager leaves the object without tracks, and closePairs then returns an empty list.
    if (!manager) return;
    for (auto& entry : manager->pathMap) {
        Path* path = entry.second->first();
        if (!path) continue;
        std::vector<engine::Vec2>& out = m_tracks[entry.first];
        for (PathPoint* p : *path->points) out.push_back(p->position);
        // After this, index 0 is the former end, so reported indices count from the other side.
        if (reversed) std::reverse(out.begin(), out.end());
    }
}

const std::vector<engine::Vec2>* TrackAnalysis::track(const std::string& name) const {
    auto it = m_tracks.find(name);
    return it == m_tracks.end() ? nullptr : &it->second;
}

std::vector<ClosePair> TrackAnalysis::closePairs(float minDistance, int minGap) const {
    // Bucket every point into cells as wide as the distance, then compare
    // each point with the points of its own and the neighbouring cells.
    struct Ref {
        const std::string* track;
        int index;
        engine::Vec2 p;
    };
    // floor keeps negative coordinates in cells of their own, where a plain cast would put -0.5
    // and 0.5 together in cell 0. minDistance must be above zero because it divides.
    auto cellKey = [minDistance](const engine::Vec2& p) {
        long long cx = static_cast<long long>(std::floor(p.x / minDistance));
        long long cy = static_cast<long long>(std::floor(p.y / minDistance));
        return (cx << 32) ^ (cy & 0xffffffffLL);
    };
    std::unordered_map<long long, std::vector<Ref>> grid;
    for (const auto& [name, points] : m_tracks) {
        for (size_t i = 0; i < points.size(); ++i) {
            grid[cellKey(points[i])].push_back(Ref{&name, static_cast<int>(i), points[i]});
        }
    }
    std::vector<ClosePair> out;
    const float limit = minDistance * minDistance;
    for (const auto& [name, points] : m_tracks) {
        for (size_t i = 0; i < points.size(); ++i) {
            const engine::Vec2& p = points[i];
            long long cx = static_cast<long long>(std::floor(p.x / minDistance));
            long long cy = static_cast<long long>(std::floor(p.y / minDistance));
            for (long long dx = -1; dx <= 1; ++dx) {
                for (long long dy = -1; dy <= 1; ++dy) {
                    auto it = grid.find(((cx + dx) << 32) ^ ((cy + dy) & 0xffffffffLL));
                    if (it == grid.end()) continue;
                    for (const Ref& r : it->second) {
                        // Each unordered pair once: the other point comes later.
                        bool later = *r.track > name || (*r.track == name && r.index > static_cast<int>(i));
                        if (!later) continue;
                        // Neighbours along one track are naturally close. With a minGap of 80,
                        // indices 10 and 90 are ignored while 10 and 91 count.
                        if (*r.track == name && r.index - static_cast<int>(i) <= minGap) continue;
                        if (p.distanceSquared(r.p) < limit) {
                            out.push_back(ClosePair{name, static_cast<int>(i), *r.track, r.index});
                        }
                    }
                }
            }
        }
    }
    // The sort gives crossings the rising indexA per track that it relies on, whatever order the
    // grid cells returned.
    std::sort(out.begin(), out.end(), [](const ClosePair& a, const ClosePair& b) {
        if (a.trackA != b.trackA) return a.trackA < b.trackA;
        if (a.indexA != b.indexA) return a.indexA < b.indexA;
        if (a.trackB != b.trackB) return a.trackB < b.trackB;
        return a.indexB < b.indexB;
    });
    return out;
}

std::vector<Crossing> TrackAnalysis::crossings(const std::vector<ClosePair>& pairs) {
    std::vector<Crossing> out;
    for (const ClosePair& p : pairs) {
        // A pair continues a crossing when it sits next to it on both tracks.
        bool joined = false;
        for (Crossing& c : out) {
            // After a pair at indexA 109, one at 115 still joins and one at 116 starts a new
            // crossing. otherIndex stays at the first pair's value, so the 120 is measured from
            // there.
            if (c.track == p.trackA && c.otherTrack == p.trackB && p.indexA <= c.last + 6 &&
                std::abs(p.indexB - c.otherIndex) < 120) {
                c.last = std::max(c.last, p.indexA);
                joined = true;
                break;
            }
        }
        if (!joined) out.push_back(Crossing{p.trackA, p.indexA, p.indexA, p.trackB, p.indexB});
    }
    return out;
}

float TrackAnalysis::tightestTurn(const std::vector<engine::Vec2>& points, int span, int* at) {
    float best = std::numeric_limits<float>::max();
    const int n = static_cast<int>(points.size());
    for (int i = span; i + span < n; ++i) {
        const engine::Vec2& a = points[static_cast<size_t>(i - span)];
        const engine::Vec2& b = points[static_cast<size_t>(i)];
        const engine::Vec2& c = points[static_cast<size_t>(i + span)];
        const float ab = a.distance(b), bc = b.distance(c), ca = c.distance(a);
        const float twiceArea = std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
        if (twiceArea < 1e-3f) continue;  // on a straight line
        // The circle through a triangle has radius abc / (4 * area). For (0,0), (1,1), (2,0) the
        // sides multiply to 4 and twiceArea is 2, giving 4 / 4 = 1.
        const float r = ab * bc * ca / (2.f * twiceArea);
        if (r < best) {
            best = r;
            if (at) *at = i;
        }
    }
    return best;
}

float TrackAnalysis::clearance(const engine::Vec2& p) const {
    float best = std::numeric_limits<float>::max();
    for (const auto& entry : m_tracks) {
        for (const engine::Vec2& q : entry.second) best = std::min(best, p.distanceSquared(q));
    }
    // Squared distances are compared and only the winner is rooted; without points the result is a
    // huge number.
    return std::sqrt(best);
}
