#pragma once
// A line of text in a bitmap font (.fnt), left aligned, with no width limit.
//
// The content size comes from the font's metrics alone, so a label measures
// right headless or when the page image failed to load. The glyphs are
// drawn as one quad each, in the label's displayed colour and opacity, so
// fades and tints of the label (or of a cascading parent) reach every glyph;
// a page without a texture draws its glyphs untextured.
//
// Characters the font lacks are skipped; the first one a label meets is
// logged once for that label. A font file that cannot be read (or has no
// glyphs) is logged once by the font cache; the label is still made, keeps
// its text, measures zero and draws nothing.
#include <string>

#include "engine/backend/Backend.h"
#include "engine/resources/BitmapFont.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextHolder.h"

namespace engine {

class LabelBMFont : public Node, public TextHolder {
public:
    static LabelBMFont* create(const std::string& text, const std::string& fntFile);
    static LabelBMFont* create();
    bool initWithString(const std::string& text, const std::string& fntFile);
    bool init() override;

    std::string getString() const override { return m_text; }
    void setString(const std::string& text) override;

    // Null when the font could not be loaded.
    BitmapFont* getFont() const { return m_font.get(); }
    const std::string& getFntFile() const { return m_fntFile; }
    void setFntFile(const std::string& fntFile);

    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc getBlendFunc() const { return m_blend; }

    void draw(Renderer& renderer, const Transform2D& world) override;

private:
    void relayout();

    std::string m_text;
    std::string m_fntFile;
    Ptr<BitmapFont> m_font;
    BitmapFont::Layout m_layout;
    BlendFunc m_blend = BlendFunc::ALPHA;
    bool m_reportedMissingGlyph = false;
};

}  // namespace engine
