#pragma once
// A bitmap font read from the text form of the ".fnt" format: glyph rects
// on one or more page textures, their offsets and advances, and kerning.
//
// Metrics are in the font's pixels. Layout puts glyphs relative to the
// text's bottom-left, y up; it needs no texture, so text can be measured
// when the page images are missing (textures are then null).
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Ptr.h"
#include "engine/resources/Texture.h"

namespace engine {

class BitmapFont : public Object {
public:
    struct Glyph {
        Rect rect;             // in the page texture, origin top-left
        float xOffset = 0.f;   // from the pen to the rect's left edge
        float yOffset = 0.f;   // from the line's top down to the rect's top edge
        float xAdvance = 0.f;
        int page = 0;
    };

    // One glyph to draw: where (y up, from the text's bottom-left) and which
    // pixels of which page.
    struct GlyphQuad {
        uint32_t codePoint = 0;
        Rect position;
        Rect texRect;
        int page = 0;
    };

    struct Layout {
        std::vector<GlyphQuad> quads;  // glyphs with no pixels (spaces) take room but give no quad
        Size contentSize;              // widest line × (lineHeight × lines); zero for ""
    };

    enum class Align { Left, Center, Right };

    // Parses .fnt text (autoreleased). Null when it has no glyphs.
    static BitmapFont* parse(const std::string& text, const std::string& name);

    const std::string& name() const { return m_name; }
    const std::string& face() const { return m_face; }
    float fontSize() const { return m_fontSize; }
    float lineHeight() const { return m_lineHeight; }
    float base() const { return m_base; }
    // scaleW × scaleH of the pages.
    Size pageSize() const { return m_pageSize; }

    int pageCount() const { return static_cast<int>(m_pageFiles.size()); }
    // The page's file name as written, relative to the .fnt's folder; "" if absent.
    const std::string& pageFile(int page) const;
    Texture* texture(int page = 0) const;
    void setTexture(int page, Texture* texture);

    // Null for a code point the font lacks.
    const Glyph* glyph(uint32_t codePoint) const;
    int glyphCount() const { return static_cast<int>(m_glyphs.size()); }
    // Extra advance between the pair; 0 when none is given.
    float kerning(uint32_t first, uint32_t second) const;

    // Lays out UTF-8 text: '\n' starts a new line, characters the font
    // lacks are skipped; lines are aligned within the widest one.
    Layout layout(const std::string& text, Align align = Align::Left) const;

private:
    BitmapFont() = default;
    void parseLine(const std::string& line);

    std::string m_name;
    std::string m_face;
    float m_fontSize = 0.f;
    float m_lineHeight = 0.f;
    float m_base = 0.f;
    Size m_pageSize;
    std::vector<std::string> m_pageFiles;
    std::vector<Ptr<Texture>> m_textures;
    std::unordered_map<uint32_t, Glyph> m_glyphs;
    std::unordered_map<uint64_t, float> m_kerning;
};

}  // namespace engine
