/*
 * Loads a font face through FreeType, wraps it for Cairo and paints text with optional shadow,
 * outline and gradient. The faces and the CJK path sit in one process-wide record, and init has to
 * fill in the faces before anything is measured or drawn. Measuring and drawing share one font
 * setup, so the widths used for centring and wrapping belong to the same glyphs that drawAt
 * paints.
 */
#include "tools/content/art/Lettering.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <vector>

namespace art {

namespace {

struct Loaded {
    FT_Library library = nullptr;
    FT_Face faces[1] = {nullptr};
    cairo_font_face_t* cairoFaces[1] = {nullptr};
    std::string files[1];
    std::string cjk;
};

Loaded& loaded() {
    static Loaded l;
    return l;
}

const char* const kFiles[1] = {"DejaVuSans-Bold.ttf"};

void setFont(cairo_t* cr, const TextStyle& style) {
    cairo_set_font_face(cr, Lettering::face(style.face));
    cairo_matrix_t matrix;
    // The font matrix carries the size, so widthScale touches x alone: size 40 at 0.5 gives glyphs
    // 40 units high but 20 per em across.
    cairo_matrix_init_scale(&matrix, style.size * style.widthScale, style.size);
    cairo_set_font_matrix(cr, &matrix);
    cairo_font_options_t* options = cairo_font_options_create();
    // With hinting off, glyph shapes and advances scale evenly with the size, which the
    // single-ratio shrink in drawCentred depends on.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

}  // namespace

bool Lettering::init(const std::string& fontDir) {
    Loaded& l = loaded();
    if (l.library) return true;
    if (FT_Init_FreeType(&l.library) != 0) {
        std::fprintf(stderr, "kesh_art: FreeType does not start\n");
        return false;
    }
    for (int i = 0; i < 1; ++i) {
        l.files[i] = fontDir + "/" + kFiles[i];
        if (FT_New_Face(l.library, l.files[i].c_str(), 0, &l.faces[i]) != 0) {
            std::fprintf(stderr, "kesh_art: cannot load the font %s\n", l.files[i].c_str());
            return false;
        }
        // The Cairo face refers to the FreeType face without owning it, so the FT_Face must not be
        // released while the Cairo face is in use.
        l.cairoFaces[i] = cairo_ft_font_face_create_for_ft_face(l.faces[i], 0);
    }
    return true;
}

void Lettering::setCjkFontFile(const std::string& path) { loaded().cjk = path; }
const std::string& Lettering::cjkFontFile() { return loaded().cjk; }

cairo_font_face_t* Lettering::face(Face f) { return loaded().cairoFaces[static_cast<int>(f)]; }

FT_Face Lettering::ftFace(Face f) { return loaded().faces[static_cast<int>(f)]; }

double Lettering::width(cairo_t* cr, const std::string& text, const TextStyle& style) {
    cairo_save(cr);
    setFont(cr, style);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_restore(cr);
    return e.width + style.outlineWidth;
}

// Paints back to front: shadow, outline, then fill. The stroke calls preserve the path so that the
// fill can use it again.
void Lettering::drawAt(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style) {
    cairo_save(cr);
    setFont(cr, style);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    if (style.shadow > 0) {
        cairo_move_to(cr, x, y + style.shadow);
        cairo_text_path(cr, text.c_str());
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        if (style.outlineWidth > 0) {
            cairo_set_line_width(cr, style.outlineWidth * 2);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
        }
        cairo_fill(cr);
    }
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    if (style.outlineWidth > 0) {
        cairo_set_source_rgb(cr, style.outline.r, style.outline.g, style.outline.b);
        // A stroke is centred on the glyph edge, so its width is doubled: outlineWidth 3 strokes
        // 6, of which 3 show outside and the fill covers the inner 3.
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    if (style.gradient) {
        // Beyond its ends a linear pattern repeats its end colours, so descenders below the
        // baseline take fillBottom.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, y - fe.ascent * 0.8, 0, y);
        cairo_pattern_add_color_stop_rgb(p, 0, style.fill.r, style.fill.g, style.fill.b);
        cairo_pattern_add_color_stop_rgb(p, 1, style.fillBottom.r, style.fillBottom.g, style.fillBottom.b);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    } else {
        cairo_set_source_rgb(cr, style.fill.r, style.fill.g, style.fill.b);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

double Lettering::drawWrapped(cairo_t* cr, const std::string& text, double cx, double y, double width,
                               const TextStyle& style, double lineGap) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start <= text.size()) {
        size_t space = text.find(' ', start);
        if (space == std::string::npos) space = text.size();
        // Runs of spaces yield no empty words, so they collapse to a single space when the lines
        // are joined.
        if (space > start) words.push_back(text.substr(start, space - start));
        start = space + 1;
    }
    std::string line;
    const auto flush = [&] {
        if (line.empty()) return;
        const double w = Lettering::width(cr, line, style);
        drawAt(cr, line, cx - w / 2, y, style);
        y += style.size * lineGap;
        line.clear();
    };
    for (const std::string& word : words) {
        const std::string candidate = line.empty() ? word : line + " " + word;
        // Words are added greedily until the next would pass the width. A single word wider than
        // that is not split but gets a line to itself.
        if (!line.empty() && Lettering::width(cr, candidate, style) > width) flush();
        line = line.empty() ? word : line + " " + word;
    }
    // The last line is still pending here. Each drawn line moves y by size * lineGap, 26 for size
    // 20 and gap 1.3, and empty text returns y unchanged.
    flush();
    return y;
}

double Lettering::drawCentred(cairo_t* cr, const std::string& text, double cx, double cy, TextStyle style,
                              double maxWidth) {
    cairo_save(cr);
    setFont(cr, style);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    if (maxWidth > 0 && e.width + style.outlineWidth * 2 > maxWidth) {
        // Without an outline, ink 200 wide and maxWidth 150 turn size 32 into 24. The style is a
        // copy, so the caller's stays as it was.
        style.size *= maxWidth / (e.width + style.outlineWidth * 2);
        setFont(cr, style);
        cairo_text_extents(cr, text.c_str(), &e);
    }
    cairo_restore(cr);
    // Centred on the capital height, so words with and without descenders
    // share one baseline.
    const double capHeight = 0.729 * style.size;
    // Ink starts x_bearing to the right of the pen, so that is subtracted: cx 100, bearing 2 and
    // width 40 put the pen at 78 and the ink from 80 to 120.
    drawAt(cr, text, cx - e.x_bearing - e.width / 2, cy + capHeight / 2, style);
    return style.size;
}

}  // namespace art
