#pragma once
// A tile map whose layers sample their tiles nearest-neighbour, so pixel
// art stays crisp when scaled. Nothing in the game makes one.
#include "modes/chain/CrispTileMap.h"

class ArcadeMap : public CrispTileMap {
public:
    // Null when the map file cannot be loaded.
    static ArcadeMap* gameMapWithTMXFile(const char* file) { return loadCrisp<ArcadeMap>(file); }
};
