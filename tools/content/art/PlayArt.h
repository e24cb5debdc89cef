#pragma once
// The pieces of the play screen: exit hole, entrance, shooters, laser beam,
// map and HUD stars, lives, praise words, map covers and decorations.
#include <string>

#include "tools/content/art/Canvas.h"
#include "tools/content/art/Color.h"
#include "tools/content/art/Sheet.h"

namespace art {

class PlayArt {
public:
    // A gold star (or its grey slot) filling a box of the given size;
    // squeeze < 1 narrows it as it turns edge-on.
    static void star(cairo_t* cr, double cx, double cy, double radius, bool gold, double squeeze = 1.0);
    static CanvasPtr starPicture(int size, bool gold, double squeeze = 1.0);
    static CanvasPtr heart(int size, bool full);
    // Bold outlined word lettering, warm gradient, sized to its text.
    static CanvasPtr word(const std::string& text, double size, const Color& top, const Color& bottom);

    // The map covers the level files name (the data generator's table),
    // drawn at the sizes their placement assumes.
    static void addCovers(Sheet& bubbles);
    // Everything of the "game_common" sheet.
    static void addTo(Sheet& gameCommon);
};

}  // namespace art
