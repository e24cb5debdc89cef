/*
 * Paints the ball pictures and adds them to a Sheet under fixed file names. The coloured balls are
 * computed pixel by pixel: ball() finds the sphere point under each sample, surfaceColor() gives
 * its colour from band, studs and mark, and ball() lays the light over it. Explosions and skill
 * balls start from a finished ball() and draw over it or cut it up with cairo; the stone, laser
 * and lettered balls are drawn from gradients and paths. Mark masks are kept between calls, and
 * the explosions' random numbers are seeded by colour, so their frames fit together.
 */
#include "tools/content/art/BallArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "tools/content/art/Lettering.h"
#include "tools/content/art/Palette.h"
#include "tools/content/art/Random.h"

namespace art {

namespace {

// The mark drawn once per colour as a coverage mask over the tangent-plane
// square [-kMaskSpan, kMaskSpan]², sampled while shading the sphere.
constexpr int kMaskSize = 192;
// The span of 1.4 units over 192 pixels gives about 137 mask pixels to a unit. A mark drawn larger
// than the span would be cut off, since lookups outside the square count as empty.
constexpr double kMaskSpan = 0.7;

// Coverage from 0 to 1, row by row, kMaskSize values to a row. at() blends the four nearest
// values, so the mark's edge stays smooth when the sphere stretches it.
struct MarkMask {
    std::vector<float> cover;
    float at(double u, double v) const {
        // u right, v up on the sphere; the mask's rows run downwards.
        const double fx = (u / kMaskSpan * 0.5 + 0.5) * kMaskSize - 0.5;
        // The half pixel is taken off because a value belongs to its pixel's centre: v = 0 gives
        // 95.5, an even blend of rows 95 and 96.
        const double fy = (0.5 - v / kMaskSpan * 0.5) * kMaskSize - 0.5;
        // The upper limit is one short of the mask size because the blend also reads the next
        // column and the next row. It must stay ahead of the indexing below, which has no check of
        // its own.
        if (fx < 0 || fy < 0 || fx >= kMaskSize - 1 || fy >= kMaskSize - 1) return 0.f;
        const int x = static_cast<int>(fx), y = static_cast<int>(fy);
        const float tx = static_cast<float>(fx - x), ty = static_cast<float>(fy - y);
        const float* row = &cover[static_cast<size_t>(y) * kMaskSize + x];
        const float top = row[0] + (row[1] - row[0]) * tx;
        const float bottom = row[kMaskSize] + (row[kMaskSize + 1] - row[kMaskSize]) * tx;
        return top + (bottom - top) * ty;
    }
};

// Draws a mark's mask the first time it is asked for and returns the stored one afterwards. The
// enum value is the index, so marks must stay within 0 to 6. The vector is never resized, which
// keeps the returned references valid.
const MarkMask& maskFor(Mark mark) {
    static std::vector<MarkMask> masks(7);
    MarkMask& m = masks[static_cast<int>(mark)];
    if (!m.cover.empty()) return m;
    Canvas c(kMaskSize, kMaskSize);
    const double scale = kMaskSize / (2 * kMaskSpan);
    // The factor turns 0.46 tangent-plane units into about 63 mask pixels, against 96 from the
    // middle to the edge.
    markPath(c.cr(), mark, kMaskSize / 2.0, kMaskSize / 2.0, 0.46 * scale);
    cairo_set_source_rgb(c.cr(), 1, 1, 1);
    cairo_fill(c.cr());
    // Cairo may hold back drawing, so it has to be flushed before the pixels are read directly.
    // The top byte of each pixel is its alpha, which serves as the coverage.
    c.flush();
    m.cover.resize(static_cast<size_t>(kMaskSize) * kMaskSize);
    for (int y = 0; y < kMaskSize; ++y)
        for (int x = 0; x < kMaskSize; ++x)
            m.cover[static_cast<size_t>(y) * kMaskSize + x] = (c.pixels()[y * c.stride() + x] >> 24) / 255.f;
    return m;
}

struct Rgb {
    double r, g, b;
};

// Albedo of the ball's surface at p (unit vector in the ball's own frame).
Rgb surfaceColor(const BallColor& bc, const MarkMask& mask, double px, double py, double pz) {
    Color c = bc.base;
    // The roll turns about the x axis and leaves px as it is, so the band and its seams stand
    // still in every frame while studs and marks travel.
    const double ax = std::fabs(px);
    // The band: a great circle across the roll, lighter, with fine seams.
    if (ax < 0.56) c = c.lighter(bc.letter == 'g' ? 0.0 : 0.10);
    if (std::fabs(ax - 0.56) < 0.035) c = c.darker(0.22);
    // Studs on the band between the marks, so the turn shows all the way round.
    const double studDistance = px * px + pz * pz;
    // The studs sit at the two ends of the y axis, with a radius of about 0.17 (the root of 0.03).
    if (studDistance < 0.03) c = c.mix(bc.markColor, 0.7);
    // A mark front and back, so one is always near the face.
    for (int side = 0; side < 2; ++side) {
        // The back mark is the front one turned half way round the x axis, so z and v both change
        // sign. After half a turn it therefore stands upright in the place where the front mark
        // began.
        const double z = side == 0 ? pz : -pz;
        // Points facing away would project a mirrored mark, and a z near zero would blow up the
        // division. As the two sides have opposite z, at most one of them gets past this test.
        if (z < 0.35) continue;
        const double u = px / z;
        const double v = (side == 0 ? py : -py) / z;
        // The shift for the relief is 0.035 units, or 4.8 mask pixels.
        const double d = 0.035;
        const double m = mask.at(u, v);
        // All three samples must be empty to skip the point: just outside the mark its own
        // coverage is zero, yet a shifted sample can still hit the mark and tint the ground there.
        if (m <= 0.0 && mask.at(u - d, v + d) <= 0.0 && mask.at(u + d, v - d) <= 0.0) continue;
        // Embossed: lit on the upper-left edge, shaded on the lower-right.
        const double emboss = mask.at(u - d, v + d) - mask.at(u + d, v - d);
        Color mc = bc.markColor;
        c = c.mix(mc, m * 0.92);
        if (emboss > 0)
            c = c.lighter(emboss * 0.45);
        else
            c = c.darker(-emboss * 0.35);
    }
    return {c.r, c.g, c.b};
}

}  // namespace

// Each sample is projected straight onto a unit sphere seen from the front. Only the surface
// lookup uses the rolled frame; the light is worked out in the viewer's frame, so highlight and
// shadow stay put while the ball turns.
CanvasPtr BallArt::ball(int colour, double roll, int size) {
    const BallColor& bc = ballColor(colour);
    const MarkMask& mask = maskFor(bc.mark);
    auto canvas = std::make_unique<Canvas>(size, size);
    uint32_t* px = canvas->pixels();
    const int stride = canvas->stride();
    // The 0.4 pixel margin leaves room for the soft edge inside the canvas.
    const double radius = size / 2.0 - 0.4;
    const double centre = size / 2.0;
    const double cs = std::cos(roll), sn = std::sin(roll);
    // Light from the upper left, in front.
    const double lx = -0.45, ly = 0.6, lz = 0.66;
    const double ll = std::sqrt(lx * lx + ly * ly + lz * lz);
    const double Lx = lx / ll, Ly = ly / ll, Lz = lz / ll;
    // The half vector between the light and the viewer, who looks along z, hence the added 1. Its
    // length is divided out where the highlight is computed.
    const double hx = Lx, hy = Ly, hz = Lz + 1.0;
    const double hl = std::sqrt(hx * hx + hy * hy + hz * hz);
    // Sixteen samples per pixel, so coverage at the edge moves in steps of a sixteenth.
    constexpr int kSub = 4;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    const double X = (x + (sx + 0.5) / kSub - centre) / radius;
                    // Pixel rows run downwards and the sphere's y runs up, hence the minus.
                    const double Y = -(y + (sy + 0.5) / kSub - centre) / radius;
                    const double rr = X * X + Y * Y;
                    // A sample beside the disc adds to neither colour nor alpha, and that is what
                    // makes the edge transparent.
                    if (rr > 1.0) continue;
                    const double Z = std::sqrt(1.0 - rr);
                    // Into the ball's own frame: undo the roll about the x axis.
                    const double pxs = X;
                    // At roll 0 the frames agree. At a quarter turn the point facing the viewer,
                    // (0, 0, 1), becomes (0, 1, 0), so a stud is in front and the front mark has
                    // moved down to the bottom edge.
                    const double pys = Y * cs + Z * sn;
                    const double pzs = -Y * sn + Z * cs;
                    Rgb albedo = surfaceColor(bc, mask, pxs, pys, pzs);
                    const double diffuse = std::max(0.0, X * Lx + Y * Ly + Z * Lz);
                    // Soft rim shadow and a little light bounced from below.
                    const double rim = 0.72 + 0.28 * std::pow(Z, 0.6);
                    const double bounce = 0.12 * std::max(0.0, -Y) * (1.0 - Z);
                    // The light can reach 1.10 where the surface faces the lamp, so bright colours
                    // depend on the limit applied to each sum below.
                    const double light = (0.38 + 0.72 * diffuse) * rim + bounce;
                    const double nh = std::max(0.0, (X * hx + Y * hy + Z * hz) / hl);
                    const double highlight = 0.75 * std::pow(nh, 80) + 0.10 * std::pow(nh, 10);
                    // Limiting each sample, not the finished pixel, keeps every colour sum at or
                    // below the alpha sum, as premultiplied pixels require. A highlight on the
                    // edge would otherwise come out brighter than its coverage allows.
                    r += std::min(1.0, albedo.r * light + highlight);
                    g += std::min(1.0, albedo.g * light + highlight);
                    b += std::min(1.0, albedo.b * light + highlight);
                    a += 1.0;
                }
            const double n = kSub * kSub;
            // Premultiplied: the colour sums already carry the coverage.
            const auto byte = [](double v) { return static_cast<uint32_t>(std::clamp(v * 255.0 + 0.5, 0.0, 255.0)); };
            // Alpha goes in the top byte, then red, green and blue; the stride counts 32-bit
            // pixels, not bytes. With 4 of 16 samples inside, alpha is 0.25 * 255 + 0.5, stored as
            // 64.
            px[y * stride + x] = (byte(a / n) << 24) | (byte(r / n) << 16) | (byte(g / n) << 8) | byte(b / n);
        }
    // Cairo must be told that the pixels were written directly, as skill() and explode() go on to
    // use this surface with it.
    canvas->markDirty();
    return canvas;
}

// Frame 1 shows the cracked ball, later frames its flying pieces. The canvas is a fixed 80 pixels
// square, and the ball is placed by kSize, so ball()'s default size has to match that.
CanvasPtr BallArt::explode(int colour, int frame) {
    constexpr int kFrame = 80;
    const BallColor& bc = ballColor(colour);
    CanvasPtr whole = ball(colour, 0.0);
    auto canvas = std::make_unique<Canvas>(kFrame, kFrame);
    cairo_t* cr = canvas->cr();
    const double c = kFrame / 2.0;
    const double r = kSize / 2.0;
    // The seed leaves out the frame, so each frame of a colour replays the same numbers and the
    // cracks of frame 1 match the later shards. Adding or moving a draw changes everything drawn
    // after it.
    Random rnd(Random::seedOf("explode") + static_cast<uint32_t>(colour));

    // Shards: wedges between jittered rays from a point near the centre.
    constexpr int kShards = 9;
    double rays[kShards + 1];
    // The rays are 40 degrees apart and each shifts by at most 12, so neighbours keep at least 16
    // degrees between them and never cross.
    for (int i = 0; i < kShards; ++i) rays[i] = (i + rnd.range(-0.3, 0.3)) * 2 * kPi / kShards;
    // The first ray again, a full turn on, so that the last shard also runs from a smaller to a
    // larger angle.
    rays[kShards] = rays[0] + 2 * kPi;
    const double ox = rnd.range(-3, 3), oy = rnd.range(-3, 3);

    if (frame == 1) {
        // The ball swells and cracks, with a flash behind it.
        cairo_pattern_t* flash = cairo_pattern_create_radial(c, c, 0, c, c, r * 1.6);
        cairo_pattern_add_color_stop_rgba(flash, 0, 1, 1, 1, 0.9);
        cairo_pattern_add_color_stop_rgba(flash, 0.5, bc.base.r, bc.base.g, bc.base.b, 0.45);
        cairo_pattern_add_color_stop_rgba(flash, 1, bc.base.r, bc.base.g, bc.base.b, 0);
        cairo_set_source(cr, flash);
        cairo_paint(cr);
        cairo_pattern_destroy(flash);
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_scale(cr, 1.06, 1.06);
        cairo_set_source_surface(cr, whole->surface(), -r, -r);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_set_line_width(cr, 1.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < kShards; ++i) {
            cairo_move_to(cr, c + ox, c + oy);
            const double a = rays[i];
            const double mid = r * 0.55;
            // The bend at 0.55 of the radius, turned by 0.12 radians, makes each crack jagged
            // instead of a straight spoke.
            cairo_line_to(cr, c + ox + mid * std::cos(a + 0.12), c + oy + mid * std::sin(a + 0.12));
            cairo_line_to(cr, c + r * 1.02 * std::cos(a), c + r * 1.02 * std::sin(a));
        }
        cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
        cairo_stroke(cr);
        return canvas;
    }

    const double t = (frame - 1) / 4.0;  // 0.25 .. 1
    // The power below 1 makes the burst fast at first: frame 2 (t = 0.25) is already about 8.6
    // pixels out of the final 26.
    const double distance = 26.0 * std::pow(t, 0.8);
    // Fades from about 0.91 in frame 2 to 0.2 in frame 5, so the last frame is still faintly
    // visible.
    const double alpha = std::clamp(1.15 - t * 0.95, 0.0, 1.0);
    const double shrink = 1.0 - 0.35 * t;
    for (int i = 0; i < kShards; ++i) {
        const double a0 = rays[i], a1 = rays[i + 1];
        const double mid = (a0 + a1) / 2;
        // Spin and push are drawn in the same order in each frame, so a shard keeps its direction
        // of turn and its relative speed throughout.
        const double spin = rnd.range(-0.9, 0.9) * t;
        const double push = distance * rnd.range(0.75, 1.2);
        cairo_save(cr);
        cairo_translate(cr, c + push * std::cos(mid), c + push * std::sin(mid));
        cairo_rotate(cr, spin);
        cairo_scale(cr, shrink, shrink);
        cairo_new_path(cr);
        cairo_move_to(cr, ox, oy);
        for (int k = 0; k <= 6; ++k) {
            const double a = a0 + (a1 - a0) * k / 6.0;
            cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
        }
        cairo_close_path(cr);
        // The wedge is cut in the ball's own coordinates, after moving, turning and shrinking, so
        // the picture travels with its piece. The restore has to drop this clip, because clips
        // only ever narrow and the next shard would be cut by it too.
        cairo_clip(cr);
        cairo_set_source_surface(cr, whole->surface(), -r, -r);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
    }
    // Sparks between the shards.
    for (int i = 0; i < 14; ++i) {
        const double a = rnd.range(0, 2 * kPi);
        const double d = distance * rnd.range(0.8, 1.6) + 8;
        const double s = rnd.range(1.2, 2.6) * (1.2 - t);
        // The floor matters at the end: with t = 1 the sizes would fall to between 0.24 and 0.52
        // pixels, too small to show well.
        cairo_arc(cr, c + d * std::cos(a), c + d * std::sin(a), std::max(0.4, s), 0, 2 * kPi);
        const Color sc = bc.base.lighter(0.5);
        setColor(cr, sc, alpha);
        cairo_fill(cr);
    }
    return canvas;
}

// Draws in the caller's current source colour, with s as roughly half the icon's height. Save and
// restore keep the line settings and the operator from leaking out to the caller.
void BallArt::skillIcon(cairo_t* cr, Skill skill, double cx, double cy, double s) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (skill) {
        case Skill::Back: {
            // A curved arrow turning back on itself.
            cairo_set_line_width(cr, s * 0.32);
            cairo_arc(cr, cx, cy + s * 0.08, s * 0.62, -kPi * 0.95, kPi * 0.55);
            cairo_stroke(cr);
            // The arc's starting point, at -0.95 pi, written with positive angles; the arrow head
            // is built around it and must move with the arc.
            const double ax = cx - s * 0.62 * std::cos(kPi * 0.05), ay = cy + s * 0.08 - s * 0.62 * std::sin(kPi * 0.05);
            cairo_move_to(cr, ax - s * 0.48, ay - s * 0.05);
            cairo_line_to(cr, ax + s * 0.02, ay - s * 0.62);
            cairo_line_to(cr, ax + s * 0.36, ay + s * 0.02);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        }
        case Skill::Bomb: {
            cairo_arc(cr, cx - s * 0.12, cy + s * 0.18, s * 0.62, 0, 2 * kPi);
            cairo_fill(cr);
            cairo_rectangle(cr, cx + s * 0.12, cy - s * 0.6, s * 0.34, s * 0.34);
            cairo_fill(cr);
            cairo_set_line_width(cr, s * 0.14);
            cairo_move_to(cr, cx + s * 0.3, cy - s * 0.55);
            cairo_curve_to(cr, cx + s * 0.4, cy - s * 0.95, cx + s * 0.7, cy - s * 0.8, cx + s * 0.72, cy - s * 0.95);
            cairo_stroke(cr);
            starPath(cr, cx + s * 0.78, cy - s * 1.0, s * 0.34, s * 0.13, 6);
            cairo_fill(cr);
            break;
        }
        case Skill::Stop: {
            polygonPath(cr, cx, cy, s * 0.92, 8, kPi / 8);
            cairo_fill(cr);
            // This operator erases by the source's alpha, so the bar becomes a slot cut through
            // whatever is already on the canvas, not just through the octagon.
            cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
            cairo_rectangle(cr, cx - s * 0.5, cy - s * 0.13, s * 1.0, s * 0.26);
            cairo_fill(cr);
            break;
        }
        case Skill::Slow: {
            cairo_set_line_width(cr, s * 0.16);
            cairo_move_to(cr, cx - s * 0.55, cy - s * 0.85);
            cairo_line_to(cr, cx + s * 0.55, cy - s * 0.85);
            cairo_move_to(cr, cx - s * 0.55, cy + s * 0.85);
            cairo_line_to(cr, cx + s * 0.55, cy + s * 0.85);
            cairo_stroke(cr);
            cairo_move_to(cr, cx - s * 0.45, cy - s * 0.78);
            cairo_line_to(cr, cx + s * 0.45, cy - s * 0.78);
            cairo_line_to(cr, cx + s * 0.08, cy);
            cairo_line_to(cr, cx + s * 0.45, cy + s * 0.78);
            cairo_line_to(cr, cx - s * 0.45, cy + s * 0.78);
            cairo_line_to(cr, cx - s * 0.08, cy);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        }
        case Skill::Laser: {
            cairo_move_to(cr, cx + s * 0.22, cy - s * 1.0);
            cairo_line_to(cr, cx - s * 0.55, cy + s * 0.12);
            cairo_line_to(cr, cx - s * 0.02, cy + s * 0.12);
            cairo_line_to(cr, cx - s * 0.25, cy + s * 1.0);
            cairo_line_to(cr, cx + s * 0.58, cy - s * 0.18);
            cairo_line_to(cr, cx + s * 0.04, cy - s * 0.18);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        }
    }
    cairo_restore(cr);
}

CanvasPtr BallArt::skill(int colour, Skill skill, int size) {
    CanvasPtr canvas = ball(colour, 0.0, size);
    cairo_t* cr = canvas->cr();
    const double c = size / 2.0;
    const double ring = size * 0.3;
    const BallColor& bc = ballColor(colour);
    // A dark well with a white ring over the mark, the icon inside.
    cairo_arc(cr, c, c, ring, 0, 2 * kPi);
    setColor(cr, bc.base.darker(0.55), 0.88);
    cairo_fill(cr);
    cairo_arc(cr, c, c, ring, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, size * 0.05);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // Icons reach beyond s: the bomb's star is centred about 1.27 s from the middle, which at this
    // scale is 0.74 of the ring's radius.
    skillIcon(cr, skill, c, c, ring * 0.58);
    return canvas;
}

CanvasPtr BallArt::laser(int size) {
    auto canvas = std::make_unique<Canvas>(size, size);
    cairo_t* cr = canvas->cr();
    const double c = size / 2.0, r = size / 2.0 - 0.5;
    cairo_pattern_t* glow = cairo_pattern_create_radial(c - r * 0.25, c - r * 0.3, r * 0.05, c, c, r);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(glow, 0.45, 0.72, 0.92, 1, 1);
    cairo_pattern_add_color_stop_rgba(glow, 0.85, 0.25, 0.55, 1, 1);
    // The alpha drops to zero only over the last 15 percent, which gives a soft rim around a solid
    // ball.
    cairo_pattern_add_color_stop_rgba(glow, 1, 0.2, 0.4, 0.95, 0.0);
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    // A ring of light just inside the edge.
    cairo_arc(cr, c, c, r * 0.8, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.85, 0.97, 1, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The bolt, white with a blue edge.
    cairo_set_source_rgb(cr, 0.15, 0.35, 0.9);
    cairo_save(cr);
    cairo_translate(cr, 0.8, 0.8);
    // This copy is larger than the white one and shifted by 0.8 pixels, so the blue shows most at
    // the lower right. It has to be drawn first.
    skillIcon(cr, Skill::Laser, c, c, r * 0.62);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    skillIcon(cr, Skill::Laser, c, c, r * 0.58);
    return canvas;
}

namespace {

// A grey stone ball bolted in place; the frames sweep a glint across it.
CanvasPtr fixedBall(int frame) {
    auto canvas = std::make_unique<Canvas>(BallArt::kSize, BallArt::kSize);
    cairo_t* cr = canvas->cr();
    const double c = BallArt::kSize / 2.0, r = c - 0.5;
    cairo_pattern_t* p = cairo_pattern_create_radial(c - 7, c - 8, 2, c, c, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.86, 0.87, 0.88);
    cairo_pattern_add_color_stop_rgb(p, 0.7, 0.52, 0.55, 0.58);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.3, 0.32, 0.36);
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (int i = 0; i < 4; ++i) {
        const double a = kPi / 4 + i * kPi / 2;
        cairo_arc(cr, c + 13 * std::cos(a), c + 13 * std::sin(a), 3, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 0.25, 0.27, 0.3);
        cairo_fill(cr);
        cairo_arc(cr, c + 13 * std::cos(a) - 0.8, c + 13 * std::sin(a) - 0.8, 1.3, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    cairo_clip(cr);
    // A slanted stripe 10 pixels wide that moves 18 pixels per frame. In frame 1 it starts at -12
    // and lies wholly left of the canvas, so that frame is the plain ball. The clip keeps the
    // stripe on the disc.
    const double sweep = -30 + frame * 18.0;
    cairo_move_to(cr, sweep, 0);
    cairo_line_to(cr, sweep + 10, 0);
    cairo_line_to(cr, sweep - 10 + 10, BallArt::kSize);
    cairo_line_to(cr, sweep - 20 + 10, BallArt::kSize);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
    return canvas;
}

// With a text the arrow value is ignored; with a null text an arrow is drawn, pointing down for a
// negative value and up otherwise.
CanvasPtr letteredBall(const Color& top, const Color& bottom, const char* text, int arrow) {
    auto canvas = std::make_unique<Canvas>(BallArt::kSize, BallArt::kSize);
    cairo_t* cr = canvas->cr();
    const double c = BallArt::kSize / 2.0, r = c - 0.5;
    cairo_pattern_t* p = cairo_pattern_create_radial(c - 7, c - 8, 2, c, c, r);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    if (text) {
        TextStyle s;
        s.size = 20;
        s.outline = ui::kInk;
        s.outlineWidth = 1.8;
        Lettering::drawCentred(cr, text, c, c + 1, s, 40);
    } else {
        cairo_save(cr);
        cairo_translate(cr, c, c);
        if (arrow < 0) cairo_scale(cr, 1, -1);
        cairo_move_to(cr, 0, -14);
        cairo_line_to(cr, 12, 0);
        cairo_line_to(cr, 5, 0);
        cairo_line_to(cr, 5, 13);
        cairo_line_to(cr, -5, 13);
        cairo_line_to(cr, -5, 0);
        cairo_line_to(cr, -12, 0);
        cairo_close_path(cr);
        setColor(cr, ui::kInk);
        cairo_set_line_width(cr, 3);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The path is kept for the white fill, which covers the inner half of the 3 pixel line and
        // leaves 1.5 pixels of dark edge.
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_arc(cr, c - 8, c - 9, 5, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_fill(cr);
    return canvas;
}

}  // namespace

// Adds 25 pictures for each of the seven colours, then eight shared ones. The names are put
// together here, so a changed suffix or number format changes the names in the sheet.
void BallArt::addTo(Sheet& bubbles) {
    static const struct {
        Skill skill;
        const char* suffix;
    } skills[] = {{Skill::Back, "back"}, {Skill::Bomb, "bomb"}, {Skill::Stop, "stop"}, {Skill::Slow, "slow"},
                  {Skill::Laser, "laser"}};
    char name[64];
    for (int colour = 0; colour < 7; ++colour) {
        const char l = ballColor(colour).letter;
        for (int f = 1; f <= 15; ++f) {
            std::snprintf(name, sizeof name, "%c_%03d.png", l, f);
            // Fifteen steps of 24 degrees: frame 15 stops at 336, so looping back to frame 1 shows
            // no picture twice in a row.
            bubbles.add(name, ball(colour, 2 * kPi * (f - 1) / 15.0));
        }
        for (int f = 1; f <= 5; ++f) {
            std::snprintf(name, sizeof name, "%c_explode_%03d.png", l, f);
            bubbles.add(name, explode(colour, f));
        }
        for (const auto& s : skills) {
            std::snprintf(name, sizeof name, "%c_%s.png", l, s.suffix);
            bubbles.add(name, skill(colour, s.skill));
        }
    }
    bubbles.add("laser.png", laser());
    for (int f = 1; f <= 4; ++f) {
        std::snprintf(name, sizeof name, "bubble_fixed_%03d.png", f);
        bubbles.add(name, fixedBall(f));
    }
    bubbles.add("double_score.png", letteredBall(ui::kGoldTop, ui::kGoldBottom, "x2", 0));
    bubbles.add("pull_down.png", letteredBall(ui::kBlueTop, ui::kBlueBottom, nullptr, -1));
    bubbles.add("push_up.png", letteredBall(ui::kGreenTop, ui::kGreenBottom, nullptr, 1));
}

}  // namespace art
