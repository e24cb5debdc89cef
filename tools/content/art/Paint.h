#pragma once
// Paths and fills shared by the drawings: rounded panels, stars, the seven
// ball marks, gradients and soft shadows.
#include <cairo.h>

#include <functional>

#include "tools/content/art/Canvas.h"
#include "tools/content/art/Color.h"

namespace art {

constexpr double kPi = 3.14159265358979323846;

enum class Mark { Circle, Triangle, Square, Diamond, Star, Cross, Heart };

void setColor(cairo_t* cr, const Color& c, double alpha = 1.0);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// points tips, the first pointing up when rotation is 0 (radians, clockwise).
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0);
void polygonPath(cairo_t* cr, double cx, double cy, double radius, int sides, double rotation);
void heartPath(cairo_t* cr, double cx, double cy, double size);
void crossPath(cairo_t* cr, double cx, double cy, double size, double thickness);
// A mark of the given half size centred on (cx, cy).
void markPath(cairo_t* cr, Mark mark, double cx, double cy, double size);

// Fills the current source with a vertical gradient from top to bottom colour.
void fillVertical(cairo_t* cr, double y0, double y1, const Color& top, const Color& bottom, double alpha = 1.0);

// Draws what path() describes into a scratch layer, blurs it and paints it
// offset under the canvas content drawn afterwards: a soft drop shadow.
void softShadow(Canvas& canvas, const std::function<void(cairo_t*)>& path, double dx, double dy, int blur,
                double alpha, const Color& color = Color{0, 0, 0});

// A shared look for panels and buttons: a two-tone vertical gradient, a
// light rim and an inner glow along the top.
void glossyPanel(Canvas& canvas, double x, double y, double w, double h, double radius, const Color& top,
                 const Color& bottom, const Color& rim, double rimWidth);

}  // namespace art
