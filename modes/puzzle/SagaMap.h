#pragma once
// A tile map drawn with nearest-neighbour sampling. Nothing in the game
// shows one.
#include "modes/chain/CrispTileMap.h"

class SagaMap : public CrispTileMap {
public:
    // Null when the map file cannot be loaded.
    static SagaMap* gameMapWithTMXFile(const char* file) { return loadCrisp<SagaMap>(file); }
};
