#pragma once
// Bitmap fonts rendered from DejaVu Sans Bold: every printable ASCII glyph
// (32 to 126) outlined and filled, packed onto one page picture, described
// in the text form of the ".fnt" format with the face's kerning pairs.
#include <string>

#include "tools/content/art/Lettering.h"
#include "tools/content/art/Output.h"

namespace art {

struct FontLook {
    const char* name;  // "fonts/<name>.fnt" and "fonts/<name>.png"
    TextStyle style;
    double digitWidth = 1;  // below 1: condensed digits, so long numbers stay short
};

class FontBaker {
public:
    static bool bake(Output& out, const FontLook& look);
    // Every bitmap font the game names.
    static bool writeAll(Output& out);
};

}  // namespace art
