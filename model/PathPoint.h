#pragma once
// One sampled point of a track: where a ball stands and the rotation, in
// degrees, it is drawn with there.
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

class PathPoint : public engine::Object {
public:
    static PathPoint* create(const engine::Vec2& position, float angle);

    engine::Vec2 position;
    float angle = 0.f;
};
