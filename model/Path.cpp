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
    std::vector<PathPoint*> old = points->snapshot();
    // Hold the points while the array is rebuilt.
    for (PathPoint* p : old) p->retain();
    points->removeAll();
    for (auto it = old.rbegin(); it != old.rend(); ++it) {
        (*it)->angle += 180.f;
        points->append(*it);
        (*it)->release();
    }
}

void Path::reducePath() {
    const int n = points->count();
    auto reduced = engine::Ptr<engine::RefArray<PathPoint>>(engine::RefArray<PathPoint>::create());
    for (int i = 0; i + 1 < n; i += 2) {
        reduced->append(PathPoint::create(points->at(i)->position, points->at(i + 1)->angle));
    }
    points = reduced;
}
