#pragma once
// One track: its sampled points (the array index is the track index balls
// carry) and its control points.
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Ptr.h"
#include "engine/base/RefArray.h"
#include "model/KeyPoint.h"
#include "model/PathPoint.h"

class Path : public engine::Object {
public:
    static Path* create();
    virtual bool init();

    void addPoint(PathPoint* point);
    void addKeyPoint(const engine::Vec2& position);
    // The point at track index i, or null outside 0..count-1.
    PathPoint* get(int i) const;
    engine::RefArray<KeyPoint>* getKeyPoints() const { return keyPoints.get(); }
    // Control point i; (0, 0) outside the array.
    engine::Vec2 getKeyPoint(int i) const;
    void setKeyPoints(engine::RefArray<KeyPoint>* array);

    // A track that shares this one's points and control points; the
    // changes below give it arrays of its own, so the two stay apart.
    Path* copy() const;

    // Reverses the point order and turns every angle by 180 degrees, so it
    // follows the new direction of travel. Control points stay.
    void reversePath();
    // Keeps every second point (position of i, angle of i + 1), doubling
    // the spacing; a track of n points keeps ceil((n - 1) / 2).
    void reducePath();

    // Read directly by the play layers (points->count() is the length).
    engine::Ptr<engine::RefArray<PathPoint>> points;
    engine::Ptr<engine::RefArray<KeyPoint>> keyPoints;
};
