#pragma once
// DejaVu faces for Cairo, loaded once through FreeType, and the outlined
// lettering every label of the pack uses.
#include <cairo.h>

#include <string>

#include "tools/content/art/Color.h"

typedef struct FT_FaceRec_* FT_Face;

namespace art {

// Every label of the pack is set in DejaVu Sans Bold.
enum class Face { Bold };

struct TextStyle {
    Face face = Face::Bold;
    double size = 32;
    Color fill{1, 1, 1};
    Color fillBottom{1, 1, 1};  // vertical gradient from fill (top) to this
    bool gradient = false;
    Color outline{0.1, 0.12, 0.2};
    double outlineWidth = 0;  // 0: none
    double shadow = 0;        // drop shadow offset downwards, 0: none
    double widthScale = 1;    // below 1: glyphs squeezed sideways, height kept
};

class Lettering {
public:
    // Loads the faces from the folder holding the DejaVu TTF files; false
    // (and a message) when one is missing.
    static bool init(const std::string& fontDir);
    // A font file with CJK characters (the chess pieces); "" when none was given.
    static void setCjkFontFile(const std::string& path);
    static const std::string& cjkFontFile();
    static cairo_font_face_t* face(Face f);
    static FT_Face ftFace(Face f);

    // Width of text in the style, ink only.
    static double width(cairo_t* cr, const std::string& text, const TextStyle& style);
    // Draws text centred on (cx, cy) (ink box centre); shrinks the size so
    // it fits maxWidth when given. Returns the size used.
    static double drawCentred(cairo_t* cr, const std::string& text, double cx, double cy, TextStyle style,
                              double maxWidth = 0);
    // Draws text broken into lines no wider than width, first baseline at
    // y, centred on cx; returns the y below the last line.
    static double drawWrapped(cairo_t* cr, const std::string& text, double cx, double y, double width,
                              const TextStyle& style, double lineGap = 1.3);
    // Draws text with its baseline starting at (x, y).
    static void drawAt(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style);
};

}  // namespace art
