#pragma once
// One layer of a tile map: a sprite per non-empty cell, batched on the
// texture of the one tileset the layer draws from. Cell (0, 0) is the map's
// top-left; the layer's origin is the map's bottom-left, y up, and its
// content size is the whole map in pixels. Tile maps build their layers.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

namespace engine {

class TileMapLayer : public SpriteBatchNode {
public:
    int getLayerWidth() const { return m_width; }
    int getLayerHeight() const { return m_height; }
    // The cell's tile id without its flip bits; 0 for an empty cell or one
    // outside the layer.
    uint32_t getTileGidAt(int x, int y) const;
    // The cell's sprite (a child of the layer unless someone removed it);
    // null where getTileGidAt is 0.
    Sprite* getTileAt(int x, int y) const;

private:
    friend class TileMap;
    // Null without a texture.
    static TileMapLayer* create(const std::string& name, Texture* texture, int width, int height);
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    size_t cell(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x);
    }
    // Adds sprite as the child for the cell.
    void setTile(int x, int y, uint32_t gid, Sprite* sprite);

    int m_width = 0;
    int m_height = 0;
    std::vector<uint32_t> m_gids;
    std::vector<Ptr<Sprite>> m_tiles;
};

}  // namespace engine
