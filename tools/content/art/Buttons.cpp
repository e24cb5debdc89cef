/*
 * Paints complete button pictures into freshly made canvases, from back to front: shadow, rim,
 * face, gloss, then an icon or lettering, and a slash when disabled. Icons are built as cairo
 * paths measured in s, roughly half the icon's size, around a centre with y growing downwards.
 * They are painted only through a Pen, so one set of shapes serves both the widened dark pass and
 * the white pass on top. The icon code sets no colour of its own, so the caller must set the
 * source first. Painting a path also consumes it, and the multi-part icons rely on that to start
 * each part afresh.
 */
#include "tools/content/art/Buttons.h"

#include <cmath>

#include "tools/content/art/Lettering.h"
#include "tools/content/art/Paint.h"
#include "tools/content/art/Palette.h"

namespace art {

// Widens the shape by stroking its edge before filling it. A stroke is centred on the path, so
// only half of it lies outside; that is why the line width is twice m_extra. With m_extra 1.5 the
// line is 3 wide and the shape grows by 1.5 all round.
void Pen::fill() const {
    if (m_extra > 0) {
        cairo_set_line_width(m_cr, 2 * m_extra);
        cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
        // The preserve variant keeps the path alive for the fill below; a plain stroke would leave
        // nothing to fill.
        cairo_stroke_preserve(m_cr);
    }
    cairo_fill(m_cr);
}

// Adds m_extra on both sides of the line: a 4 wide line with m_extra 1.5 becomes 7 wide. The round
// caps lengthen the ends by the same amount, so the outline also closes around them.
void Pen::stroke(double width) const {
    cairo_set_line_width(m_cr, width + 2 * m_extra);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(m_cr);
}

// The current source colour and an active context are the caller's job. Any path left on the
// context is dropped first, otherwise it would be painted along with the icon.
void Buttons::drawIcon(const Pen& pen, Icon icon, double cx, double cy, double s) {
    cairo_t* cr = pen.cr();
    cairo_new_path(cr);
    switch (icon) {
        case Icon::Replay: {
            // Runs clockwise on screen from -63 to 243 degrees, which leaves a gap of 54 degrees
            // centred at the top.
            cairo_arc(cr, cx, cy, s * 0.62, -kPi * 0.35, kPi * 1.35);
            pen.stroke(s * 0.24);
            const double a = -kPi * 0.35;
            // The end of the ring at its starting angle, on the upper right; the arrowhead is
            // placed around this point.
            const double ex = cx + s * 0.62 * std::cos(a), ey = cy + s * 0.62 * std::sin(a);
            cairo_move_to(cr, ex + s * 0.34, ey - s * 0.12);
            cairo_line_to(cr, ex - s * 0.2, ey - s * 0.36);
            cairo_line_to(cr, ex - s * 0.06, ey + s * 0.28);
            cairo_close_path(cr);
            pen.fill();
            break;
        }
        case Icon::Home:
            cairo_move_to(cr, cx, cy - s * 0.8);
            cairo_line_to(cr, cx + s * 0.82, cy - s * 0.05);
            cairo_line_to(cr, cx + s * 0.55, cy - s * 0.05);
            cairo_line_to(cr, cx + s * 0.55, cy + s * 0.72);
            cairo_line_to(cr, cx + s * 0.16, cy + s * 0.72);
            cairo_line_to(cr, cx + s * 0.16, cy + s * 0.28);
            cairo_line_to(cr, cx - s * 0.16, cy + s * 0.28);
            cairo_line_to(cr, cx - s * 0.16, cy + s * 0.72);
            cairo_line_to(cr, cx - s * 0.55, cy + s * 0.72);
            cairo_line_to(cr, cx - s * 0.55, cy - s * 0.05);
            cairo_line_to(cr, cx - s * 0.82, cy - s * 0.05);
            cairo_close_path(cr);
            pen.fill();
            break;
        case Icon::Play:
            cairo_move_to(cr, cx - s * 0.42, cy - s * 0.68);
            cairo_line_to(cr, cx + s * 0.7, cy);
            cairo_line_to(cr, cx - s * 0.42, cy + s * 0.68);
            cairo_close_path(cr);
            pen.fill();
            break;
        case Icon::Sound:
            cairo_move_to(cr, cx - s * 0.78, cy - s * 0.25);
            cairo_line_to(cr, cx - s * 0.45, cy - s * 0.25);
            cairo_line_to(cr, cx - s * 0.05, cy - s * 0.65);
            cairo_line_to(cr, cx - s * 0.05, cy + s * 0.65);
            cairo_line_to(cr, cx - s * 0.45, cy + s * 0.25);
            cairo_line_to(cr, cx - s * 0.78, cy + s * 0.25);
            cairo_close_path(cr);
            pen.fill();
            // The fill above emptied the path, so this arc begins without a line from the speaker.
            // cairo_arc would otherwise join itself to the current point.
            cairo_arc(cr, cx + s * 0.05, cy, s * 0.35, -kPi * 0.3, kPi * 0.3);
            pen.stroke(s * 0.14);
            cairo_arc(cr, cx + s * 0.05, cy, s * 0.65, -kPi * 0.3, kPi * 0.3);
            pen.stroke(s * 0.14);
            break;
        case Icon::Music:
            cairo_arc(cr, cx - s * 0.38, cy + s * 0.5, s * 0.24, 0, 2 * kPi);
            pen.fill();
            cairo_arc(cr, cx + s * 0.48, cy + s * 0.34, s * 0.24, 0, 2 * kPi);
            pen.fill();
            // The stems sit at -0.16 and 0.7, just inside the right edges of the two note heads at
            // -0.14 and 0.72, so they join without a gap. The path stays open at the bottom
            // because it is stroked, not filled.
            cairo_move_to(cr, cx - s * 0.16, cy + s * 0.5);
            cairo_line_to(cr, cx - s * 0.16, cy - s * 0.55);
            cairo_line_to(cr, cx + s * 0.7, cy - s * 0.75);
            cairo_line_to(cr, cx + s * 0.7, cy + s * 0.34);
            pen.stroke(s * 0.14);
            cairo_move_to(cr, cx - s * 0.16, cy - s * 0.55);
            cairo_line_to(cr, cx + s * 0.7, cy - s * 0.75);
            cairo_line_to(cr, cx + s * 0.7, cy - s * 0.5);
            cairo_line_to(cr, cx - s * 0.16, cy - s * 0.3);
            cairo_close_path(cr);
            pen.fill();
            break;
        case Icon::SelectLevel:
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 3; ++col) {
                    // Cells start at -0.72, -0.2 and 0.32 of s and are 0.4 wide, so the grid ends
                    // at 0.72 and is centred, with gaps of 0.12.
                    roundedRect(cr, cx - s * 0.72 + col * s * 0.52, cy - s * 0.72 + row * s * 0.52, s * 0.4, s * 0.4,
                                s * 0.08);
                }
            pen.fill();
            break;
        case Icon::NextLevel:
            cairo_move_to(cr, cx - s * 0.7, cy - s * 0.62);
            cairo_line_to(cr, cx + s * 0.2, cy);
            cairo_line_to(cr, cx - s * 0.7, cy + s * 0.62);
            cairo_close_path(cr);
            pen.fill();
            roundedRect(cr, cx + s * 0.3, cy - s * 0.62, s * 0.26, s * 1.24, s * 0.06);
            pen.fill();
            break;
        case Icon::Pause:
            roundedRect(cr, cx - s * 0.5, cy - s * 0.6, s * 0.34, s * 1.2, s * 0.08);
            roundedRect(cr, cx + s * 0.16, cy - s * 0.6, s * 0.34, s * 1.2, s * 0.08);
            pen.fill();
            break;
        case Icon::Rank:
        case Icon::Trophy:
            cairo_move_to(cr, cx - s * 0.55, cy - s * 0.7);
            cairo_line_to(cr, cx + s * 0.55, cy - s * 0.7);
            cairo_curve_to(cr, cx + s * 0.55, cy + s * 0.05, cx + s * 0.25, cy + s * 0.2, cx + s * 0.1, cy + s * 0.25);
            cairo_line_to(cr, cx + s * 0.1, cy + s * 0.45);
            cairo_line_to(cr, cx + s * 0.38, cy + s * 0.58);
            cairo_line_to(cr, cx + s * 0.38, cy + s * 0.74);
            cairo_line_to(cr, cx - s * 0.38, cy + s * 0.74);
            cairo_line_to(cr, cx - s * 0.38, cy + s * 0.58);
            cairo_line_to(cr, cx - s * 0.1, cy + s * 0.45);
            cairo_line_to(cr, cx - s * 0.1, cy + s * 0.25);
            cairo_curve_to(cr, cx - s * 0.25, cy + s * 0.2, cx - s * 0.55, cy + s * 0.05, cx - s * 0.55, cy - s * 0.7);
            cairo_close_path(cr);
            pen.fill();
            // The two handles are half circles bulging outwards, left through 180 degrees and
            // right through 0. Each is stroked on its own, so no line joins them across the cup.
            cairo_arc(cr, cx - s * 0.58, cy - s * 0.32, s * 0.24, kPi * 0.5, kPi * 1.5);
            pen.stroke(s * 0.12);
            cairo_arc(cr, cx + s * 0.58, cy - s * 0.32, s * 0.24, -kPi * 0.5, kPi * 0.5);
            pen.stroke(s * 0.12);
            break;
        case Icon::Back:
            cairo_move_to(cr, cx - s * 0.75, cy);
            cairo_line_to(cr, cx - s * 0.05, cy - s * 0.65);
            cairo_line_to(cr, cx - s * 0.05, cy - s * 0.25);
            cairo_line_to(cr, cx + s * 0.72, cy - s * 0.25);
            cairo_line_to(cr, cx + s * 0.72, cy + s * 0.25);
            cairo_line_to(cr, cx - s * 0.05, cy + s * 0.25);
            cairo_line_to(cr, cx - s * 0.05, cy + s * 0.65);
            cairo_close_path(cr);
            pen.fill();
            break;
        case Icon::Statistics:
            // Top plus height is 0.7 for each of the three bars, which keeps them on one base
            // line; change both numbers together.
            roundedRect(cr, cx - s * 0.7, cy + s * 0.05, s * 0.36, s * 0.65, s * 0.06);
            roundedRect(cr, cx - s * 0.18, cy - s * 0.65, s * 0.36, s * 1.35, s * 0.06);
            roundedRect(cr, cx + s * 0.34, cy - s * 0.25, s * 0.36, s * 0.95, s * 0.06);
            pen.fill();
            break;
        case Icon::Help: {
            // Keeps the font face and size set here from leaking into the caller's later text.
            cairo_save(cr);
            cairo_set_font_face(cr, Lettering::face(Face::Bold));
            cairo_set_font_size(cr, s * 1.9);
            cairo_text_extents_t e;
            cairo_text_extents(cr, "?", &e);
            // Centres the inked box of the glyph rather than its advance width. Subtracting the
            // bearings matters because the text origin is on the baseline, not at a corner of the
            // box.
            cairo_move_to(cr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
            // Taken as a path instead of shown as text, so that the pen can widen it like the
            // other icons.
            cairo_text_path(cr, "?");
            pen.fill();
            cairo_restore(cr);
            break;
        }
        case Icon::Medal:
            cairo_move_to(cr, cx - s * 0.45, cy - s * 0.85);
            cairo_line_to(cr, cx - s * 0.1, cy - s * 0.85);
            cairo_line_to(cr, cx + s * 0.15, cy - s * 0.2);
            cairo_line_to(cr, cx - s * 0.15, cy - s * 0.1);
            cairo_close_path(cr);
            cairo_move_to(cr, cx + s * 0.45, cy - s * 0.85);
            cairo_line_to(cr, cx + s * 0.1, cy - s * 0.85);
            cairo_line_to(cr, cx - s * 0.15, cy - s * 0.2);
            cairo_line_to(cr, cx + s * 0.15, cy - s * 0.1);
            cairo_close_path(cr);
            pen.fill();
            starPath(cr, cx, cy + s * 0.3, s * 0.6, s * 0.28, 5);
            pen.fill();
            break;
        case Icon::Leaderboard:
            // The podium steps are 0.52 wide with 0.02 between them, and all end at 0.7 below the
            // centre.
            roundedRect(cr, cx - s * 0.8, cy - s * 0.05, s * 0.52, s * 0.75, s * 0.05);
            roundedRect(cr, cx - s * 0.26, cy - s * 0.45, s * 0.52, s * 1.15, s * 0.05);
            roundedRect(cr, cx + s * 0.28, cy + s * 0.15, s * 0.52, s * 0.55, s * 0.05);
            pen.fill();
            starPath(cr, cx, cy - s * 0.75, s * 0.26, s * 0.12, 5);
            pen.fill();
            break;
        case Icon::Rate:
            starPath(cr, cx, cy + s * 0.05, s * 0.85, s * 0.38, 5);
            pen.fill();
            break;
        case Icon::Speed:
            for (int i = 0; i < 2; ++i) {
                // The triangles start at -0.55 and 0 and are 0.6 long, so the tip of the first
                // reaches 0.05 into the second.
                const double ox = -s * 0.55 + i * s * 0.55;
                cairo_move_to(cr, cx + ox, cy - s * 0.6);
                cairo_line_to(cr, cx + ox + s * 0.6, cy);
                cairo_line_to(cr, cx + ox, cy + s * 0.6);
                cairo_close_path(cr);
            }
            pen.fill();
            break;
    }
}

// The order matters: the dark pass also covers the inside of the shape, and the white pass then
// hides all but a border about as wide as outline. The save and restore pair gives the caller its
// source colour and line settings back.
void Buttons::stampIcon(cairo_t* cr, Icon icon, double cx, double cy, double s, double outline) {
    cairo_save(cr);
    setColor(cr, ui::kInk, 0.85);
    drawIcon(Pen(cr, outline), icon, cx, cy, s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    drawIcon(Pen(cr, 0), icon, cx, cy, s);
    cairo_restore(cr);
}

namespace {

// Room around the face for the drop shadow, and the press depth.
constexpr double kShadowRoom = 6;
// Smaller than kShadowRoom, so a pressed face still fits on the canvas.
constexpr double kPress = 2;

void disabledSlash(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx - r * 0.6, cy + r * 0.6);
    cairo_line_to(cr, cx + r * 0.6, cy - r * 0.6);
    setColor(cr, ui::kInk, 0.9);
    cairo_set_line_width(cr, r * 0.2);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 0.95, 0.35, 0.3);
    cairo_set_line_width(cr, r * 0.11);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

// The diameter is that of the whole canvas, not of the face, and must be above 8 to leave a
// positive radius. For 48, r is 20 and cy is 21, so the button spans 1 to 41 and the rest below is
// left for the shadow. The caller owns the returned canvas.
CanvasPtr Buttons::round(int diameter, Icon icon, const Color& topIn, const Color& bottomIn, ButtonState state) {
    auto canvas = std::make_unique<Canvas>(diameter, diameter);
    cairo_t* cr = canvas->cr();
    Color top = topIn, bottom = bottomIn;
    if (state == ButtonState::Selected) {
        top = top.darker(0.2);
        bottom = bottom.darker(0.2);
    } else if (state == ButtonState::Disabled) {
        top = top.greyed(0.85).darker(0.1);
        bottom = bottom.greyed(0.85).darker(0.1);
    }
    const double r = diameter / 2.0 - kShadowRoom / 2 - 1;
    const double cx = diameter / 2.0;
    const double cy = diameter / 2.0 - kShadowRoom / 2 + (state == ButtonState::Selected ? kPress : 0);
    // Drawn before everything else so that the button covers its middle. The callback must draw on
    // the context it is handed, not on cr.
    softShadow(*canvas, [&](cairo_t* c) { cairo_arc(c, cx, cy + 3, r, 0, 2 * kPi); }, 0, 0, 6, 0.45);
    // Rim ring, then the face.
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    fillVertical(cr, cy - r, cy + r, Color{1, 1, 1}.mix(top, 0.2), bottom.darker(0.35));
    // The face covers all but the outer 14 percent of the rim disc; with r at 20 a ring of 2.8
    // pixels stays visible.
    const double face = r * 0.86;
    cairo_arc(cr, cx, cy, face, 0, 2 * kPi);
    fillVertical(cr, cy - face, cy + face, top, bottom);
    // Gloss on the upper half.
    cairo_save(cr);
    // The gloss ellipse is wider than the face at its own height, so without this clip it would
    // spill onto the rim.
    cairo_arc(cr, cx, cy, face, 0, 2 * kPi);
    cairo_clip(cr);
    cairo_new_path(cr);
    // The scale applies only while the arc is added. The restore does not touch the path, so the
    // ellipse stays flattened while the gradient below uses plain canvas coordinates.
    cairo_save(cr);
    cairo_translate(cr, cx, cy - face * 0.45);
    cairo_scale(cr, 1.0, 0.6);
    cairo_arc(cr, 0, 0, face * 0.92, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, cy - face, 0, cy);
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.05);
    cairo_set_source(cr, gloss);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this releases only the one from its
    // creation.
    cairo_pattern_destroy(gloss);
    // Ends the clip as well, before the icon and slash are drawn.
    cairo_restore(cr);
    // The outline grows with the face but never falls below 1.5; a face radius of 17.2 would give
    // only 1.2.
    stampIcon(cr, icon, cx, cy, face * 0.55, std::max(1.5, face * 0.07));
    if (state == ButtonState::Disabled) disabledSlash(cr, cx, cy, face);
    return canvas;
}

// Same layers as the round button, with text in place of the icon. A height of 48 gives a body 40
// high from y = 1, and the ends are half circles because r is half of h.
CanvasPtr Buttons::pill(int width, int height, const std::string& text, const Color& topIn, const Color& bottomIn,
                        ButtonState state) {
    auto canvas = std::make_unique<Canvas>(width, height);
    cairo_t* cr = canvas->cr();
    Color top = topIn, bottom = bottomIn;
    if (state == ButtonState::Selected) {
        top = top.darker(0.2);
        bottom = bottom.darker(0.2);
    } else if (state == ButtonState::Disabled) {
        top = top.greyed(0.85);
        bottom = bottom.greyed(0.85);
    }
    const double x = 2, w = width - 4;
    const double h = height - kShadowRoom - 2;
    const double y = 1 + (state == ButtonState::Selected ? kPress : 0);
    const double r = h / 2;
    softShadow(*canvas, [&](cairo_t* c) { roundedRect(c, x, y + 4, w, h, r); }, 0, 0, 6, 0.45);
    roundedRect(cr, x, y, w, h, r);
    fillVertical(cr, y, y + h, Color{1, 1, 1}.mix(top, 0.25), bottom.darker(0.35));
    // At least 3 pixels of rim; the 7 percent share takes over once h passes about 43. Taking the
    // inset off the radius too keeps the inner and outer curves concentric.
    const double inset = std::max(3.0, h * 0.07);
    roundedRect(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, r - inset);
    fillVertical(cr, y + inset, y + h - inset, top, bottom);
    // A smaller pill inside the upper half: for h = 40 it ends 19.5 below y, just before its
    // gradient does at 20.
    roundedRect(cr, x + inset * 2, y + inset * 1.4, w - 4 * inset, (h - 2 * inset) * 0.45, (r - inset) * 0.8);
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, y + inset, 0, y + h * 0.5);
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.5);
    cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.04);
    cairo_set_source(cr, gloss);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);
    TextStyle style;
    style.size = h * 0.5;
    style.outline = ui::kInk;
    style.outlineWidth = std::max(2.0, h * 0.05);
    // The last argument is the straight stretch between the round ends, which is w - h.
    Lettering::drawCentred(cr, text, x + w / 2, y + h / 2, style, w - 2 * r);
    if (state == ButtonState::Disabled) disabledSlash(cr, x + w / 2, y + h / 2, h / 2);
    return canvas;
}

}  // namespace art
