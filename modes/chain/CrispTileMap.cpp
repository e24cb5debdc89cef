/*
 * Walks the map's children and sets aliased sampling on the texture of each sprite batch node,
 * passing over other children and layers without a texture.
 */
#include "modes/chain/CrispTileMap.h"

#include "engine/resources/Texture.h"
#include "engine/scene/SpriteBatchNode.h"

void CrispTileMap::extraInit() { enableAnitiAliasForEachLayer(); }

void CrispTileMap::enableAnitiAliasForEachLayer() {
    for (engine::Node* child : getChildren()) {
        auto* layer = dynamic_cast<engine::SpriteBatchNode*>(child);
        if (layer && layer->getTexture()) layer->getTexture()->setAliasTexParameters();
    }
}
