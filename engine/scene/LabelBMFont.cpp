/*
 * Lays text out in a bitmap font and draws it as textured triangles. A change of text or font file
 * ends in relayout(), which refreshes the cached layout and the content size together, and draw()
 * works from that cache. Without a font both are emptied, so no stale glyphs stay on screen.
 */
#include "engine/scene/LabelBMFont.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/resources/FontCache.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Renderer.h"

namespace engine {

namespace {
// The next code point of UTF-8 text; a broken byte counts as itself.
uint32_t nextCodePoint(const std::string& s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t lead = byte(i);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // A sequence cut short by the end of the string is not read past it: in a text ending with E2
    // 82, the lead E2 asks for two more bytes, finds one and is returned as 0xE2.
    if (i + static_cast<size_t>(extra) >= s.size()) extra = 0;
    // The shifted mask strips the length bits, leaving 5, 4 or 3 payload bits. C3 A9 starts as
    // 0x03 and ends as (3 << 6) | 0x29 = 0xE9.
    uint32_t cp = extra ? (lead & (0x3Fu >> extra)) : lead;
    for (int k = 1; k <= extra; ++k) {
        const uint8_t b = byte(i + static_cast<size_t>(k));
        if ((b & 0xC0) != 0x80) {
            // Consumes the lead alone, so the byte that broke the sequence is decoded afresh by
            // the next call.
            extra = 0;
            cp = lead;
            break;
        }
        cp = (cp << 6) | (b & 0x3Fu);
    }
    // Moves on by at least one byte, which lets the caller's loop end on malformed text too.
    i += static_cast<size_t>(extra) + 1;
    return cp;
}
}  // namespace

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile) {
    auto* label = new LabelBMFont();
    if (!label->initWithString(text, fntFile)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

LabelBMFont* LabelBMFont::create() { return makeAutoreleased<LabelBMFont>(); }

bool LabelBMFont::init() { return initWithString("", ""); }

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile) {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    m_text = text;
    // Must follow the text assignment, because it lays out the stored text at once.
    setFntFile(fntFile);
    return true;
}

void LabelBMFont::setFntFile(const std::string& fntFile) {
    m_fntFile = fntFile;
    m_font = fntFile.empty() ? nullptr : Context::current().fonts().bitmapFont(fntFile);
    relayout();
}

void LabelBMFont::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    relayout();
}

void LabelBMFont::relayout() {
    if (!m_font) {
        m_layout = BitmapFont::Layout();
        setContentSize(Size::ZERO);
        return;
    }
    // Neither a new text nor a new font resets the flag, so this scan stops for good after the
    // first report.
    if (!m_reportedMissingGlyph) {
        for (size_t i = 0; i < m_text.size();) {
            const uint32_t cp = nextCodePoint(m_text, i);
            if (cp != '\n' && !m_font->glyph(cp)) {
                log("LabelBMFont: font %s has no glyph U+%04X; skipped", m_fntFile.c_str(), cp);
                m_reportedMissingGlyph = true;
                break;
            }
        }
    }
    m_layout = m_font->layout(m_text, BitmapFont::Align::Left);
    setContentSize(m_layout.contentSize);
}

void LabelBMFont::draw(Renderer& renderer, const Transform2D& world) {
    if (!m_font || m_layout.quads.empty()) return;
    const Color3B& c = getDisplayedColor();
    const Color4B colour(c.r, c.g, c.b, getDisplayedOpacity());
    std::vector<Vertex> vertices;
    vertices.reserve(m_layout.quads.size() * 6);
    // One call per page; labels almost always use a single one.
    for (int page = 0; page < std::max(1, m_font->pageCount()); ++page) {
        Texture* texture = m_font->texture(page);
        Size texSize = texture ? texture->pixelSize() : m_font->pageSize();
        // Keeps the divisions below from dividing by zero.
        if (texSize.width <= 0.f || texSize.height <= 0.f) texSize = Size(1.f, 1.f);
        vertices.clear();
        for (const BitmapFont::GlyphQuad& q : m_layout.quads) {
            if (q.page != page) continue;
            // Texture rows run top-down; the quad runs bottom-up.
            const float u0 = q.texRect.minX() / texSize.width, u1 = q.texRect.maxX() / texSize.width;
            const float vTop = q.texRect.minY() / texSize.height, vBottom = q.texRect.maxY() / texSize.height;
            const Rect& r = q.position;
            const Vec2 corners[4] = {
                {r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.minX(), r.maxY()}, {r.maxX(), r.maxY()}};
            const Vec2 uvs[4] = {{u0, vBottom}, {u1, vBottom}, {u0, vTop}, {u1, vTop}};
            Vertex quad[4];
            for (int k = 0; k < 4; ++k) {
                const Vec2 p = world.apply(corners[k]);
                quad[k] = Vertex{p.x, p.y, uvs[k].x, uvs[k].y, colour};
            }
            // Two triangles share the diagonal between corners 1 and 2, which makes the six
            // vertices per glyph reserved above.
            for (int k : {0, 1, 2, 2, 1, 3}) vertices.push_back(quad[k]);
        }
        if (!vertices.empty()) {
            renderer.drawTriangles(this, texture ? texture->handle() : 0, m_blend, vertices.data(), vertices.size());
        }
    }
}

}  // namespace engine
