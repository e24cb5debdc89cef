/*
 * Builds cairo paths and fills for the other drawings. The path functions append a closed shape to
 * the context's current path and leave filling or stroking to the caller, so several shapes can be
 * combined before one fill. Coordinates are cairo's, with y growing downwards and angles running
 * clockwise. The fills use up the path they are given, and the two functions that take a Canvas
 * restore its drawing state when they finish.
 */
#include "tools/content/art/Paint.h"

#include <cmath>

namespace art {

void setColor(cairo_t* cr, const Color& c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is capped at half the shorter side, since larger corners would overlap. A 100 by
    // 40 panel with r 30 gets 20, which turns its short sides into half circles.
    r = std::min(r, std::min(w, h) / 2);
    // Without a new sub-path, cairo_arc would draw a line from the current point to the first
    // corner. The four quarter arcs run clockwise from the top right, and cairo joins them with
    // the straight edges.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate in steps of half a tip. Five points give ten corners 36
        // degrees apart, starting at -90 degrees, which is straight up.
        const double a = rotation - kPi / 2 + i * kPi / points;
        const double r = (i % 2 == 0) ? outer : inner;
        const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void polygonPath(cairo_t* cr, double cx, double cy, double radius, int sides, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < sides; ++i) {
        // The first corner also points straight up, so with rotation 0 three sides give an upright
        // triangle and four give a diamond.
        const double a = rotation - kPi / 2 + i * 2 * kPi / sides;
        const double x = cx + radius * std::cos(a), y = cy + radius * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    // Starts at the bottom tip, climbs the left side to the notch and comes down the right. The
    // control points mirror each other about cx, so a change on one side needs its twin on the
    // other.
    cairo_move_to(cr, cx, cy + s * 0.95);
    cairo_curve_to(cr, cx - s * 0.2, cy + s * 0.7, cx - s * 1.05, cy + s * 0.25, cx - s * 1.0, cy - s * 0.3);
    cairo_curve_to(cr, cx - s * 0.95, cy - s * 0.95, cx - s * 0.15, cy - s * 1.0, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 0.15, cy - s * 1.0, cx + s * 0.95, cy - s * 0.95, cx + s * 1.0, cy - s * 0.3);
    cairo_curve_to(cr, cx + s * 1.05, cy + s * 0.25, cx + s * 0.2, cy + s * 0.7, cx, cy + s * 0.95);
    cairo_close_path(cr);
}

// Here s is the reach of each arm and t half its width: 0.9 and 0.3 give arms 0.6 wide. Keep t
// below s, as equal values give a plain square.
void crossPath(cairo_t* cr, double cx, double cy, double s, double t) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - t, cy - s);
    cairo_line_to(cr, cx + t, cy - s);
    cairo_line_to(cr, cx + t, cy - t);
    cairo_line_to(cr, cx + s, cy - t);
    cairo_line_to(cr, cx + s, cy + t);
    cairo_line_to(cr, cx + t, cy + t);
    cairo_line_to(cr, cx + t, cy + s);
    cairo_line_to(cr, cx - t, cy + s);
    cairo_line_to(cr, cx - t, cy + t);
    cairo_line_to(cr, cx - s, cy + t);
    cairo_line_to(cr, cx - s, cy - t);
    cairo_line_to(cr, cx - t, cy - t);
    cairo_close_path(cr);
}

void markPath(cairo_t* cr, Mark mark, double cx, double cy, double s) {
    switch (mark) {
        case Mark::Circle:
            // A ring, so it never reads as a highlight.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy, s * 0.86, 0, 2 * kPi);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            // The inner circle runs the other way, so under cairo's default winding rule the two
            // cancel inside it and leave a hole. In the same direction the ring would fill solid.
            cairo_arc_negative(cr, cx, cy, s * 0.46, 2 * kPi, 0);
            cairo_close_path(cr);
            break;
        // A triangle reaches further above its centre than below. Lowered by 0.15 s, it spans from
        // 0.9 s above cy to 0.675 s below, which looks better centred.
        case Mark::Triangle: polygonPath(cr, cx, cy + s * 0.15, s * 1.05, 3, 0); break;
        case Mark::Square: roundedRect(cr, cx - s * 0.72, cy - s * 0.72, s * 1.44, s * 1.44, s * 0.12); break;
        case Mark::Diamond: polygonPath(cr, cx, cy, s * 1.0, 4, 0); break;
        case Mark::Star: starPath(cr, cx, cy + s * 0.05, s * 1.05, s * 0.45, 5); break;
        case Mark::Cross: crossPath(cr, cx, cy, s * 0.9, s * 0.3); break;
        case Mark::Heart: heartPath(cr, cx, cy, s * 0.88); break;
    }
}

void fillVertical(cairo_t* cr, double y0, double y1, const Color& top, const Color& bottom, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
    // The context takes its own reference to the pattern, so it can be released below. The
    // gradient stays as the context's source after the fill.
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void softShadow(Canvas& canvas, const std::function<void(cairo_t*)>& path, double dx, double dy, int blur,
                double alpha, const Color& color) {
    // The path is filled on a layer of its own because the blur must not touch what the canvas
    // already holds. path() should just describe the shape; colour and fill are applied here.
    Canvas layer(canvas.width(), canvas.height());
    path(layer.cr());
    setColor(layer.cr(), color);
    cairo_fill(layer.cr());
    layer.blur(blur);
    cairo_save(canvas.cr());
    cairo_set_source_surface(canvas.cr(), layer.surface(), dx, dy);
    // The opacity is applied once to the finished layer. The shadow lands on top of what is
    // already there, so call this before drawing the object that casts it.
    cairo_paint_with_alpha(canvas.cr(), alpha);
    cairo_restore(canvas.cr());
}

void glossyPanel(Canvas& canvas, double x, double y, double w, double h, double radius, const Color& top,
                 const Color& bottom, const Color& rim, double rimWidth) {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    roundedRect(cr, x, y, w, h, radius);
    fillVertical(cr, y, y + h, top, bottom);
    // Inner glow along the top edge.
    roundedRect(cr, x + rimWidth, y + rimWidth, w - 2 * rimWidth, h * 0.5, std::max(0.0, radius - rimWidth));
    // The glow fades to nothing at half height, just above the lower end of its shape, so no edge
    // shows there. The corner radius shrinks with the inset and is held at zero when the rim is
    // wider than the radius.
    cairo_pattern_t* glow = cairo_pattern_create_linear(0, y, 0, y + h * 0.5);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    if (rimWidth > 0) {
        // A stroke is centred on its path, so the path is moved in by half the rim. A rim of 4
        // runs 2 inside the edge and covers 0 to 4, staying within the panel.
        roundedRect(cr, x + rimWidth / 2, y + rimWidth / 2, w - rimWidth, h - rimWidth, std::max(0.0, radius - rimWidth / 2));
        setColor(cr, rim);
        cairo_set_line_width(cr, rimWidth);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace art
