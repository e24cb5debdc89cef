#pragma once
// A cover sprite laid over the stretch npc_down..npc_up of one track; balls
// there are drawn under it and cannot be hit. position is the sprite's
// top-left corner. The reader fills the fields, the play layers read them.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

class MapNPC : public engine::Object {
public:
    virtual bool init() { return true; }

    int z = 0;  // read by nothing
    int npc_up = 0;
    int npc_down = 0;
    int angle = 0;  // degrees
    std::string beCoveredPathName;
    std::string name;
    engine::Vec2 position;
};
