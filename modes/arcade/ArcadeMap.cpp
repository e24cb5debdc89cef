/*
 * Loads a tile map from a file and switches the texture of its tile layers to unsmoothed sampling.
 */
#include "modes/arcade/ArcadeMap.h"

#include "engine/resources/Texture.h"
#include "engine/scene/SpriteBatchNode.h"

ArcadeMap* ArcadeMap::gameMapWithTMXFile(const char* file) {
    auto* map = new ArcadeMap();
    // A null name or a failed load deletes the map by hand, because it joins the autorelease pool
    // only after success.
    if (!file || !map->initWithFile(file)) {
        delete map;
        return nullptr;
    }
    map->enableAnitiAliasForEachLayer();
    map->autorelease();
    return map;
}

void ArcadeMap::extraInit() { enableAnitiAliasForEachLayer(); }

void ArcadeMap::enableAnitiAliasForEachLayer() {
    for (engine::Node* child : getChildren()) {
        // Children that are not batch nodes, or have no texture yet, are skipped.
        if (auto* layer = dynamic_cast<engine::SpriteBatchNode*>(child); layer && layer->getTexture()) {
            layer->getTexture()->setAliasTexParameters();
        }
    }
}
