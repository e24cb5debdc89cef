#pragma once
// Full-screen pictures: map backgrounds by theme (calm and low in contrast,
// as the track's coloured lines are drawn over them), the menu backdrop,
// the loading picture and the dark backdrop of the selection screens.
#include <string>

#include "tools/content/art/Canvas.h"
#include "tools/content/art/Color.h"

namespace art {

// One painter per world theme (the map index order of the level files);
// Docks is the planked second look of the harbour.
enum class Theme { TidePools, CoralGarden, KelpForest, HarbourStones, LighthouseCliffs, DeepSea, Docks };

// How one texture looks: its painter, which of the painter's two looks, and
// the ground and accent colours its table row gives.
struct Look {
    Theme theme = Theme::TidePools;
    int variant = 0;
    bool tinted = false;
    Color base, accent;
};

class Backgrounds {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 1136;

    // The look of a map texture row: the map index picks the painter, the
    // second row of an index its second look, the colours come along.
    static Look lookFor(const std::string& name, int mapIndex, int variant, const std::string& base,
                        const std::string& accent);
    static const char* themeTitle(const Look& look);

    // A look painted at any size; the seed varies the details.
    static CanvasPtr paint(const Look& look, int width, int height, uint32_t seed);

    static CanvasPtr menu();
    static CanvasPtr loading();
    static CanvasPtr backdrop();
    // The game's name in its logo lettering, centred on (cx, cy).
    static void logo(cairo_t* cr, double cx, double cy, double size);
};

}  // namespace art
