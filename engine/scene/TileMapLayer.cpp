/*
 * Builds a layer's two row-by-row grids, tile ids and sprites, and answers lookups by cell; both
 * grids share one index, so their sizes must stay equal.
 */
#include "engine/scene/TileMapLayer.h"

namespace engine {

TileMapLayer* TileMapLayer::create(const std::string& name, Texture* texture, int width, int height) {
    auto* layer = new TileMapLayer();
    if (!layer->initWithTexture(texture, DEFAULT_CAPACITY)) {
        delete layer;
        return nullptr;
    }
    layer->setName(name);
    layer->m_width = width;
    layer->m_height = height;
    layer->m_gids.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    layer->m_tiles.resize(layer->m_gids.size());
    layer->autorelease();
    return layer;
}

// Unlike the getters this does no range check, so the cell must lie inside the layer. With width
// 10, cell (3, 2) is index 23.
void TileMapLayer::setTile(int x, int y, uint32_t gid, Sprite* sprite) {
    m_gids[cell(x, y)] = gid;
    m_tiles[cell(x, y)] = sprite;
    addChild(sprite);
}

uint32_t TileMapLayer::getTileGidAt(int x, int y) const { return inside(x, y) ? m_gids[cell(x, y)] : 0; }

Sprite* TileMapLayer::getTileAt(int x, int y) const { return inside(x, y) ? m_tiles[cell(x, y)].get() : nullptr; }

}  // namespace engine
