#pragma once
// Text in a TrueType font, drawn from a texture that the backend renders
// whenever the text, font or size changes. The text is rendered white and
// tinted with the label's displayed colour and opacity.
//
// A text with line breaks ('\n') is rendered line by line and stacked at the
// font's line height, each line aligned in the block of lines by the
// horizontal alignment; an empty line keeps its place. A text without a
// break is rendered as one piece.
//
// The content size is the rendered text's size, or the dimensions where
// they are given (a width or height of 0 follows the text); the text sits
// in that box by the horizontal and vertical alignment. A headless backend
// renders no pixels but answers with an estimated size, so layout holds.
//
// Fonts: create() takes a font file (looked up through Files);
// createWithSystemFont() takes a font name and tries the name as a file,
// then "fonts/<name>.ttf". Either falls back to the default font file
// ("fonts/Marker Felt.ttf", the TTF the content pack always ships) when its
// own is missing. When the backend cannot render the text the label
// measures its dimensions (or zero) and draws nothing. Either problem is
// logged once per label, not on every change of text.
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/base/Ptr.h"
#include "engine/resources/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextHolder.h"

namespace engine {

class LabelTTF : public Node, public TextHolder {
public:
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Center, Bottom };

    static LabelTTF* create(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions = Size::ZERO, HAlign hAlign = HAlign::Left,
                            VAlign vAlign = VAlign::Top);
    static LabelTTF* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                          const Size& dimensions = Size::ZERO, HAlign hAlign = HAlign::Left,
                                          VAlign vAlign = VAlign::Top);

    // The font file used when a label's own font cannot be found.
    static const std::string& defaultFontFile();
    static void setDefaultFontFile(const std::string& path);

    std::string getString() const override { return m_text; }
    void setString(const std::string& text) override;

    void setFontFile(const std::string& fontFile);
    void setSystemFontName(const std::string& fontName);
    // The file or system name as given.
    const std::string& getFontName() const { return m_fontName; }
    // The file the text is rendered with; "" when no font file was found.
    const std::string& getResolvedFontPath() const { return m_fontPath; }
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return m_dimensions; }
    void setHorizontalAlignment(HAlign a);
    HAlign getHorizontalAlignment() const { return m_hAlign; }
    void setVerticalAlignment(VAlign a);
    VAlign getVerticalAlignment() const { return m_vAlign; }

    // The rendered text; null for "" or when rendering failed.
    Texture* getTexture() const { return m_texture.get(); }
    // Size of the rendered text alone (all its lines).
    const Size& getTextSize() const { return m_textSize; }
    // Lines of the text (0 for ""), and the place of line i (0 = top) in the
    // label's own space: its slot of one line height, as wide as the line.
    int getLineCount() const { return static_cast<int>(m_lines.size()); }
    Rect getLineRect(int i) const;

    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc getBlendFunc() const { return m_blend; }

    void draw(Renderer& renderer, const Transform2D& world) override;

private:
    bool initWith(const std::string& text, const std::string& font, bool systemFont, float fontSize,
                  const Size& dimensions, HAlign hAlign, VAlign vAlign);
    void resolveFont();
    void render();
    void renderLines(Backend& backend);
    void updateContentSize();
    // Where the block of lines starts (bottom-left) inside the content box.
    Vec2 textOrigin() const;

    std::string m_text;
    std::string m_fontName;
    std::string m_fontPath;
    bool m_systemFont = false;
    float m_fontSize = 12.f;
    Size m_dimensions;
    HAlign m_hAlign = HAlign::Left;
    VAlign m_vAlign = VAlign::Top;
    Ptr<Texture> m_texture;
    Size m_textSize;
    std::vector<Rect> m_lines;  // in the block of lines, y up from its bottom
    BlendFunc m_blend = BlendFunc::ALPHA;
    bool m_reported = false;  // one log line per label for a missing font or a failed render
};

}  // namespace engine
