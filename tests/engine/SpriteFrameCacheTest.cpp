/*
 * Checks how sprite sheets, each a plist of named rects with a texture, become frames that are
 * looked up by name, and how long those frames and textures live. The fixture writes two small
 * pictures, and the tests add the sheets through addA and addB, then compare geometry, counts and
 * the lines gathered in m_log. The order of the adds matters, because both sheets hold a ball.png
 * and the first one added keeps the name. In the lifetime tests endFrame() matters too, since
 * autoreleased frames count as used until it runs.
 */
#include "engine/resources/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/base/Ptr.h"
#include "engine/resources/TextureCache.h"
#include "tests/engine/ResourceTestSupport.h"

using engine::Ptr;
using engine::Rect;
using engine::Size;
using engine::SpriteFrame;
using engine::Vec2;
using resource_tests::fixturesDir;

namespace {

class SpriteFrameCacheTest : public resource_tests::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        // The sides are powers of two, so texture coordinates such as 20 / 32 are exact in a float
        // and the tests can compare them with plain equality.
        writePng("sheet_a.png", 32, 16);
        writePng("sheet_b.png", 8, 4);
    }
    engine::SpriteFrameCache& cache() { return ctx().spriteFrames(); }
    // Gives a plain pointer that does not keep the frame alive, and null for a name the cache
    // lacks. A test that needs the frame after a removal takes a Ptr.
    SpriteFrame* frame(const char* name) { return cache().spriteFrameByName(name); }
    bool addA() { return cache().addSpriteFramesWithFile("sheet_a.plist", "sheet_a.png"); }
    bool addB() { return cache().addSpriteFramesWithFile("sheet_b.plist", "sheet_b.png"); }
};

TEST_F(SpriteFrameCacheTest, ReadsBothKeyStyles) {
    ASSERT_TRUE(addA());
    ASSERT_TRUE(addB());
    struct Case {
        const char* name;
        Rect rect;
        bool rotated;
        Vec2 offset;
        Size source;
        const char* texture;
    };
    const Case cases[] = {
        {"ball.png", Rect(2, 4, 10, 12), false, Vec2(1, -2), Size(14, 18), "sheet_a.png"},
        {"arrow.png", Rect(20, 0, 8, 6), true, Vec2(0, 0), Size(8, 6), "sheet_a.png"},
        // Format 3 keys; a missing offset is zero.
        {"gem.png", Rect(4, 0, 4, 4), false, Vec2(0, 0), Size(6, 6), "sheet_b.png"},
        {"gem_alias.png", Rect(4, 0, 4, 4), false, Vec2(0, 0), Size(6, 6), "sheet_b.png"},
    };
    for (const Case& c : cases) {
        SpriteFrame* f = frame(c.name);
        ASSERT_NE(f, nullptr) << c.name;
        EXPECT_EQ(f->rect(), c.rect) << c.name;
        EXPECT_EQ(f->isRotated(), c.rotated) << c.name;
        EXPECT_EQ(f->offset(), c.offset) << c.name;
        EXPECT_EQ(f->originalSize(), c.source) << c.name;
        EXPECT_EQ(f->texture(), ctx().textures().find(c.texture)) << c.name;
    }
    // The frame with an unreadable rect is skipped, with one line for the sheet.
    EXPECT_EQ(frame("broken.png"), nullptr);
    // The one line covers both adds, so sheet_a logged nothing, and an unreadable frame does not
    // make the add of sheet_b fail.
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_NE(m_log[0].find("sheet_b.plist"), std::string::npos) << m_log[0];
}

TEST_F(SpriteFrameCacheTest, GeometryTextMaySpanLines) {
    resource_tests::writeFile(scratch() + "spaced.plist",
                              "<plist><dict><key>frames</key><dict><key>s.png</key><dict>"
                              "<key>frame</key><string>\n  {{1, 2},\n   {3, 4}}\n</string>"
                              "<key>offset</key><string>{ 1 ,\t-1 }</string>"
                              "</dict></dict></dict></plist>");
    ASSERT_TRUE(cache().addSpriteFramesWithFile("spaced.plist", "sheet_b.png"));
    ASSERT_NE(frame("s.png"), nullptr);
    EXPECT_EQ(frame("s.png")->rect(), Rect(1, 2, 3, 4));
    EXPECT_EQ(frame("s.png")->offset(), Vec2(1, -1));
    EXPECT_TRUE(m_log.empty());
}

// The offset is measured from the centre of the untrimmed box with y upward: x = (14 - 10) / 2 + 1
// = 3 and y = (18 - 12) / 2 - 2 = 1.
TEST_F(SpriteFrameCacheTest, FrameGeometryForDrawing) {
    ASSERT_TRUE(addA());
    // Trimmed: a 10 x 12 rect inside 14 x 18, shifted right 1 and down 2.
    EXPECT_EQ(frame("ball.png")->contentRect(), Rect(3, 1, 10, 12));
    // Rotated: the 8 x 6 frame covers 6 x 8 pixels of the 32 x 16 sheet.
    SpriteFrame* arrow = frame("arrow.png");
    EXPECT_EQ(arrow->regionInTexture(), Rect(20, 0, 6, 8));
    const SpriteFrame::TexCoords tc = arrow->texCoords();
    // The turned frame's width runs down the sheet. Its bottom edge is the column x = 20, from v =
    // 0 to 8 / 16 = 0.5, and its top edge is the column x = 20 + 6 = 26.
    EXPECT_EQ(tc.bottomLeft, Vec2(20.f / 32, 0));
    EXPECT_EQ(tc.bottomRight, Vec2(20.f / 32, 0.5f));
    EXPECT_EQ(tc.topLeft, Vec2(26.f / 32, 0));
    EXPECT_EQ(tc.topRight, Vec2(26.f / 32, 0.5f));
    const SpriteFrame::TexCoords plain = frame("ball.png")->texCoords();
    EXPECT_EQ(plain.topLeft, Vec2(2.f / 32, 4.f / 16));
    EXPECT_EQ(plain.bottomRight, Vec2(12.f / 32, 1.f));
}

TEST_F(SpriteFrameCacheTest, FirstFrameOfANameIsKept) {
    ASSERT_TRUE(addA());
    SpriteFrame* ball = frame("ball.png");
    ASSERT_TRUE(addB());
    // Compares pointers: the second sheet must leave the very same object in place, not an equal
    // copy.
    EXPECT_EQ(frame("ball.png"), ball);
    EXPECT_EQ(ball->rect(), Rect(2, 4, 10, 12));
    EXPECT_NE(frame("gem.png"), nullptr);
    EXPECT_EQ(cache().count(), 4);
}

TEST_F(SpriteFrameCacheTest, SecondAddOfASheetDoesNothing) {
    ASSERT_TRUE(addA());
    cache().removeSpriteFrameByName("ball.png");
    EXPECT_TRUE(addA());
    // The full path is another spelling of a sheet already loaded, so the call succeeds without
    // reading it again. Had it counted as a new sheet, the removed ball.png would be back.
    EXPECT_TRUE(cache().addSpriteFramesWithFile(fixturesDir() + "sheet_a.plist", "sheet_b.png"));
    EXPECT_TRUE(cache().isSheetLoaded("sheet_a.plist"));
    EXPECT_EQ(frame("ball.png"), nullptr);
    EXPECT_EQ(cache().count(), 1);
}

TEST_F(SpriteFrameCacheTest, AbsentNamesGiveNullSilently) {
    ASSERT_TRUE(addA());
    m_log.clear();
    EXPECT_EQ(frame("nope.png"), nullptr);
    EXPECT_EQ(frame(""), nullptr);
    cache().removeSpriteFrameByName("nope.png");
    EXPECT_EQ(cache().count(), 2);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(SpriteFrameCacheTest, RemovingAFrameLeavesItsHoldersDrawing) {
    ASSERT_TRUE(addA());
    Ptr<SpriteFrame> held = frame("ball.png");  // a sprite showing it
    const engine::TextureHandle handle = held->texture()->handle();
    cache().removeSpriteFrameByName("ball.png");
    ctx().textures().removeAll();
    cache().removeAll();
    // Ends the frame so that autoreleased references are dropped. After this the Ptr alone keeps
    // the frame, the frame keeps its texture, and the texture keeps the backend handle alive.
    // Resetting the Ptr lets the whole chain go.
    endFrame();
    EXPECT_EQ(frame("ball.png"), nullptr);
    EXPECT_EQ(held->rect(), Rect(2, 4, 10, 12));
    EXPECT_TRUE(backend().isTextureAlive(handle));
    held.reset();
    EXPECT_FALSE(backend().isTextureAlive(handle));
}

TEST_F(SpriteFrameCacheTest, LoadingHopDropsUnusedFramesAndForgetsSheets) {
    ASSERT_TRUE(addA());
    ASSERT_TRUE(addB());
    Ptr<SpriteFrame> shown = frame("ball.png");
    // sheet_a then loses nothing in the purge, and is forgotten all the same.
    cache().removeSpriteFrameByName("arrow.png");

    // Autoreleased frames are in use during the frame that made them.
    cache().removeUnusedSpriteFrames();
    EXPECT_EQ(cache().count(), 3);

    // Until the pool is emptied the purge finds each frame in use; afterwards only ball.png has a
    // holder outside the cache.
    endFrame();
    cache().removeUnusedSpriteFrames();
    EXPECT_EQ(cache().count(), 1);
    EXPECT_EQ(frame("ball.png"), shown.get());
    // A purge must forget the sheets as well, because adding a sheet that still counts as loaded
    // returns true and restores nothing.
    EXPECT_FALSE(cache().isSheetLoaded("sheet_a.plist"));
    EXPECT_FALSE(cache().isSheetLoaded("sheet_b.plist"));
    // Only sheet_a's texture is still held, through the shown frame.
    ctx().textures().removeUnusedTextures();
    EXPECT_EQ(ctx().textures().count(), 1);
    EXPECT_EQ(ctx().textures().find("sheet_a.png"), shown->texture());

    // Adding the sheets again restores what they lost; the frame in use keeps its place.
    ASSERT_TRUE(addB());
    ASSERT_TRUE(addA());
    // This time sheet_b is added first and also has a ball.png, yet the frame that survived the
    // purge still owns the name.
    EXPECT_EQ(frame("ball.png"), shown.get());
    EXPECT_NE(frame("arrow.png"), nullptr);
    EXPECT_NE(frame("gem.png"), nullptr);
    EXPECT_EQ(frame("arrow.png")->texture(), shown->texture());
    EXPECT_EQ(cache().count(), 4);
}

TEST_F(SpriteFrameCacheTest, RemoveFramesOfOneSheet) {
    ASSERT_TRUE(addB());
    ASSERT_TRUE(addA());
    cache().removeSpriteFramesFromFile("sheet_b.plist");
    EXPECT_EQ(frame("ball.png"), nullptr);  // sheet_b added it first
    EXPECT_EQ(frame("gem_alias.png"), nullptr);
    EXPECT_NE(frame("arrow.png"), nullptr);
    EXPECT_FALSE(cache().isSheetLoaded("sheet_b.plist"));
    EXPECT_TRUE(cache().isSheetLoaded("sheet_a.plist"));
    ASSERT_TRUE(addB());
    // This is sheet_b's own 4 x 4 rect. While sheet_b was out, the name gave null, although the
    // loaded sheet_a has a ball.png too.
    EXPECT_EQ(frame("ball.png")->rect(), Rect(0, 0, 4, 4));
}

TEST_F(SpriteFrameCacheTest, UnloadableSheetsAddNothingAndLogOneLine) {
    resource_tests::writeFile(scratch() + "malformed.plist", "<plist><dict><key>frames</key>");
    resource_tests::writeFile(scratch() + "frameless.plist",
                              "<plist><dict><key>metadata</key><dict/></dict></plist>");
    struct Case {
        const char* plist;
        const char* texture;  // null: the one the sheet names
    };
    const Case cases[] = {
        {"missing.plist", "sheet_a.png"},
        {"malformed.plist", "sheet_a.png"},
        {"frameless.plist", "sheet_a.png"},
        {"sheet_a.plist", "missing.webp"},
        {"sheet_no_texture.plist", nullptr},  // names no texture and has no .webp beside it
    };
    for (const Case& c : cases) {
        m_log.clear();
        const bool added = c.texture ? cache().addSpriteFramesWithFile(c.plist, c.texture)
                                     : cache().addSpriteFramesWithFile(c.plist);
        EXPECT_FALSE(added) << c.plist;
        EXPECT_FALSE(cache().isSheetLoaded(c.plist)) << c.plist;
        EXPECT_EQ(cache().count(), 0) << c.plist;
        EXPECT_EQ(m_log.size(), 1u) << c.plist;
    }

    // A failed sheet is not remembered: once its texture is there it loads.
    writeWebp("sheet_no_texture.webp", 4, 4);
    EXPECT_TRUE(cache().addSpriteFramesWithFile("sheet_no_texture.plist"));
    ASSERT_NE(frame("lonely.png"), nullptr);
    EXPECT_EQ(frame("lonely.png")->originalSize(), Size(4, 4));  // no sourceSize: the rect's size
}

TEST_F(SpriteFrameCacheTest, SheetNamesItsTextureBesideThePlist) {
    std::filesystem::create_directories(scratch() + "pack");
    resource_tests::writeFile(scratch() + "pack/sheet_b.plist", resource_tests::readFile(fixturesDir() + "sheet_b.plist"));
    writePng("pack/sheet_b.png", 8, 4);
    ASSERT_TRUE(cache().addSpriteFramesWithFile("pack/sheet_b.plist"));
    ASSERT_NE(frame("gem.png"), nullptr);
    // SetUp also wrote a sheet_b.png outside pack, so finding some texture is not enough. The one
    // in use must be the file in the plist's own folder.
    EXPECT_EQ(frame("gem.png")->texture(), ctx().textures().find("pack/sheet_b.png"));
}

}  // namespace
