/*
 * Holds one track as two reference-counted arrays. Reversing or thinning builds a new point array
 * and swaps it in rather than editing points, so a copy made earlier still sees the old points.
 * addPoint and addKeyPoint append in place, so whatever shares the array sees the addition.
 */
#include "model/Path.h"

#include <algorithm>
#include <vector>

Path* Path::create() { return engine::makeAutoreleased<Path>(); }

bool Path::init() {
    points = engine::RefArray<PathPoint>::create();
    keyPoints = engine::RefArray<KeyPoint>::create();
    return true;
}

void Path::addPoint(PathPoint* point) { points->append(point); }

void Path::addKeyPoint(const engine::Vec2& position) { keyPoints->append(KeyPoint::create(position)); }

PathPoint* Path::get(int i) const { return points ? points->at(i) : nullptr; }

engine::Vec2 Path::getKeyPoint(int i) const {
    KeyPoint* k = keyPoints ? keyPoints->at(i) : nullptr;
    return k ? k->position : engine::Vec2();
}

void Path::setKeyPoints(engine::RefArray<KeyPoint>* array) { keyPoints = array; }

void Path::reversePath() {
    // A fresh array of fresh points: the sampled points may be shared with
    // other copies of the track.
    const int n = points->count();
    auto reversed = engine::Ptr<engine::RefArray<PathPoint>>(engine::RefArray<PathPoint>::create());
    reversed->reserve(n);
    for (int i = n - 1; i >= 0; --i) {
        const PathPoint* p = points->at(i);
        // The sum is passed on unwrapped: 270 becomes 450.
        reversed->append(PathPoint::create(p->position, p->angle + 180.f));
    }
    points = reversed;
}

Path* Path::copy() const {
    Path* twin = Path::create();
    if (!twin) return nullptr;
    twin->points = points;
    twin->keyPoints = keyPoints;
    return twin;
}

void Path::reducePath() {
    const int n = points->count();
    auto reduced = engine::Ptr<engine::RefArray<PathPoint>>(engine::RefArray<PathPoint>::create());
    // The bound leaves out an unpaired last point: of 5 points, 0 and 2 give positions, 1 and 3
    // give angles, and point 4 is dropped.
    for (int i = 0; i + 1 < n; i += 2) {
        reduced->append(PathPoint::create(points->at(i)->position, points->at(i + 1)->angle));
    }
    points = reduced;
}
