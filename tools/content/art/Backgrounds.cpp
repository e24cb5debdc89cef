/*
 * Paints whole pictures with Cairo: themed map grounds, the menu and loading screens and a plain
 * backdrop. lookFor turns a map's index, variant and colours into a Look, and paint hands that
 * Look to one painter per theme. A painter first fills the ground through shade, which overwrites
 * every pixel, then lays blurred layers and small details over it; paint may tint the result. One
 * Random and one Noise serve a picture, so adding or moving a random draw changes the details
 * drawn after it. Painters scale most lengths by k, the width over 640.
 */
#include "tools/content/art/Backgrounds.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cmath>
#include <functional>
#include <vector>

#include "tools/content/art/BallArt.h"
#include "tools/content/art/Lettering.h"
#include "tools/content/art/Noise.h"
#include "tools/content/art/Paint.h"
#include "tools/content/art/Palette.h"
#include "tools/content/art/Random.h"

namespace art {

namespace {

using Shader = std::function<Color(double x, double y)>;

// Fills the canvas opaquely, pixel by pixel (x, y in pixels, y down).
void shade(Canvas& canvas, const Shader& shader) {
    // Writes straight into pixel memory, with the stride counted in 32-bit pixels, not bytes. The
    // shader is asked for the colour at each pixel's centre, hence the 0.5 added to both
    // coordinates.
    uint32_t* px = canvas.pixels();
    const int s = canvas.stride();
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const Color c = shader(x + 0.5, y + 0.5);
            // Adding 0.5 before the cast rounds to the nearest step, and the clamp catches values
            // outside 0 to 1: 0.5 becomes 128 and 1.2 becomes 255.
            const auto byte = [](double v) { return static_cast<uint32_t>(std::clamp(v * 255.0 + 0.5, 0.0, 255.0)); };
            px[y * s + x] = 0xFF000000u | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
        }
    // Cairo has to be told about pixels changed behind its back before it draws on the surface
    // again.
    canvas.markDirty();
}

// A soft-edged blob drawn on a layer, blurred, and laid over the canvas.
void softLayer(Canvas& canvas, int blur, double alpha, const std::function<void(cairo_t*)>& draw) {
    // The shapes get a canvas of their own so that the blur leaves the picture below alone and
    // alpha applies once to the layer as a whole. On a small canvas the scaled blur can round down
    // to 0, and the blur is then skipped.
    Canvas layer(canvas.width(), canvas.height());
    draw(layer.cr());
    if (blur > 0) layer.blur(blur);
    cairo_save(canvas.cr());
    cairo_set_source_surface(canvas.cr(), layer.surface(), 0, 0);
    cairo_paint_with_alpha(canvas.cr(), alpha);
    cairo_restore(canvas.cr());
}

// An irregular closed blob around (cx, cy).
void blobPath(cairo_t* cr, const Noise& noise, double cx, double cy, double rx, double ry, double wobble, double seed) {
    // Starts a separate outline, so several blobs can share one path without a line joining them.
    // Only the path is built here; the caller sets the source and fills.
    cairo_new_sub_path(cr);
    constexpr int kSteps = 48;
    for (int i = 0; i <= kSteps; ++i) {
        const double a = 2 * kPi * i / kSteps;
        // The noise is read along a circle of radius 1.7, so the first and last step get the same
        // value and the outline closes without a jump. For noise between 0 and 1, a wobble of 0.25
        // moves the radius between 0.75 and 1.25 times its nominal size. The same seed repeats the
        // same outline at any size.
        const double k = 1.0 + wobble * (noise.at(seed + std::cos(a) * 1.7, seed * 0.7 + std::sin(a) * 1.7) - 0.5) * 2;
        const double x = cx + rx * k * std::cos(a), y = cy + ry * k * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// A brightness factor: 1 in the centre, 0.92 halfway along the top edge and 0.888 halfway down a
// side. In the corners the sum reaches 1.2 and is capped, giving 0.84.
double vignette(double x, double y, double w, double h) {
    const double dx = (x / w - 0.5) * 2, dy = (y / h - 0.5) * 2;
    return 1.0 - 0.16 * std::min(1.0, (dx * dx * 0.7 + dy * dy * 0.5));
}

// Bright wandering lines of light on water.
double caustic(const Noise& n, double x, double y) {
    // Light appears where two unrelated noise fields are nearly equal, which happens along thin
    // winding lines. A difference of 1/9 or more gives 0, and squaring narrows the line further: a
    // difference of 0.05 gives 0.55, then about 0.3.
    const double a = n.fractal(x, y, 2), b = n.fractal(x + 31.7, y * 1.1 + 7.1, 2);
    const double line = 1.0 - std::min(1.0, std::fabs(a - b) * 9.0);
    return line * line;
}

void tidePools(Canvas& c, Random& rnd, const Noise& n, const Look& look) {
    const double w = c.width(), h = c.height(), k = w / 640.0;
    const Color sandA = Color::hex(0xE6D6B0), sandB = Color::hex(0xCDB991);
    shade(c, [&](double x, double y) {
        const double g = n.fractal(x / (140 * k), y / (140 * k), 5);
        const double fine = n.at(x / (3.0 * k), y / (3.0 * k));
        // One ripple spans about 88 pixels at width 640 (2 pi times 14). The noise added to y
        // bends the rows so they do not run dead level.
        const double ripple = 0.5 + 0.5 * std::sin((y + 40 * n.at(x / (200 * k), y / (200 * k))) / (14 * k));
        Color col = sandA.mix(sandB, g * 0.9 + ripple * (look.variant == 1 ? 0.3 : 0.12));
        col = col.scaled(0.96 + fine * 0.07);
        return col.scaled(vignette(x, y, w, h));
    });
    cairo_t* cr = c.cr();
    // Rock pools: water with a wet rim; the sand bar has shells instead.
    const Color water = look.accent;
    struct Pool {
        double x, y, rx, ry, seed;
    };
    // The pools are collected before anything is drawn, because the rims of all of them must lie
    // beneath the water of all of them. Drawn one by one, a later rim would stain a neighbouring
    // pool.
    std::vector<Pool> pools;
    for (int i = 0; i < (look.variant == 0 ? 6 : 0); ++i) {
        Pool p;
        p.x = rnd.range(0.1, 0.9) * w;
        p.y = rnd.range(0.08, 0.92) * h;
        p.rx = rnd.range(50, 110) * k;
        p.ry = p.rx * rnd.range(0.6, 0.95);
        p.seed = rnd.range(0, 50);
        pools.push_back(p);
    }
    // The rim reuses each pool's seed at 1.15 times its size, so it follows the same outline and
    // shows as an even wet band once the water covers its middle.
    softLayer(c, static_cast<int>(10 * k), 0.35, [&](cairo_t* l) {
        for (const Pool& p : pools) blobPath(l, n, p.x, p.y, p.rx * 1.15, p.ry * 1.15, 0.25, p.seed);
        cairo_set_source_rgb(l, 0.45, 0.38, 0.28);
        cairo_fill(l);
    });
    for (const Pool& p : pools) {
        blobPath(cr, n, p.x, p.y, p.rx, p.ry, 0.25, p.seed);
        // The inner circle sits up and to the left of the pool's centre, which makes the water
        // lightest there. Destroying the pattern after the fill is fine, since Cairo holds its own
        // reference while it is the source.
        cairo_pattern_t* pool = cairo_pattern_create_radial(p.x - p.rx * 0.3, p.y - p.ry * 0.3, p.rx * 0.1, p.x, p.y, p.rx * 1.1);
        const Color light = water.lighter(0.25), deep = water.darker(0.15);
        cairo_pattern_add_color_stop_rgba(pool, 0, light.r, light.g, light.b, 0.85);
        cairo_pattern_add_color_stop_rgba(pool, 1, deep.r, deep.g, deep.b, 0.85);
        cairo_set_source(cr, pool);
        cairo_fill(cr);
        cairo_pattern_destroy(pool);
    }
    for (int i = 0; i < (look.variant == 1 ? 26 : 0); ++i) {
        const double px = rnd.unit() * w, py = rnd.unit() * h, r = rnd.range(5, 10) * k;
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_rotate(cr, rnd.range(0, 2 * kPi));
        cairo_move_to(cr, 0, r * 0.6);
        // With y down, angles from 1.15 to 1.85 pi span 126 degrees around straight up. Starting
        // the path at the arc's centre makes that slice a fan, which the random rotation then
        // turns.
        cairo_arc(cr, 0, r * 0.6, r, kPi * 1.15, kPi * 1.85);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 0.98, 0.9, 0.85, 0.8);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Pebbles.
    for (int i = 0; i < static_cast<int>(160 * k * k) + 20; ++i) {
        const double px = rnd.unit() * w, py = rnd.unit() * h;
        // The loop's count grows with the area, 160 * k * k, plus a fixed 20 so that a small
        // picture still gets some: 180 pebbles at width 640.
        const double r = rnd.range(2.5, 7.5) * k;
        const double tone = rnd.range(0.55, 0.85);
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_rotate(cr, rnd.range(0, kPi));
        cairo_scale(cr, 1.0, rnd.range(0.6, 0.9));
        // The dark disc goes first and 1.2 units aside, so a sliver of it stays visible as a
        // shadow. cairo_fill clears the path, so the second arc starts afresh.
        cairo_arc(cr, 0, 1.2 * k, r, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0.35, 0.3, 0.22, 0.25);
        cairo_fill(cr);
        cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
        cairo_set_source_rgba(cr, tone, tone * 0.95, tone * 0.88, 0.9);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void coralGarden(Canvas& c, Random& rnd, const Noise& n, const Look& look) {
    const double w = c.width(), h = c.height(), k = w / 640.0;
    const Color top = Color::hex(0x6CC4C6), bottom = Color::hex(0x3F97A6), sand = Color::hex(0xD9CFA8);
    shade(c, [&](double x, double y) {
        const double g = n.fractal(x / (220 * k), y / (220 * k), 4);
        // Noise up to 0.45 gives no sand and about 0.78 gives full sand. Variant 1 lets the sand
        // through more strongly, 0.75 against 0.45, and has no coral over it.
        const double floor = std::clamp((n.fractal(x / (300 * k) + 9, y / (300 * k), 3) - 0.45) * 3.0, 0.0, 1.0);
        Color col = top.mix(bottom, y / h).mix(sand, floor * (look.variant == 1 ? 0.75 : 0.45));
        col = col.scaled(0.94 + g * 0.12);
        col = col.lighter(caustic(n, x / (90 * k), y / (90 * k)) * 0.12);
        return col.scaled(vignette(x, y, w, h));
    });
    // Coral clumps near the edges, soft and pastel.
    const Color corals[4] = {Color::hex(0xF2A08B), Color::hex(0xF6C48A), Color::hex(0xD98FB5), Color::hex(0xF7E1A0)};
    softLayer(c, static_cast<int>(3 * k), 0.55, [&](cairo_t* l) {
        for (int i = 0; i < (look.variant == 0 ? 9 : 0); ++i) {
            const bool left = i % 2 == 0;
            // Clumps alternate between the two edges, some rooted slightly outside the picture.
            // The starting angle is 0 on the left and pi on the right, so they grow inwards and
            // leave the middle clear.
            const double bx = left ? rnd.range(-0.02, 0.14) * w : rnd.range(0.86, 1.02) * w;
            const double by = rnd.range(0.05, 0.95) * h;
            const Color col = i % 3 == 0 ? look.accent : corals[rnd.integer(0, 3)];
            // std::function lets the lambda call itself through the captured reference. From depth
            // 4 each clump makes 31 strokes (1 + 2 + 4 + 8 + 16), the last 16 of which end in a
            // pale round tip. The depth test is what ends the recursion.
            std::function<void(double, double, double, double, int)> branch = [&](double x, double y, double a, double len,
                                                                                   int depth) {
                const double bend = rnd.range(-0.25, 0.25);
                const double mx = x + std::cos(a + bend) * len * 0.5, my = y + std::sin(a + bend) * len * 0.5;
                const double ex = x + std::cos(a) * len, ey = y + std::sin(a) * len;
                cairo_move_to(l, x, y);
                cairo_curve_to(l, mx, my, mx, my, ex, ey);
                // Depth counts down towards the tips, so the stem is 12.1 units wide and the
                // darkest, while the last twigs are 2.5 wide in the plain colour.
                cairo_set_line_width(l, (2.5 + depth * 2.4) * k);
                cairo_set_line_cap(l, CAIRO_LINE_CAP_ROUND);
                setColor(l, col.darker(0.08 * depth));
                cairo_stroke(l);
                if (depth == 0) {
                    cairo_arc(l, ex, ey, 3.2 * k, 0, 2 * kPi);
                    setColor(l, col.lighter(0.35));
                    cairo_fill(l);
                    return;
                }
                branch(ex, ey, a - rnd.range(0.3, 0.7), len * 0.74, depth - 1);
                branch(ex, ey, a + rnd.range(0.3, 0.7), len * 0.74, depth - 1);
            };
            branch(bx, by, (left ? 0 : kPi) + rnd.range(-0.6, 0.6), rnd.range(30, 48) * k, 4);
        }
    });
    // Rising bubbles.
    cairo_t* cr = c.cr();
    for (int i = 0; i < 40; ++i) {
        const double r = rnd.range(1.5, 5) * k;
        cairo_arc(cr, rnd.unit() * w, rnd.unit() * h, r, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
        cairo_set_line_width(cr, 1.2 * k);
        cairo_stroke(cr);
    }
}

void kelpForest(Canvas& c, Random& rnd, const Noise& n, const Look& look) {
    const double w = c.width(), h = c.height(), k = w / 640.0;
    const Color top = Color::hex(0x3F8A78), bottom = Color::hex(0x1F4D4B);
    shade(c, [&](double x, double y) {
        const double g = n.fractal(x / (260 * k), y / (260 * k), 4);
        // Slanted light shafts from the surface.
        const double shaft = std::pow(0.5 + 0.5 * std::sin((x + y * 0.35) / (55 * k) + n.at(x / (300 * k), 3) * 3), 6);
        Color col = top.mix(bottom, y / h).scaled(0.92 + g * 0.16);
        // The sixth power in shaft leaves only the crests of the sine: halfway up it is 0.5 to the
        // sixth, about 0.016. The shafts add 7 percent light at most and fade to nothing at the
        // bottom edge.
        col = col.lighter(shaft * 0.07 * (1.0 - y / h));
        return col.scaled(vignette(x, y, w, h));
    });
    softLayer(c, static_cast<int>(4 * k), 0.5, [&](cairo_t* l) {
        for (int i = 0; i < (look.variant == 0 ? 10 : 0); ++i) {
            const bool left = i % 2 == 0;
            const double base = left ? rnd.range(0.0, 0.16) * w : rnd.range(0.84, 1.0) * w;
            const double sway = rnd.range(15, 35) * k, phase = rnd.range(0, 6);
            const double tone = rnd.range(0.0, 0.25);
            // Starts 10 pixels below the picture, so the frond's foot and its round cap stay out
            // of sight.
            cairo_move_to(l, base, h + 10);
            // The stopping height is drawn anew on each step. Every frond therefore climbs past
            // 0.35 of the height and ends at a random place above that, and a longer frond uses up
            // more random numbers. Drawing the limit once would change the lengths and all later
            // details.
            for (double y = h; y > h * rnd.range(0.0, 0.35); y -= 8 * k) {
                cairo_line_to(l, base + sway * std::sin(y / (90 * k) + phase), y);
            }
            cairo_set_line_width(l, rnd.range(9, 16) * k);
            cairo_set_line_cap(l, CAIRO_LINE_CAP_ROUND);
            setColor(l, look.accent.darker(0.55 - tone));
            cairo_stroke(l);
        }
    });
    if (look.variant == 1) {
        softLayer(c, static_cast<int>(2 * k), 0.45, [&](cairo_t* l) {
            for (int i = 0; i < static_cast<int>(420 * k * k) + 40; ++i) {
                // At width 640 there are 460 blades (420 + 40). Each curve rises by len and ends
                // 1.2 * lean * len to the side, so a blade bends more towards its tip.
                const double x = rnd.unit() * w, y = rnd.unit() * h, len = rnd.range(14, 30) * k;
                const double lean = rnd.range(-0.5, 0.5);
                cairo_move_to(l, x, y);
                cairo_curve_to(l, x + lean * len * 0.3, y - len * 0.5, x + lean * len, y - len * 0.8, x + lean * len * 1.2, y - len);
                cairo_set_line_width(l, rnd.range(2, 3.5) * k);
                cairo_set_line_cap(l, CAIRO_LINE_CAP_ROUND);
                setColor(l, look.accent.darker(rnd.range(0.2, 0.5)));
                cairo_stroke(l);
            }
        });
    }
    cairo_t* cr = c.cr();
    for (int i = 0; i < 50; ++i) {
        const double r = rnd.range(1.2, 4) * k;
        cairo_arc(cr, rnd.unit() * w, rnd.unit() * h, r, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0.85, 1, 0.95, 0.16);
        cairo_fill(cr);
    }
}

void harbourStones(Canvas& c, Random& rnd, const Noise& n, const Look& look) {
    const double w = c.width(), h = c.height(), k = w / 640.0;
    // Cobbles: a jittered grid of centres, mortar where two cells meet.
    const double cell = 46 * k;
    // The three spare columns and rows let the grid start one cell outside the picture and run
    // past the far edges, so border pixels also have neighbours to compare. Width 640 gives 13 + 3
    // = 16 columns.
    const int cols = static_cast<int>(w / cell) + 3, rows = static_cast<int>(h / cell) + 3;
    std::vector<double> cx(static_cast<size_t>(cols * rows)), cy(cx.size()), tone(cx.size());
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            const size_t q = static_cast<size_t>(j * cols + i);
            // Odd rows shift by half a cell, like laid stones. The centres and tones are drawn
            // before shading, because the shader runs per pixel and must see the same stones each
            // time.
            cx[q] = (i - 1 + 0.5 + rnd.range(-0.3, 0.3) + (j % 2) * 0.5) * cell;
            cy[q] = (j - 1 + 0.5 + rnd.range(-0.3, 0.3)) * cell;
            tone[q] = rnd.range(-1, 1);
        }
    const Color stone = Color::hex(0xB3A894), mortar = Color::hex(0x7E7A66), moss = Color::hex(0x7F9A5E);
    shade(c, [&](double x, double y) {
        // The added 1 matches the grid's start one cell to the left. Searching two cells to each
        // side, clipped to the grid, replaces a search through all the stones for each pixel.
        const int gi = static_cast<int>(x / cell) + 1, gj = static_cast<int>(y / cell) + 1;
        double d1 = 1e9, d2 = 1e9;
        size_t best = 0;
        for (int j = std::max(0, gj - 2); j <= std::min(rows - 1, gj + 2); ++j)
            for (int i = std::max(0, gi - 2); i <= std::min(cols - 1, gi + 2); ++i) {
                const size_t q = static_cast<size_t>(j * cols + i);
                const double d = std::hypot(x - cx[q], y - cy[q]);
                // Keeps the nearest and second nearest centre. When a new nearest turns up, the
                // old one has to move down to second place, or the joint on that side would
                // vanish.
                if (d < d1) {
                    d2 = d1;
                    d1 = d;
                    best = q;
                } else if (d < d2) {
                    d2 = d;
                }
            }
        // Where two stones meet, both distances are equal and the result is pure mortar. At 20 and
        // 22 units the difference of 2 gives 0.4, so 40 percent stone; from 5 units on it is all
        // stone. The same difference over 30 units brightens the stone further in.
        const double edge = std::clamp((d2 - d1) / (5.0 * k), 0.0, 1.0);
        const double g = n.fractal(x / (8 * k), y / (8 * k), 3);
        Color col = stone.scaled(1.0 + tone[best] * 0.07).scaled(0.92 + g * 0.14);
        // Rounded tops: lighter towards the cell's upper left.
        col = col.lighter(std::clamp((d2 - d1) / (30 * k), 0.0, 1.0) * 0.12);
        // Moss begins where the broad noise passes 0.5 and is full at 0.75. It colours only the
        // joint, so it creeps between the stones and not over them.
        const double mossy = std::clamp((n.fractal(x / (160 * k), y / (160 * k), 3) - 0.5) * 4, 0.0, 1.0);
        const Color joint = mortar.mix(moss, mossy);
        col = joint.mix(col, edge);
        return col.scaled(vignette(x, y, w, h));
    });
}

void lighthouseCliffs(Canvas& c, Random& rnd, const Noise& n, const Look& look) {
    const double w = c.width(), h = c.height(), k = w / 640.0;
    const Color grassA = Color::hex(0x97B874), grassB = Color::hex(0x6F9557), rock = Color::hex(0xA7A196),
                sea = Color::hex(0x5C9FBE);
    // The sea takes the top tenth of the picture, as y runs down.
    const double shore = 0.1 * h;
    shade(c, [&](double x, double y) {
        const double g = n.fractal(x / (120 * k), y / (120 * k), 5);
        const double blades = n.at(x / (2.5 * k), y / (6 * k));
        // Rock shows where the noise passes 0.58 and is full at 0.78. It is mixed in after the
        // heather, so bare rock covers the flowers.
        const double rocky = std::clamp((n.fractal(x / (180 * k) + 40, y / (180 * k), 4) - 0.58) * 5, 0.0, 1.0);
        Color col = grassA.mix(grassB, g).scaled(0.95 + blades * 0.08);
        if (look.variant == 1) {
            const double heather = std::clamp((n.fractal(x / (90 * k) + 70, y / (90 * k), 4) - 0.45) * 3, 0.0, 1.0);
            col = col.mix(Color::hex(0x8E6A8C).scaled(0.9 + blades * 0.15), heather * 0.7);
        }
        col = col.mix(rock.scaled(0.9 + g * 0.2), rocky);
        // The waterline wanders up to 15 units either way at width 640, for noise between 0 and 1.
        // Above it the sea replaces the land colour, with foam fading over 10 units; below it a
        // shade fades out over 14 units and makes the land look raised.
        const double edge = shore + 30 * k * (n.at(x / (80 * k), 2) - 0.5);
        if (y < edge) {
            const double foam = std::clamp(1.0 - (edge - y) / (10 * k), 0.0, 1.0);
            col = sea.lighter(caustic(n, x / (70 * k), y / (70 * k)) * 0.15).mix(look.accent.lighter(0.5), foam * 0.8);
        } else if (y < edge + 14 * k) {
            col = col.darker(0.25 * (1.0 - (y - edge) / (14 * k)));
        }
        return col.scaled(vignette(x, y, w, h));
    });
    cairo_t* cr = c.cr();
    for (int i = 0; i < 26; ++i) {
        // Flowers start at 0.15 of the height, which at 640 x 1136 is y 170, clear of a waterline
        // that reaches about y 129 at most.
        const double px = rnd.unit() * w, py = rnd.range(0.15, 1.0) * h;
        cairo_arc(cr, px, py, rnd.range(2, 4) * k, 0, 2 * kPi);
        // One draw decides both channels, so a flower is either yellowish or pinkish and never a
        // mix of the two.
        const double flower = rnd.unit();
        cairo_set_source_rgba(cr, 1.0, flower > 0.5 ? 0.95 : 0.8, flower > 0.5 ? 0.7 : 0.9, 0.55);
        cairo_fill(cr);
    }
}

void deepSea(Canvas& c, Random& rnd, const Noise& n, const Look& look) {
    const double w = c.width(), h = c.height(), k = w / 640.0;
    const Color top = Color::hex(0x24466E), bottom = Color::hex(0x101F3B);
    shade(c, [&](double x, double y) {
        const double g = n.fractal(x / (240 * k), y / (240 * k), 5);
        return top.mix(bottom, y / h).scaled(0.85 + g * 0.3).scaled(vignette(x, y, w, h));
    });
    if (look.variant == 1) {
        softLayer(c, static_cast<int>(6 * k), 0.7, [&](cairo_t* l) {
            for (int side = 0; side < 2; ++side) {
                cairo_move_to(l, side == 0 ? 0 : w, 0);
                for (double y = 0; y <= h; y += 20 * k) {
                    // Each wall reaches between 2 and 32 percent of the width inwards. Squaring
                    // the noise keeps it mostly narrow with a few jutting ledges, and the
                    // different first coordinate for each side stops the walls from mirroring each
                    // other.
                    const double reach = (0.02 + 0.3 * std::pow(n.fractal(side * 9.7 + 1.5, y / (110 * k), 4), 2.0)) * w;
                    cairo_line_to(l, side == 0 ? reach : w - reach, y);
                }
                cairo_line_to(l, side == 0 ? 0 : w, h);
                cairo_close_path(l);
            }
            cairo_set_source_rgb(l, 0.05, 0.08, 0.12);
            cairo_fill(l);
        });
    }
    softLayer(c, static_cast<int>(3 * k), 0.8, [&](cairo_t* l) {
        // Each speck is filled by itself because each has its own opacity. There are 160 of them
        // at width 640.
        for (int i = 0; i < static_cast<int>(140 * k) + 20; ++i) {
            cairo_arc(l, rnd.unit() * w, rnd.unit() * h, rnd.range(1.0, 3.2) * k, 0, 2 * kPi);
            setColor(l, look.accent.lighter(0.45), rnd.range(0.3, 0.8));
            cairo_fill(l);
        }
    });
}

void docks(Canvas& c, Random& rnd, const Noise& n, const Look& look) {
    const double w = c.width(), h = c.height(), k = w / 640.0;
    const double plank = 58 * k;
    // Planks run top to bottom, and since plank and width both scale with k, about 11 fit across
    // any canvas. The 64 entries are therefore ample, and the clamp below only guards the index.
    std::vector<double> offsets(64), tones(64);
    for (int i = 0; i < 64; ++i) {
        offsets[static_cast<size_t>(i)] = rnd.range(0, 400) * k;
        tones[static_cast<size_t>(i)] = rnd.range(-1, 1);
    }
    const Color wood = Color::hex(0x9C7B58), seam = Color::hex(0x4E3B2A), algae = Color::hex(0x6F8F62);
    shade(c, [&](double x, double y) {
        const int row = static_cast<int>(x / plank);
        const size_t r = static_cast<size_t>(std::clamp(row, 0, 63));
        const double within = x - row * plank;
        // Sliding each plank by its own offset keeps the end joints, 300 units apart, from lining
        // up across the deck. The grain uses the shifted y too, so it moves with the plank.
        const double yy = y + offsets[r];
        const double grain = n.fractal(within / (40 * k), yy / (220 * k), 4);
        const double rings = 0.5 + 0.5 * std::sin(within / (3.5 * k) + grain * 9);
        Color col = wood.scaled(1.0 + tones[r] * 0.06).scaled(0.9 + rings * 0.08 + grain * 0.1);
        // A seam is 2.5 units wide, both along a plank's left side and at its end joints. Algae is
        // mixed in afterwards and so grows over seams as well.
        const double joint = std::fmod(yy, 300 * k);
        if (within < 2.5 * k || joint < 2.5 * k) col = seam;
        const double green = std::clamp((n.fractal(x / (200 * k), y / (200 * k), 3) - 0.55) * 3, 0.0, 1.0);
        col = col.mix(algae, green * 0.5);
        return col.scaled(vignette(x, y, w, h));
    });
    cairo_t* cr = c.cr();
    for (int i = 0; i < 7; ++i) {
        // Rounding down to a whole plank and adding a half puts the ring on the plank's centre
        // line.
        const double x = (static_cast<int>(rnd.range(0, w / plank)) + 0.5) * plank, y = rnd.range(0.05, 0.95) * h;
        cairo_arc(cr, x + 1.5 * k, y + 2 * k, 10 * k, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
        cairo_set_line_width(cr, 4 * k);
        cairo_stroke(cr);
        // The ring is stroked over its shifted shadow; the line width set for the shadow still
        // applies.
        cairo_arc(cr, x, y, 10 * k, 0, 2 * kPi);
        setColor(cr, look.accent.darker(0.45));
        cairo_stroke(cr);
    }
}

}  // namespace

Look Backgrounds::lookFor(const std::string& name, int mapIndex, int variant, const std::string& base,
                         const std::string& accent) {
    Look look;
    // The clamp keeps the cast below within the first six themes: index 1 is the first and 6 the
    // sixth. The cast depends on the order of Theme, so that order must follow the map indices.
    const int index = std::clamp(mapIndex, 1, 6);
    look.theme = static_cast<Theme>(index - 1);
    look.variant = variant;
    // Index 4 with variant 1 is a separate painter, not a change of the harbour one. Its variant
    // goes back to 0 because the choice is already made by the theme.
    if (look.theme == Theme::HarbourStones && variant == 1) {
        look.theme = Theme::Docks;
        look.variant = 0;
    }
    // Takes only seven characters starting with '#', such as "#c9b98f"; anything else yields the
    // fallback.
    const auto parse = [](const std::string& hex, Color fallback) {
        if (hex.size() != 7 || hex[0] != '#') return fallback;
        return Color::hex(static_cast<uint32_t>(std::strtoul(hex.c_str() + 1, nullptr, 16)));
    };
    look.base = parse(base, Color{0.5, 0.5, 0.5});
    look.accent = parse(accent, Color{0.6, 0.7, 0.7});
    // An empty base colour switches the tint off, so the painter's own colours stay as they are.
    look.tinted = base.size() == 7;
    (void)name;
    return look;
}

const char* Backgrounds::themeTitle(const Look& look) {
    static const char* const titles[7][2] = {{"Tide Pools", "Sand Bar"},     {"Coral Garden", "Lagoon"},
                                             {"Kelp Forest", "Seagrass"},    {"Harbour", "Harbour"},
                                             {"Lighthouse", "Headland"},     {"Deep Sea", "Trench"},
                                             {"Old Docks", "Old Docks"}};
    // The rows follow the order of Theme, with Docks last, so a new theme needs a row here too.
    // Masking the variant keeps it at column 0 or 1, even for larger numbers.
    return titles[static_cast<int>(look.theme)][look.variant & 1];
}

namespace {

// Moves the picture's mean colour part of the way to the table's ground
// colour, keeping its detail.
void tint(Canvas& canvas, const Color& base, double amount) {
    // Drawing that Cairo still holds back must reach the pixels before they are read.
    canvas.flush();
    uint32_t* px = canvas.pixels();
    const int s = canvas.stride();
    double sum[3] = {0, 0, 0};
    const double count = static_cast<double>(canvas.width()) * canvas.height();
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const uint32_t v = px[y * s + x];
            sum[0] += (v >> 16) & 0xFF;
            sum[1] += (v >> 8) & 0xFF;
            sum[2] += v & 0xFF;
        }
    // Every pixel gets the same shift per channel, which keeps the differences between them. With
    // a mean red of 180, a target of 201 and an amount of 0.45, each red value rises by 9.45.
    const double shift[3] = {(base.r * 255 - sum[0] / count) * amount, (base.g * 255 - sum[1] / count) * amount,
                             (base.b * 255 - sum[2] / count) * amount};
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            uint32_t& v = px[y * s + x];
            uint32_t out = v & 0xFF000000u;
            for (int k = 0; k < 3; ++k) {
                const int shiftBits = 16 - 8 * k;
                const double c = ((v >> shiftBits) & 0xFF) + shift[k];
                // Clamping stops a bright or dark pixel from spilling into the neighbouring
                // channel. Adding to the colour alone is right only for opaque pixels, since Cairo
                // stores colour multiplied by alpha; shade leaves them opaque.
                out |= static_cast<uint32_t>(std::clamp(c, 0.0, 255.0)) << shiftBits;
            }
            v = out;
        }
    canvas.markDirty();
}

}  // namespace

CanvasPtr Backgrounds::paint(const Look& look, int width, int height, uint32_t seed) {
    auto canvas = std::make_unique<Canvas>(width, height);
    Random rnd(seed);
    // The unsigned product simply wraps around, so any seed is allowed. Noise gets a different
    // seed from Random's.
    Noise noise(seed * 2654435761u + 1);
    switch (look.theme) {
        case Theme::TidePools: tidePools(*canvas, rnd, noise, look); break;
        case Theme::CoralGarden: coralGarden(*canvas, rnd, noise, look); break;
        case Theme::KelpForest: kelpForest(*canvas, rnd, noise, look); break;
        case Theme::HarbourStones: harbourStones(*canvas, rnd, noise, look); break;
        case Theme::LighthouseCliffs: lighthouseCliffs(*canvas, rnd, noise, look); break;
        case Theme::DeepSea: deepSea(*canvas, rnd, noise, look); break;
        case Theme::Docks: docks(*canvas, rnd, noise, look); break;
    }
    // Tinting comes last, so that pebbles, coral and the rest shift along with the ground, 45
    // percent of the way to the base colour.
    if (look.tinted) tint(*canvas, look.base, 0.45);
    return canvas;
}

void Backgrounds::logo(cairo_t* cr, double cx, double cy, double size) {
    TextStyle style;
    style.size = size;
    style.gradient = true;
    style.fill = ui::kGoldTop;
    style.fillBottom = ui::kGoldBottom;
    style.outline = ui::kInk;
    // Outline and shadow follow the letter size, so the lettering looks alike at both sizes used:
    // at 132 the outline is 9.24 wide.
    style.outlineWidth = size * 0.07;
    style.shadow = size * 0.08;
    Lettering::drawCentred(cr, "Kesh", cx, cy, style);
}

namespace {

// A short arc of balls, the game's chain, for the title pictures.
void ballArc(cairo_t* cr, double cx, double cy, double radius, double from, double to, int count, double scale) {
    for (int i = 0; i < count; ++i) {
        // Both ends of the arc carry a ball. The max avoids dividing by zero for a single ball,
        // which then sits at from.
        const double a = from + (to - from) * i / std::max(1, count - 1);
        // The first argument repeats after seven balls, so the eighth matches the first.
        CanvasPtr ball = BallArt::ball(i % 7, 0.0, static_cast<int>(BallArt::kSize * scale));
        const double x = cx + radius * std::cos(a), y = cy + radius * std::sin(a);
        const double r = ball->width() / 2.0;
        // The shadow lies slightly right of and below the ball. It is even out to 0.6 of its
        // radius, then fades to nothing at 1.25 ball radii.
        cairo_pattern_t* shadow = cairo_pattern_create_radial(x + r * 0.1, y + r * 0.25, 0, x + r * 0.1, y + r * 0.25, r * 1.25);
        cairo_pattern_add_color_stop_rgba(shadow, 0.6, 0, 0, 0, 0.35);
        cairo_pattern_add_color_stop_rgba(shadow, 1, 0, 0, 0, 0);
        cairo_set_source(cr, shadow);
        cairo_arc(cr, x + r * 0.1, y + r * 0.25, r * 1.25, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(shadow);
        cairo_set_source_surface(cr, ball->surface(), x - ball->width() / 2.0, y - ball->height() / 2.0);
        cairo_paint(cr);
    }
}

}  // namespace

namespace {
Look plainLook(Theme theme, const Color& accent) {
    // Sets only theme and accent; variant, base and tint stay at whatever defaults Look has.
    Look look;
    look.theme = theme;
    look.accent = accent;
    return look;
}
}  // namespace

CanvasPtr Backgrounds::menu() {
    CanvasPtr canvas = paint(plainLook(Theme::CoralGarden, Color::hex(0xF2A08B)), kWidth, kHeight, Random::seedOf("menu"));
    cairo_t* cr = canvas->cr();
    // A light veil behind the title and a darker floor under the buttons.
    cairo_pattern_t* veil = cairo_pattern_create_radial(320, 221, 20, 320, 221, 320);
    // Both stops are white and only the opacity falls, so the veil fades out without a grey edge.
    // Past its 320-unit radius it adds nothing, although the paint covers the whole canvas.
    cairo_pattern_add_color_stop_rgba(veil, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(veil, 1, 1, 1, 1, 0);
    cairo_set_source(cr, veil);
    cairo_paint(cr);
    cairo_pattern_destroy(veil);
    // With y down, angles between 0 and pi lie below the centre, so the balls hang in a bow under
    // the title. Nine balls step 14.4 degrees each, about 55 units apart, and the middle one sits
    // at y 420. The logo follows so that it lies on top.
    ballArc(cr, 320, 200, 220, kPi * 0.82, kPi * 0.18, 9, 1.0);
    logo(cr, 320, 221, 132);
    return canvas;
}

CanvasPtr Backgrounds::loading() {
    CanvasPtr canvas = paint(plainLook(Theme::DeepSea, Color::hex(0x8FD8FF)), kWidth, kHeight, Random::seedOf("loading"));
    cairo_t* cr = canvas->cr();
    // Seven larger balls step 21 degrees each, about 84 units apart, which leaves room for their
    // 1.3 scale.
    ballArc(cr, 320, 470, 230, kPi * 0.85, kPi * 0.15, 7, 1.3);
    logo(cr, 320, 500, 150);
    TextStyle style;
    style.size = 30;
    style.outline = ui::kInk;
    style.outlineWidth = 2.5;
    Lettering::drawCentred(cr, "Loading...", 320, 940, style);
    return canvas;
}

CanvasPtr Backgrounds::backdrop() {
    auto canvas = std::make_unique<Canvas>(kWidth, kHeight);
    Noise noise(7);
    shade(*canvas, [&](double x, double y) {
        // The offsets are fractions of a 640 x 1136 picture, so the glow is an upright oval and
        // these numbers must follow any change of size. Halfway down a side d is 0.5 and the mix
        // 0.8; towards the corners it passes 1 and is capped at the dark colour.
        const double dx = (x - 320) / 640, dy = (y - 568) / 1136;
        const double d = std::sqrt(dx * dx + dy * dy);
        const double g = noise.fractal(x / 200, y / 200, 4);
        return Color::hex(0x17405E).mix(Color::hex(0x071524), std::min(1.0, d * 1.6)).scaled(0.92 + g * 0.16);
    });
    return canvas;
}

}  // namespace art
