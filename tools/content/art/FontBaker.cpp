/*
 * Turns a font look into a page picture and a text description of it. Each glyph is measured with
 * Cairo into a list, packing gives the list its page positions, and both the drawing and the
 * description then read that list, so measuring, packing and writing must stay in this order. A
 * second pass asks FreeType for the kerning pairs. The table of looks at the end is baked one
 * after the other.
 */
#include "tools/content/art/FontBaker.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "tools/content/art/Palette.h"

namespace art {

namespace {

constexpr int kFirst = 32, kLast = 126;

// A glyph without ink, such as the space, keeps width and height 0. The later loops test that
// width to skip drawing and to write zero position and offsets, while the advance still counts.
struct Glyph {
    int code = 0;
    TextStyle style;
    int left = 0, top = 0;  // ink box in pixels from the pen and baseline (top negative)
    int width = 0, height = 0;  // cell size, padding included
    int advance = 0;
    int x = 0, y = 0;  // place on the page
};

// The horizontal scale sits in the font matrix, so measured extents are already condensed. Hinting
// and metric rounding are off to keep the extents fractional and in proportion to the size.
void setFace(cairo_t* cr, const TextStyle& style) {
    cairo_set_font_face(cr, Lettering::face(style.face));
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, style.size * style.widthScale, style.size);
    cairo_set_font_matrix(cr, &matrix);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// Shelf packing; the page height it needs at this width, or -1.
int packGlyphs(std::vector<Glyph>& glyphs, int width) {
    // Sorting pointers leaves the glyph list itself in code order for the description. Tallest
    // first wastes little shelf height, and the stable sort keeps equal heights in code order.
    std::vector<Glyph*> order;
    for (Glyph& g : glyphs) order.push_back(&g);
    std::stable_sort(order.begin(), order.end(), [](const Glyph* a, const Glyph* b) { return a->height > b->height; });
    int x = 1, y = 1, shelf = 0;
    for (Glyph* g : order) {
        if (g->width + 2 > width) return -1;
        // The extra 1 keeps a free pixel at the right edge: on a 128 wide page with x at 100, a
        // cell 27 wide still fits and one 28 wide opens a new shelf.
        if (x + g->width + 1 > width) {
            x = 1;
            y += shelf + 1;
            shelf = 0;
        }
        g->x = x;
        g->y = y;
        x += g->width + 1;
        shelf = std::max(shelf, g->height);
    }
    return y + shelf + 1;
}

}  // namespace

bool FontBaker::bake(Output& out, const FontLook& look) {
    const TextStyle& style = look.style;
    // An outline of 2.5 gives a pad of 4: rounded up to 3, plus one pixel for soft edges.
    const int pad = static_cast<int>(std::ceil(style.outlineWidth)) + 1;
    const int shadow = static_cast<int>(std::ceil(style.shadow));
    Canvas probe(8, 8);
    cairo_t* pcr = probe.cr();
    setFace(pcr, style);
    cairo_font_extents_t fe;
    cairo_font_extents(pcr, &fe);

    std::vector<Glyph> glyphs;
    for (int code = kFirst; code <= kLast; ++code) {
        const char text[2] = {static_cast<char>(code), 0};
        Glyph g;
        g.code = code;
        g.style = style;
        // This replaces the width scale and does not multiply it, so a narrow font has to repeat
        // its factor here: "comb" sets 0.7 in both places.
        if (code >= '0' && code <= '9') g.style.widthScale = look.digitWidth;
        setFace(pcr, g.style);
        cairo_text_extents_t e;
        cairo_text_extents(pcr, text, &e);
        // The outline would make neighbours overlap: it widens the advance too.
        g.advance = static_cast<int>(std::lround(e.x_advance + style.outlineWidth * 0.8));
        if (e.width > 0 && e.height > 0) {
            // Rounding outward keeps partly covered pixels: a bearing of 1.4 and a width of 10.3
            // give left 1 and right 12.
            g.left = static_cast<int>(std::floor(e.x_bearing));
            g.top = static_cast<int>(std::floor(e.y_bearing));
            const int right = static_cast<int>(std::ceil(e.x_bearing + e.width));
            const int bottom = static_cast<int>(std::ceil(e.y_bearing + e.height));
            g.width = right - g.left + 2 * pad;
            g.height = bottom - g.top + 2 * pad + shadow;
        }
        glyphs.push_back(g);
    }
    int pageWidth = 0, pageHeight = 0;
    // Takes the first width whose needed height does not exceed it. Each try rewrites the
    // positions, so those left in the list belong to the width chosen.
    for (int width : {128, 256, 512, 1024}) {
        const int h = packGlyphs(glyphs, width);
        if (h > 0 && h <= width) {
            pageWidth = width;
            pageHeight = h;
            break;
        }
    }
    if (pageWidth == 0) {
        pageWidth = 1024;
        pageHeight = packGlyphs(glyphs, pageWidth);
    }
    // Rounds up to a multiple of 4: 197 becomes 200.
    pageHeight = (pageHeight + 3) / 4 * 4;

    Canvas page(pageWidth, pageHeight);
    for (const Glyph& g : glyphs) {
        if (g.width == 0) continue;
        const char text[2] = {static_cast<char>(g.code), 0};
        cairo_save(page.cr());
        cairo_rectangle(page.cr(), g.x, g.y, g.width, g.height);
        cairo_clip(page.cr());
        // Shifts the pen so that the ink starts one pad inside the cell: with left 2 and pad 4 the
        // pen stands at x + 2 and the ink at x + 4.
        Lettering::drawAt(page.cr(), text, g.x + pad - g.left, g.y + pad - g.top, g.style);
        cairo_restore(page.cr());
    }

    const int base = static_cast<int>(std::lround(fe.ascent)) + 1;
    const int lineHeight = static_cast<int>(std::lround(fe.ascent + fe.descent)) + 2;
    const std::string pageFile = std::string(look.name) + ".png";
    std::string fnt;
    char line[256];
    std::snprintf(line, sizeof line,
                  "info face=\"DejaVu Sans Bold\" size=%d bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 "
                  "aa=1 padding=%d,%d,%d,%d spacing=1,1 outline=%d\n",
                  static_cast<int>(style.size), pad, pad, pad + shadow, pad, static_cast<int>(std::ceil(style.outlineWidth)));
    fnt += line;
    std::snprintf(line, sizeof line, "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0\n", lineHeight,
                  base, pageWidth, pageHeight);
    fnt += line;
    std::snprintf(line, sizeof line, "page id=0 file=\"%s\"\n", pageFile.c_str());
    fnt += line;
    std::snprintf(line, sizeof line, "chars count=%d\n", static_cast<int>(glyphs.size()));
    fnt += line;
    for (const Glyph& g : glyphs) {
        // Takes the pad off again, so left 2 with pad 4 gives -2 and the ink lands where it was
        // measured.
        const int xoffset = g.width ? g.left - pad : 0;
        const int yoffset = g.width ? base + g.top - pad : 0;
        std::snprintf(line, sizeof line,
                      "char id=%-4d x=%-5d y=%-5d width=%-4d height=%-4d xoffset=%-4d yoffset=%-4d xadvance=%-4d page=0 "
                      "chnl=15\n",
                      g.code, g.width ? g.x : 0, g.width ? g.y : 0, g.width, g.height, xoffset, yoffset, g.advance);
        fnt += line;
    }
    // Kerning from the face's own table, scaled to the pixel size.
    FT_Face face = Lettering::ftFace(style.face);
    std::vector<std::string> pairs;
    if (FT_HAS_KERNING(face)) {
        // Unscaled kerning comes in font units. At size 34 and 2048 units per em, -150 units
        // become -2.49 and round to -2 pixels.
        const double scale = style.size / face->units_per_EM;
        for (int a = kFirst + 1; a <= kLast; ++a)
            for (int b = kFirst + 1; b <= kLast; ++b) {
                FT_Vector k;
                if (FT_Get_Kerning(face, FT_Get_Char_Index(face, a), FT_Get_Char_Index(face, b), FT_KERNING_UNSCALED, &k))
                    continue;
                const int amount = static_cast<int>(std::lround(k.x * scale));
                if (amount == 0) continue;
                std::snprintf(line, sizeof line, "kerning first=%d second=%d amount=%d\n", a, b, amount);
                // Collected first, because the count line has to stand before the pairs.
                pairs.push_back(line);
            }
    }
    std::snprintf(line, sizeof line, "kernings count=%d\n", static_cast<int>(pairs.size()));
    fnt += line;
    for (const std::string& p : pairs) fnt += p;

    return out.writePng("fonts/" + pageFile, page) && out.writeText(std::string("fonts/") + look.name + ".fnt", fnt);
}

bool FontBaker::writeAll(Output& out) {
    const auto style = [](double size, uint32_t top, uint32_t bottom, double outline, double shadow) {
        TextStyle s;
        s.size = size;
        s.gradient = top != bottom;
        s.fill = Color::hex(top);
        s.fillBottom = Color::hex(bottom);
        s.outline = ui::kInk;
        s.outlineWidth = outline;
        s.shadow = shadow;
        return s;
    };
    const auto narrow = [](TextStyle s, double widthScale) {
        s.widthScale = widthScale;
        return s;
    };
    const FontLook fonts[] = {
        {"default", style(34, 0xFFFFFF, 0xE4F2FA, 2.5, 0)},
        {"default_small", style(26, 0xFFFFFF, 0xE4F2FA, 2.0, 0)},
        {"score", style(36, 0xFFF6B0, 0xF4A51A, 3.0, 0)},
        // Narrow enough that a records row ("20", "Level-100", seven digits)
        // reads as three words at its fixed columns.
        {"comb", narrow(style(40, 0xFFD2EE, 0xE0408F, 3.0, 2), 0.7), 0.7},
        {"top_score", style(48, 0xFFF1A8, 0xF29A12, 3.5, 3), 0.55},
    };
    bool ok = true;
    // bake stands before the &&, so one failed font does not keep the rest from being written.
    for (const FontLook& f : fonts) ok = bake(out, f) && ok;
    return ok;
}

}  // namespace art
