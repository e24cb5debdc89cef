#pragma once
// A map of tiles read from a TMX file (the XML tile-map format).
//
// Read: orthogonal maps; tilesets embedded in the map, each cut from one
// image (firstgid, tilewidth, tileheight, spacing, margin); top-level tile
// layers whose data is csv or base64 (plain, zlib or gzip). Each tile layer
// becomes a TileMapLayer child named after it, in file order (z 0, 1, ...).
// The horizontal and vertical flip bits of a tile flip its sprite; the
// diagonal bit is dropped. Object groups, image layers, layer groups and
// properties are skipped.
//
// Refused, with one log line (create gives null): other orientations,
// external tilesets, missing or bad attributes, layers of another size than
// the map, data of the wrong length, encoding or compression, bad base64,
// missing images, tile ids that no tileset holds, a layer drawing from more
// than one tileset, maps of more than kMaxCells cells.
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class TileMapLayer;

class TileMap : public Node {
public:
    static constexpr long long kMaxCells = 1 << 20;

    static TileMap* create(const std::string& file);
    // The file is found through Files; tileset images are taken relative to
    // the map's folder. The content size becomes the map in pixels.
    virtual bool initWithFile(const std::string& file);

    // Columns and rows.
    Size getMapSize() const { return m_mapSize; }
    // One cell in pixels.
    Size getTileSize() const { return m_tileSize; }
    // The first layer of that name; null when there is none.
    TileMapLayer* getLayer(const std::string& name) const;

private:
    // False with the reason in why; the map is untouched then.
    bool load(const std::string& file, std::string& why);

    Size m_mapSize;
    Size m_tileSize;
};

}  // namespace engine
