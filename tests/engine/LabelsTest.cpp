// Bitmap-font and TTF labels: measuring from metrics, glyph drawing in the
// label's displayed colour, and the failure paths (missing glyph, font or
// font file) that must leave a usable label.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "tests/engine/DrawCapture.h"
#include "tests/engine/ResourceTestSupport.h"

using namespace engine;
using resource_tests::writeFile;

namespace {

struct LabelsTest : resource_tests::ResourceTest {
    // Counts lines that contain the text, so a line mentioning it twice still counts once.
    int logLinesWith(const std::string& part) const {
        return static_cast<int>(std::count_if(m_log.begin(), m_log.end(),
                                              [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
};

Vec2 minCorner(const std::vector<Vertex>& vs) {
    // Starts far beyond any coordinate used here, so the first vertex replaces it. An empty list
    // would return this starting value unchanged.
    Vec2 m(1e9f, 1e9f);
    for (const Vertex& v : vs) m = Vec2(std::min(m.x, v.x), std::min(m.y, v.y));
    return m;
}

TEST_F(LabelsTest, BitmapLabelMeasuresFromMetricsAndFollowsItsText) {
    // tiny.fnt: line height 20; A advances 11 (box to 11), B 10, space 5, A-B kerning -2.
    struct Case {
        const char* text;
        Size size;
    };
    // "AB" is 11 - 2 + 10 = 19 wide. In "A B" the space separates the pair, so no kerning applies:
    // 11 + 5 + 10 = 26. "BA" is 10 + 11 = 21, as kerning depends on the order. Two lines take the
    // wider one, 11, and 2 * 20 in height, while empty text has no height at all.
    const Case cases[] = {
        {"A", {11.f, 20.f}}, {"AB", {19.f, 20.f}}, {"A B", {26.f, 20.f}},
        {"A\nB", {11.f, 40.f}}, {"", {0.f, 0.f}}, {"BA", {21.f, 20.f}},
    };
    LabelBMFont* label = LabelBMFont::create("", "tiny.fnt");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->getFont(), nullptr);
    EXPECT_EQ(label->getFont()->texture(0), nullptr);  // no page image: measuring must not need it
    for (const Case& c : cases) {
        label->setString(c.text);
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getContentSize(), c.size) << c.text;
    }
}

TEST_F(LabelsTest, MissingGlyphIsSkippedAndLoggedOncePerLabel) {
    // Held by a Ptr so that the label stays alive across the driver steps below.
    Ptr<LabelBMFont> label(LabelBMFont::create("AzB", "tiny.fnt"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(19.f, 20.f));  // as "AB", kerning included
    // Two drawn glyphs at six vertices each; the missing "z" adds no quad.
    EXPECT_EQ(draw_capture::capture(label.get()).at(0).vertices.size(), 12u);

    // More missing glyphs, later frames and another draw must not log again: the warning is given
    // once for the label, not once per text or frame.
    label->setString("zz");
    m_driver.step(3);
    draw_capture::capture(label.get());
    label->setString("Az");
    EXPECT_EQ(logLinesWith("no glyph"), 1);

    // A second label with the same font and the same missing glyph logs its own line, so the
    // memory of having warned is not shared through the font.
    LabelBMFont::create("z", "tiny.fnt");
    EXPECT_EQ(logLinesWith("no glyph"), 2);
}

TEST_F(LabelsTest, GlyphQuadsUseDisplayedOpacityAndColour) {
    Node* parent = Node::create();
    // Without this the parent's opacity would not reach the label. With it the displayed value is
    // 128 * 128 / 255, about 64, which is the alpha expected below.
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    LabelBMFont* label = LabelBMFont::create("AB", "tiny.fnt");
    parent->addChild(label);
    label->setAnchorPoint({0.f, 0.f});
    label->setPosition(100.f, 50.f);
    label->setOpacity(128);  // as a fade step would
    label->setColor(Color3B(255, 0, 10));

    auto draws = draw_capture::capture(label);
    ASSERT_EQ(draws.size(), 1u);
    ASSERT_EQ(draws[0].vertices.size(), 12u);
    for (const Vertex& v : draws[0].vertices) EXPECT_EQ(v.color, Color4B(255, 0, 10, 64));
    // A's box starts 1 right of the pen and 4 below the line top (20 - 4 - 12 = 4 up).
    EXPECT_EQ(minCorner(draws[0].vertices), Vec2(101.f, 54.f));

    label->setOpacity(0);
    draws = draw_capture::capture(label);
    // A fully transparent label still issues its draw, with alpha 0 in every vertex.
    for (const Vertex& v : draws.at(0).vertices) EXPECT_EQ(v.color.a, 0);
}

TEST_F(LabelsTest, UnusableFontStillGivesAnEmptyLabel) {
    // Two ways to fail, a font file that is not there and one without glyphs, must end the same: a
    // label that exists but has no font.
    for (const char* file : {"fonts/absent.fnt", "no_glyphs.fnt"}) {
        m_log.clear();
        LabelBMFont* label = LabelBMFont::create("12", file);
        ASSERT_NE(label, nullptr) << file;
        EXPECT_EQ(label->getFont(), nullptr);
        EXPECT_EQ(label->getContentSize(), Size::ZERO);
        label->setString("345");
        EXPECT_EQ(label->getString(), "345");
        EXPECT_TRUE(draw_capture::capture(label).empty());
        // One line in total, so setting the text again without a font does not repeat the
        // complaint.
        EXPECT_EQ(m_log.size(), 1u) << file;
    }
}

TEST_F(LabelsTest, EveryLabelHoldsItsTextThroughTheInterface) {
    Node* labels[] = {LabelBMFont::create("0", "tiny.fnt"), LabelTTF::create("0", "fonts/any.ttf", 20.f),
                      LabelTTF::createWithSystemFont("0", "Arial", 20.f)};
    for (Node* node : labels) {
        // The text interface is reached from a plain Node pointer, so the type has to be checked
        // at run time. A null result would mean that the label does not implement it.
        auto* text = dynamic_cast<TextHolder*>(node);
        ASSERT_NE(text, nullptr);
        text->setString("1234");
        EXPECT_EQ(text->getString(), "1234");
    }
}

TEST_F(LabelsTest, TtfLabelRendersItsTextAgainOnChange) {
    writeFile(scratch() + "face.ttf", "not a real font; the headless backend only estimates");
    Ptr<LabelTTF> label(LabelTTF::create("abcd", "face.ttf", 20.f));
    ASSERT_NE(label, nullptr);
    // Four characters at 0.6 * 20 = 12 each give 48, and the line is 1.2 * 20 = 24 high.
    EXPECT_TRUE(m_log.empty());
    // Headless estimate: 0.6 × size per character, 1.2 × size high.
    EXPECT_EQ(label->getContentSize(), Size(48.f, 24.f));
    ASSERT_NE(label->getTexture(), nullptr);
    // The handle is copied now because the next setString replaces the texture, and the old one is
    // looked up by this number afterwards.
    const TextureHandle first = label->getTexture()->handle();

    label->setString("ab");
    EXPECT_EQ(label->getContentSize(), Size(24.f, 24.f));
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_NE(label->getTexture()->handle(), first);
    // The old texture is required to be gone only after a frame has passed, not at the moment the
    // text changes.
    m_driver.step(1);
    EXPECT_FALSE(backend().isTextureAlive(first));

    // Empty text drops the texture and the size altogether, and the label must still be able to
    // render new text afterwards.
    label->setString("");
    EXPECT_EQ(label->getTexture(), nullptr);
    EXPECT_EQ(label->getContentSize(), Size::ZERO);
    EXPECT_TRUE(draw_capture::capture(label.get()).empty());

    label->setString("abcd");
    label->setColor(Color3B(10, 20, 30));
    label->setOpacity(200);
    auto draws = draw_capture::capture(label.get());
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].texture, label->getTexture()->handle());
    // Colour and opacity travel in the vertices.
    for (const Vertex& v : draws[0].vertices) EXPECT_EQ(v.color, Color4B(10, 20, 30, 200));
}

TEST_F(LabelsTest, TtfTextSitsInItsBoxByAlignment) {
    using H = LabelTTF::HAlign;
    using V = LabelTTF::VAlign;
    struct Case {
        H h;
        V v;
        Vec2 corner;  // the 48 × 24 text in a 200 × 100 box
    };
    // The y axis points up, so top alignment gives 100 - 24 = 76. Centring gives (200 - 48) / 2 =
    // 76 and (100 - 24) / 2 = 38, and right alignment gives 200 - 48 = 152.
    const Case cases[] = {
        {H::Left, V::Top, {0.f, 76.f}}, {H::Center, V::Center, {76.f, 38.f}}, {H::Right, V::Bottom, {152.f, 0.f}}};
    for (const Case& c : cases) {
        LabelTTF* label = LabelTTF::create("abcd", "face.ttf", 20.f, Size(200.f, 100.f), c.h, c.v);
        label->setAnchorPoint({0.f, 0.f});
        EXPECT_EQ(label->getContentSize(), Size(200.f, 100.f));
        EXPECT_EQ(minCorner(draw_capture::capture(label).at(0).vertices), c.corner);
    }
}

TEST_F(LabelsTest, TtfLinesStackAtTheLineHeightInsideTheBox) {
    using H = LabelTTF::HAlign;
    using V = LabelTTF::VAlign;
    // Headless: 12 units per character, 24 per line at size 20.
    struct Case {
        const char* text;
        // A zero box lets the text set the content size, while any other box is kept as it is,
        // even for empty text.
        Size box;
        H h;
        V v;
        Size content;
        std::vector<Rect> lines;  // top line first, in the label's space
    };
    // In the centred case the block is 48 high and starts at (100 - 48) / 2 = 26, so the upper
    // line sits at 50; the lines start at (200 - 24) / 2 = 88 and (200 - 48) / 2 = 76. An empty
    // line has no width but keeps its 24 units of height, and a newline at the end opens one more
    // such line. Empty text has no lines at all.
    const Case cases[] = {
        {"abcd", {200.f, 100.f}, H::Left, V::Top, {200.f, 100.f}, {{0.f, 76.f, 48.f, 24.f}}},
        {"ab\nabcd", {200.f, 100.f}, H::Center, V::Center, {200.f, 100.f},
         {{88.f, 50.f, 24.f, 24.f}, {76.f, 26.f, 48.f, 24.f}}},
        {"ab\n\nc", {200.f, 100.f}, H::Right, V::Bottom, {200.f, 100.f},
         {{176.f, 48.f, 24.f, 24.f}, {200.f, 24.f, 0.f, 24.f}, {188.f, 0.f, 12.f, 24.f}}},
        {"abc\n", {200.f, 100.f}, H::Left, V::Top, {200.f, 100.f},
         {{0.f, 76.f, 36.f, 24.f}, {0.f, 52.f, 0.f, 24.f}}},
        {"ab\nabcd", Size::ZERO, H::Right, V::Top, {48.f, 48.f}, {{24.f, 24.f, 24.f, 24.f}, {0.f, 0.f, 48.f, 24.f}}},
        {"", {200.f, 100.f}, H::Left, V::Top, {200.f, 100.f}, {}},
    };
    for (const Case& c : cases) {
        LabelTTF* label = LabelTTF::create(c.text, "face.ttf", 20.f, c.box, c.h, c.v);
        label->setAnchorPoint({0.f, 0.f});
        EXPECT_EQ(label->getContentSize(), c.content) << c.text;
        ASSERT_EQ(label->getLineCount(), static_cast<int>(c.lines.size())) << c.text;
        for (size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(label->getLineRect(static_cast<int>(i)), c.lines[i]) << c.text << " line " << i;
        // The whole block is one quad, placed where its lines are.
        const auto draws = draw_capture::capture(label);
        if (c.lines.empty()) {
            EXPECT_TRUE(draws.empty());
            // Must come before c.lines.back() below, which is undefined on an empty vector.
            continue;
        }
        ASSERT_EQ(draws.size(), 1u) << c.text;
        const Rect last = c.lines.back();
        // The lowest edge of the quad has to be the bottom of the last line, which ties the drawn
        // block to the line rectangles reported.
        EXPECT_EQ(minCorner(draws[0].vertices).y, last.origin.y) << c.text;
    }

    // A new alignment re-aligns the lines with each other.
    LabelTTF* label = LabelTTF::create("ab\nabcd", "face.ttf", 20.f);
    // With no box the lines align within the widest one, 48, so the short line moves to (48 - 24)
    // / 2 = 12.
    label->setHorizontalAlignment(H::Center);
    EXPECT_EQ(label->getLineRect(0), Rect(12.f, 24.f, 24.f, 24.f));
    EXPECT_EQ(label->getLineRect(1), Rect(0.f, 0.f, 48.f, 24.f));
}

TEST_F(LabelsTest, HeadlessTextEstimateCountsLinesAndTheLongestLine) {
    struct Case {
        const char* text;
        int width, height;
    };
    // Width follows the longest line: "ab\nabcd\nc" gives 4 * 12 = 48 and 3 * 24 = 72. A lone
    // newline is two empty lines, and its width is held at 1 rather than 0.
    const Case cases[] = {{"abcd", 48, 24}, {"ab\nabcd\nc", 48, 72}, {"abc\n", 36, 48}, {"\n", 1, 48}};
    for (const Case& c : cases) {
        Image out;
        ASSERT_TRUE(backend().renderText("", 20.f, c.text, out));
        EXPECT_EQ(out.width(), c.width) << c.text;
        EXPECT_EQ(out.height(), c.height) << c.text;
        // The headless backend only estimates a size and draws no glyphs, so the image has
        // dimensions but no pixels.
        EXPECT_FALSE(out.hasPixels());
    }
    EXPECT_EQ(backend().textLineHeight("", 20.f), 24.f);
}

TEST_F(LabelsTest, MissingTtfFontFallsBackAndLogsOncePerLabel) {
    LabelTTF* label = LabelTTF::createWithSystemFont("Go", "Arial", 20.f);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getResolvedFontPath(), "");  // neither Arial nor the default font exists here
    EXPECT_EQ(label->getContentSize(), Size(24.f, 24.f));
    // Both changes need the font again, yet the failed lookup must not be reported a second time.
    label->setString("Again");
    label->setFontSize(30.f);
    EXPECT_EQ(logLinesWith("Arial"), 1);

    // A default font that exists is taken instead.
    writeFile(scratch() + "fallback.ttf", "x");
    // The default font is static and shared by every label, so it is saved here and put back as
    // soon as the label is created, before any check.
    const std::string previous = LabelTTF::defaultFontFile();
    LabelTTF::setDefaultFontFile("fallback.ttf");
    LabelTTF* other = LabelTTF::create("Go", "fonts/missing.ttf", 20.f);
    LabelTTF::setDefaultFontFile(previous);
    EXPECT_EQ(other->getResolvedFontPath(), scratch() + "fallback.ttf");
    // The fallback does not hide the problem: the missing file is still logged by name.
    EXPECT_EQ(logLinesWith("missing.ttf"), 1);
}

}  // namespace
