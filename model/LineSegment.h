#pragma once
// A straight segment between two points, for the crossing test.
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

class LineSegment : public engine::Object {
public:
    LineSegment(const engine::Vec2& start, const engine::Vec2& end) : startPoint(start), endPoint(end) {}

    engine::Vec2 startPoint;
    engine::Vec2 endPoint;
};
