/*
 * Checks the bitmap font from text parsing to placed glyphs. Most tests load tiny.fnt through the
 * font cache, which also brings in the page texture, while the parser test hands text straight to
 * the font. Glyph metrics read from the file then drive layout, whose expected positions are
 * worked out by hand from advances, offsets and kerning. Log lines gathered by the base fixture
 * show whether a load went cleanly.
 */
#include "engine/resources/BitmapFont.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/FontCache.h"
#include "engine/resources/TextureCache.h"
#include "tests/engine/ResourceTestSupport.h"

using engine::BitmapFont;
using engine::Rect;
using engine::Size;

namespace {

class BitmapFontTest : public resource_tests::ResourceTest {
protected:
    engine::FontCache& fonts() { return ctx().fonts(); }
};

TEST_F(BitmapFontTest, LoadsMetricsGlyphsAndPageThroughTheCache) {
    // The page image has to exist before the font is loaded; otherwise the load logs a line and
    // the empty-log check below fails.
    writePng("tiny.png", 64, 32);
    BitmapFont* font = fonts().bitmapFont("tiny.fnt");
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(m_log.empty());
    EXPECT_EQ(font->face(), "Tiny Sans");
    EXPECT_EQ(font->fontSize(), 16.f);
    EXPECT_EQ(font->lineHeight(), 20.f);
    EXPECT_EQ(font->base(), 16.f);
    EXPECT_EQ(font->pageSize(), Size(64, 32));
    ASSERT_EQ(font->pageCount(), 1);
    EXPECT_EQ(font->pageFile(0), "tiny.png");
    // A page index past the end yields an empty name, and further down a null texture, not a
    // failure.
    EXPECT_EQ(font->pageFile(1), "");
    ASSERT_NE(font->texture(0), nullptr);
    EXPECT_EQ(font->texture(0), ctx().textures().find("tiny.png"));
    EXPECT_EQ(font->texture(1), nullptr);

    struct Case {
        uint32_t codePoint;
        Rect rect;
        float xOffset, yOffset, xAdvance;
    };
    const Case cases[] = {
        {'A', Rect(0, 0, 10, 12), 1, 4, 11},
        {'B', Rect(10, 0, 9, 12), 0, 4, 10},
        {' ', Rect(0, 0, 0, 0), 0, 0, 5},
        {0xE9, Rect(20, 0, 8, 14), 1, 2, 9},
    };
    EXPECT_EQ(font->glyphCount(), 4);
    for (const Case& c : cases) {
        const BitmapFont::Glyph* g = font->glyph(c.codePoint);
        ASSERT_NE(g, nullptr) << c.codePoint;
        EXPECT_EQ(g->rect, c.rect) << c.codePoint;
        EXPECT_EQ(g->xOffset, c.xOffset) << c.codePoint;
        EXPECT_EQ(g->yOffset, c.yOffset) << c.codePoint;
        EXPECT_EQ(g->xAdvance, c.xAdvance) << c.codePoint;
    }
    EXPECT_EQ(font->glyph('Z'), nullptr);
    // Kerning belongs to an ordered pair: A then B moves closer by 2, while B then A has no entry
    // and gives 0.
    EXPECT_EQ(font->kerning('A', 'B'), -2.f);
    EXPECT_EQ(font->kerning('B', 'A'), 0.f);

    EXPECT_EQ(fonts().bitmapFont("tiny.fnt"), font);
    // The short name and the full path must lead to one cache entry, hence the same pointer and a
    // count of 1.
    EXPECT_EQ(fonts().bitmapFont(resource_tests::fixturesDir() + "tiny.fnt"), font);
    EXPECT_EQ(fonts().count(), 1);
    fonts().removeAll();
    EXPECT_EQ(fonts().count(), 0);
}

TEST_F(BitmapFontTest, FailuresLogOneLine) {
    struct Case {
        const char* path;
        bool loads;
    };
    // Without tiny.png the font still measures text; only the page is missing.
    for (const Case& c : {Case{"missing.fnt", false}, Case{"no_glyphs.fnt", false}, Case{"tiny.fnt", true}}) {
        // Cleared for each case, so the size check at the end counts the lines of this load alone.
        m_log.clear();
        BitmapFont* font = fonts().bitmapFont(c.path);
        EXPECT_EQ(font != nullptr, c.loads) << c.path;
        if (font) {
            EXPECT_EQ(font->texture(0), nullptr) << c.path;
        }
        ASSERT_EQ(m_log.size(), 1u) << c.path;
    }
}

TEST_F(BitmapFontTest, LayoutPlacesGlyphsFromTheBottomLeft) {
    // No page image is written here: placing glyphs needs only the metrics.
    BitmapFont* font = fonts().bitmapFont("tiny.fnt");
    ASSERT_NE(font, nullptr);
    struct Quad {
        uint32_t codePoint;
        float x, y;
    };
    struct Case {
        const char* text;
        BitmapFont::Align align;
        Size size;
        std::vector<Quad> quads;
    };
    const BitmapFont::Align L = BitmapFont::Align::Left;
    // Take "AB": A sits at its xOffset of 1, the pen moves by 11 and kerning takes back 2, so B
    // starts at 9 and the width is 9 + 10 = 19. With y pointing up, the bottom edge is line height
    // minus yOffset minus glyph height: 20 - 4 - 12 = 4. In the two-line cases the first line sits
    // 20 higher, at 24. Line B is 10 wide in a block of 11, so centring shifts it by 0.5 and right
    // alignment by 1.
    const Case cases[] = {
        {"", L, Size(0, 0), {}},
        {"AB", L, Size(19, 20), {{'A', 1, 4}, {'B', 9, 4}}},  // kerned pair
        {"BA", L, Size(21, 20), {{'B', 0, 4}, {'A', 11, 4}}},
        {"A B", L, Size(26, 20), {{'A', 1, 4}, {'B', 16, 4}}},  // a blank advances without a quad
        {"\xC3\xA9", L, Size(9, 20), {{0xE9, 1, 4}}},
        {"A\xC3", L, Size(11, 20), {{'A', 1, 4}}},  // cut-off UTF-8 is dropped
        {"A?", L, Size(11, 20), {{'A', 1, 4}}},     // a glyph the font lacks is skipped
        {"A\nB", BitmapFont::Align::Center, Size(11, 40), {{'A', 1, 24}, {'B', 0.5f, 4}}},
        {"A\nB", BitmapFont::Align::Right, Size(11, 40), {{'A', 1, 24}, {'B', 1, 4}}},
    };
    for (const Case& c : cases) {
        const BitmapFont::Layout layout = font->layout(c.text, c.align);
        EXPECT_EQ(layout.contentSize, c.size) << c.text;
        ASSERT_EQ(layout.quads.size(), c.quads.size()) << c.text;
        for (size_t i = 0; i < c.quads.size(); ++i) {
            const BitmapFont::GlyphQuad& q = layout.quads[i];
            EXPECT_EQ(q.codePoint, c.quads[i].codePoint) << c.text << " #" << i;
            EXPECT_EQ(q.position.origin, engine::Vec2(c.quads[i].x, c.quads[i].y)) << c.text << " #" << i;
            EXPECT_EQ(q.position.size, font->glyph(q.codePoint)->rect.size) << c.text << " #" << i;
            // Position and texture rectangle share one size, as glyphs are laid out unscaled; only
            // the origin differs between them.
            EXPECT_EQ(q.texRect, font->glyph(q.codePoint)->rect) << c.text << " #" << i;
        }
    }
}

TEST_F(BitmapFontTest, ParseToleratesOddLines) {
    // Carriage returns, blank lines, stray words and keys without values must not stop the parser.
    // Lines with an id out of range are dropped, whereas a bad width on a good id is repaired.
    const std::string text =
        "info face=\"Two Words\" size=12\r\n"
        "common lineHeight=9 base=7 pages=1\r\n"
        "page id=1 file=\"second page.png\"\r\n"
        "page id=100000 file=\"huge.png\"\r\n"
        "nonsense\n=\n\nchar\nkerning first=x second=\n"
        "char id=-5 width=1 height=1\n"
        "char id=99999999 width=1 height=1\n"
        "char id=66 width=-3 height=4 xadvance=2\n"
        "char id=65 x=1 y=2 width=3 height=4 xadvance=5";  // no final newline
    BitmapFont* font = BitmapFont::parse(text, "odd.fnt");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->face(), "Two Words");
    EXPECT_EQ(font->lineHeight(), 9.f);
    // The count follows the highest accepted page id, not the pages=1 in the text: id 1 makes two
    // slots, and id 100000 is refused.
    EXPECT_EQ(font->pageCount(), 2);
    EXPECT_EQ(font->pageFile(1), "second page.png");
    // Only ids 66 and 65 remain; -5 and 99999999 are no usable code points.
    EXPECT_EQ(font->glyphCount(), 2);
    ASSERT_NE(font->glyph('A'), nullptr);
    EXPECT_EQ(font->glyph('A')->rect, Rect(1, 2, 3, 4));
    // The width of -3 becomes 0, so the glyph stays in the font.
    EXPECT_EQ(font->glyph('B')->rect.size.width, 0.f);
    EXPECT_EQ(font->kerning('A', 'B'), 0.f);

    // Text that yields no glyph at all gives no font, even when its info and common lines are well
    // formed.
    EXPECT_EQ(BitmapFont::parse("", "empty.fnt"), nullptr);
    EXPECT_EQ(BitmapFont::parse("info face=x\ncommon lineHeight=3\n", "bare.fnt"), nullptr);
}

}  // namespace
