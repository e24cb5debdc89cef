// The runner's pictures: a bright dusk coast seen from the side, road
// pieces that meet at 128-pixel steps, a round hero with six run frames and
// a jump and a hurt frame, gold stars, a 1-9-then-0 digit strip, and the
// menu, credits and game-over pictures. Sizes are in the pictures' own
// pixels; the game draws most of them at half scale.
#include <cmath>
#include <string>

#include "tools/content/art/Buttons.h"
#include "tools/content/art/Lettering.h"
#include "tools/content/art/Output.h"
#include "tools/content/art/Paint.h"
#include "tools/content/art/Palette.h"
#include "tools/content/art/Random.h"
#include "tools/content/art/SideGameArt.h"

namespace art {

namespace {

// Every picture has a function that draws it with cairo on a canvas of its own and hands that
// canvas back, and writeRunner calls them one after another and saves each result under a file
// name. The functions share only the colours, the road measures and the lettering style, so no
// picture depends on another having been drawn. Within one picture the order does matter, because
// later shapes cover the rough ends of earlier ones. Random placement starts from a fixed text,
// not from the clock. A static object at the end ties the writer to the name runner.
const Color kSkyTop = Color::hex(0x3A3F8F);
const Color kSkyMid = Color::hex(0xE9728A);
const Color kHorizon = Color::hex(0xFFC37A);
const Color kSea = Color::hex(0x2E8FA8);
const Color kSeaDeep = Color::hex(0x1B5C7A);
const Color kStone = Color::hex(0xD9A86C);
const Color kStoneDark = Color::hex(0x9C6B3F);
const Color kAsphalt = Color::hex(0x4A4E5C);
const Color kWood = Color::hex(0xB87A45);
const Color kHero = Color::hex(0x3BA3E6);

constexpr int kRoadHeight = 230;  // the road's top edge, from the piece's bottom
constexpr int kSurface = 30;      // the asphalt band on top

TextStyle lettering(double size, const Color& top, const Color& bottom) {
    TextStyle s;
    s.size = size;
    s.fill = top;
    s.fillBottom = bottom;
    s.gradient = true;
    s.outline = ui::kInk;
    // Outline and shadow grow with the letters, so a style keeps its look at any size: size 30
    // gets an outline of 4.2 and a shadow of 1.8.
    s.outlineWidth = size * 0.14;
    s.shadow = size * 0.06;
    return s;
}

// The sky, a low sun, far cliffs and the sea: the backdrop of play and credits.
CanvasPtr backdrop(int w, int h, bool withTitle) {
    auto c = std::make_unique<Canvas>(w, h);
    cairo_t* cr = c->cr();
    // Sky, cliffs and sea all hang on this line; in a picture 640 high it lies at 396.8.
    const double horizon = h * 0.62;
    cairo_rectangle(cr, 0, 0, w, horizon);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, horizon);
    cairo_pattern_add_color_stop_rgb(sky, 0, kSkyTop.r, kSkyTop.g, kSkyTop.b);
    cairo_pattern_add_color_stop_rgb(sky, 0.6, kSkyMid.r, kSkyMid.g, kSkyMid.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, kHorizon.r, kHorizon.g, kHorizon.b);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    // cairo_set_source took a reference of its own, so the one from the create call is given up
    // here; without this the pattern would leak.
    cairo_pattern_destroy(sky);
    // The sun, half set, with a soft glow.
    const double sx = w * 0.7, sy = horizon - 10, sr = h * 0.09;
    // The outer stop has no opacity, so the glow thins out to nothing at 3.2 times sr, about 184
    // pixels from the centre in a picture 640 high, and shows no rim.
    cairo_pattern_t* glow = cairo_pattern_create_radial(sx, sy, sr * 0.5, sx, sy, sr * 3.2);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.9, 0.6, 0.7);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.8, 0.5, 0);
    cairo_set_source(cr, glow);
    cairo_rectangle(cr, 0, 0, w, horizon);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    setColor(cr, Color::hex(0xFFE9A8));
    cairo_arc(cr, sx, sy, sr, 0, 2 * kPi);
    cairo_fill(cr);
    // The play backdrop stands side by side with itself, so everything
    // that reaches past one edge comes back in at the other (a copy a width
    // to each side) and the hills repeat a whole number of times.
    const double copies[] = {-static_cast<double>(w), 0, static_cast<double>(w)};
    // A few light clouds.
    Random rnd(Random::seedOf("runner clouds"));
    for (int i = 0; i < 6; ++i) {
        // The three draws run from left to right, and the sea's glints go on with the same
        // generator. One draw more or less here moves every later cloud and all the glints.
        const double cx = rnd.range(0, w), cy = rnd.range(h * 0.08, h * 0.4), cw = rnd.range(w * 0.08, w * 0.16);
        setColor(cr, Color::hex(0xFFD6C8), 0.55);
        for (double shift : copies) {
            for (int k = 0; k < 4; ++k) {
                // Four circles in a row make a cloud, every second one 6 pixels lower. With cw =
                // 100 the centres are 35 apart and the radius is 22, so neighbours overlap by 9.
                // Each is filled by itself, which makes the half-clear colour denser where they
                // overlap.
                cairo_arc(cr, shift + cx + (k - 1.5) * cw * 0.35, cy + (k % 2) * 6, cw * 0.22, 0, 2 * kPi);
                cairo_fill(cr);
            }
        }
    }
    // Far cliffs, darker and bluer with distance.
    for (int layer = 0; layer < 2; ++layer) {
        const Color tint = Color::hex(layer == 0 ? 0x8A5A8C : 0x5E3F72);
        setColor(cr, tint);
        cairo_move_to(cr, 0, horizon);
        // The last point falls on the right edge only if w is a multiple of 8, as 960 is. With
        // another width the outline would slope from the last step down to the horizon.
        for (int x = 0; x <= w; x += 8) {
            const double t = static_cast<double>(x) / w;
            // 4 pi and 6 pi give two and three whole waves, so both edges have the same height:
            // 36.8 for the near layer. With 5 pi that layer would end at 3.2 and show a step at
            // the seam. The far layer stands 20 higher, so it shows above the near one.
            const double lift = (layer == 0 ? 70 : 40) * (0.5 + 0.5 * std::sin(t * kPi * (layer == 0 ? 4 : 6) + layer));
            cairo_line_to(cr, x, horizon - lift - (layer == 0 ? 20 : 0));
        }
        cairo_line_to(cr, w, horizon);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    // The sea, with the sun's path glinting on it.
    cairo_rectangle(cr, 0, horizon, w, h - horizon);
    fillVertical(cr, horizon, h, kSea, kSeaDeep);
    for (int row = 0; row < 14; ++row) {
        const double y = horizon + 6 + row * (h - horizon) / 14.0;
        for (int i = 0; i < 10; ++i) {
            const double x = rnd.range(0, w);
            // Glints that start within 12 % of the width from the sun's centre, 115 pixels at a
            // width of 960, are drawn stronger and form the bright path.
            const double near = std::fabs(x - sx) < w * 0.12 ? 0.8 : 0.3;
            setColor(cr, Color::hex(0xFFE3B0), near);
            const double length = rnd.range(10, 40);
            // A glint at x = 950 with a length of 30 shows its first 10 pixels at the right edge,
            // and the copy shifted by -960 brings the other 20 in at the left.
            for (double shift : copies) cairo_rectangle(cr, shift + x, y, length, 2.5);
            cairo_fill(cr);
        }
    }
    if (withTitle) {
        Lettering::drawCentred(cr, "TINY DASH", w * 0.3, h * 0.2, lettering(h * 0.13, ui::kGoldTop, ui::kGoldBottom));
    }
    return c;
}

// The water seen through the road's gaps, with a foam crest on top.
CanvasPtr gapWater() {
    auto c = std::make_unique<Canvas>(960, 300);
    cairo_t* cr = c->cr();
    cairo_move_to(cr, 0, 40);
    // The wave swings between 32 and 48 and is 128 pixels long, the same as one road step.
    for (int x = 0; x <= 960; x += 8) cairo_line_to(cr, x, 40 + 8 * std::sin(x * kPi / 64.0));
    cairo_line_to(cr, 960, 300);
    cairo_line_to(cr, 0, 300);
    cairo_close_path(cr);
    cairo_save(cr);
    // The clip keeps the path, so the fill after it still has a shape to paint.
    cairo_clip_preserve(cr);
    fillVertical(cr, 30, 300, Color::hex(0x3FB3C4), kSeaDeep.darker(0.2));
    // The clip has to go before the foam is drawn: the 5-pixel line is centred on the water's
    // edge, and its upper half would be cut off.
    cairo_restore(cr);
    setColor(cr, Color::hex(0xEFFBFF), 0.9);
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, 0, 40);
    // This is the same curve as the water's outline above; change both together, or the foam
    // leaves the edge.
    for (int x = 0; x <= 960; x += 8) cairo_line_to(cr, x, 40 + 8 * std::sin(x * kPi / 64.0));
    cairo_stroke(cr);
    return c;
}

// A stone wall under an asphalt top; edge: 0 none, -1 a rounded edge on the
// left, so the mirrored piece has it on the right.
void wallAndRoad(Canvas& canvas, int w, int edge) {
    cairo_t* cr = canvas.cr();
    const double top = canvas.height() - kRoadHeight;
    cairo_save(cr);
    cairo_new_path(cr);
    if (edge < 0) {
        // The wall's foot starts 26 pixels in and bends out to x = 0 at the top, so the road
        // surface keeps its full width while the stone below draws back.
        cairo_move_to(cr, 26, canvas.height());
        cairo_curve_to(cr, 4, top + 140, 0, top + 60, 0, top);
    } else {
        cairo_move_to(cr, 0, canvas.height());
        cairo_line_to(cr, 0, top);
    }
    cairo_line_to(cr, w, top);
    cairo_line_to(cr, w, canvas.height());
    cairo_close_path(cr);
    // From here on everything is drawn as plain bands and lines across the whole width, and this
    // clip gives them the wall's shape. It holds until the restore at the end.
    cairo_clip(cr);
    // Sandstone blocks in courses that line up from piece to piece.
    cairo_rectangle(cr, 0, top, w, kRoadHeight);
    fillVertical(cr, top, canvas.height(), kStone, kStoneDark);
    setColor(cr, kStoneDark.darker(0.3), 0.6);
    cairo_set_line_width(cr, 2);
    for (int course = 0; course < 6; ++course) {
        // In a piece 230 high the joints lie at 38, 72, 106, 140, 174 and 208. The last course
        // would reach 242, so its uprights run off the bottom.
        const double y = top + kSurface + 8 + course * 34;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
        // Odd courses start half a block in, which makes the brick bond. Blocks of 64 go twice
        // into 128, so the bond carries on from one 128-pixel piece to the next.
        for (int x = (course % 2) * 32; x < w; x += 64) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y + 34);
        }
    }
    cairo_stroke(cr);
    // The road: asphalt with a light kerb and a dashed centre line.
    cairo_rectangle(cr, 0, top, w, kSurface);
    setColor(cr, kAsphalt);
    cairo_fill(cr);
    // The kerb reaches 2 pixels below the asphalt and so covers the line where road and stone
    // meet.
    cairo_rectangle(cr, 0, top + kSurface - 6, w, 8);
    setColor(cr, Color::hex(0xE8E2D0));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, top, w, 4);
    setColor(cr, Color::hex(0x6D7282));
    cairo_fill(cr);
    setColor(cr, Color::hex(0xFFD24A));
    // Dashes lie at 16 to 48 and 80 to 112. The gap over a joint, from 112 to the next piece's 16,
    // is 32 pixels, the same as the gap inside a piece.
    for (int x = 16; x < w; x += 64) {
        cairo_rectangle(cr, x, top + 12, 32, 4);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// The canvas is exactly kRoadHeight tall, so wallAndRoad finds its top at 0 and the asphalt starts
// at the picture's upper edge.
CanvasPtr roadPiece(int w, int edge) {
    auto c = std::make_unique<Canvas>(w, kRoadHeight);
    wallAndRoad(*c, w, edge);
    return c;
}

// What hangs below the road's foot (out of sight in play, kept for the set).
CanvasPtr footing(int w) {
    auto c = std::make_unique<Canvas>(w, 60);
    cairo_t* cr = c->cr();
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, w * 0.8, 60);
    cairo_line_to(cr, w * 0.2, 60);
    cairo_close_path(cr);
    fillVertical(cr, 0, 60, kStoneDark, kStoneDark.darker(0.4));
    return c;
}

// A pier of planks on posts: background 2's road, with the water showing
// between the posts.
CanvasPtr pier() {
    auto c = std::make_unique<Canvas>(128, kRoadHeight);
    cairo_t* cr = c->cr();
    // Posts cover 14 to 50 and 78 to 114. That leaves 28 pixels between them and 28 again across
    // the joint to the next piece, so a row of piers has even posts.
    for (int x : {14, 78}) {
        cairo_rectangle(cr, x, 30, 36, kRoadHeight - 30);
        fillVertical(cr, 30, kRoadHeight, kWood.darker(0.2), kWood.darker(0.55));
    }
    setColor(cr, kWood.darker(0.45));
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, 0, 60);
    cairo_line_to(cr, 128, 150);
    cairo_stroke(cr);
    // The deck is 34 deep and painted after the posts, which start at 30, so it hides their upper
    // ends.
    cairo_rectangle(cr, 0, 0, 128, 34);
    fillVertical(cr, 0, 34, kWood.lighter(0.25), kWood);
    setColor(cr, kWood.darker(0.4));
    cairo_set_line_width(cr, 2);
    // The seams at 0 and 128 are half outside the canvas. The neighbouring piece draws the other
    // half, which makes up the full 2 pixels.
    for (int x = 0; x <= 128; x += 32) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, 34);
    }
    cairo_stroke(cr);
    return c;
}

// A street lamp beside the road.
CanvasPtr lamp() {
    auto c = std::make_unique<Canvas>(100, 200);
    cairo_t* cr = c->cr();
    cairo_rectangle(cr, 44, 40, 12, 160);
    fillVertical(cr, 40, 200, Color::hex(0x49506A), Color::hex(0x262A3A));
    // The globe spans 14 to 54 and covers the top of the post, which starts at 40. The cap drawn
    // last lies over the globe's own top.
    cairo_arc(cr, 50, 34, 20, 0, 2 * kPi);
    cairo_pattern_t* g = cairo_pattern_create_radial(50, 34, 2, 50, 34, 20);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgb(g, 1, 1, 0.75, 0.3);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    setColor(cr, Color::hex(0x262A3A));
    cairo_rectangle(cr, 30, 10, 40, 6);
    cairo_fill(cr);
    return c;
}

// A spiny urchin sitting on the road's edge.
CanvasPtr urchin() {
    auto c = std::make_unique<Canvas>(110, 170);
    cairo_t* cr = c->cr();
    const double cx = 55, cy = 120;
    setColor(cr, Color::hex(0x4B2A66));
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 18; ++i) {
        // Eighteen spines leave seventeen gaps, so the first points straight left and the last
        // straight right. Angles from pi to 2 pi point upwards here because cairo's y grows
        // downwards.
        const double a = kPi + i * kPi / 17.0;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + 50 * std::cos(a), cy + 50 * std::sin(a) * 1.1);
    }
    cairo_stroke(cr);
    // The body comes after the spines and hides the point where they all meet.
    cairo_arc(cr, cx, cy, 34, kPi, 2 * kPi);
    cairo_close_path(cr);
    fillVertical(cr, cy - 34, cy, Color::hex(0x9A5CC4), Color::hex(0x5A2F7E));
    setColor(cr, Color{1, 1, 1});
    for (int s : {-1, 1}) {
        cairo_arc(cr, cx + s * 12, cy - 16, 7, 0, 2 * kPi);
        cairo_fill(cr);
    }
    setColor(cr, ui::kInk);
    for (int s : {-1, 1}) {
        // Both pupils sit 2 to the right and 1 down, so the urchin looks one way. They stay inside
        // the white: 2.2 of offset and 3.5 of radius make 5.7, against 7.
        cairo_arc(cr, cx + s * 12 + 2, cy - 15, 3.5, 0, 2 * kPi);
        cairo_fill(cr);
    }
    return c;
}

// The star's size comes from the height alone and the width only centres it, so a much narrower
// canvas would cut its points.
CanvasPtr goldStar(int w, int h) {
    auto c = std::make_unique<Canvas>(w, h);
    // The shadow has to be painted first, since the star goes on top of it.
    softShadow(*c, [&](cairo_t* cr) { starPath(cr, w / 2.0, h / 2.0 + 2, h * 0.46, h * 0.2, 5); }, 0, 2, 3, 0.4);
    cairo_t* cr = c->cr();
    starPath(cr, w / 2.0, h / 2.0, h * 0.46, h * 0.2, 5);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, ui::kGoldTop.r, ui::kGoldTop.g, ui::kGoldTop.b);
    cairo_pattern_add_color_stop_rgb(g, 1, ui::kGoldBottom.r, ui::kGoldBottom.g, ui::kGoldBottom.b);
    cairo_set_source(cr, g);
    // The path is kept because the outline below is stroked along the same star.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, Color::hex(0xA05A00));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    return c;
}

// Ten 26 x 31 glyphs: 1 to 9, then 0.
CanvasPtr digitStrip() {
    auto c = std::make_unique<Canvas>(260, 31);
    const char* digits = "1234567890";
    TextStyle s = lettering(26, Color{1, 1, 1}, Color::hex(0xFFE27A));
    // At size 26 lettering would give an outline of 3.64 and a shadow of 1.56. Both are reduced
    // here, where the next glyph's cell follows without a gap.
    s.shadow = 0;
    s.outlineWidth = 3;
    // Glyph i is centred at 13 + 26 * i, so 1 sits at 13 and 0 at 247. A digit d is found in cell
    // (d + 9) % 10: 1 in cell 0, 9 in cell 8, 0 in cell 9.
    for (int i = 0; i < 10; ++i)
        Lettering::drawCentred(c->cr(), std::string(1, digits[i]), 13 + 26 * i, 15.5, s, 22);
    return c;
}

CanvasPtr word(int w, int h, const char* text, double size, const Color& top, const Color& bottom) {
    auto c = std::make_unique<Canvas>(w, h);
    Lettering::drawCentred(c->cr(), text, w / 2.0, h / 2.0, lettering(size, top, bottom), w - 12);
    return c;
}

// The hero: a round blue runner with big eyes. pose 0-5 run frames, 6 jump,
// 7 hurt.
CanvasPtr hero(int pose) {
    auto c = std::make_unique<Canvas>(170, 180);
    cairo_t* cr = c->cr();
    const double cx = 85, cy = 82, r = 58;
    // Six frames of 60 degrees make one full stride. A seventh would equal frame 0, so the run
    // loops without a jump.
    const double phase = pose < 6 ? pose * kPi / 3.0 : 0;
    // The body rises twice a stride: it is at rest in frames 0 and 3 and about 3.5 pixels up in
    // the other four.
    const double bob = pose < 6 ? -4 * std::fabs(std::sin(phase)) : 0;
    // Legs, swinging opposite each other.
    setColor(cr, ui::kInk);
    cairo_set_line_width(cr, 12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int leg = 0; leg < 2; ++leg) {
        // The angle is measured from straight down, positive towards the right. In frame 1 the
        // legs stand at 0.61 and -0.61; in frames 0 and 3 both hang straight. The jump spreads
        // them, and the hurt pose swings both the same way.
        double a = pose < 6 ? std::sin(phase + leg * kPi) * 0.7 : (pose == 6 ? (leg ? 0.9 : -0.9) : 0.3);
        // The hip lies 14 pixels above the body's lowest point, so the body painted later covers
        // the legs' upper ends.
        const double hipX = cx + (leg ? 16 : -16), hipY = cy + r - 14 + bob;
        const double len = pose == 6 ? 26 : 38;
        cairo_move_to(cr, hipX, hipY);
        cairo_line_to(cr, hipX + len * std::sin(a), hipY + len * std::cos(a));
        cairo_stroke(cr);
        setColor(cr, ui::kCoralBottom);
        cairo_arc(cr, hipX + len * std::sin(a) + 5, hipY + len * std::cos(a), 9, 0, 2 * kPi);
        cairo_fill(cr);
        // The shoe changed the colour, and the next leg is stroked in ink again.
        setColor(cr, ui::kInk);
    }
    softShadow(*c, [&](cairo_t* s) { cairo_arc(s, cx, cy + bob, r, 0, 2 * kPi); }, 0, 4, 6, 0.35);
    cairo_save(cr);
    // From here to the restore the origin is the body's centre, so face and headband follow the
    // bob and the tilt without sums of their own.
    cairo_translate(cr, cx, cy + bob);
    // A negative angle turns anticlockwise on the screen, so the hero, who faces right, tips back
    // by about 20 degrees.
    if (pose == 7) cairo_rotate(cr, -0.35);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    // The bright circle sits up and to the left of the centre, which puts the highlight there and
    // leaves the rim dark.
    cairo_pattern_t* body = cairo_pattern_create_radial(-20, -24, 8, 0, 0, r);
    const Color base = pose == 7 ? Color::hex(0xE86A5A) : kHero;
    const Color lite = base.lighter(0.5), dark = base.darker(0.35);
    cairo_pattern_add_color_stop_rgb(body, 0, lite.r, lite.g, lite.b);
    cairo_pattern_add_color_stop_rgb(body, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    setColor(cr, ui::kInk);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // Eyes looking ahead (to the right); crosses when hurt.
    for (int e = 0; e < 2; ++e) {
        const double ex = 12 + e * 24, ey = -12;
        if (pose == 7) {
            setColor(cr, ui::kInk);
            cairo_set_line_width(cr, 5);
            cairo_move_to(cr, ex - 7, ey - 7);
            cairo_line_to(cr, ex + 7, ey + 7);
            cairo_move_to(cr, ex + 7, ey - 7);
            cairo_line_to(cr, ex - 7, ey + 7);
            cairo_stroke(cr);
            continue;
        }
        setColor(cr, Color{1, 1, 1});
        cairo_arc(cr, ex, ey, 11, 0, 2 * kPi);
        cairo_fill(cr);
        setColor(cr, ui::kInk);
        // The pupils sit 4 pixels ahead, and look up during the jump.
        cairo_arc(cr, ex + 4, ey + (pose == 6 ? -3 : 1), 5.5, 0, 2 * kPi);
        cairo_fill(cr);
    }
    // A headband that flutters behind.
    setColor(cr, ui::kCoralBottom);
    cairo_set_line_width(cr, 8);
    cairo_move_to(cr, -r + 4, -30);
    cairo_line_to(cr, r - 12, -36);
    cairo_stroke(cr);
    cairo_move_to(cr, -r + 6, -30);
    // The doubled phase makes the tail flutter twice a stride; its tip moves about 5 pixels up or
    // down. The jump and hurt poses hold it still, 10 lower than its middle.
    cairo_line_to(cr, -r - 18, -40 + (pose < 6 ? 6 * std::sin(phase * 2) : 10));
    cairo_stroke(cr);
    cairo_restore(cr);
    return c;
}

// The credits' panel, upright; the game shows it turned to lie across.
CanvasPtr creditsPanel() {
    auto c = std::make_unique<Canvas>(560, 880);
    softShadow(*c, [](cairo_t* cr) { roundedRect(cr, 20, 24, 520, 836, 40); }, 0, 8, 12, 0.4);
    cairo_t* cr = c->cr();
    roundedRect(cr, 20, 20, 520, 836, 40);
    fillVertical(cr, 20, 856, ui::kSand.lighter(0.4), ui::kSand);
    // The rim follows the same shape as the fill. Its 8-pixel line is centred on that edge, so it
    // covers 4 pixels of the panel and 4 outside it.
    roundedRect(cr, 20, 20, 520, 836, 40);
    setColor(cr, kStoneDark);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    roundedRect(cr, 44, 44, 472, 788, 28);
    setColor(cr, kStoneDark, 0.35);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    return c;
}

bool writeRunner(Output& out, const std::string& folder) {
    bool ok = true;
    // writePng stands before ok, so a failed picture doesn't stop the later ones from being
    // written, yet the result stays false. The folder is joined to the name as it is and must end
    // with a separator. The canvas is let go when the call ends.
    auto png = [&](const std::string& name, CanvasPtr canvas) { ok = out.writePng(folder + name, *canvas) && ok; };
    png("back_1.png", backdrop(960, 640, false));
    png("back_5.png", gapWater());
    png("road_1.png", roadPiece(102, -1));
    png("road_2.png", roadPiece(128, 0));
    png("road_3.png", footing(128));
    png("road_4.png", footing(102));
    png("road_5.png", pier());
    png("back_2.png", lamp());
    png("enemy.png", urchin());
    png("star.png", goldStar(73, 71));
    png("shu.png", digitStrip());
    png("score.png", word(160, 40, "SCORE", 30, Color{1, 1, 1}, Color::hex(0xFFE27A)));
    // File names count from 1 and poses from 0: s_1.png is pose 0 and s_6.png is pose 5.
    for (int i = 1; i <= 6; ++i) png("s_" + std::to_string(i) + ".png", hero(i - 1));
    png("s_jump.png", hero(6));
    png("s_hurt.png", hero(7));
    png("gameover.png", word(400, 120, "GAME OVER", 84, ui::kCoralTop, ui::kCoralBottom));
    png("back.png", Buttons::pill(160, 64, "BACK", ui::kGoldTop, ui::kGoldBottom, ButtonState::Normal));
    // The clouds and glints start from the same seed at the same size, so the menu shows the very
    // coast of back_1.png with the title added.
    png("MainMenu.png", backdrop(960, 640, true));
    const struct {
        const char* name;
        const char* text;
    } items[] = {{"newGame", "NEW GAME"}, {"continue", "CONTINUE"}, {"about", "ABOUT"}};
    // Each entry gives two files, such as newGameA.png for the normal button and newGameB.png for
    // the selected one.
    for (const auto& item : items) {
        png(std::string(item.name) + "A.png",
            Buttons::pill(200, 60, item.text, ui::kCoralTop, ui::kCoralBottom, ButtonState::Normal));
        png(std::string(item.name) + "B.png",
            Buttons::pill(200, 60, item.text, ui::kCoralTop, ui::kCoralBottom, ButtonState::Selected));
    }
    png("sound-on-A.png", Buttons::round(64, Icon::Sound, ui::kBlueTop, ui::kBlueBottom, ButtonState::Normal));
    png("sound-on-B.png", Buttons::round(64, Icon::Sound, ui::kBlueTop, ui::kBlueBottom, ButtonState::Selected));
    png("sound-off-A.png", Buttons::round(64, Icon::Sound, ui::kBlueTop, ui::kBlueBottom, ButtonState::Disabled));
    png("sound-off-B.png", Buttons::round(64, Icon::Sound, ui::kBlueTop, ui::kBlueBottom, ButtonState::Disabled));
    png("tb.png", creditsPanel());
    png("about.png", word(200, 50, "ABOUT", 36, ui::kGoldTop, ui::kGoldBottom));
    png("backA.png", Buttons::round(48, Icon::Back, ui::kGoldTop, ui::kGoldBottom, ButtonState::Normal));
    png("backB.png", Buttons::round(48, Icon::Back, ui::kGoldTop, ui::kGoldBottom, ButtonState::Selected));
    return ok;
}

// Nothing else here uses this object; building it at program start is what passes the writer on.
// In a static library the linker may drop an object file that nobody refers to, and the pictures
// with it.
const SideGameArt kRunner("runner", &writeRunner);

}  // namespace

}  // namespace art
