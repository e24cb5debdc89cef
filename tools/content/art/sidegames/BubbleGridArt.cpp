// The bubble grid's pictures and sounds: eight 64-pixel bubbles (six of
// the ball colours, then silver and gold), a calm sky behind the board, the
// title picture, and its two music loops and "ready, go" call.
#include <cmath>
#include <string>

#include "tools/content/art/BallArt.h"
#include "tools/content/art/LabelFonts.h"
#include "tools/content/art/Output.h"
#include "tools/content/art/Paint.h"
#include "tools/content/art/Palette.h"
#include "tools/content/art/Random.h"
#include "tools/content/art/SideGameArt.h"
#include "tools/content/art/Sounds.h"
#include "tools/content/art/Synth.h"

namespace art {

namespace {

constexpr int kBubble = 64;

// A metal sphere with a four-point glint: the special colours.
CanvasPtr metalBubble(const Color& light, const Color& mid, const Color& dark) {
    auto c = std::make_unique<Canvas>(kBubble, kBubble);
    cairo_t* cr = c->cr();
    const double r = kBubble / 2.0 - 2;
    const double cx = kBubble / 2.0, cy = kBubble / 2.0;
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    // The gradient starts from a small circle up and to the left, at (21.5, 20) with radius 3 for
    // a 64-pixel bubble, which puts the highlight off centre and makes the disc look round.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(g, 0.25, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 0.75, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context keeps its own reference to the pattern, so this one can be dropped as soon as
    // the fill is done.
    cairo_pattern_destroy(g);
    setColor(cr, dark.darker(0.3));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A band of reflected sky, then the glint.
    cairo_save(cr);
    // The clip holds the band inside the sphere, one pixel short of its edge; the restore below
    // lifts it again before the glint is drawn.
    cairo_arc(cr, cx, cy, r - 1, 0, 2 * kPi);
    cairo_clip(cr);
    setColor(cr, Color{1, 1, 1}, 0.25);
    cairo_rectangle(cr, 0, cy + r * 0.15, kBubble, r * 0.18);
    cairo_fill(cr);
    cairo_restore(cr);
    starPath(cr, cx, cy, r * 0.55, r * 0.12, 4);
    setColor(cr, Color{1, 1, 1}, 0.95);
    cairo_fill(cr);
    return c;
}

// Colours 6 and 7 are caught here as silver and gold, so with the callers' range of 0 to 7 BallArt
// is asked only for 0 to 5.
CanvasPtr bubble(int colour) {
    if (colour == 6) return metalBubble(Color::hex(0xF2F5FA), Color::hex(0xAEB7C6), Color::hex(0x5E6878));
    if (colour == 7) return metalBubble(Color::hex(0xFFF0A8), Color::hex(0xF2B21C), Color::hex(0x9A5A00));
    return BallArt::ball(colour, 0.0, kBubble);
}

// A calm sky: a soft blue gradient, faint sun rays and slow clouds low down.
CanvasPtr sky(int w, int h, bool withBubbles) {
    auto c = std::make_unique<Canvas>(w, h);
    cairo_t* cr = c->cr();
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, 0, h, Color::hex(0x8FD3F4), Color::hex(0xE4F4FB));
    // Each picture has its own seed text, so their clouds differ. Changing a text, or the order of
    // the draws below, changes the picture.
    Random rnd(Random::seedOf(withBubbles ? "bubble title" : "bubble sky"));
    for (int i = 0; i < 9; ++i) {
        // Separate declarations are initialised from left to right, which fixes the order in which
        // the random numbers are used up.
        const double cx = rnd.range(-60, w + 60), cy = rnd.range(h * 0.45, h * 0.95), cw = rnd.range(140, 260);
        for (int k = 0; k < 5; ++k) {
            setColor(cr, Color{1, 1, 1}, 0.35);
            // Five puffs overlap into one cloud, the second and fourth slightly raised. At a width
            // of 200 they stand 44 apart with a radius of 36.
            cairo_arc(cr, cx + (k - 2) * cw * 0.22, cy - (k % 2) * cw * 0.08, cw * 0.18, 0, 2 * kPi);
            cairo_fill(cr);
        }
    }
    if (withBubbles) {
        // A loose cluster of the game's bubbles drifting up the picture.
        for (int i = 0; i < 26; ++i) {
            CanvasPtr b = bubble(i % 8);
            const double scale = rnd.range(0.8, 2.2);
            const double x = rnd.range(40, w - 40), y = rnd.range(h * 0.55, h * 0.95);
            cairo_save(cr);
            // Moving before scaling, with the source offset by half a bubble, keeps the bubble
            // centred on (x, y) at every scale.
            cairo_translate(cr, x, y);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, b->surface(), -kBubble / 2.0, -kBubble / 2.0);
            cairo_paint_with_alpha(cr, 0.9);
            cairo_restore(cr);
        }
    }
    return c;
}

// "Ready, go": two rising chimes, the second brighter.
void readyGo(Samples& left, Samples& right) {
    // The second chime starts at 0.45 and lasts 0.65 seconds, so it ends exactly with the
    // 1.1-second buffer. A later or longer chime would be cut off.
    left.assign(static_cast<size_t>(Synth::samples(1.1)), 0.f);
    const std::vector<double> bell = {1.0, 0.5, 0.25, 0.12};
    Synth::tone(left, 0.0, 0.5, Synth::midiHz(72), 0.6, 0.005, 0.25, bell);
    Synth::tone(left, 0.0, 0.5, Synth::midiHz(76), 0.35, 0.005, 0.25, bell);
    Synth::tone(left, 0.45, 0.65, Synth::midiHz(79), 0.7, 0.004, 0.35, bell);
    Synth::tone(left, 0.45, 0.65, Synth::midiHz(84), 0.45, 0.004, 0.35, bell);
    // The chimes are summed from two notes each and may exceed full scale, so the level is brought
    // down before the ends are faded.
    Synth::finish(left, 0.85);
    Synth::fadeEnds(left, 0.01);
    // Both channels are the same sound, which also gives writeMp3 the equal lengths it reads.
    right = left;
}

// Each step is joined to the result as "write && ok", with the write on the left, so one failure
// does not stop the remaining files but still makes the whole result false.
bool writeBubbleGrid(Output& out, const std::string& folder) {
    bool ok = true;
    for (int c = 0; c < 8; ++c) {
        CanvasPtr b = bubble(c);
        ok = out.writePng(folder + "bubble_" + std::to_string(c) + ".png", *b) && ok;
    }
    CanvasPtr background = sky(720, 1280, false);
    ok = out.writeJpeg(folder + "background1.jpg", *background, 88) && ok;
    CanvasPtr title = sky(720, 1280, true);
    ok = out.writeJpeg(folder + "StartScene_CN.jpg", *title, 88) && ok;
    Samples left, right;
    Sounds::gameMusic(left, right);
    ok = Synth::writeMp3(out.prepare(folder + "game_scene_bg.mp3"), left, right) && ok;
    // Reuses the buffers of the game loop, so the order of generating and writing matters: each
    // sound must be on disk before the next one replaces it.
    Sounds::menuMusic(left, right);
    ok = Synth::writeMp3(out.prepare(folder + "main_music.mp3"), left, right) && ok;
    readyGo(left, right);
    ok = Synth::writeMp3(out.prepare(folder + "ready_go.mp3"), left, right) && ok;
    ok = out.copyFile(folder + "fonts/Arial.ttf", LabelFonts::file(LabelFonts::Sans)) && ok;
    return ok;
}

// Hands over the writer's address under the name "bubbles"; nothing else here refers to
// writeBubbleGrid.
const SideGameArt kBubbleGrid("bubbles", &writeBubbleGrid);

}  // namespace

}  // namespace art
