/*
 * Turns text into a texture through the backend and draws it as one tinted quad. A new font goes
 * through resolveFont(), which finds the file, and then render(), which rebuilds the texture, text
 * size and line rectangles; a new text or size needs render() alone. Both paths end in
 * updateContentSize(). The box and the alignments are applied apart from the texture, through
 * textOrigin(), except that several lines are aligned with each other inside the texture itself.
 */
#include "engine/scene/LabelTTF.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/resources/Image.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Renderer.h"

namespace engine {

namespace {
// Built on first use, so it doesn't depend on the initialisation order of other statics. All
// labels share it, but a label keeps the path it has resolved until its own font is set again.
std::string& defaultFont() {
    static std::string path = "fonts/Marker Felt.ttf";
    return path;
}
}  // namespace

const std::string& LabelTTF::defaultFontFile() { return defaultFont(); }
void LabelTTF::setDefaultFontFile(const std::string& path) { defaultFont() = path; }

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontFile, float fontSize,
                           const Size& dimensions, HAlign hAlign, VAlign vAlign) {
    auto* label = new LabelTTF();
    if (!label->initWith(text, fontFile, false, fontSize, dimensions, hAlign, vAlign)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

LabelTTF* LabelTTF::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                         const Size& dimensions, HAlign hAlign, VAlign vAlign) {
    auto* label = new LabelTTF();
    if (!label->initWith(text, fontName, true, fontSize, dimensions, hAlign, vAlign)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool LabelTTF::initWith(const std::string& text, const std::string& font, bool systemFont, float fontSize,
                        const Size& dimensions, HAlign hAlign, VAlign vAlign) {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    m_text = text;
    m_fontName = font;
    m_systemFont = systemFont;
    m_fontSize = fontSize;
    m_dimensions = dimensions;
    m_hAlign = hAlign;
    m_vAlign = vAlign;
    // The font path has to be known before render() hands it to the backend.
    resolveFont();
    render();
    return true;
}

void LabelTTF::resolveFont() {
    Files& files = Context::current().files();
    std::vector<std::string> candidates{m_fontName};
    if (m_systemFont) candidates.push_back("fonts/" + m_fontName + ".ttf");
    // Candidates before this index are the label's own; the one after them is the shared default.
    const size_t own = candidates.size();
    candidates.push_back(defaultFontFile());
    m_fontPath.clear();
    size_t found = 0;
    // The increment also runs after a match, so found ends one past it. For a font file own is 1:
    // a match on the file itself leaves found at 1, while a match on the default, or no match,
    // leaves it at 2 and is logged.
    for (; found < candidates.size() && m_fontPath.empty(); ++found) {
        if (!candidates[found].empty()) m_fontPath = files.fullPath(candidates[found]);
    }
    if (found > own && !m_reported) {
        log("LabelTTF: font %s not found; using %s", m_fontName.c_str(),
            m_fontPath.empty() ? "the backend's default" : m_fontPath.c_str());
        m_reported = true;
    }
}

void LabelTTF::render() {
    // Clearing everything first means that an empty text or a failed render leaves no texture, no
    // lines and a zero text size.
    m_texture = nullptr;
    m_textSize = Size::ZERO;
    m_lines.clear();
    if (!m_text.empty()) {
        Backend& backend = Context::current().backend();
        if (m_text.find('\n') != std::string::npos) {
            renderLines(backend);
        } else {
            Image image;
            if (backend.renderText(m_fontPath, m_fontSize, m_text, image) && !image.empty()) {
                m_textSize = Size(static_cast<float>(image.width()), static_cast<float>(image.height()));
                m_texture = Texture::create(backend, image, "text:" + m_text);
                m_lines.emplace_back(Vec2::ZERO, m_textSize);
            } else if (!m_reported) {
                log("LabelTTF: cannot render text with font %s", m_fontName.c_str());
                m_reported = true;
            }
        }
    }
    updateContentSize();
}

void LabelTTF::renderLines(Backend& backend) {
    // Starts with one entry and adds one per break, so "a\n\nb" gives three lines and a trailing
    // break adds an empty last line.
    std::vector<std::string> texts(1);
    for (char ch : m_text) {
        if (ch == '\n') texts.emplace_back();
        else texts.back() += ch;
    }
    // Slots are whole pixels high and at least 1: a font line height of 20.3 gives 21.
    const int lineHeight = std::max(1, static_cast<int>(std::ceil(backend.textLineHeight(m_fontPath, m_fontSize))));
    std::vector<Image> images(texts.size());
    int width = 0;
    bool withPixels = true;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].empty()) continue;
        if (!backend.renderText(m_fontPath, m_fontSize, texts[i], images[i]) || images[i].empty()) {
            if (!m_reported) log("LabelTTF: cannot render text with font %s", m_fontName.c_str());
            m_reported = true;
            // One line that fails drops the whole text; the size and lines are still as render()
            // cleared them.
            return;
        }
        width = std::max(width, images[i].width());
        // The block gets pixels only if every rendered line has them; otherwise just its size
        // counts.
        withPixels = withPixels && images[i].hasPixels();
    }
    const int height = lineHeight * static_cast<int>(texts.size());
    // Empty lines add height but no width, so a text of a single break is 0 wide and two slots
    // high.
    m_textSize = Size(static_cast<float>(width), static_cast<float>(height));
    Image block(width, height, withPixels);
    for (size_t i = 0; i < texts.size(); ++i) {
        const Image& line = images[i];
        const int w = line.width();
        const int x = m_hAlign == HAlign::Left ? 0 : m_hAlign == HAlign::Center ? (width - w) / 2 : width - w;
        const int top = lineHeight * static_cast<int>(i);
        m_lines.emplace_back(static_cast<float>(x), static_cast<float>(height - top - lineHeight),
                             static_cast<float>(w), static_cast<float>(lineHeight));
        if (!block.hasPixels() || !line.hasPixels()) continue;
        // Keeps the copy inside the block: a 24-row image in the last of three 20-pixel slots is
        // cut to 60 - 40 = 20 rows.
        const int rows = std::min(line.height(), height - top);
        // Line and block differ in width, so rows are copied one at a time, at four bytes per
        // pixel.
        for (int y = 0; y < rows; ++y)
            std::memcpy(block.pixels().data() + (static_cast<size_t>(top + y) * width + x) * 4,
                        line.pixels().data() + static_cast<size_t>(y) * w * 4, static_cast<size_t>(w) * 4);
    }
    if (!block.empty()) m_texture = Texture::create(backend, block, "text:" + m_text);
}

void LabelTTF::updateContentSize() {
    // Each axis is chosen separately: dimensions of (200, 0) around a text of 80 x 20 give 200 x
    // 20. The text is neither wrapped nor scaled to fit.
    setContentSize(Size(m_dimensions.width > 0.f ? m_dimensions.width : m_textSize.width,
                        m_dimensions.height > 0.f ? m_dimensions.height : m_textSize.height));
}

void LabelTTF::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    render();
}

// Resolves again even for the same name, which picks up a default font changed in the meantime.
void LabelTTF::setFontFile(const std::string& fontFile) {
    m_fontName = fontFile;
    m_systemFont = false;
    resolveFont();
    render();
}

void LabelTTF::setSystemFontName(const std::string& fontName) {
    m_fontName = fontName;
    m_systemFont = true;
    resolveFont();
    render();
}

void LabelTTF::setFontSize(float size) {
    if (size == m_fontSize) return;
    m_fontSize = size;
    render();
}

// Affects only the box, so the texture is kept.
void LabelTTF::setDimensions(const Size& dimensions) {
    m_dimensions = dimensions;
    updateContentSize();
}

void LabelTTF::setHorizontalAlignment(HAlign a) {
    if (a == m_hAlign) return;
    m_hAlign = a;
    // Lines are aligned with each other when they are rendered.
    if (m_lines.size() > 1) render();
}
// Nothing needs rendering, as textOrigin() reads the value whenever the text is placed.
void LabelTTF::setVerticalAlignment(VAlign a) { m_vAlign = a; }

Vec2 LabelTTF::textOrigin() const {
    const Size& box = getContentSize();
    const float w = m_textSize.width, h = m_textSize.height;
    // Text larger than the box gives a negative offset and sticks out: 80 centered in 50 starts at
    // -15.
    const float x = m_hAlign == HAlign::Left     ? 0.f
                    : m_hAlign == HAlign::Center ? (box.width - w) * 0.5f
                                                 : box.width - w;
    const float y = m_vAlign == VAlign::Bottom   ? 0.f
                    : m_vAlign == VAlign::Center ? (box.height - h) * 0.5f
                                                 : box.height - h;
    return Vec2(x, y);
}

Rect LabelTTF::getLineRect(int i) const {
    if (i < 0 || i >= getLineCount()) return Rect::ZERO;
    Rect r = m_lines[static_cast<size_t>(i)];
    // Stored rectangles are relative to the block of lines, so the block's current place in the
    // box is added on each call.
    r.origin = r.origin + textOrigin();
    return r;
}

void LabelTTF::draw(Renderer& renderer, const Transform2D& world) {
    if (!m_texture) return;
    const float w = m_textSize.width, h = m_textSize.height;
    const Vec2 origin = textOrigin();
    const float x = origin.x, y = origin.y;
    const Color3B& c = getDisplayedColor();
    const Color4B colour(c.r, c.g, c.b, getDisplayedOpacity());
    const Vec2 corners[4] = {{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}};
    // v is 1 at the bottom corners because the image's first row is the top of the text.
    const Vec2 uvs[4] = {{0.f, 1.f}, {1.f, 1.f}, {0.f, 0.f}, {1.f, 0.f}};
    Vertex quad[4];
    for (int k = 0; k < 4; ++k) {
        const Vec2 p = world.apply(corners[k]);
        quad[k] = Vertex{p.x, p.y, uvs[k].x, uvs[k].y, colour};
    }
    renderer.drawQuad(this, m_texture->handle(), m_blend, quad);
}

}  // namespace engine
