/*
 * Reads a TMX map into tile layers made of sprites. load parses the XML, collects the tilesets
 * sorted by first id, then decodes each layer into raw 32-bit tile values, checks them against the
 * tilesets and builds one sprite per filled cell. The helpers return false and put the reason in a
 * shared why string, which initWithFile logs once. Finished layers wait in a local list and
 * replace the node's children only after the whole file has been accepted, so a failed load
 * changes nothing on the node.
 */
#include "engine/scene/TileMap.h"

#include <tinyxml2.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ptr.h"
#include "engine/resources/Files.h"
#include "engine/resources/Texture.h"
#include "engine/resources/TextureCache.h"
#include "engine/runtime/Context.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileMapLayer.h"

namespace engine {

namespace {

using tinyxml2::XMLElement;

// The top three bits of a raw tile value are flags and the rest is the tile id: 0x80000005 is tile
// 5 flipped horizontally. Mask a value with kGidMask before comparing it or looking it up.
constexpr uint32_t kFlipX = 0x80000000u;
constexpr uint32_t kFlipY = 0x40000000u;
constexpr uint32_t kFlipDiagonal = 0x20000000u;
constexpr uint32_t kGidMask = ~(kFlipX | kFlipY | kFlipDiagonal);

// Returns false in every case, so a caller can set the reason and leave in one statement.
bool fail(std::string& why, const std::string& reason) {
    why = reason;
    return false;
}

std::string quoted(const char* text) { return std::string("\"") + (text ? text : "") + "\""; }

// Absent optional attributes leave out alone.
bool readInt(const XMLElement* e, const char* name, int min, bool required, int& out, std::string& why) {
    const char* text = e->Attribute(name);
    // An absent optional attribute is a success that keeps the caller's default; an absent
    // required one fails.
    if (!text) return !required || fail(why, std::string("<") + e->Name() + "> has no " + name);
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise reject a good number.
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    // The end checks refuse text with no digits and trailing characters such as "12px". The
    // INT_MAX check matters where long is wider than int, ERANGE where it is not.
    if (end == text || *end != '\0' || errno == ERANGE || v < min || v > INT_MAX) {
        return fail(why, std::string("<") + e->Name() + "> has a bad " + name + " " + quoted(text));
    }
    out = static_cast<int>(v);
    return true;
}

bool readOpacity(const XMLElement* e, float& out, std::string& why) {
    const char* text = e->Attribute("opacity");
    if (!text) return true;
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(v)) return fail(why, "bad opacity " + quoted(text));
    // Values outside 0 to 1 are clamped, not refused; the later conversion to a byte depends on
    // this range.
    out = static_cast<float>(std::clamp(v, 0.0, 1.0));
    return true;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Stops after limit + 1 values, which is enough to tell a wrong count.
bool parseCsv(const char* p, size_t limit, std::vector<uint32_t>& out) {
    for (;;) {
        while (isSpace(*p)) ++p;
        // A number must stand here, so empty text, "1,,2" and a trailing comma as in "1,2," are
        // all refused.
        if (*p < '0' || *p > '9') return false;
        uint64_t v = 0;
        for (; *p >= '0' && *p <= '9'; ++p) {
            v = v * 10 + static_cast<uint64_t>(*p - '0');
            // Checked after each digit, so v stays far below the 64-bit limit however long the
            // number is.
            if (v > UINT32_MAX) return false;
        }
        out.push_back(static_cast<uint32_t>(v));
        // Returns true with text still unread; the caller has to compare the count, as readData
        // does.
        if (out.size() > limit) return true;
        while (isSpace(*p)) ++p;
        if (*p == '\0') return true;
        if (*p++ != ',') return false;
    }
}

int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Padded base64; whitespace anywhere is skipped.
bool decodeBase64(const char* p, std::vector<uint8_t>& out) {
    // bits collects six bits per symbol and pending counts those not yet written out. "AQAAAA=="
    // gives the bytes 1, 0, 0, 0: after A and Q there are 12 bits, the upper 8 make the 1 and 4
    // stay pending. Older bits left in the accumulator are cut off by the cast to a byte.
    uint32_t bits = 0;
    int pending = 0;
    size_t symbols = 0, padding = 0;
    for (; *p; ++p) {
        if (isSpace(*p)) continue;
        if (*p == '=') {
            ++padding;
            continue;
        }
        const int v = base64Value(*p);
        // Once padding has begun, another symbol is an error.
        if (v < 0 || padding > 0) return false;
        ++symbols;
        bits = (bits << 6) | static_cast<uint32_t>(v);
        pending += 6;
        if (pending >= 8) {
            pending -= 8;
            out.push_back(static_cast<uint8_t>(bits >> pending));
        }
    }
    // Bits still pending at the end are dropped. Empty input passes here and is caught by the tile
    // count in readData.
    return padding <= 2 && (symbols + padding) % 4 == 0;
}

// Exactly expected bytes, from a zlib or gzip stream.
bool inflateBytes(const std::vector<uint8_t>& in, bool gzip, size_t expected, std::vector<uint8_t>& out) {
    if (in.size() > UINT_MAX) return false;
    z_stream zs{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own.
    if (inflateInit2(&zs, gzip ? MAX_WBITS + 16 : MAX_WBITS) != Z_OK) return false;
    out.assign(expected + 1, 0);  // one spare byte shows a stream that is too long
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    // The whole input and the whole output buffer are given at once, so a complete stream ends in
    // Z_STREAM_END within this one call. A truncated stream gives another code and is refused
    // below.
    const int rc = inflate(&zs, Z_FINISH);
    const size_t produced = out.size() - zs.avail_out;
    inflateEnd(&zs);
    out.resize(produced);
    return rc == Z_STREAM_END && produced == expected;
}

// One tileset covers the ids from firstGid to firstGid + count - 1. rectFor divides by columns, so
// it may be called only after readTileset has succeeded, which ensures at least one column, and
// only with an id that holds accepts.
struct Tileset {
    uint32_t firstGid = 0;
    uint32_t count = 0;
    int tileWidth = 0, tileHeight = 0, spacing = 0, margin = 0, columns = 0;
    Ptr<Texture> texture;

    // The comparison comes first because the unsigned subtraction would wrap for an id below
    // firstGid.
    bool holds(uint32_t gid) const { return gid >= firstGid && gid - firstGid < count; }
    // Pixels from the image's top-left.
    Rect rectFor(uint32_t gid) const {
        // Ids count along the rows from the top-left. With firstGid 1, 4 columns, 16-pixel tiles,
        // margin 1 and spacing 1, id 6 is local 5, so column 1, row 1, and its corner is at 1 + 17
        // = 18 on both axes.
        const long long local = gid - firstGid;
        const long long col = local % columns, row = local / columns;
        return Rect(static_cast<float>(margin + col * (tileWidth + static_cast<long long>(spacing))),
                    static_cast<float>(margin + row * (tileHeight + static_cast<long long>(spacing))),
                    static_cast<float>(tileWidth), static_cast<float>(tileHeight));
    }
};

// The last tile needs no spacing after it, so one spacing is added to the room before dividing.
// For 70 pixels, margin 1, tile 16 and spacing 1, the room is 70 - 2 + 1 = 69 and 69 / 17 gives 4
// tiles. The first test also turns a negative room, from a large margin, into 0.
int tilesAlong(int pixels, int margin, int tile, int spacing) {
    const long long room = static_cast<long long>(pixels) - 2LL * margin + spacing;
    return room < tile ? 0 : static_cast<int>(room / (static_cast<long long>(tile) + spacing));
}

bool readTileset(const XMLElement* e, const std::string& folder, Tileset& ts, std::string& why) {
    if (const char* source = e->Attribute("source")) {
        return fail(why, "external tileset " + quoted(source) + " is not supported");
    }
    int firstGid = 0;
    // Spacing and margin are optional and stay 0 when absent. The minimum of 1 for the tile sizes
    // keeps the divisor in tilesAlong above zero.
    if (!readInt(e, "firstgid", 1, true, firstGid, why) || !readInt(e, "tilewidth", 1, true, ts.tileWidth, why) ||
        !readInt(e, "tileheight", 1, true, ts.tileHeight, why) || !readInt(e, "spacing", 0, false, ts.spacing, why) ||
        !readInt(e, "margin", 0, false, ts.margin, why)) {
        return false;
    }
    ts.firstGid = static_cast<uint32_t>(firstGid);
    const XMLElement* image = e->FirstChildElement("image");
    const char* source = image ? image->Attribute("source") : nullptr;
    if (!source || !*source) return fail(why, "a tileset has no image");
    const std::string path = source[0] == '/' ? std::string(source) : folder + source;
    Context& ctx = Context::current();
    // Asked before loading so that a missing picture and an unreadable one give different reasons.
    if (!ctx.files().exists(path)) return fail(why, "missing tileset image " + quoted(path.c_str()));
    ts.texture = ctx.textures().addImage(path);  // the cache logs a picture it cannot decode
    if (!ts.texture) return fail(why, "cannot load tileset image " + quoted(path.c_str()));
    // The picture's real size counts; the image element's width and height are only hints.
    const Size px = ts.texture->pixelSize();
    ts.columns = tilesAlong(static_cast<int>(px.width), ts.margin, ts.tileWidth, ts.spacing);
    const int rows = tilesAlong(static_cast<int>(px.height), ts.margin, ts.tileHeight, ts.spacing);
    if (ts.columns == 0 || rows == 0) return fail(why, "tileset image " + quoted(path.c_str()) + " holds no tile");
    ts.count = static_cast<uint32_t>(ts.columns) * static_cast<uint32_t>(rows);
    return true;
}

// What one layer element yields before any node exists. The opacity keeps its default when the
// attribute is absent.
struct LayerData {
    std::string name;
    std::vector<uint32_t> gids;  // flip bits still set
    bool visible = true;
    float opacity = 1.f;
};

// Fills gids with one raw value per cell, row by row, or fails. The count is compared once at the
// end, for csv and base64 alike.
bool readData(const XMLElement* data, size_t cells, std::vector<uint32_t>& gids, std::string& why) {
    const char* encoding = data->Attribute("encoding");
    const char* compression = data->Attribute("compression");
    // GetText gives null for an element without text; the empty string then fails in the csv
    // parser or on the tile count.
    const char* text = data->GetText() ? data->GetText() : "";
    if (encoding && std::strcmp(encoding, "csv") == 0 && !compression) {
        if (!parseCsv(text, cells, gids)) return fail(why, "bad csv data");
    } else if (encoding && std::strcmp(encoding, "base64") == 0) {
        std::vector<uint8_t> bytes;
        if (!decodeBase64(text, bytes)) return fail(why, "bad base64 data");
        const bool zlib = compression && std::strcmp(compression, "zlib") == 0;
        const bool gzip = compression && std::strcmp(compression, "gzip") == 0;
        if (compression && !zlib && !gzip) return fail(why, "unknown compression " + quoted(compression));
        if (compression) {
            std::vector<uint8_t> raw;
            // Each tile takes four bytes, so the inflated size is known beforehand; the cell limit
            // in load keeps it at 4 MiB or less.
            if (!inflateBytes(bytes, gzip, cells * 4, raw)) return fail(why, "data does not inflate to the layer size");
            bytes.swap(raw);
        }
        if (bytes.size() % 4 != 0) return fail(why, "data is not a whole number of tiles");
        for (size_t i = 0; i < bytes.size(); i += 4) {
            // Tile values are stored low byte first: 05 00 00 80 becomes 0x80000005. Each byte is
            // widened before the shift, since a plain byte would promote to a signed int and
            // shifting it by 24 could overflow.
            gids.push_back(uint32_t{bytes[i]} | uint32_t{bytes[i + 1]} << 8 | uint32_t{bytes[i + 2]} << 16 |
                           uint32_t{bytes[i + 3]} << 24);
        }
    } else {
        // Also reached by csv with a compression and by data with no encoding attribute, which is
        // quoted as "".
        const std::string with = compression ? " with " + quoted(compression) : "";
        return fail(why, "unknown data encoding " + quoted(encoding) + with);
    }
    if (gids.size() != cells) return fail(why, "data holds the wrong number of tiles");
    return true;
}

bool readLayerBody(const XMLElement* e, int mapWidth, int mapHeight, LayerData& out, std::string& why) {
    int width = 0, height = 0, visible = 1;
    if (!readInt(e, "width", 1, true, width, why) || !readInt(e, "height", 1, true, height, why) ||
        !readInt(e, "visible", 0, false, visible, why) || !readOpacity(e, out.opacity, why)) {
        return false;
    }
    // Checked before any data is decoded, so the cell count used below is the map's own, already
    // limited by load.
    if (width != mapWidth || height != mapHeight) return fail(why, "its size differs from the map's");
    const XMLElement* data = e->FirstChildElement("data");
    if (!data) return fail(why, "no <data>");
    out.visible = visible != 0;
    return readData(data, static_cast<size_t>(width) * static_cast<size_t>(height), out.gids, why);
}

bool readLayer(const XMLElement* e, int mapWidth, int mapHeight, LayerData& out, std::string& why) {
    out.name = e->Attribute("name") ? e->Attribute("name") : "";
    if (readLayerBody(e, mapWidth, mapHeight, out, why)) return true;
    // Puts the layer's name in front of whatever reason the inner reader gave.
    why = "layer " + quoted(out.name.c_str()) + ": " + why;
    return false;
}

// Null when the id falls in a gap: with sets starting at 1 and 65 and 48 tiles in the first, id 50
// finds the first set, but its offset 49 is past the end.
const Tileset* tilesetFor(const std::vector<Tileset>& sets, uint32_t gid) {
    // Sorted by first id: the last one starting at or before gid.
    const Tileset* found = nullptr;
    for (const Tileset& ts : sets) {
        if (ts.firstGid <= gid) found = &ts;
    }
    return found && found->holds(gid) ? found : nullptr;
}

// Keeps the slash, so "maps/a.tmx" gives "maps/" and an image name can be appended directly. A
// path without a slash gives an empty folder.
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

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
    std::string why;
    if (load(file, why)) return true;
    log("TileMap: %s not loaded: %s", file.c_str(), why.c_str());
    return false;
}

bool TileMap::load(const std::string& file, std::string& why) {
    Files& files = Context::current().files();
    std::vector<uint8_t> bytes;
    if (!files.readData(file, bytes) || bytes.empty()) return fail(why, "cannot read the file");
    tinyxml2::XMLDocument doc;
    // The length is passed because the bytes read from the file carry no terminating zero.
    if (doc.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size()) != tinyxml2::XML_SUCCESS) {
        return fail(why, "malformed XML");
    }
    const XMLElement* root = doc.FirstChildElement("map");
    if (!root) return fail(why, "no <map> element");
    const char* orientation = root->Attribute("orientation");
    // A map that names no orientation is taken as orthogonal.
    if (orientation && std::strcmp(orientation, "orthogonal") != 0) {
        return fail(why, "orientation " + quoted(orientation) + " is not supported");
    }
    int width = 0, height = 0, tileWidth = 0, tileHeight = 0;
    if (!readInt(root, "width", 1, true, width, why) || !readInt(root, "height", 1, true, height, why) ||
        !readInt(root, "tilewidth", 1, true, tileWidth, why) ||
        !readInt(root, "tileheight", 1, true, tileHeight, why)) {
        return false;
    }
    // Multiplied as long long because two large int values would overflow. Exactly kMaxCells
    // cells, such as 1024 by 1024, still pass.
    if (static_cast<long long>(width) * height > kMaxCells) return fail(why, "the map has too many cells");

    const std::string folder = folderOf(files.fullPath(file));
    std::vector<Tileset> tilesets;
    for (const XMLElement* e = root->FirstChildElement("tileset"); e; e = e->NextSiblingElement("tileset")) {
        tilesets.emplace_back();
        if (!readTileset(e, folder, tilesets.back(), why)) return false;
    }
    if (tilesets.empty()) return fail(why, "no tileset");
    // tilesetFor depends on this order. The list must not change afterwards, since the layer loop
    // keeps pointers into it and compares them.
    std::stable_sort(tilesets.begin(), tilesets.end(),
                     [](const Tileset& a, const Tileset& b) { return a.firstGid < b.firstGid; });

    const Size cell(static_cast<float>(tileWidth), static_cast<float>(tileHeight));
    const Size pixels(cell.width * static_cast<float>(width), cell.height * static_cast<float>(height));
    std::vector<Ptr<TileMapLayer>> layers;
    for (const XMLElement* e = root->FirstChildElement("layer"); e; e = e->NextSiblingElement("layer")) {
        LayerData data;
        if (!readLayer(e, width, height, data, why)) return false;
        const std::string named = "layer " + quoted(data.name.c_str());
        // The first filled cell picks the layer's tileset and each later one must match it. The
        // layer is created with a single texture, so this is settled before any sprite is made.
        const Tileset* set = nullptr;
        for (uint32_t raw : data.gids) {
            const uint32_t gid = raw & kGidMask;
            if (gid == 0) continue;
            const Tileset* holder = tilesetFor(tilesets, gid);
            if (!holder) return fail(why, named + ": tile " + std::to_string(gid) + " is in no tileset");
            if (set && holder != set) return fail(why, named + " draws from more than one tileset");
            set = holder;
        }
        // A layer with no filled cell still needs a texture, so it takes that of the tileset with
        // the lowest first id.
        if (!set) set = &tilesets.front();

        TileMapLayer* layer = TileMapLayer::create(data.name, set->texture.get(), width, height);
        if (!layer) return fail(why, named + " has no texture");
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const uint32_t raw = data.gids[layer->cell(x, y)];
                const uint32_t gid = raw & kGidMask;
                if (gid == 0) continue;
                Sprite* tile = Sprite::createWithTexture(set->texture.get(), set->rectFor(gid));
                if (!tile) return fail(why, "tile " + std::to_string(gid) + " cannot be drawn");
                // Row 0 is the top row; a tile taller than its cell grows upwards.
                tile->setAnchorPoint(Vec2(0.f, 0.f));
                // The file counts rows downwards while node positions grow upwards, hence height -
                // 1 - y: with 10 rows of 32 pixels, row 0 sits at 288 and row 9 at 0.
                tile->setPosition(cell.width * static_cast<float>(x), cell.height * static_cast<float>(height - 1 - y));
                tile->setFlipX((raw & kFlipX) != 0);
                tile->setFlipY((raw & kFlipY) != 0);
                // The layer gets the id without its flag bits; the flips live only on the sprite.
                layer->setTile(x, y, gid, tile);
            }
        }
        layer->setContentSize(pixels);
        layer->setVisible(data.visible);
        layer->setCascadeOpacityEnabled(true);
        // Rounded, not cut off: 0.5 gives 127.5 and so 128. readOpacity's clamp keeps the result
        // within a byte.
        layer->setOpacity(static_cast<uint8_t>(std::lround(data.opacity * 255.f)));
        layers.emplace_back(layer);
    }

    // From here on nothing can refuse the file, so the old children may go. Loading again on the
    // same map therefore replaces its layers, and any other children are removed too.
    removeAllChildren();
    m_mapSize = Size(static_cast<float>(width), static_cast<float>(height));
    m_tileSize = cell;
    setContentSize(pixels);
    for (size_t i = 0; i < layers.size(); ++i) addChild(layers[i].get(), static_cast<int>(i), layers[i]->getName());
    return true;
}

// Children that are not tile layers are passed over, even when they carry the name asked for.
TileMapLayer* TileMap::getLayer(const std::string& name) const {
    for (Node* child : getChildren()) {
        auto* layer = dynamic_cast<TileMapLayer*>(child);
        if (layer && layer->getName() == name) return layer;
    }
    return nullptr;
}

}  // namespace engine
