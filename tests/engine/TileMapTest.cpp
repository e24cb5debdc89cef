// Tile maps read from TMX files the tests write themselves, with a tileset
// picture made on the spot, and the per-texture sampling switch they use.
#include "engine/scene/TileMap.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/resources/TextureCache.h"
#include "engine/scene/TileMapLayer.h"
#include "tests/engine/ResourceTestSupport.h"

using namespace engine;

namespace {

// The flips sit in the top three bits of a stored cell and the tile id below them: tile 2 flipped
// in x is stored as 0x80000002.
constexpr uint32_t kFlipX = 0x80000000u, kFlipY = 0x40000000u, kFlipDiagonal = 0x20000000u;

// Packs three bytes into 24 bits and writes them as four 6-bit characters. Bytes missing at the
// end count as zero and their characters become '='. A single byte 1 gives n = 0x010000, whose
// first two groups are 0 and 16, so the result is "AQ==".
std::string base64(const std::vector<uint8_t>& in) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < in.size(); i += 3) {
        const bool two = i + 1 < in.size(), three = i + 2 < in.size();
        const uint32_t n = uint32_t{in[i]} << 16 | (two ? uint32_t{in[i + 1]} << 8 : 0) | (three ? in[i + 2] : 0);
        out += abc[n >> 18 & 63];
        out += abc[n >> 12 & 63];
        out += two ? abc[n >> 6 & 63] : '=';
        out += three ? abc[n & 63] : '=';
    }
    return out;
}

// Writes the lowest byte first whatever the host's own byte order: 0x80000002 becomes 02 00 00 80.
// Six cells make 24 bytes.
std::vector<uint8_t> littleEndian(const std::vector<uint32_t>& gids) {
    std::vector<uint8_t> out;
    for (uint32_t g : gids) {
        for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(g >> shift));
    }
    return out;
}

std::vector<uint8_t> deflated(const std::vector<uint8_t>& raw, bool gzip) {
    z_stream zs{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer; plain MAX_WBITS
    // gives the zlib wrapper. The two streams differ in their framing, which is what the
    // compression attribute has to match.
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, gzip ? MAX_WBITS + 16 : MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // The whole input goes through one deflate call, so the buffer must hold the complete result.
    // deflateBound gives the worst case, and the 32 bytes are extra room.
    std::vector<uint8_t> out(deflateBound(&zs, static_cast<uLong>(raw.size())) + 32);
    std::vector<uint8_t> in = raw;
    zs.next_in = in.data();
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
    // avail_out is the space left over, so the difference is the number of bytes written. Without
    // the cut, unused zeros would follow the stream.
    out.resize(out.size() - zs.avail_out);
    deflateEnd(&zs);
    return out;
}

// Flipped cells come out as large unsigned decimals, for example 2147483650 for tile 2 flipped in
// x, so a reader must parse the full 32-bit unsigned range.
std::string csv(const std::vector<uint32_t>& gids) {
    std::string out;
    for (size_t i = 0; i < gids.size(); ++i) out += (i ? "," : "") + std::to_string(gids[i]);
    return out;
}

const char* kMapAttrs = R"(orientation="orthogonal" width="3" height="2" tilewidth="16" tileheight="16")";
// tiles.png is 32 x 32: four 16 x 16 tiles, ids 1 to 4.
const char* kTileset =
    R"(<tileset firstgid="1" name="tiles" tilewidth="16" tileheight="16">)"
    R"(<image source="tiles.png" width="32" height="32"/></tileset>)";

// mapAttrs replaces the default attributes as a whole and is not merged with them. A caller that
// wants one attribute wrong must spell out the others it needs.
std::string tmx(const std::string& body, const std::string& mapAttrs = kMapAttrs) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.10\" " + mapAttrs + ">\n" + body +
           "\n</map>\n";
}

// The data is set between line breaks, so a reader has to accept white space around both CSV and
// base64 text. As with the map, layerAttrs replaces the default size, and a caller adding opacity
// must repeat width and height.
std::string layer(const std::string& name, const std::string& dataAttrs, const std::string& data,
                  const std::string& layerAttrs = R"(width="3" height="2")") {
    return "<layer name=\"" + name + "\" " + layerAttrs + "><data " + dataAttrs + ">\n" + data + "\n</data></layer>\n";
}

class TileMapTest : public resource_tests::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        std::filesystem::create_directories(scratch() + "maps");
        // Only beside the maps, so the images must be looked up from the map's folder.
        writePng("maps/tiles.png", 32, 32);
        writePng("maps/tiny.png", 8, 8);
        // Two 16 x 16 tiles with a 1-pixel margin and 2 pixels between them.
        writePng("maps/spaced.png", 36, 18);
    }
    // Writes the text beside the tileset pictures and reads it back by a path relative to the
    // scratch folder. An existing file of that name is overwritten, which lets one name serve many
    // cases. The result is null when the map is refused.
    TileMap* load(const std::string& name, const std::string& text) {
        resource_tests::writeFile(scratch() + "maps/" + name, text);
        return TileMap::create("maps/" + name);
    }
};

TEST_F(TileMapTest, EveryEncodingReadsTheSameTiles) {
    // Flip bits on two cells are masked off in the ids.
    const std::vector<uint32_t> stored = {1, 2 | kFlipX, 3, 4 | kFlipY | kFlipDiagonal, 0, 1};
    const std::vector<uint32_t> expected = {1, 2, 3, 4, 0, 1};
    const std::vector<uint8_t> bytes = littleEndian(stored);
    // The same six cells are stored four ways, with each layer named after its encoding. The
    // object group at the end is there to show that it is passed over: it adds no child and no log
    // line, and is not found as a layer.
    const std::string body = std::string(kTileset) + layer("csv", R"(encoding="csv")", csv(stored)) +
                             layer("plain", R"(encoding="base64")", base64(bytes)) +
                             layer("zlib", R"(encoding="base64" compression="zlib")", base64(deflated(bytes, false))) +
                             layer("gzip", R"(encoding="base64" compression="gzip")", base64(deflated(bytes, true))) +
                             "<objectgroup name=\"things\"/>";
    TileMap* map = load("level.tmx", tmx(body));
    ASSERT_NE(map, nullptr) << (m_log.empty() ? "" : m_log.front());
    EXPECT_TRUE(m_log.empty());
    EXPECT_EQ(map->getMapSize(), Size(3, 2));
    EXPECT_EQ(map->getTileSize(), Size(16, 16));
    EXPECT_EQ(map->getContentSize(), Size(48, 32));
    EXPECT_EQ(map->getChildrenCount(), 4);
    EXPECT_EQ(map->getLayer("things"), nullptr);
    EXPECT_EQ(map->getLayer("absent"), nullptr);

    // The cache hands out one texture per file, so comparing pointers below proves that the layers
    // share the texture loaded with the map.
    Texture* tiles = ctx().textures().addImage("maps/tiles.png");
    int z = 0;
    for (const char* name : {"csv", "plain", "zlib", "gzip"}) {
        SCOPED_TRACE(name);
        TileMapLayer* l = map->getLayer(name);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->getParent(), map);
        // Layers are stacked in the order they are written in the map, from 0 for "csv" to 3 for
        // "gzip".
        EXPECT_EQ(l->getLocalZOrder(), z++);
        EXPECT_EQ(l->getTexture(), tiles);
        EXPECT_EQ(l->getContentSize(), Size(48, 32));
        // Six cells give five sprites, because a cell holding 0 gets none.
        EXPECT_EQ(l->getChildrenCount(), 5);
        // Cells run row by row, three to a row: i = 4 is column 1, row 1, the empty cell.
        for (int i = 0; i < 6; ++i) EXPECT_EQ(l->getTileGidAt(i % 3, i / 3), expected[static_cast<size_t>(i)]) << i;
        // The first four places lie one step outside each edge and the last is the empty cell
        // inside. Both kinds read as id 0 and no sprite, so a caller cannot tell them apart by
        // these results.
        for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}, {1, 1}}) {
            EXPECT_EQ(l->getTileGidAt(x, y), 0u) << x << "," << y;
            EXPECT_EQ(l->getTileAt(x, y), nullptr) << x << "," << y;
        }
        ASSERT_NE(l->getTileAt(1, 0), nullptr);
        EXPECT_TRUE(l->getTileAt(1, 0)->isFlippedX());
        EXPECT_FALSE(l->getTileAt(1, 0)->isFlippedY());
        // Column 0, row 1 is index 3 of the stored cells, the one carrying kFlipY.
        EXPECT_TRUE(l->getTileAt(0, 1)->isFlippedY());
        EXPECT_FALSE(l->getTileAt(0, 0)->isFlippedX());
    }
}

TEST_F(TileMapTest, TilesSitInTheirCellsWithRowZeroOnTop) {
    // Its ids start at 5, right after the four of tiles.png, so 5 is the left tile and 6 the right
    // one. The image element gives no size, which leaves the picture itself to tell how many tiles
    // fit: 1 + 16 + 2 + 16 + 1 is its width of 36.
    const std::string spaced =
        R"(<tileset firstgid="5" tilewidth="16" tileheight="16" spacing="2" margin="1">)"
        R"(<image source="spaced.png"/></tileset>)";
    // The line break after the third value belongs to the data and must be skipped by the CSV
    // reader.
    const std::string body = std::string(kTileset) + spaced + layer("ground", R"(encoding="csv")", "1,0,4,\n2,3,0") +
                             layer("props", R"(encoding="csv")", "0,6,0,\n5,0,0",
                                   R"(width="3" height="2" visible="0" opacity="0.5")");
    TileMap* map = load("level.tmx", tmx(body));
    ASSERT_NE(map, nullptr) << (m_log.empty() ? "" : m_log.front());

    struct Case {
        const char* layer;
        int x, y;
        Rect box;      // in the map, y up
        Rect picture;  // in the tileset image, from its top-left
    };
    // Rows count down from the top while y counts up, so in this map of two rows, row 0 has y = 16
    // and row 1 has y = 0. The cell at 2,0 of "ground" holds 4, the fourth tile, which is column
    // 1, row 1 of the picture, at 16,16. The cell at 1,0 of "props" holds 6, the second tile of
    // its set, which starts at x = 1 + 16 + 2 = 19 and y = 1.
    const Case cases[] = {
        {"ground", 0, 0, Rect(0, 16, 16, 16), Rect(0, 0, 16, 16)},
        {"ground", 2, 0, Rect(32, 16, 16, 16), Rect(16, 16, 16, 16)},
        {"ground", 0, 1, Rect(0, 0, 16, 16), Rect(16, 0, 16, 16)},
        {"ground", 1, 1, Rect(16, 0, 16, 16), Rect(0, 16, 16, 16)},
        {"props", 1, 0, Rect(16, 16, 16, 16), Rect(19, 1, 16, 16)},
        {"props", 0, 1, Rect(0, 0, 16, 16), Rect(1, 1, 16, 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layer) + " " + std::to_string(c.x) + "," + std::to_string(c.y));
        TileMapLayer* l = map->getLayer(c.layer);
        ASSERT_NE(l, nullptr);
        Sprite* tile = l->getTileAt(c.x, c.y);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->getParent(), l);
        EXPECT_EQ(tile->getTexture(), l->getTexture());
        EXPECT_EQ(tile->getBoundingBox(), c.box);
        EXPECT_EQ(tile->getTextureRect(), c.picture);
    }
    TileMapLayer* props = map->getLayer("props");
    EXPECT_EQ(props->getTexture(), ctx().textures().addImage("maps/spaced.png"));
    // The id is the map-wide one as stored, not the tile's place within its own tileset.
    EXPECT_EQ(props->getTileGidAt(1, 0), 6u);
    // The hidden layer still had its sprites built, as the cases above found them. Half opacity is
    // 127.5 on the 0 to 255 scale and is rounded up.
    EXPECT_FALSE(props->isVisible());
    EXPECT_EQ(props->getOpacity(), 128);
    EXPECT_TRUE(map->getLayer("ground")->isVisible());
    EXPECT_EQ(map->getLayer("ground")->getOpacity(), 255);
}

TEST_F(TileMapTest, MalformedMapsGiveNullAndOneLogLine) {
    const std::string six = "1,2,3,4,1,2";
    const std::vector<uint8_t> bytes = littleEndian({1, 2, 3, 4, 1, 2});
    // Dropping four bytes leaves exactly five whole cells, so this data is wrong in its cell count
    // and not in its alignment.
    const std::vector<uint8_t> shortBytes(bytes.begin(), bytes.end() - 4);
    // The good tileset and a 3 x 2 layer of the given data.
    auto withData = [](const std::string& dataAttrs, const std::string& data) {
        return tmx(kTileset + layer("ground", dataAttrs, data));
    };
    auto csvData = [&](const std::string& data) { return withData(R"(encoding="csv")", data); };
    // The bytes are encoded just as they are given; a caller wanting a real zlib stream passes
    // them through deflated first.
    auto zlibData = [&](const std::vector<uint8_t>& raw) {
        return withData(R"(encoding="base64" compression="zlib")", base64(raw));
    };
    // The good layer under a tileset of the given attributes and image.
    auto withTileset = [&](const std::string& attrs, const std::string& image = "tiles.png") {
        return tmx("<tileset " + attrs + "><image source=\"" + image + "\"/></tileset>" +
                   layer("ground", R"(encoding="csv")", six));
    };
    // The good tileset and layer in a map of the given attributes.
    auto withMap = [&](const std::string& attrs) {
        return tmx(kTileset + layer("ground", R"(encoding="csv")", six), attrs);
    };
    auto withLayerAttrs = [&](const std::string& attrs) {
        return tmx(kTileset + layer("ground", R"(encoding="csv")", six, attrs));
    };
    // The leading space lets this be appended straight after other attributes.
    const std::string sized = R"( tilewidth="16" tileheight="16")";
    struct Case {
        const char* what;
        std::string text;
    };
    // Some values are chosen so that a careless reader would accept them. 4294967297 is 2^32 + 1
    // and would wrap to the valid id 1. 24 bytes encode to 32 characters, so cutting one leaves an
    // incomplete group of four. The flipped 5 must have its flip bit removed before the range
    // check. In the last case, every id belongs to a tileset, but 1 to 4 and 5 to 6 use different
    // pictures, and a layer draws from one texture.
    const Case cases[] = {
        {"empty file", ""},
        {"not XML", "<map width=\"3\""},
        {"no map element", "<tiles/>"},
        {"isometric", withMap(R"(orientation="isometric" width="3" height="2")" + sized)},
        {"no width", withMap(R"(height="2")" + sized)},
        {"zero height", withMap(R"(width="3" height="0")" + sized)},
        {"tile width not a number", withMap(R"(width="3" height="2" tilewidth="wide" tileheight="16")")},
        {"too many cells", withMap(R"(width="5000" height="5000")" + sized)},
        {"no tileset", tmx(layer("ground", R"(encoding="csv")", six))},
        {"external tileset", tmx(R"(<tileset firstgid="1" source="tiles.tsx"/>)" + layer("ground", "", ""))},
        {"tileset without firstgid", withTileset(sized)},
        {"tileset without tile height", withTileset(R"(firstgid="1" tilewidth="16")")},
        {"negative spacing", withTileset(R"(firstgid="1" spacing="-2")" + sized)},
        {"tileset without image", tmx(R"(<tileset firstgid="1")" + sized + "/>" + layer("ground", "", six))},
        {"missing image", withTileset(R"(firstgid="1")" + sized, "gone.png")},
        {"image smaller than a tile", withTileset(R"(firstgid="1")" + sized, "tiny.png")},
        {"layer of another size", withLayerAttrs(R"(width="2" height="3")")},
        {"layer without height", withLayerAttrs(R"(width="3")")},
        {"bad opacity", withLayerAttrs(R"(width="3" height="2" opacity="half")")},
        {"layer without data", tmx(kTileset + std::string(R"(<layer name="ground" width="3" height="2"/>)"))},
        {"csv too short", csvData("1,2,3,4,1")},
        {"csv too long", csvData(six + ",1")},
        {"csv junk", csvData("1,2,x,4,1,2")},
        {"csv empty value", csvData("1,2,,4,1,2")},
        {"csv value past 32 bits", csvData("1,2,3,4,1,4294967297")},
        {"csv compressed", withData(R"(encoding="csv" compression="zlib")", six)},
        {"xml tiles", withData("", "<tile gid=\"1\"/>")},
        {"unknown encoding", withData(R"(encoding="hex")", "01")},
        {"bad base64 character", withData(R"(encoding="base64")", "AQAA*AAA")},
        {"base64 cut short", withData(R"(encoding="base64")", base64(bytes).substr(1))},
        {"base64 too few tiles", withData(R"(encoding="base64")", base64(shortBytes))},
        {"base64 not whole tiles", withData(R"(encoding="base64")", base64({1, 0, 0, 0, 2}))},
        {"zlib not compressed", zlibData(bytes)},
        {"zlib too few tiles", zlibData(deflated(shortBytes, false))},
        {"zlib too many tiles", zlibData(deflated(littleEndian({1, 2, 3, 4, 1, 2, 3}), false))},
        {"gzip given zlib", withData(R"(encoding="base64" compression="gzip")", base64(deflated(bytes, false)))},
        {"unknown compression", withData(R"(encoding="base64" compression="zstd")", base64(bytes))},
        {"id past the tileset", csvData("1,2,3,4,5,1")},
        {"flipped id past the tileset", csvData("1,2,3,4,1," + std::to_string(5 | kFlipX))},
        {"id before the first tileset",
         tmx(R"(<tileset firstgid="3")" + sized + R"(><image source="tiles.png"/></tileset>)" +
             layer("ground", R"(encoding="csv")", "3,4,5,6,1,3"))},
        {"layer over two tilesets", tmx(kTileset + std::string(R"(<tileset firstgid="5")") + sized +
                                        R"(><image source="spaced.png"/></tileset>)" +
                                        layer("ground", R"(encoding="csv")", "1,2,3,4,5,6"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_log.clear();
        EXPECT_EQ(load("bad.tmx", c.text), nullptr);
        // Asserting the count first keeps front() off an empty log. A failure here ends the whole
        // test, so later cases are not run.
        ASSERT_EQ(m_log.size(), 1u);
        EXPECT_NE(m_log.front().find("maps/bad.tmx"), std::string::npos) << m_log.front();
    }
    m_log.clear();
    // Called directly because load would create the file.
    EXPECT_EQ(TileMap::create("maps/absent.tmx"), nullptr);
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_NE(m_log.front().find("maps/absent.tmx"), std::string::npos);
}

TEST_F(TileMapTest, TextureSamplingSwitchReachesTheBackend) {
    Texture* texture = ctx().textures().addImage("maps/tiles.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->isAliased());
    // The state is read on both sides at every step: isAliased tells what the texture remembers,
    // and the backend tells what reached it.
    EXPECT_FALSE(backend().isTextureAliased(texture->handle()));
    texture->setAliasTexParameters();
    EXPECT_TRUE(texture->isAliased());
    EXPECT_TRUE(backend().isTextureAliased(texture->handle()));
    texture->setAntiAliasTexParameters();
    EXPECT_FALSE(texture->isAliased());
    EXPECT_FALSE(backend().isTextureAliased(texture->handle()));

    // A destroyed texture leaves no record behind.
    const TextureHandle handle = texture->handle();
    // Switched on again so that the handle has a setting to forget. Left at the default, the last
    // check would pass even if the record stayed.
    texture->setAliasTexParameters();
    // This drops the cache's reference, and endFrame then drops the autoreleased one. The texture
    // pointer must not be used after that, which is why its handle was taken beforehand.
    ctx().textures().removeAll();
    endFrame();
    EXPECT_FALSE(backend().isTextureAlive(handle));
    EXPECT_FALSE(backend().isTextureAliased(handle));
}

}  // namespace
