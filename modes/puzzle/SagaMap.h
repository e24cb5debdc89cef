#pragma once
// A tile map drawn with nearest-neighbour sampling. Nothing in the game
// shows one.
#include "engine/scene/TileMap.h"

class SagaMap : public engine::TileMap {
public:
    // Null when the map file cannot be loaded.
    static SagaMap* gameMapWithTMXFile(const char* file);
    void extraInit();
    void enableAnitiAliasForEachLayer();
};
