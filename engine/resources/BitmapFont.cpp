/*
 * Turns .fnt text into glyph and kerning tables, then uses them to place text as quads. parse
 * feeds parseLine one line at a time; parseLine splits it into a tag and a map of fields, and the
 * tag decides which members are filled. layout decodes UTF-8, looks up glyphs and kerning, and
 * works in two passes, since vertical position and alignment depend on totals. Textures are
 * attached separately through setTexture and are not consulted by layout.
 */
#include "engine/resources/BitmapFont.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace engine {

namespace {

// More pages than any real font; keeps a hostile page id from sizing a huge vector.
constexpr int kMaxPages = 256;
constexpr uint32_t kMaxCodePoint = 0x10FFFF;
// Lives for the whole program, so pageFile can return a reference to it.
const std::string kNoFile;

using Fields = std::map<std::string, std::string>;

// Splits `tag key=value key="quoted value" ...`.
std::string splitLine(const std::string& line, Fields& fields) {
    size_t i = 0;
    const size_t n = line.size();
    auto skipSpace = [&] {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    };
    skipSpace();
    size_t tagStart = i;
    while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    std::string tag = line.substr(tagStart, i - tagStart);
    while (i < n) {
        skipSpace();
        size_t keyStart = i;
        while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        std::string key = line.substr(keyStart, i - keyStart);
        if (i >= n || line[i] != '=') continue;  // a bare word: no value
        ++i;
        std::string value;
        if (i < n && line[i] == '"') {
            size_t close = line.find('"', i + 1);
            // A missing closing quote takes the rest of the line as the value.
            if (close == std::string::npos) close = n;
            value = line.substr(i + 1, close - i - 1);
            i = close < n ? close + 1 : n;
        } else {
            size_t valueStart = i;
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            value = line.substr(valueStart, i - valueStart);
        }
        // A repeated key keeps its last value; text such as =5 has no key and is dropped.
        if (!key.empty()) fields[key] = value;
    }
    return tag;
}

float number(const Fields& fields, const char* key) {
    auto it = fields.find(key);
    if (it == fields.end()) return 0.f;
    float v = std::strtof(it->second.c_str(), nullptr);
    // strtof accepts words such as nan and inf, which would spread through the layout sums.
    return std::isfinite(v) ? v : 0.f;
}

long long integer(const Fields& fields, const char* key, long long fallback) {
    auto it = fields.find(key);
    if (it == fields.end() || it->second.empty()) return fallback;
    char* end = nullptr;
    long long v = std::strtoll(it->second.c_str(), &end, 10);
    // If end is still at the start, no digits were read, so junk gives the fallback and not 0.
    return end == it->second.c_str() ? fallback : v;
}

// Puts first in the upper 32 bits, so the pair (65, 86) and the pair (86, 65) get different keys.
uint64_t pairKey(uint32_t first, uint32_t second) { return (static_cast<uint64_t>(first) << 32) | second; }

// Next code point of UTF-8 text; a malformed sequence gives U+FFFD for one byte.
uint32_t nextCodePoint(const std::string& s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    // The lead byte's high bits give the number of continuation bytes, and each of those adds six
    // bits. For E2 82 AC, the lead leaves 2, then (2 << 6) | 2 is 0x82, and (0x82 << 6) | 0x2C is
    // 0x20AC.
    unsigned char c = byte(i);
    int extra = 0;
    uint32_t cp = 0;
    if (c < 0x80) {
        ++i;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // i + extra is the index of the last byte needed; at or past the size, the sequence is cut
    // off.
    if (i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = byte(i + static_cast<size_t>(k));
        if ((cc & 0xC0) != 0x80) {
            // Skips only the lead byte, so C3 41 gives U+FFFD and then a normal A.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    // Four bytes can encode values above 0x10FFFF; these become U+FFFD with the whole sequence
    // consumed.
    return cp <= kMaxCodePoint ? cp : 0xFFFD;
}

}  // namespace

BitmapFont* BitmapFont::parse(const std::string& text, const std::string& name) {
    auto* font = new BitmapFont();
    font->m_name = name;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        font->parseLine(text.substr(start, end - start));
        start = end + 1;
    }
    if (font->m_glyphs.empty()) {
        // Not yet autoreleased, so nothing else refers to the font and it is deleted directly.
        delete font;
        return nullptr;
    }
    font->m_textures.resize(font->m_pageFiles.size());
    font->autorelease();
    return font;
}

void BitmapFont::parseLine(const std::string& line) {
    Fields f;
    std::string tag = splitLine(line, f);
    if (tag == "info") {
        m_face = f.count("face") ? f["face"] : std::string();
        m_fontSize = std::fabs(number(f, "size"));
    } else if (tag == "common") {
        m_lineHeight = number(f, "lineHeight");
        m_base = number(f, "base");
        m_pageSize = Size(number(f, "scaleW"), number(f, "scaleH"));
        long long pages = integer(f, "pages", 0);
        // Only ever grows the list, so page lines read earlier keep their file names.
        if (pages > 0 && pages <= kMaxPages && static_cast<size_t>(pages) > m_pageFiles.size()) {
            m_pageFiles.resize(static_cast<size_t>(pages));
        }
    } else if (tag == "page") {
        long long id = integer(f, "id", -1);
        if (id < 0 || id >= kMaxPages) return;
        if (static_cast<size_t>(id) >= m_pageFiles.size()) m_pageFiles.resize(static_cast<size_t>(id) + 1);
        m_pageFiles[static_cast<size_t>(id)] = f.count("file") ? f["file"] : std::string();
    } else if (tag == "char") {
        long long id = integer(f, "id", -1);
        // Checked as a 64-bit number, since narrowing first could turn a bad id into a valid one.
        if (id < 0 || id > static_cast<long long>(kMaxCodePoint)) return;
        Glyph g;
        g.rect = Rect(number(f, "x"), number(f, "y"), std::max(0.f, number(f, "width")), std::max(0.f, number(f, "height")));
        g.xOffset = number(f, "xoffset");
        g.yOffset = number(f, "yoffset");
        g.xAdvance = number(f, "xadvance");
        long long page = integer(f, "page", 0);
        g.page = page >= 0 && page < kMaxPages ? static_cast<int>(page) : 0;
        m_glyphs[static_cast<uint32_t>(id)] = g;
    } else if (tag == "kerning") {
        long long first = integer(f, "first", -1);
        long long second = integer(f, "second", -1);
        const long long maxId = static_cast<long long>(kMaxCodePoint);
        if (first < 0 || second < 0 || first > maxId || second > maxId) return;
        m_kerning[pairKey(static_cast<uint32_t>(first), static_cast<uint32_t>(second))] = number(f, "amount");
    }
}

const std::string& BitmapFont::pageFile(int page) const {
    if (page < 0 || page >= pageCount()) return kNoFile;
    return m_pageFiles[static_cast<size_t>(page)];
}

Texture* BitmapFont::texture(int page) const {
    // Measured against m_textures and not pageCount, because setTexture can grow one without the
    // other.
    if (page < 0 || static_cast<size_t>(page) >= m_textures.size()) return nullptr;
    return m_textures[static_cast<size_t>(page)].get();
}

void BitmapFont::setTexture(int page, Texture* texture) {
    if (page < 0 || page >= kMaxPages) return;
    if (static_cast<size_t>(page) >= m_textures.size()) m_textures.resize(static_cast<size_t>(page) + 1);
    m_textures[static_cast<size_t>(page)] = texture;
}

const BitmapFont::Glyph* BitmapFont::glyph(uint32_t codePoint) const {
    auto it = m_glyphs.find(codePoint);
    return it == m_glyphs.end() ? nullptr : &it->second;
}

float BitmapFont::kerning(uint32_t first, uint32_t second) const {
    auto it = m_kerning.find(pairKey(first, second));
    return it == m_kerning.end() ? 0.f : it->second;
}

BitmapFont::Layout BitmapFont::layout(const std::string& text, Align align) const {
    Layout out;
    if (text.empty()) return out;

    // First pass: x along each line and y below the line's top; lines are
    // stacked once their count and the widest width are known.
    struct Line {
        size_t firstQuad = 0;
        float width = 0.f;
    };
    std::vector<Line> lines(1);
    float pen = 0.f;
    bool havePrevious = false;
    uint32_t previous = 0;
    for (size_t i = 0; i < text.size();) {
        uint32_t cp = nextCodePoint(text, i);
        if (cp == '\n') {
            // Records where the new line's quads begin; an empty line starts where the next one
            // does and so covers none.
            lines.push_back(Line{out.quads.size(), 0.f});
            pen = 0.f;
            havePrevious = false;
            continue;
        }
        const Glyph* g = glyph(cp);
        // pen and previous stay untouched, so the neighbours of a skipped character are kerned as
        // a pair.
        if (!g) continue;
        if (havePrevious) pen += kerning(previous, cp);
        if (g->rect.size.width > 0.f && g->rect.size.height > 0.f) {
            GlyphQuad q;
            q.codePoint = cp;
            // y is measured from the line's top and is negative below it: yOffset 3 and height 10
            // give -13.
            q.position = Rect(pen + g->xOffset, -g->yOffset - g->rect.size.height, g->rect.size.width, g->rect.size.height);
            q.texRect = g->rect;
            q.page = g->page;
            out.quads.push_back(q);
            // A glyph may reach past its advance, so both its right edge and the pen count towards
            // the width.
            lines.back().width = std::max(lines.back().width, q.position.maxX());
        }
        pen += g->xAdvance;
        lines.back().width = std::max(lines.back().width, pen);
        previous = cp;
        havePrevious = true;
    }

    float width = 0.f;
    for (const Line& line : lines) width = std::max(width, line.width);
    const float height = m_lineHeight * static_cast<float>(lines.size());
    for (size_t l = 0; l < lines.size(); ++l) {
        const size_t end = l + 1 < lines.size() ? lines[l + 1].firstQuad : out.quads.size();
        const float top = height - m_lineHeight * static_cast<float>(l);
        float shift = 0.f;
        // In a 100-wide block a 60-wide line moves right by 20 when centred and by 40 when
        // right-aligned.
        if (align == Align::Center) shift = (width - lines[l].width) * 0.5f;
        if (align == Align::Right) shift = width - lines[l].width;
        for (size_t q = lines[l].firstQuad; q < end; ++q) {
            out.quads[q].position.origin.x += shift;
            out.quads[q].position.origin.y += top;
        }
    }
    out.contentSize = Size(width, height);
    return out;
}

}  // namespace engine
