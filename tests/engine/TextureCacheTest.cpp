/*
 * Loads pictures and in-memory images through the texture cache and checks what it hands back,
 * what it counts and which textures the graphics backend still has alive. The fixture writes the
 * pictures to the scratch folder before a test body runs. Lifetimes rest on three kinds of
 * reference: the cache's own, a Ptr held by the test or by a sprite frame, and the autoreleased
 * one that lasts until endFrame. The order of removal, endFrame and the backend checks therefore
 * matters.
 */
#include "engine/resources/TextureCache.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Ptr.h"
#include "engine/resources/SpriteFrame.h"
#include "tests/engine/ResourceTestSupport.h"

using engine::Ptr;
using engine::Texture;

namespace {

class TextureCacheTest : public resource_tests::ResourceTest {
protected:
    // The three pictures differ in size, and none but b.png is square, so a wrong file or swapped
    // width and height shows up in pixelSize.
    void SetUp() override {
        ResourceTest::SetUp();
        writePng("a.png", 6, 4);
        writePng("b.png", 2, 2);
        writeWebp("c.webp", 3, 5);
    }
    engine::TextureCache& cache() { return ctx().textures(); }
};

TEST_F(TextureCacheTest, LoadsEachPathOnce) {
    struct Case {
        const char* path;
        float width, height;
    };
    for (const Case& c : {Case{"a.png", 6, 4}, Case{"c.webp", 3, 5}}) {
        Texture* texture = cache().addImage(c.path);
        ASSERT_NE(texture, nullptr) << c.path;
        EXPECT_EQ(texture->pixelSize(), engine::Size(c.width, c.height)) << c.path;
        EXPECT_TRUE(backend().isTextureAlive(texture->handle())) << c.path;
        // The same file by another spelling is the same texture.
        EXPECT_EQ(cache().addImage(c.path), texture) << c.path;
        EXPECT_EQ(cache().addImage(scratch() + c.path), texture) << c.path;
        EXPECT_EQ(cache().find(c.path), texture) << c.path;
    }
    // Six addImage calls over two files leave two entries, so repeated loads and the full-path
    // spelling add nothing.
    EXPECT_EQ(cache().count(), 2);
    EXPECT_EQ(backend().stats().texturesAlive, 2u);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(TextureCacheTest, UnloadableFilesGiveNullAndOneLogLine) {
    resource_tests::writeFile(scratch() + "junk.png", "not a picture");
    resource_tests::writeFile(scratch() + "empty.webp", "");
    for (const char* path : {"missing.png", "junk.png", "empty.webp", ""}) {
        // Clearing here makes the expected count of one apply to this path alone; the empty string
        // is tried as a path too.
        m_log.clear();
        EXPECT_EQ(cache().addImage(path), nullptr) << path;
        EXPECT_EQ(m_log.size(), 1u) << path;
    }
    EXPECT_EQ(cache().count(), 0);
    EXPECT_EQ(cache().find("missing.png"), nullptr);
}

TEST_F(TextureCacheTest, ImagesInMemoryAreCachedUnderTheirKey) {
    Texture* texture = cache().addImage(resource_tests::patternImage(4, 4), "generated");
    ASSERT_NE(texture, nullptr);
    // The key decides, not the pixels: the 8 x 8 image is ignored and the first texture stays 4
    // wide.
    EXPECT_EQ(cache().addImage(resource_tests::patternImage(8, 8), "generated"), texture);
    EXPECT_EQ(texture->width(), 4.f);
    m_log.clear();
    EXPECT_EQ(cache().addImage(engine::Image(), "blank"), nullptr);
    EXPECT_EQ(m_log.size(), 1u);
}

TEST_F(TextureCacheTest, RemovingDropsOnlyTheCachesReference) {
    Ptr<Texture> held = cache().addImage("a.png");  // a sprite drawing with it
    Texture* byKey = cache().addImage("b.png");
    ASSERT_TRUE(held && byKey);
    // The handle is copied out because it is still needed after the texture itself is destroyed.
    const engine::TextureHandle handle = held->handle();

    cache().removeTexture(held.get());
    cache().removeTextureForKey("b.png");
    // The autoreleased reference to b.png ends here. Without this step that texture would still be
    // alive and the count below would be 2.
    endFrame();
    EXPECT_EQ(cache().count(), 0);
    EXPECT_EQ(cache().find("a.png"), nullptr);
    EXPECT_TRUE(backend().isTextureAlive(handle));
    EXPECT_EQ(backend().stats().texturesAlive, 1u);

    // Loading the file again makes a new texture beside the held one.
    Texture* again = cache().addImage("a.png");
    EXPECT_NE(again, held.get());
    held.reset();
    // No endFrame is needed this time, as held was the last reference to the old texture.
    EXPECT_FALSE(backend().isTextureAlive(handle));
    // A null texture and an unknown key are both ignored, so the newly loaded a.png stays as the
    // one entry.
    cache().removeTexture(nullptr);
    cache().removeTextureForKey("never.png");
    EXPECT_EQ(cache().count(), 1);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesOthersHold) {
    Ptr<Texture> held = cache().addImage("a.png");
    Ptr<engine::SpriteFrame> frame = engine::SpriteFrame::create(cache().addImage("b.png"), engine::Rect(0, 0, 1, 1));
    cache().addImage("c.webp");

    // Autoreleased results are still in use during the frame that made them.
    cache().removeUnusedTextures();
    EXPECT_EQ(cache().count(), 3);

    endFrame();
    // c.webp now has just the cache's reference and goes, while held keeps a.png and the sprite
    // frame keeps b.png.
    cache().removeUnusedTextures();
    EXPECT_EQ(cache().count(), 2);
    EXPECT_EQ(cache().find("c.webp"), nullptr);
    EXPECT_EQ(cache().find("a.png"), held.get());
    EXPECT_NE(cache().find("b.png"), nullptr);

    frame.reset();
    cache().removeUnusedTextures();
    EXPECT_EQ(cache().count(), 1);
    EXPECT_EQ(backend().stats().texturesAlive, 1u);
}

}  // namespace
