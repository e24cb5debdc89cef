#pragma once
// One background line of a track: a polyline in drawing order.
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

class PathBackGround : public engine::Object {
public:
    static PathBackGround* create();
    virtual bool init() { return true; }

    void setPoints(const std::vector<engine::Vec2>& p) {
        if (&p != &points) points = p;
    }

    // Read directly by the drawing code.
    std::vector<engine::Vec2> points;
};
