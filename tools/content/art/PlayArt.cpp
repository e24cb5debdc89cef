#include "tools/content/art/PlayArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "tools/content/art/BallArt.h"
#include "tools/content/art/Lettering.h"
#include "tools/content/art/Noise.h"
#include "tools/content/art/Paint.h"
#include "tools/content/art/Palette.h"
#include "tools/content/art/Random.h"
#include "tools/content/DecorationFrames.h"

namespace art {

namespace {

CanvasPtr blank(int w, int h) { return std::make_unique<Canvas>(w, h); }

void radialFill(cairo_t* cr, double cx, double cy, double r, const Color& inner, const Color& outer, double a0 = 1,
                double a1 = 1) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, r * 0.05, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, a0);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, a1);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A carved stone ring (rim of holes and pads).
void stoneRing(cairo_t* cr, double cx, double cy, double outer, double inner, const Color& stone) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, outer, 0, 2 * kPi);
    cairo_arc_negative(cr, cx, cy, inner, 2 * kPi, 0);
    radialFill(cr, cx, cy, outer, stone.lighter(0.35), stone.darker(0.3));
    cairo_arc(cr, cx, cy, outer - 1, 0, 2 * kPi);
    setColor(cr, stone.lighter(0.5), 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, inner + 0.5, 0, 2 * kPi);
    setColor(cr, stone.darker(0.55), 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

CanvasPtr exitHole(int frame) {
    constexpr int kSize = 92;
    CanvasPtr c = blank(kSize, kSize);
    cairo_t* cr = c->cr();
    const double cx = kSize / 2.0, cy = kSize / 2.0;
    const double t = (frame - 1) / 10.0;
    const double rim = 42, inner = 30;
    softShadow(*c, [&](cairo_t* l) { cairo_arc(l, cx, cy + 2, rim, 0, 2 * kPi); }, 0, 0, 4, 0.5);
    // The hole: deep blue-black with a whirl turning as it opens.
    cairo_arc(cr, cx, cy, inner, 0, 2 * kPi);
    radialFill(cr, cx, cy, inner, Color::hex(0x1B2C4A), Color::hex(0x05080F));
    cairo_save(cr);
    cairo_arc(cr, cx, cy, inner, 0, 2 * kPi);
    cairo_clip(cr);
    for (int arm = 0; arm < 4; ++arm) {
        cairo_new_path(cr);
        for (int s = 0; s <= 40; ++s) {
            const double u = s / 40.0;
            const double a = arm * kPi / 2 + t * 2.6 + u * 4.2;
            const double r = inner * (1.0 - u);
            const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
            if (s == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        cairo_set_source_rgba(cr, 0.35, 0.55, 0.9, 0.25 + 0.35 * t);
        cairo_set_line_width(cr, 3.0);
        cairo_stroke(cr);
    }
    // Iris blades close over the hole; they draw back as the frames run.
    const double open = 3 + (inner - 3) * t;
    if (open < inner - 0.5) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, inner + 1, 0, 2 * kPi);
        cairo_arc_negative(cr, cx, cy, open, 2 * kPi, 0);
        radialFill(cr, cx, cy, inner, Color::hex(0x8C8478), Color::hex(0x4F4A43));
        for (int b = 0; b < 6; ++b) {
            const double a = b * kPi / 3 + t * 1.2;
            cairo_move_to(cr, cx + open * std::cos(a), cy + open * std::sin(a));
            cairo_curve_to(cr, cx + (open + 8) * std::cos(a + 0.5), cy + (open + 8) * std::sin(a + 0.5),
                           cx + (inner - 4) * std::cos(a + 0.7), cy + (inner - 4) * std::sin(a + 0.7),
                           cx + inner * std::cos(a + 1.0), cy + inner * std::sin(a + 1.0));
        }
        cairo_set_source_rgba(cr, 0.2, 0.18, 0.16, 0.8);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    stoneRing(cr, cx, cy, rim, inner, Color::hex(0x9A8F7E));
    // Warning studs around the rim glow as the hole opens.
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4 + kPi / 8;
        cairo_arc(cr, cx + 36 * std::cos(a), cy + 36 * std::sin(a), 2.6, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1.0, 0.45 + 0.3 * (1 - t), 0.2, 0.4 + 0.6 * t);
        cairo_fill(cr);
    }
    return c;
}

CanvasPtr entrance() {
    constexpr int kSize = 92;
    CanvasPtr c = blank(kSize, kSize);
    cairo_t* cr = c->cr();
    const double cx = kSize / 2.0, cy = kSize / 2.0;
    softShadow(*c, [&](cairo_t* l) { cairo_arc(l, cx, cy + 2, 42, 0, 2 * kPi); }, 0, 0, 4, 0.5);
    cairo_arc(cr, cx, cy, 30, 0, 2 * kPi);
    radialFill(cr, cx, cy, 30, Color::hex(0xCFF6FF), Color::hex(0x2F86B8));
    // Chevrons along the way the balls come out (the picture's bottom).
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int i = 0; i < 3; ++i) {
        const double y = cy - 14 + i * 11;
        cairo_move_to(cr, cx - 11, y);
        cairo_line_to(cr, cx, y + 8);
        cairo_line_to(cr, cx + 11, y);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.45 + i * 0.25);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    stoneRing(cr, cx, cy, 42, 30, Color::hex(0xD8C7A4));
    return c;
}

struct ShooterLook {
    Color body;
    Color trim;
    int ribs;  // radial grooves of a shell, 0 for carved stone
};

void shooterBody(Canvas& canvas, const ShooterLook& look, double glow) {
    cairo_t* cr = canvas.cr();
    const double cx = canvas.width() / 2.0, cy = canvas.height() / 2.0;
    const auto outline = [&](cairo_t* l) {
        cairo_new_path(l);
        cairo_arc(l, cx, cy, 40, 0, 2 * kPi);
        cairo_new_sub_path(l);
        cairo_arc(l, cx, cy + 31, 20, 0, 2 * kPi);
        roundedRect(l, cx - 18, cy - 57, 36, 56, 10);
    };
    softShadow(canvas, outline, 2, 3, 4, 0.5);
    // Body: barrel, turret and the tail holding the next ball.
    roundedRect(cr, cx - 18, cy - 57, 36, 56, 10);
    fillVertical(cr, cy - 57, cy, look.body.lighter(0.25), look.body.darker(0.15));
    roundedRect(cr, cx - 18, cy - 57, 36, 56, 10);
    setColor(cr, look.trim.darker(0.3));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    roundedRect(cr, cx - 21, cy - 58, 42, 10, 5);
    fillVertical(cr, cy - 58, cy - 48, look.trim.lighter(0.4), look.trim.darker(0.2));
    cairo_arc(cr, cx, cy + 31, 20, 0, 2 * kPi);
    radialFill(cr, cx, cy + 31, 20, look.body.lighter(0.3), look.body.darker(0.3));
    cairo_arc(cr, cx, cy, 40, 0, 2 * kPi);
    radialFill(cr, cx, cy, 40, look.body.lighter(0.4), look.body.darker(0.35));
    if (look.ribs > 0) {
        for (int i = 0; i < look.ribs; ++i) {
            const double a = i * 2 * kPi / look.ribs;
            cairo_move_to(cr, cx + 28 * std::cos(a), cy + 28 * std::sin(a));
            cairo_line_to(cr, cx + 39 * std::cos(a), cy + 39 * std::sin(a));
        }
        setColor(cr, look.body.darker(0.4), 0.6);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx, cy, 39, 0, 2 * kPi);
    setColor(cr, look.trim, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Cradles for the current ball and the next one.
    cairo_arc(cr, cx, cy, 27, 0, 2 * kPi);
    radialFill(cr, cx, cy, 27, look.body.darker(0.65), look.body.darker(0.35));
    cairo_arc(cr, cx, cy + 31, 15, 0, 2 * kPi);
    radialFill(cr, cx, cy + 31, 15, look.body.darker(0.65), look.body.darker(0.35));
    if (glow > 0) {
        cairo_arc(cr, cx, cy, 30, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1.0, 0.9, 0.5, glow);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    // The sight at the muzzle.
    polygonPath(cr, cx, cy - 43, 5, 3, 0);
    setColor(cr, look.trim.lighter(0.5));
    cairo_fill(cr);
}

const ShooterLook& shooterLook(int variant) {
    static const ShooterLook looks[4] = {{Color::hex(0x8E9AA6), Color::hex(0xD9C27A), 0},
                                         {Color::hex(0xF0C6B4), Color::hex(0xFFF1E0), 14},
                                         {Color::hex(0xE2875E), Color::hex(0xFFD39B), 10},
                                         {Color::hex(0x5FA88F), Color::hex(0xE8D27A), 0}};
    return looks[(variant - 1) % 4];
}

// The shooter and its base have the size the level files' shooter points assume.
constexpr int kShooter = DecorationFrames::SHOOTER_SIZE;

CanvasPtr shooter(int variant, double glow = 0) {
    CanvasPtr c = blank(kShooter, kShooter);
    shooterBody(*c, shooterLook(variant), glow);
    return c;
}

CanvasPtr shooterBase() {
    CanvasPtr c = blank(kShooter, kShooter);
    cairo_t* cr = c->cr();
    const double cx = kShooter / 2.0, cy = kShooter / 2.0;
    softShadow(*c, [&](cairo_t* l) { cairo_arc(l, cx, cy + 2, 55, 0, 2 * kPi); }, 0, 0, 4, 0.45);
    cairo_arc(cr, cx, cy, 55, 0, 2 * kPi);
    radialFill(cr, cx, cy, 55, Color::hex(0xC9BFAE), Color::hex(0x8A8070), 0.92, 0.92);
    for (int ring = 0; ring < 2; ++ring) {
        cairo_arc(cr, cx, cy, 46 - ring * 12, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0.3, 0.26, 0.2, 0.35);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        cairo_move_to(cr, cx + 48 * std::cos(a), cy + 48 * std::sin(a));
        cairo_line_to(cr, cx + 54 * std::cos(a), cy + 54 * std::sin(a));
    }
    cairo_set_source_rgba(cr, 0.3, 0.26, 0.2, 0.5);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    return c;
}

CanvasPtr beam(int frame) {
    constexpr int kW = 40, kH = 1320;
    CanvasPtr c = blank(kW, kH);
    uint32_t* px = c->pixels();
    const int s = c->stride();
    Noise noise(frame == 1 ? 11 : 23);
    for (int y = 0; y < kH; ++y) {
        const double wave = (noise.at(y / 40.0, 0.5) - 0.5) * (frame == 1 ? 3 : 5);
        const double fadeTop = std::clamp(y / 40.0, 0.0, 1.0);
        const double width = frame == 1 ? 8.5 : 10.0;
        for (int x = 0; x < kW; ++x) {
            const double d = (x + 0.5 - kW / 2.0 - wave) / width;
            const double glow = std::exp(-d * d * 1.2) * 0.75 + std::exp(-d * d * 0.25) * 0.25;
            const double core = std::exp(-d * d * 12);
            const double a = std::clamp(glow * fadeTop, 0.0, 1.0);
            const double r = std::min(1.0, 0.35 + core * 0.65), g = std::min(1.0, 0.75 + core * 0.25), b = 1.0;
            const auto byte = [](double v) { return static_cast<uint32_t>(std::clamp(v * 255.0 + 0.5, 0.0, 255.0)); };
            px[y * s + x] = (byte(a) << 24) | (byte(r * a) << 16) | (byte(g * a) << 8) | byte(b * a);
        }
    }
    c->markDirty();
    cairo_t* cr = c->cr();
    Random rnd(frame * 977u);
    for (int i = 0; i < 60; ++i) {
        cairo_arc(cr, kW / 2.0 + rnd.range(-12, 12), rnd.range(40, kH), rnd.range(0.8, 2.0), 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_fill(cr);
    }
    return c;
}

CanvasPtr brokenStar(int size) {
    CanvasPtr whole = PlayArt::starPicture(size, true);
    CanvasPtr c = blank(size, size);
    cairo_t* cr = c->cr();
    const double cx = size / 2.0;
    for (int half = 0; half < 2; ++half) {
        cairo_save(cr);
        const double dir = half == 0 ? -1 : 1;
        cairo_translate(cr, cx + dir * size * 0.07, size * 0.04);
        cairo_rotate(cr, dir * 0.18);
        cairo_translate(cr, -cx, 0);
        // A zigzag crack down the middle.
        cairo_move_to(cr, cx, 0);
        const double zig[6][2] = {{0.0, 0.0}, {0.06, 0.2}, {-0.05, 0.4}, {0.05, 0.6}, {-0.04, 0.8}, {0.0, 1.0}};
        for (const auto& z : zig) cairo_line_to(cr, cx + z[0] * size, z[1] * size);
        cairo_line_to(cr, half == 0 ? 0 : size, size);
        cairo_line_to(cr, half == 0 ? 0 : size, 0);
        cairo_close_path(cr);
        cairo_clip(cr);
        cairo_set_source_surface(cr, whole->surface(), 0, 0);
        cairo_paint_with_alpha(cr, 0.9);
        cairo_restore(cr);
    }
    return c;
}

CanvasPtr brokenHeart(int size, int frame) {
    CanvasPtr whole = PlayArt::heart(size, true);
    CanvasPtr c = blank(size, size);
    cairo_t* cr = c->cr();
    const double t = (frame - 1) / 4.0;
    const double cx = size / 2.0;
    for (int half = 0; half < 2; ++half) {
        const double dir = half == 0 ? -1 : 1;
        cairo_save(cr);
        cairo_translate(cr, cx + dir * t * size * 0.18, size * 0.5 + t * size * 0.1);
        cairo_rotate(cr, dir * t * 0.5);
        cairo_translate(cr, -cx, -size * 0.5);
        cairo_move_to(cr, cx, 0);
        cairo_line_to(cr, cx + 0.05 * size, size * 0.3);
        cairo_line_to(cr, cx - 0.05 * size, size * 0.55);
        cairo_line_to(cr, cx, size);
        cairo_line_to(cr, half == 0 ? 0 : size, size);
        cairo_line_to(cr, half == 0 ? 0 : size, 0);
        cairo_close_path(cr);
        cairo_clip(cr);
        cairo_set_source_surface(cr, whole->surface(), 0, 0);
        cairo_paint_with_alpha(cr, 1.0 - t * 0.8);
        cairo_restore(cr);
    }
    return c;
}

// Map covers: the track runs under them along the frame's width, so each
// casts a soft shadow all round and leaves its ends open.
CanvasPtr cover(const DecorationFrame& frame) {
    const std::string name = frame.name;
    const int w = frame.width, h = frame.height;
    Random rnd(Random::seedOf(frame.name));
    Noise noise(Random::seedOf(frame.name) + 5);
    CanvasPtr c = blank(w, h);
    cairo_t* cr = c->cr();
    const double m = 6;  // room for the shadow
    if (name.find("bridge") != std::string::npos) {
        // An arched stone bridge crossing the track: its deck runs top to
        // bottom, the parapets stand on its two long edges.
        const double x0 = m + 4, x1 = w - m - 4;
        softShadow(*c, [&](cairo_t* l) { roundedRect(l, x0, m, x1 - x0, h - 2 * m, 8); }, 0, 3, 5, 0.6);
        roundedRect(cr, x0, m, x1 - x0, h - 2 * m, 8);
        fillVertical(cr, m, h - m, Color::hex(0xC9BBA0), Color::hex(0x9C8D73));
        const double stone = 18;
        for (double y = m + 3; y < h - m - 6; y += stone * 0.8) {
            const int row = static_cast<int>((y - m) / (stone * 0.8));
            for (double x = x0 + 14 + (row % 2) * stone / 2; x < x1 - 16; x += stone) {
                roundedRect(cr, x, y, stone - 2, stone * 0.8 - 2, 3);
                const double tone = rnd.range(-0.06, 0.06);
                cairo_set_source_rgba(cr, 0.78 + tone, 0.72 + tone, 0.6 + tone, 1);
                cairo_fill(cr);
            }
        }
        for (int side = 0; side < 2; ++side) {
            const double x = side == 0 ? x0 - 2 : x1 - 12;
            roundedRect(cr, x, m - 2, 14, h - 2 * m + 4, 6);
            cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + 14, 0);
            cairo_pattern_add_color_stop_rgb(p, 0, 0.92, 0.86, 0.74);
            cairo_pattern_add_color_stop_rgb(p, 1, 0.56, 0.5, 0.4);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
        return c;
    }
    if (name.find("tunnel") != std::string::npos) {
        // A long stone mound, its two mouths at the short ends.
        const auto mound = [&](cairo_t* l) { roundedRect(l, m, m, w - 2 * m, h - 2 * m, (h - 2 * m) * 0.45); };
        softShadow(*c, mound, 0, 3, 5, 0.6);
        mound(cr);
        fillVertical(cr, m, h - m, Color::hex(0xB2A68E), Color::hex(0x7C705C));
        for (int i = 0; i < 22; ++i) {
            const double x = rnd.range(m + 20, w - m - 20), y = rnd.range(m + 8, h - m - 8);
            roundedRect(cr, x - 8, y - 5, 16, 10, 4);
            const double tone = rnd.range(-0.08, 0.08);
            cairo_set_source_rgba(cr, 0.72 + tone, 0.66 + tone, 0.55 + tone, 0.9);
            cairo_fill(cr);
        }
        for (int side = 0; side < 2; ++side) {
            const double x = side == 0 ? m + 2 : w - m - 2;
            cairo_save(cr);
            cairo_translate(cr, x, h / 2.0);
            cairo_scale(cr, 0.45, 1.0);
            cairo_arc(cr, 0, 0, (h - 2 * m) * 0.36, 0, 2 * kPi);
            cairo_restore(cr);
            cairo_set_source_rgba(cr, 0.08, 0.06, 0.05, 0.85);
            cairo_fill(cr);
        }
        return c;
    }
    if (name.find("lea") != std::string::npos) {
        // Broad leaves lying over the track.
        const int leaves = 4;
        std::vector<double> lx(leaves), ly(leaves), la(leaves), ls(leaves);
        for (int i = 0; i < leaves; ++i) {
            lx[i] = w * (0.25 + 0.5 * i / (leaves - 1.0)) + rnd.range(-6, 6);
            ly[i] = h * 0.5 + rnd.range(-10, 10);
            la[i] = rnd.range(-0.8, 0.8) + (i % 2 ? 0.6 : -0.6);
            ls[i] = rnd.range(0.85, 1.0);
        }
        const auto leaf = [&](cairo_t* l, int i) {
            cairo_save(l);
            cairo_translate(l, lx[i], ly[i]);
            cairo_rotate(l, la[i]);
            cairo_scale(l, ls[i], ls[i]);
            const double len = h * 0.46, wid = h * 0.28;
            cairo_move_to(l, -len, 0);
            cairo_curve_to(l, -len * 0.4, -wid, len * 0.4, -wid, len, 0);
            cairo_curve_to(l, len * 0.4, wid, -len * 0.4, wid, -len, 0);
            cairo_restore(l);
        };
        softShadow(*c, [&](cairo_t* l) { for (int i = 0; i < leaves; ++i) leaf(l, i); }, 0, 3, 5, 0.55);
        for (int i = 0; i < leaves; ++i) {
            leaf(cr, i);
            const Color g = Color::hex(0x6FAE4E).scaled(rnd.range(0.85, 1.1));
            fillVertical(cr, 0, h, g.lighter(0.25), g.darker(0.25));
            cairo_save(cr);
            cairo_translate(cr, lx[i], ly[i]);
            cairo_rotate(cr, la[i]);
            cairo_scale(cr, ls[i], ls[i]);
            cairo_move_to(cr, -h * 0.44, 0);
            cairo_line_to(cr, h * 0.44, 0);
            cairo_restore(cr);
            cairo_set_source_rgba(cr, 0.9, 1, 0.8, 0.45);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
        return c;
    }
    // Rocks (and any cover the table adds later): a mossy boulder.
    const auto blob = [&](cairo_t* l) {
        cairo_new_sub_path(l);
        for (int i = 0; i <= 48; ++i) {
            const double a = 2 * kPi * i / 48;
            const double k = 0.84 + 0.16 * noise.at(std::cos(a) * 1.6 + 3, std::sin(a) * 1.6 + 3);
            const double x = w / 2.0 + (w / 2.0 - m) * k * std::cos(a), y = h / 2.0 + (h / 2.0 - m) * k * std::sin(a);
            if (i == 0)
                cairo_move_to(l, x, y);
            else
                cairo_line_to(l, x, y);
        }
        cairo_close_path(l);
    };
    softShadow(*c, blob, 0, 3, 5, 0.6);
    blob(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(w * 0.4, h * 0.35, 4, w / 2.0, h / 2.0, w / 2.0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.74, 0.72, 0.68);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.42, 0.4, 0.38);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_save(cr);
    blob(cr);
    cairo_clip(cr);
    for (int i = 0; i < 16; ++i) {
        cairo_arc(cr, w * rnd.range(0.15, 0.85), h * rnd.range(0.05, 0.45), rnd.range(5, 12), 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0.42, 0.58, 0.3, 0.55);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    return c;
}

void coralBranch(cairo_t* cr, Random& rnd, double x, double y, double a, double len, int depth) {
    const double ex = x + std::cos(a) * len, ey = y + std::sin(a) * len;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, ex, ey);
    cairo_set_line_width(cr, 2.5 + depth * 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgb(cr, 0.86 - depth * 0.03, 0.25 + depth * 0.04, 0.25);
    cairo_stroke(cr);
    if (depth == 0) return;
    coralBranch(cr, rnd, ex, ey, a - rnd.range(0.3, 0.6), len * 0.75, depth - 1);
    coralBranch(cr, rnd, ex, ey, a + rnd.range(0.3, 0.6), len * 0.75, depth - 1);
}

CanvasPtr widget(const DecorationFrame& frame) {
    const std::string name = frame.name;
    const int w = frame.width, h = frame.height;
    const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 4;
    Random rnd(Random::seedOf(frame.name));
    CanvasPtr c = blank(w, h);
    cairo_t* cr = c->cr();
    if (name.find("shell") != std::string::npos) {
        const auto fan = [&](cairo_t* l) {
            cairo_move_to(l, cx, cy + r * 0.8);
            cairo_arc(l, cx, cy + r * 0.8, r * 1.6, kPi * 1.2, kPi * 1.8);
            cairo_close_path(l);
        };
        softShadow(*c, fan, 1, 3, 4, 0.4);
        fan(cr);
        cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 2, cx, cy + r * 0.8, r * 1.6);
        cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.93, 0.86);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.9, 0.62, 0.52);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        for (int i = 0; i < 7; ++i) {
            const double a = kPi * 1.24 + i * kPi * 0.52 / 6;
            cairo_move_to(cr, cx, cy + r * 0.8);
            cairo_line_to(cr, cx + r * 1.55 * std::cos(a), cy + r * 0.8 + r * 1.55 * std::sin(a));
        }
        cairo_set_source_rgba(cr, 0.7, 0.4, 0.3, 0.5);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        return c;
    }
    if (name.find("starfish") != std::string::npos) {
        softShadow(*c, [&](cairo_t* l) { starPath(l, cx, cy, r, r * 0.4, 5, 0.2); }, 1, 3, 4, 0.4);
        starPath(cr, cx, cy, r, r * 0.4, 5, 0.2);
        cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 2, cx, cy, r);
        cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.72, 0.5);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.86, 0.38, 0.22);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        for (int i = 0; i < 14; ++i) {
            cairo_arc(cr, cx + rnd.range(-r * 0.45, r * 0.45), cy + rnd.range(-r * 0.45, r * 0.45), 1.3, 0, 2 * kPi);
            cairo_set_source_rgba(cr, 1, 0.95, 0.85, 0.8);
            cairo_fill(cr);
        }
        return c;
    }
    if (name.find("coral") != std::string::npos) {
        coralBranch(cr, rnd, cx, h - 4, -kPi / 2, h * 0.26, 4);
        return c;
    }
    if (name.find("anchor") != std::string::npos) {
        const auto anchor = [&](cairo_t* l, double lw) {
            cairo_set_line_width(l, lw);
            cairo_set_line_cap(l, CAIRO_LINE_CAP_ROUND);
            cairo_new_path(l);
            cairo_arc(l, cx, h * 0.13, w * 0.1, 0, 2 * kPi);
            cairo_stroke(l);
            cairo_move_to(l, cx, h * 0.22);
            cairo_line_to(l, cx, h * 0.86);
            cairo_move_to(l, cx - w * 0.2, h * 0.33);
            cairo_line_to(l, cx + w * 0.2, h * 0.33);
            cairo_stroke(l);
            cairo_arc_negative(l, cx, h * 0.58, w * 0.36, kPi * 0.95, kPi * 0.05);
            cairo_stroke(l);
        };
        cairo_save(cr);
        cairo_translate(cr, 2, 3);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
        anchor(cr, 8);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.48, 0.36, 0.28);
        anchor(cr, 7);
        cairo_set_source_rgb(cr, 0.7, 0.52, 0.38);
        anchor(cr, 3);
        return c;
    }
    if (name.find("lantern") != std::string::npos) {
        // A glass float in a net, glowing softly.
        const double gr = w / 2.0 - 5;
        softShadow(*c, [&](cairo_t* l) { cairo_arc(l, cx, h - gr - 6, gr, 0, 2 * kPi); }, 1, 3, 4, 0.4);
        cairo_arc(cr, cx, h - gr - 6, gr, 0, 2 * kPi);
        cairo_pattern_t* p = cairo_pattern_create_radial(cx - gr * 0.3, h - gr * 1.3 - 6, 2, cx, h - gr - 6, gr);
        cairo_pattern_add_color_stop_rgba(p, 0, 1.0, 0.98, 0.8, 0.95);
        cairo_pattern_add_color_stop_rgba(p, 0.6, 0.55, 0.85, 0.7, 0.85);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.2, 0.5, 0.45, 0.9);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, cx + i * gr * 0.55, h - 2 * gr - 4);
            cairo_curve_to(cr, cx + i * gr * 1.1, h - gr * 1.4, cx + i * gr * 1.1, h - gr * 0.6, cx + i * gr * 0.55, h - 8);
        }
        cairo_move_to(cr, cx - gr, h - gr - 6);
        cairo_line_to(cr, cx + gr, h - gr - 6);
        cairo_set_source_rgba(cr, 0.45, 0.33, 0.2, 0.9);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_move_to(cr, cx, h - 2 * gr - 4);
        cairo_line_to(cr, cx, 4);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        return c;
    }
    // Pebbles (and any decoration the table adds later).
    for (int i = 0; i < 7; ++i) {
        const double x = rnd.range(w * 0.2, w * 0.8), y = rnd.range(h * 0.3, h * 0.7), pr = rnd.range(0.1, 0.16) * w;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1, 0.75);
        cairo_arc(cr, 1.5, 3, pr, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
        cairo_fill(cr);
        cairo_arc(cr, 0, 0, pr, 0, 2 * kPi);
        const double tone = rnd.range(0.6, 0.85);
        radialFill(cr, 0, 0, pr, Color{tone + 0.1, tone + 0.08, tone}, Color{tone * 0.7, tone * 0.68, tone * 0.6});
        cairo_restore(cr);
    }
    return c;
}

// The friendly tortoise of the unused idle animations.
CanvasPtr tortoise(double legPhase, bool asleep, bool sad, int zs) {
    CanvasPtr c = blank(104, 84);
    cairo_t* cr = c->cr();
    const Color shell = Color::hex(0x6FAF5A), skin = Color::hex(0xB7D98A);
    for (int leg = 0; leg < 4; ++leg) {
        const double lx = leg % 2 == 0 ? 30 : 70, ly = 62 + (leg < 2 ? 0 : 2);
        const double swing = std::sin(legPhase + leg * kPi / 2) * 4;
        cairo_save(cr);
        cairo_translate(cr, lx + swing, ly);
        cairo_scale(cr, 1, 0.7);
        cairo_arc(cr, 0, 0, 9, 0, 2 * kPi);
        cairo_restore(cr);
        setColor(cr, skin.darker(0.1));
        cairo_fill(cr);
    }
    cairo_arc(cr, 86, 46, 12, 0, 2 * kPi);
    setColor(cr, skin);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 50, 46);
    cairo_scale(cr, 1, 0.72);
    cairo_arc(cr, 0, 0, 34, kPi, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
    radialFill(cr, 50, 30, 34, shell.lighter(0.35), shell.darker(0.3));
    for (int i = 0; i < 3; ++i) {
        polygonPath(cr, 34 + i * 16, 34 - (i == 1 ? 4 : 0), 7, 6, kPi / 6);
        setColor(cr, shell.lighter(0.3), 0.8);
        cairo_fill(cr);
    }
    setColor(cr, Color::hex(0x24331E));
    if (asleep || sad) {
        cairo_move_to(cr, 86, 43);
        cairo_line_to(cr, 93, 43);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    } else {
        cairo_arc(cr, 90, 42, 2.6, 0, 2 * kPi);
        cairo_fill(cr);
    }
    if (sad) {
        cairo_arc(cr, 89, 54, 4, kPi * 1.15, kPi * 1.85);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    TextStyle z;
    z.size = 14;
    z.outline = ui::kInk;
    z.outlineWidth = 1.5;
    for (int i = 0; i < zs; ++i) Lettering::drawAt(cr, "z", 70 + i * 9, 24 - i * 8, z);
    return c;
}

CanvasPtr egg(int frame) {
    CanvasPtr c = blank(64, 80);
    cairo_t* cr = c->cr();
    cairo_save(cr);
    cairo_translate(cr, 32, 44);
    cairo_scale(cr, 0.8, 1.0);
    cairo_arc(cr, 0, 0, 30, 0, 2 * kPi);
    cairo_restore(cr);
    radialFill(cr, 32, 40, 32, Color::hex(0xFFFBEF), Color::hex(0xD9CFAE));
    cairo_move_to(cr, 10, 40);
    const int teeth = frame == 3 ? 3 : 6;
    for (int i = 1; i <= teeth; ++i) cairo_line_to(cr, 10 + i * 44.0 / teeth, 40 + (i % 2 ? -6 : 3));
    cairo_set_source_rgb(cr, 0.45, 0.38, 0.25);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    return c;
}

CanvasPtr deadline(int frame) {
    CanvasPtr c = blank(560, 14);
    cairo_t* cr = c->cr();
    const double pulse = 0.45 + 0.55 * std::sin(frame * kPi / 10.0);
    for (int i = 0; i < 28; ++i) roundedRect(cr, i * 20 + 2, 3, 14, 8, 4);
    cairo_set_source_rgba(cr, 1.0, 0.3, 0.25, pulse);
    cairo_fill(cr);
    return c;
}

}  // namespace

void PlayArt::star(cairo_t* cr, double cx, double cy, double radius, bool gold, double squeeze) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, std::max(0.06, squeeze), 1.0);
    const double inner = radius * 0.5;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (gold) {
        starPath(cr, 0, radius * 0.06, radius, inner, 5);
        setColor(cr, Color::hex(0x8A4B00));
        cairo_set_line_width(cr, radius * 0.16);
        cairo_stroke_preserve(cr);
        const double shade = 0.6 + 0.4 * squeeze;
        fillVertical(cr, -radius, radius, Color::hex(0xFFF1A8).scaled(shade), Color::hex(0xF29A12).scaled(shade));
        starPath(cr, 0, radius * 0.06, radius * 0.62, inner * 0.62, 5);
        cairo_set_source_rgba(cr, 1, 1, 0.85, 0.35);
        cairo_fill(cr);
        // Gloss on the upper left arms.
        cairo_save(cr);
        starPath(cr, 0, radius * 0.06, radius, inner, 5);
        cairo_clip(cr);
        cairo_new_path(cr);
        cairo_arc(cr, -radius * 0.35, -radius * 0.45, radius * 0.55, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_fill(cr);
        cairo_restore(cr);
    } else {
        starPath(cr, 0, radius * 0.06, radius, inner, 5);
        cairo_set_source_rgba(cr, 0.06, 0.1, 0.16, 0.55);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.75, 0.82, 0.9, 0.55);
        cairo_set_line_width(cr, radius * 0.08);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

CanvasPtr PlayArt::starPicture(int size, bool gold, double squeeze) {
    CanvasPtr c = blank(size, size);
    star(c->cr(), size / 2.0, size / 2.0, size * 0.44, gold, squeeze);
    return c;
}

CanvasPtr PlayArt::heart(int size, bool full) {
    CanvasPtr c = blank(size, size);
    cairo_t* cr = c->cr();
    const double s = size * 0.42;
    heartPath(cr, size / 2.0, size / 2.0 + size * 0.02, s);
    if (full) {
        setColor(cr, Color::hex(0x6E1030));
        cairo_set_line_width(cr, size * 0.07);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        fillVertical(cr, 0, size, Color::hex(0xFF8FA8), Color::hex(0xD62A55));
        cairo_arc(cr, size * 0.36, size * 0.36, size * 0.09, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
        cairo_fill(cr);
    } else {
        cairo_set_source_rgba(cr, 0.06, 0.1, 0.16, 0.55);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.75, 0.82, 0.9, 0.55);
        cairo_set_line_width(cr, size * 0.04);
        cairo_stroke(cr);
    }
    return c;
}

CanvasPtr PlayArt::word(const std::string& text, double size, const Color& top, const Color& bottom) {
    TextStyle style;
    style.size = size;
    style.gradient = true;
    style.fill = top;
    style.fillBottom = bottom;
    style.outline = ui::kInk;
    style.outlineWidth = std::max(2.0, size * 0.08);
    style.shadow = size * 0.07;
    Canvas probe(4, 4);
    const double w = Lettering::width(probe.cr(), text, style);
    const int width = static_cast<int>(std::ceil(w + style.outlineWidth * 2 + 8));
    const int height = static_cast<int>(std::ceil(size * 1.25 + style.outlineWidth * 2 + style.shadow));
    CanvasPtr c = blank(width, height);
    Lettering::drawCentred(c->cr(), text, width / 2.0, (height - style.shadow) / 2.0, style);
    return c;
}

void PlayArt::addCovers(Sheet& bubbles) {
    for (const DecorationFrame& frame : DecorationFrames::covers()) bubbles.add(frame.name, cover(frame));
}

void PlayArt::addTo(Sheet& sheet) {
    // The map star's size is the one the level files' star points assume.
    constexpr int kStar = DecorationFrames::STAR_SIZE;
    char name[64];
    for (int f = 1; f <= 11; ++f) {
        std::snprintf(name, sizeof name, "die_%03d.png", f);
        sheet.add(name, exitHole(f));
    }
    sheet.add("game_enter.png", entrance());
    sheet.add("shooter.png", shooter(1));
    for (int n = 2; n <= 4; ++n) {
        std::snprintf(name, sizeof name, "shooter%d.png", n);
        sheet.add(name, shooter(n));
    }
    for (int f = 1; f <= 3; ++f) {
        std::snprintf(name, sizeof name, "shooter_%03d.png", f);
        sheet.add(name, shooter(1, 0.3 * f));
    }
    sheet.add("shooter_bg.png", shooterBase());
    for (int f = 1; f <= 2; ++f) {
        std::snprintf(name, sizeof name, "dian_%03d.png", f);
        sheet.add(name, beam(f));
    }
    // The map star turns: wide, narrowing edge-on, and back.
    const double spin[4] = {1.0, 0.55, 0.12, 0.55};
    for (int f = 1; f <= 4; ++f) {
        std::snprintf(name, sizeof name, "star_%03d.png", f);
        sheet.add(name, starPicture(56, true, spin[f - 1]));
    }
    sheet.add("large_star.png", starPicture(kStar, true));
    sheet.add("star_broken.png", brokenStar(kStar));
    sheet.add("star_black.png", starPicture(56, false));
    sheet.add("live.png", heart(52, true));
    sheet.add("live_black.png", heart(52, false));
    for (int f = 1; f <= 5; ++f) {
        std::snprintf(name, sizeof name, "live_broken_%03d.png", f);
        sheet.add(name, brokenHeart(52, f));
    }
    // Praise words, each a little larger and warmer.
    static const struct {
        const char* frame;
        const char* text;
        uint32_t top, bottom;
    } praise[] = {{"good.png", "Good!", 0xC9F6FF, 0x37B4E8},      {"cool.png", "Cool!", 0xCFFFD2, 0x3CC25B},
                  {"great.png", "Great!", 0xF2FFB0, 0x9CD21E},    {"excellent.png", "Excellent!", 0xFFF3A0, 0xF4B41A},
                  {"wonderful.png", "Wonderful!", 0xFFDDA0, 0xF5831F}, {"awesome.png", "Awesome!", 0xFFC4A8, 0xEE4B2B},
                  {"amazing.png", "Amazing!", 0xFFC2E6, 0xD62A8A}};
    double size = 46;
    for (const auto& p : praise) {
        sheet.add(p.frame, word(p.text, size, Color::hex(p.top), Color::hex(p.bottom)));
        size += 4;
    }
    sheet.add("standard_speed.png", word("Speed x1", 30, Color::hex(0xE8F6FF), Color::hex(0x7FC8F0)));
    sheet.add("standard_speedx2.png", word("Speed x2", 30, Color::hex(0xFFF3A0), Color::hex(0xF4A01A)));
    for (const DecorationFrame& frame : DecorationFrames::widgets()) sheet.add(frame.name, widget(frame));
    for (int f = 1; f <= 10; ++f) {
        std::snprintf(name, sizeof name, "deadline_%03d.png", f);
        sheet.add(name, deadline(f));
    }
    for (int f = 1; f <= 3; ++f) {
        std::snprintf(name, sizeof name, "tortoise_%03d.png", f);
        sheet.add(name, tortoise(f * 2.1, false, false, 0));
    }
    for (int f = 1; f <= 4; ++f) {
        std::snprintf(name, sizeof name, "sleep_tortoise_%03d.png", f);
        sheet.add(name, tortoise(0, true, false, f - 1));
    }
    for (int f = 1; f <= 2; ++f) {
        std::snprintf(name, sizeof name, "level_failed_tortoise_%03d.png", f);
        sheet.add(name, tortoise(f * 1.5, false, true, 0));
    }
    for (int f = 3; f <= 4; ++f) {
        std::snprintf(name, sizeof name, "tortoise_egg_%03d.png", f);
        sheet.add(name, egg(f));
    }
}

}  // namespace art
