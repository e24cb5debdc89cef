#pragma once
// Buttons in their three states: round icon buttons and lettered pills.
// Normal: a two-tone gradient, a light rim and a drop shadow; selected:
// pressed (darker, 2 px lower); disabled: desaturated with a slash.
#include <string>

#include "tools/content/art/Canvas.h"
#include "tools/content/art/Color.h"

namespace art {

enum class ButtonState { Normal, Selected, Disabled };

// Draws an icon twice: once widened in the outline colour, once in white.
class Pen {
public:
    Pen(cairo_t* cr, double extra) : m_cr(cr), m_extra(extra) {}
    cairo_t* cr() const { return m_cr; }
    // Fills the current path (widened on the outline pass).
    void fill() const;
    void stroke(double width) const;

private:
    cairo_t* m_cr;
    double m_extra;
};

enum class Icon {
    Replay, Home, Play, Sound, Music, SelectLevel, NextLevel, Pause, Rank, Back, Statistics, Help, Medal,
    Leaderboard, Trophy, Rate, Speed
};

class Buttons {
public:
    static void drawIcon(const Pen& pen, Icon icon, double cx, double cy, double s);
    // An icon in white with a dark outline, centred.
    static void stampIcon(cairo_t* cr, Icon icon, double cx, double cy, double s, double outline);

    static CanvasPtr round(int diameter, Icon icon, const Color& top, const Color& bottom, ButtonState state);
    static CanvasPtr pill(int width, int height, const std::string& text, const Color& top, const Color& bottom,
                          ButtonState state);
};

}  // namespace art
