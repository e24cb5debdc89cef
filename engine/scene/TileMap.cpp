#include "engine/scene/TileMap.h"

#include "engine/base/Log.h"

namespace engine {

TileMap* TileMap::create(const std::string& file) {
    auto* map = new TileMap();
    if (!map->initWithFile(file)) {
        delete map;
        return nullptr;
    }
    map->autorelease();
    return map;
}

bool TileMap::initWithFile(const std::string& file) {
    log("TileMap: tile maps are not supported; %s not loaded", file.c_str());
    return false;
}

}  // namespace engine
