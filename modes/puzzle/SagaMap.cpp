#include "modes/puzzle/SagaMap.h"

SagaMap* SagaMap::gameMapWithTMXFile(const char* file) {
    auto* map = new SagaMap();
    if (!file || !map->initWithFile(file)) {
        delete map;
        return nullptr;
    }
    map->extraInit();
    map->autorelease();
    return map;
}

// The engine keeps no per-texture sampling switch: sprites are drawn as
// the backend samples them, so there is nothing to change per layer.
void SagaMap::extraInit() { enableAnitiAliasForEachLayer(); }

void SagaMap::enableAnitiAliasForEachLayer() {}
