#pragma once
// What the generator and its check need to know about the tracks of one
// path file as the game reads them: the sampled points, the places where
// two stretches come closer than a ball's diameter (crossings), and how
// much room there is around a point.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "model/PathManager.h"

struct ClosePair {
    std::string trackA;
    int indexA;
    std::string trackB;
    int indexB;
};

// A run of close pairs: the stretch [first, last] of trackA comes too
// close to trackB around otherIndex.
struct Crossing {
    std::string track;
    int first;
    int last;
    std::string otherTrack;
    int otherIndex;
};

class TrackAnalysis {
public:
    // Copies the points of every track of manager (in the index order given).
    explicit TrackAnalysis(PathManager* manager, bool reversed = false);

    const std::map<std::string, std::vector<engine::Vec2>>& tracks() const { return m_tracks; }
    const std::vector<engine::Vec2>* track(const std::string& name) const;

    // Points of two stretches closer than minDistance; on one track only
    // stretches more than minGap indices apart count.
    std::vector<ClosePair> closePairs(float minDistance, int minGap) const;
    static std::vector<Crossing> crossings(const std::vector<ClosePair>& pairs);

    // The radius of the tightest turn along points: the smallest circle
    // through three points span indices apart (and the index of its middle
    // point); a straight track gives the largest float.
    static float tightestTurn(const std::vector<engine::Vec2>& points, int span, int* at = nullptr);

    // Distance from p to the nearest point of any track.
    float clearance(const engine::Vec2& p) const;

private:
    std::map<std::string, std::vector<engine::Vec2>> m_tracks;
};
