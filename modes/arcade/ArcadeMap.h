#pragma once
// A tile map whose layers sample their tiles nearest-neighbour, so pixel
// art stays crisp when scaled. Nothing in the game makes one.
#include "engine/scene/TileMap.h"

class ArcadeMap : public engine::TileMap {
public:
    // Null when the map file cannot be loaded.
    static ArcadeMap* gameMapWithTMXFile(const char* file);
    void extraInit();
    void enableAnitiAliasForEachLayer();
};
