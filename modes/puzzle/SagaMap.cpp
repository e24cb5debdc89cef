/*
 * Loads a tile map from a file and then switches the textures of its layers to unsmoothed
 * sampling.
 */
#include "modes/puzzle/SagaMap.h"

#include "engine/resources/Texture.h"
#include "engine/scene/SpriteBatchNode.h"

SagaMap* SagaMap::gameMapWithTMXFile(const char* file) {
    auto* map = new SagaMap();
    if (!file || !map->initWithFile(file)) {
        // Not yet autoreleased, so a failed map is deleted directly.
        delete map;
        return nullptr;
    }
    map->extraInit();
    map->autorelease();
    return map;
}

void SagaMap::extraInit() { enableAnitiAliasForEachLayer(); }

// Pixel-art tiles stay crisp when the map is scaled.
void SagaMap::enableAnitiAliasForEachLayer() {
    for (engine::Node* child : getChildren()) {
        // Children that are not batch nodes give null here and are skipped.
        auto* layer = dynamic_cast<engine::SpriteBatchNode*>(child);
        if (layer && layer->getTexture()) layer->getTexture()->setAliasTexParameters();
    }
}
