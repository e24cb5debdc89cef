// The crisp tile map: every layer of a map it loads samples its tiles
// nearest-neighbour, the set-up calls apply that again, and a map it
// cannot load gives null.
#include "modes/arcade/ArcadeMap.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Ptr.h"
#include "engine/resources/Texture.h"
#include "engine/scene/TileMapLayer.h"
#include "tests/support/AssetFixture.h"
#include "tests/support/PuzzleFixtures.h"

namespace {

// Two 16 x 16 layers of one tile each, cut from two tilesets.
const char* kMap = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="orthogonal" width="2" height="1" tilewidth="16" tileheight="16">
<tileset firstgid="1" name="a" tilewidth="16" tileheight="16"><image source="a.png" width="16" height="16"/></tileset>
<tileset firstgid="2" name="b" tilewidth="16" tileheight="16"><image source="b.png" width="16" height="16"/></tileset>
<layer name="ground" width="2" height="1"><data encoding="csv">1,1</data></layer>
<layer name="top" width="2" height="1"><data encoding="csv">0,2</data></layer>
</map>
)";

class ArcadeMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = driver.writablePath() + "/pack";
        ASSERT_TRUE(testing_support::writeTexture(m_root, "maps/a.png"));
        ASSERT_TRUE(testing_support::writeTexture(m_root, "maps/b.png"));
        write("maps/town.tmx", kMap);
        write("maps/broken.tmx", "<map orientation=\"isometric\"/>");
        testing_support::useSearchRoot(m_root);
    }
    void write(const std::string& relative, const std::string& text) {
        std::ofstream(m_root + "/" + relative, std::ios::binary | std::ios::trunc) << text;
    }
    // Per layer: its texture samples nearest-neighbour, in the backend too.
    std::vector<bool> aliased(engine::TileMap* map) {
        std::vector<bool> out;
        for (const char* name : {"ground", "top"}) {
            engine::TileMapLayer* layer = map->getLayer(name);
            engine::Texture* texture = layer ? layer->getTexture() : nullptr;
            out.push_back(texture && texture->isAliased() && driver.backend().isTextureAliased(texture->handle()));
        }
        return out;
    }
    static void smoothAgain(engine::TileMap* map) {
        for (const char* name : {"ground", "top"}) map->getLayer(name)->getTexture()->setAntiAliasTexParameters();
    }

    engine::HeadlessDriver driver;
    std::string m_root;
};

}  // namespace

TEST_F(ArcadeMapTest, EveryLayerOfTheMapSamplesItsTilesNearestNeighbour) {
    // A plain tile map leaves the shared tileset textures smooth.
    engine::Ptr<engine::TileMap> plain(engine::TileMap::create("maps/town.tmx"));
    ASSERT_NE(plain.get(), nullptr);
    EXPECT_EQ(aliased(plain.get()), (std::vector<bool>{false, false}));

    engine::Ptr<ArcadeMap> map(ArcadeMap::gameMapWithTMXFile("maps/town.tmx"));
    ASSERT_NE(map.get(), nullptr);
    EXPECT_EQ(aliased(map.get()), (std::vector<bool>{true, true}));
    // Autoreleased: the frame's pool lets go of its reference.
    driver.step();
    EXPECT_EQ(map->referenceCount(), 1);

    smoothAgain(map.get());
    map->extraInit();
    EXPECT_EQ(aliased(map.get()), (std::vector<bool>{true, true}));
    smoothAgain(map.get());
    map->enableAnitiAliasForEachLayer();
    EXPECT_EQ(aliased(map.get()), (std::vector<bool>{true, true}));
}

TEST_F(ArcadeMapTest, AMapThatCannotBeLoadedGivesNull) {
    for (const char* file : {"maps/broken.tmx", "maps/missing.tmx"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(ArcadeMap::gameMapWithTMXFile(file), nullptr);
    }
    EXPECT_EQ(ArcadeMap::gameMapWithTMXFile(nullptr), nullptr);
}
