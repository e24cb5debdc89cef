#pragma once
// One control point of a track, as the path file gives it.
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

class KeyPoint : public engine::Object {
public:
    static KeyPoint* create(const engine::Vec2& position);

    engine::Vec2 position;
};
