#pragma once
// The balls: seven glossy colours with their marks, rendered per pixel as
// spheres so the 15 roll frames really turn; their 5 explode frames, the
// skill balls, the laser ball and the few special balls.
#include "tools/content/art/Canvas.h"
#include "tools/content/art/Sheet.h"

namespace art {

enum class Skill { Back, Bomb, Stop, Slow, Laser };

class BallArt {
public:
    static constexpr int kSize = 48;

    // colour 0..6 (a..g); roll in radians, 0 = the still ball with its mark in front.
    static CanvasPtr ball(int colour, double roll, int size = kSize);
    // frame 1..5.
    static CanvasPtr explode(int colour, int frame);
    static CanvasPtr skill(int colour, Skill skill, int size = kSize);
    static CanvasPtr laser(int size = kSize);
    // The white skill icon in a box of half size s (also used by the help pages).
    static void skillIcon(cairo_t* cr, Skill skill, double cx, double cy, double s);

    // Every ball frame of the "bubbles" sheet.
    static void addTo(Sheet& bubbles);
};

}  // namespace art
