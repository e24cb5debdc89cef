#pragma once
// A tile map whose layers sample their tiles nearest-neighbour, so pixel
// art stays crisp when the map is scaled. The modes' map classes derive
// from it and keep their own factory names.
#include "engine/scene/TileMap.h"

class CrispTileMap : public engine::TileMap {
public:
    // Both switch the texture of every child layer to aliased sampling
    // again (someone may have smoothed one since).
    void extraInit();
    void enableAnitiAliasForEachLayer();

protected:
    // A Map loaded from file with crisp layers, autoreleased; null when the
    // map file cannot be loaded.
    template <class Map>
    static Map* loadCrisp(const char* file) {
        auto* map = new Map();
        if (!file || !map->initWithFile(file)) {
            delete map;
            return nullptr;
        }
        map->enableAnitiAliasForEachLayer();
        map->autorelease();
        return map;
    }
};
