/*
 * Checks that a tile map loaded as SagaMap has the textures of all its layers sampled nearest, and
 * that a map which cannot be loaded gives null. The set-up writes the map and its pictures into
 * the driver's scratch folder, which is also the search root, so the tests depend on no asset of
 * the game. Log lines are collected to count the complaints.
 */
#include "modes/puzzle/SagaMap.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/resources/Image.h"
#include "engine/resources/TextureCache.h"
#include "engine/runtime/Context.h"
#include "engine/scene/TileMapLayer.h"

namespace {

// Two layers on two tilesets, so every layer's texture must be switched.
const char* kSaga = R"(<?xml version="1.0" encoding="UTF-8"?>
<map orientation="orthogonal" width="2" height="1" tilewidth="8" tileheight="8">
 <tileset firstgid="1" tilewidth="8" tileheight="8"><image source="path.png"/></tileset>
 <tileset firstgid="2" tilewidth="8" tileheight="8"><image source="stops.png"/></tileset>
 <layer name="path" width="2" height="1"><data encoding="csv">1,1</data></layer>
 <layer name="stops" width="2" height="1"><data encoding="csv">0,2</data></layer>
</map>
)";

class SagaMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogSink([this](const std::string& line) { log.push_back(line); });
        ctx().files().setSearchRoots({folder()});
        for (const char* png : {"path.png", "stops.png", "other.png"}) {
            // 8 x 8 pixels is exactly one tile, so tile number 1 is path.png and number 2 is
            // stops.png.
            ASSERT_TRUE(engine::Image(8, 8).savePng(folder() + png)) << png;
        }
        write("saga.tmx", kSaga);
    }
    // The sink captures this, so it is taken out before log and driver are destroyed.
    void TearDown() override { engine::setLogSink({}); }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(folder() + name, std::ios::binary) << text;
    }
    engine::Context& ctx() { return driver.context(); }
    // The driver's own scratch folder, ending with '/'.
    std::string folder() { return ctx().files().writablePath(); }
    // Asks the backend as well, since the texture's own flag would not reveal a setting that never
    // got there.
    bool aliasedEverywhere(engine::Texture* texture) {
        return texture->isAliased() && driver.backend().isTextureAliased(texture->handle());
    }

    engine::HeadlessDriver driver;
    std::vector<std::string> log;
};

TEST_F(SagaMapTest, EveryLayerSamplesItsTextureNearest) {
    SagaMap* map = SagaMap::gameMapWithTMXFile("saga.tmx");
    ASSERT_NE(map, nullptr) << (log.empty() ? "" : log.front());
    ASSERT_EQ(map->getChildrenCount(), 2);
    for (const char* name : {"path", "stops"}) {
        engine::TileMapLayer* layer = map->getLayer(name);
        ASSERT_NE(layer, nullptr) << name;
        EXPECT_TRUE(aliasedEverywhere(layer->getTexture())) << name;
    }
    // If both layers shared a texture, switching it for one would hide that the other was left
    // out.
    EXPECT_NE(map->getLayer("path")->getTexture(), map->getLayer("stops")->getTexture());
    // Only the map's own pictures change.
    engine::Texture* other = ctx().textures().addImage("other.png");
    EXPECT_FALSE(other->isAliased());

    // Switched back by someone else, the layers are aliased again on request.
    map->getLayer("stops")->getTexture()->setAntiAliasTexParameters();
    map->extraInit();
    EXPECT_TRUE(aliasedEverywhere(map->getLayer("stops")->getTexture()));
    // The same repair through the second method, this time on the other layer.
    map->getLayer("path")->getTexture()->setAntiAliasTexParameters();
    map->enableAnitiAliasForEachLayer();
    EXPECT_TRUE(aliasedEverywhere(map->getLayer("path")->getTexture()));
}

TEST_F(SagaMapTest, UnloadableMapsGiveNull) {
    // Tile 9 belongs to no tileset here, as the second one holds just number 2. The first "1,1" in
    // the text is the path layer's data.
    write("broken.tmx", std::string(kSaga).replace(std::string(kSaga).find("1,1"), 3, "1,9"));
    for (const char* file : {"missing.tmx", "broken.tmx", ""}) {
        log.clear();
        EXPECT_EQ(SagaMap::gameMapWithTMXFile(file), nullptr) << file;
        // The log is cleared for each file, so every failed load has to log exactly one line.
        EXPECT_EQ(log.size(), 1u) << file;
    }
    EXPECT_EQ(SagaMap::gameMapWithTMXFile(nullptr), nullptr);
}

}  // namespace
