#pragma once
// A decoration sprite of the map; position is its top-left corner.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

class MapWidget : public engine::Object {
public:
    virtual bool init() { return true; }

    int angle = 0;  // degrees
    int flipX = 0;  // 1 = mirrored horizontally
    std::string name;
    engine::Vec2 position;
};
