/*
 * Paints the interface pictures, each chosen by its frame name. The lookup at the end first splits
 * off a button state, then tries a table of exact names, then numbered name patterns, and gives
 * null when nothing fits. Behind it are small painters that each return a new canvas; larger
 * pictures are built by painting smaller canvases into them, so a change to a badge, a ball or a
 * lock shows up in the help pages and cards too. Positions are pixels from the top left corner,
 * and several painters depend on one another's measures. Between calls nothing is kept but
 * constant tables.
 */
#include "tools/content/art/InterfaceArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>

#include "tools/content/art/Backgrounds.h"
#include "tools/content/art/BallArt.h"
#include "tools/content/art/Buttons.h"
#include "tools/content/art/Lettering.h"
#include "tools/content/art/Pack.h"
#include "tools/content/art/Paint.h"
#include "tools/content/art/Palette.h"
#include "tools/content/art/PlayArt.h"
#include "tools/content/art/Random.h"
#include "tools/content/DecorationFrames.h"

namespace art {

namespace {

CanvasPtr blank(int w, int h) { return std::make_unique<Canvas>(w, h); }

// The outline grows with the text but stays at least 1.5 wide: size 18 would give 1.44 and gets
// 1.5, size 44 gets 3.52.
TextStyle labelStyle(double size) {
    TextStyle s;
    s.size = size;
    s.outline = ui::kInk;
    s.outlineWidth = std::max(1.5, size * 0.08);
    return s;
}

// A dialog panel: rounded, two-tone, light rim, soft inner glow and an
// outer shadow; margin is the room left for the shadow.
CanvasPtr panel(int w, int h, double radius, const Color& top = ui::kPanelTop, const Color& bottom = ui::kPanelBottom) {
    CanvasPtr c = blank(w, h);
    // Free margin on all four sides. The shadow shape starts 4 lower than the panel itself, so it
    // shows more below than above. Callers place their text in whole canvas coordinates, margin
    // included.
    const double m = 12;
    softShadow(*c, [&](cairo_t* l) { roundedRect(l, m, m + 4, w - 2 * m, h - 2 * m, radius); }, 0, 0, 10, 0.55);
    glossyPanel(*c, m, m, w - 2 * m, h - 2 * m, radius, top, bottom, ui::kPanelRim, 4);
    cairo_t* cr = c->cr();
    // A faint pattern of bubbles inside, and an inner edge line.
    Random rnd(static_cast<uint32_t>(w * 31 + h));
    cairo_save(cr);
    // Insetting by 6 and taking 6 off the radius keeps the clip's corners concentric with the
    // panel's. The edge line further down takes off 8, so the radius passed in has to be larger
    // than that; the dialogs here use 34 to 44.
    roundedRect(cr, m + 6, m + 6, w - 2 * m - 12, h - 2 * m - 12, radius - 6);
    cairo_clip(cr);
    // One bubble for every 9000 square pixels: a 580 by 700 panel gets 45. Centres fall anywhere
    // on the canvas, margin included, and the clip trims what lies outside the panel.
    for (int i = 0; i < (w * h) / 9000; ++i) {
        cairo_arc(cr, rnd.unit() * w, rnd.unit() * h, rnd.range(3, 14), 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.05);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // Dropping the clip here matters to the callers: they go on drawing on this context, and their
    // text and ribbons would otherwise be cut to the inner shape.
    cairo_restore(cr);
    roundedRect(cr, m + 9, m + 9, w - 2 * m - 18, h - 2 * m - 18, radius - 8);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.14);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return c;
}

CanvasPtr title(const std::string& text, double size, const Color& top, const Color& bottom) {
    return PlayArt::word(text, size, top, bottom);
}

CanvasPtr roundButton(int d, Icon icon, const Color& top, const Color& bottom, ButtonState state) {
    return Buttons::round(d, icon, top, bottom, state);
}

// "<stem>_normal.png" / "_selected.png" / "_disable.png" to a state.
bool splitState(const std::string& frame, std::string& stem, ButtonState& state) {
    static const struct {
        const char* suffix;
        ButtonState state;
    } suffixes[] = {{"_normal.png", ButtonState::Normal},
                    {"_selected.png", ButtonState::Selected},
                    {"_disable.png", ButtonState::Disabled}};
    for (const auto& s : suffixes) {
        const size_t n = std::strlen(s.suffix);
        // The name has to be longer than the suffix, so the stem is never empty:
        // "replay_normal.png" gives "replay" and Normal.
        if (frame.size() > n && frame.compare(frame.size() - n, n, s.suffix) == 0) {
            stem = frame.substr(0, frame.size() - n);
            state = s.state;
            return true;
        }
    }
    // Without a match neither output is written, so a caller may read them only after true.
    return false;
}

CanvasPtr button(const std::string& stem, ButtonState state) {
    struct RoundButton {
        int size;
        Icon icon;
        Color top, bottom;
    };
    // Built once, on the first call, and only read afterwards. The size is the diameter passed on
    // to the round button painter.
    static const std::map<std::string, RoundButton> rounds = {
        {"replay", {100, Icon::Replay, ui::kBlueTop, ui::kBlueBottom}},
        {"home", {100, Icon::Home, ui::kPurpleTop, ui::kPurpleBottom}},
        {"play", {100, Icon::Play, ui::kGreenTop, ui::kGreenBottom}},
        {"select_level", {100, Icon::SelectLevel, ui::kGoldTop, ui::kGoldBottom}},
        {"next_level", {100, Icon::NextLevel, ui::kGreenTop, ui::kGreenBottom}},
        {"sound", {88, Icon::Sound, ui::kBlueTop, ui::kBlueBottom}},
        {"music", {88, Icon::Music, ui::kPurpleTop, ui::kPurpleBottom}},
        {"pause", {76, Icon::Pause, ui::kBlueTop, ui::kBlueBottom}},
        {"x2", {76, Icon::Speed, ui::kGoldTop, ui::kGoldBottom}},
        {"rank", {100, Icon::Rank, ui::kGoldTop, ui::kGoldBottom}},
        {"back", {92, Icon::Back, ui::kCoralTop, ui::kCoralBottom}},
        {"achi", {88, Icon::Statistics, ui::kGreenTop, ui::kGreenBottom}},
        {"help", {88, Icon::Help, ui::kBlueTop, ui::kBlueBottom}},
        {"achievement", {88, Icon::Medal, ui::kGoldTop, ui::kGoldBottom}},
        {"leaderboard", {100, Icon::Leaderboard, ui::kBlueTop, ui::kBlueBottom}},
        {"achievements", {100, Icon::Trophy, ui::kGoldTop, ui::kGoldBottom}},
    };
    struct PillButton {
        int w, h;
        const char* text;
        Color top, bottom;
    };
    static const std::map<std::string, PillButton> pills = {
        {"continue", {380, 100, "Continue", ui::kGreenTop, ui::kGreenBottom}},
        {"puzzle", {380, 100, "Puzzle", ui::kGoldTop, ui::kGoldBottom}},
        {"arcade", {380, 100, "Arcade", ui::kCoralTop, ui::kCoralBottom}},
        {"challenge", {380, 100, "Challenge", ui::kPurpleTop, ui::kPurpleBottom}},
        {"yes", {170, 78, "Yes", ui::kGreenTop, ui::kGreenBottom}},
        {"no", {170, 78, "No", ui::kCoralTop, ui::kCoralBottom}},
        {"rateme", {170, 78, "Rate", ui::kGoldTop, ui::kGoldBottom}},
        {"game_back", {260, 86, "Back", ui::kCoralTop, ui::kCoralBottom}},
    };
    // No stem stands in both tables, so the order of the two lookups does not change the result;
    // "back" is round and "game_back" is a pill.
    if (auto it = rounds.find(stem); it != rounds.end())
        return roundButton(it->second.size, it->second.icon, it->second.top, it->second.bottom, state);
    if (auto it = pills.find(stem); it != pills.end())
        return Buttons::pill(it->second.w, it->second.h, it->second.text, it->second.top, it->second.bottom, state);
    // Null is a normal answer, not an error: "rate_me_selected.png" splits into the stem
    // "rate_me", which neither table holds, and is then found by its full name in the lookup at
    // the end.
    return nullptr;
}

CanvasPtr levelDialog() { return panel(580, 700, 40); }

CanvasPtr rateDialog() {
    CanvasPtr c = panel(540, 460, 40);
    cairo_t* cr = c->cr();
    Lettering::drawCentred(cr, "Enjoying Kesh?", 270, 90, labelStyle(44), 440);
    TextStyle body = labelStyle(28);
    Lettering::drawWrapped(cr, "A few stars in the store help other players find the game.", 270, 160, 420, body);
    // The centres run from 130 to 410 in steps of 70, so the row is centred on 270, the middle of
    // the 540 wide panel.
    for (int i = 0; i < 5; ++i) PlayArt::star(cr, 130 + i * 70, 290, 26, true);
    return c;
}

// Wide enough that the yes and no buttons (170 each), placed 80 in from
// either side, keep a clear 60 between them.
CanvasPtr exitDialog() {
    CanvasPtr c = panel(560, 360, 36);
    cairo_t* cr = c->cr();
    Lettering::drawCentred(cr, "Leave the game?", 280, 100, labelStyle(40), 460);
    Lettering::drawCentred(cr, "Your progress is saved.", 280, 160, labelStyle(26), 460);
    return c;
}

// The failed dialog's title over an emblem of the loss: a chain of dimming
// balls rolling into an exit hole. The dialog places only the title at its
// top, so the emblem fills the band down to the score.
CanvasPtr failedTitle() {
    CanvasPtr word = title("Level Failed", 60, Color::hex(0xDDEBFF), Color::hex(0x7C95C8));
    // At least 420 wide, so that the emblem has room under a short title. A title of 380 would
    // then start at x 20.
    const int w = std::max(word->width(), 420);
    const int emblem = 160;
    CanvasPtr c = blank(w, word->height() + emblem);
    cairo_t* cr = c->cr();
    cairo_set_source_surface(cr, word->surface(), (w - word->width()) / 2.0, 0);
    cairo_paint(cr);

    const double top = word->height() + 10;
    // The hole's place follows the width: at 420 its centre is at 327.6 and its edge at 379.6,
    // well inside the picture.
    const double holeX = w * 0.78, holeY = top + emblem * 0.52, holeR = 52;
    // The hole: a dark well with a stone rim.
    cairo_pattern_t* well = cairo_pattern_create_radial(holeX, holeY, 4, holeX, holeY, holeR);
    cairo_pattern_add_color_stop_rgba(well, 0, 0.02, 0.03, 0.06, 1);
    cairo_pattern_add_color_stop_rgba(well, 0.75, 0.08, 0.10, 0.16, 1);
    cairo_pattern_add_color_stop_rgba(well, 1, 0.30, 0.33, 0.40, 1);
    cairo_arc(cr, holeX, holeY, holeR, 0, 2 * kPi);
    cairo_set_source(cr, well);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so giving up this one is correct while
    // the pattern is still the current source. The same holds for the other gradients and for
    // surfaces used as sources.
    cairo_pattern_destroy(well);
    // cairo_fill uses up the path, so the circle has to be laid again before its rim can be
    // stroked.
    cairo_arc(cr, holeX, holeY, holeR, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.75, 0.80, 0.88, 0.9);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // Balls along a gentle curve into it, each dimmer and smaller nearer the hole.
    const int colours[] = {1, 3, 5, 2};
    for (int i = 0; i < 4; ++i) {
        // Runs from 0 at the far ball to 1 at the hole. Along it the size falls from 64 to 50 and
        // the opacity from 1 to 0.55.
        const double t = i / 3.0;
        const double size = 64 - 14 * t;
        CanvasPtr ball = BallArt::ball(colours[i], 0.2 * i, static_cast<int>(size));
        // The last ball stops 36 short of the hole's centre, inside its radius of 52, so it
        // already overlaps the well.
        const double x = w * 0.14 + (holeX - 36 - w * 0.14) * t;
        // The sine is zero at both ends and lifts the middle of the row: the four balls sit at
        // about 0, -24, -22 and +6 from the hole's centre line.
        const double y = holeY - 30 * std::sin(kPi * (1 - t)) + 6 * t;
        cairo_set_source_surface(cr, ball->surface(), x - ball->width() / 2.0, y - ball->height() / 2.0);
        cairo_paint_with_alpha(cr, 1.0 - 0.45 * t);
    }
    return c;
}

CanvasPtr warnDialog() {
    CanvasPtr c = panel(540, 400, 36, Color::hex(0x8E4A3A), Color::hex(0x4E2430));
    cairo_t* cr = c->cr();
    // A warning sign above the message.
    polygonPath(cr, 270, 110, 56, 3, 0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, ui::kInk);
    cairo_set_line_width(cr, 8);
    // Keeping the path lets the gold fill the same triangle afterwards. It covers the inner half
    // of the 8 wide stroke, and about 4 of ink stays visible around it.
    cairo_stroke_preserve(cr);
    fillVertical(cr, 60, 140, ui::kGoldTop, ui::kGoldBottom);
    Lettering::drawCentred(cr, "!", 270, 124, labelStyle(52));
    Lettering::drawCentred(cr, "This level can't start", 270, 220, labelStyle(36), 460);
    Lettering::drawWrapped(cr, "Its track is missing. Go back and pick another level.", 270, 280, 440, labelStyle(26));
    return c;
}

CanvasPtr selectionDialog() {
    CanvasPtr c = panel(600, 880, 44);
    cairo_t* cr = c->cr();
    // A ribbon of gold along the top edge.
    roundedRect(cr, 170, 4, 260, 40, 20);
    fillVertical(cr, 4, 44, ui::kGoldTop, ui::kGoldBottom);
    // The ribbon spans 170 to 430, centred on the 600 wide dialog. It starts at y 4, above the
    // panel's own edge at 12, so it appears to lie over the rim.
    roundedRect(cr, 170, 4, 260, 40, 20);
    setColor(cr, ui::kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) PlayArt::star(cr, 260 + i * 40, 24, 12, true);
    return c;
}

CanvasPtr newHighscore() {
    CanvasPtr c = blank(300, 96);
    cairo_t* cr = c->cr();
    // A ribbon banner with folded ends.
    softShadow(*c, [&](cairo_t* l) { roundedRect(l, 20, 18, 260, 56, 10); }, 0, 4, 6, 0.45);
    // One set of offsets serves both tails: dir turns them round for the right side, where x 294
    // leads inward to 254 and the notch to 280. They are drawn before the banner, which covers
    // their inner ends from x 30 to 270.
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? 6 : 294, dir = side == 0 ? 1 : -1;
        cairo_move_to(cr, x, 30);
        cairo_line_to(cr, x + dir * 40, 30);
        cairo_line_to(cr, x + dir * 40, 82);
        cairo_line_to(cr, x, 82);
        cairo_line_to(cr, x + dir * 14, 56);
        cairo_close_path(cr);
        fillVertical(cr, 30, 82, Color::hex(0xD9452F), Color::hex(0x8E2020));
    }
    roundedRect(cr, 30, 14, 240, 60, 8);
    fillVertical(cr, 14, 74, ui::kCoralTop, ui::kCoralBottom);
    roundedRect(cr, 30, 14, 240, 60, 8);
    setColor(cr, ui::kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    TextStyle s = labelStyle(34);
    s.gradient = true;
    s.fill = Color{1, 1, 1};
    s.fillBottom = ui::kGoldTop;
    Lettering::drawCentred(cr, "New Best!", 150, 44, s, 220);
    return c;
}

CanvasPtr hudBand() {
    CanvasPtr c = blank(640, 112);
    cairo_t* cr = c->cr();
    cairo_rectangle(cr, 0, 10, 640, 102);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 10, 0, 112);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.09, 0.2, 0.3, 0.82);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.03, 0.08, 0.14, 0.92);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // A soft fade above the band and a light line along its top.
    cairo_rectangle(cr, 0, 0, 640, 10);
    // This fade fills the 10 rows above the band, from clear to half opaque. The band's rectangle
    // starts exactly at y 10, so the two do not overlap and darken each other.
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, 10);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0.05, 0.12, 0.2, 0);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0.05, 0.12, 0.2, 0.5);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
    cairo_rectangle(cr, 0, 10, 640, 2);
    cairo_set_source_rgba(cr, 0.75, 0.92, 1, 0.55);
    cairo_fill(cr);
    // Recessed boxes for the level and score figures.
    for (double x : {6.0, 476.0}) {
        // The boxes span 6 to 164 and 476 to 634, which leaves the same margin of 6 at both ends
        // of the 640 wide band.
        roundedRect(cr, x, 52, 158, 44, 14);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.28);
        cairo_fill(cr);
    }
    return c;
}

CanvasPtr progressBar(bool full) {
    CanvasPtr c = blank(300, 30);
    cairo_t* cr = c->cr();
    // Both variants start from the same outline in the same canvas size, so the full picture lines
    // up with the empty one when laid over it. Change the shape for both or neither.
    roundedRect(cr, 1, 1, 298, 28, 14);
    if (full) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 300, 0);
        cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.83, 0.3);
        cairo_pattern_add_color_stop_rgb(p, 0.5, 1.0, 0.6, 0.2);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.95, 0.33, 0.25);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        // A pale strip over the upper part makes the bar look rounded. It is inset by 5 at each
        // end to stay within the curved caps.
        roundedRect(cr, 6, 4, 288, 10, 5);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
        cairo_fill(cr);
    } else {
        fillVertical(cr, 1, 29, Color::hex(0x08131F), Color::hex(0x1F3447), 0.9);
        roundedRect(cr, 1, 1, 298, 28, 14);
        cairo_set_source_rgba(cr, 0.7, 0.85, 1, 0.5);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    return c;
}

// The Challenge HUD's limit box. The HUD centres it on the bottom edge and
// writes the count from x 225; the picture is wide enough that its plate,
// drawn on the left only, holds the icon and a three-digit count between the
// level name and the star slots (x 292 on), which stand clear of it.
constexpr int kLimitBoxW = 268, kLimitBoxH = 72;
// Centred on a 640 wide screen, the 268 wide picture starts at x 186, so 8 and 104 here become 194
// and 290. The help page also uses the left value to place its sample count.
constexpr double kLimitPlateLeft = 8, kLimitPlateRight = 104;  // 194..290 on the screen

CanvasPtr limitBox(bool time) {
    CanvasPtr c = blank(kLimitBoxW, kLimitBoxH);
    cairo_t* cr = c->cr();
    const double w = kLimitPlateRight - kLimitPlateLeft;
    roundedRect(cr, kLimitPlateLeft, 4, w, 48, 18);
    fillVertical(cr, 4, 52, Color::hex(0x0C1C2B), Color::hex(0x1A3148), 0.85);
    roundedRect(cr, kLimitPlateLeft, 4, w, 48, 18);
    cairo_set_source_rgba(cr, 0.7, 0.85, 1, 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The icon's centre is at x 23 and on the plate's middle line, y 28. With a radius of 11 or 12
    // it ends at 35 at most, before the count, which starts at 225 - 186 = 39.
    const double ix = kLimitPlateLeft + 15, iy = 28;
    if (time) {
        cairo_arc(cr, ix, iy, 11, 0, 2 * kPi);
        fillVertical(cr, iy - 11, iy + 11, Color{1, 1, 1}, Color::hex(0xBFD9EA));
        cairo_arc(cr, ix, iy, 11, 0, 2 * kPi);
        setColor(cr, ui::kInk);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        // Both hands start at the centre as separate subpaths and are drawn by one stroke, at the
        // line width set for the ring.
        cairo_move_to(cr, ix, iy);
        cairo_line_to(cr, ix, iy - 7);
        cairo_move_to(cr, ix, iy);
        cairo_line_to(cr, ix + 5, iy + 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    } else {
        CanvasPtr ball = BallArt::ball(3, 0.0, 24);
        cairo_set_source_surface(cr, ball->surface(), ix - 12, iy - 12);
        cairo_paint(cr);
    }
    return c;
}

// A goal badge: n linked balls, or the combo sign.
// The HUD writes each goal's counter just below the badge's centre, and the
// last badge sits under the pause button: the plate is a low strip in the
// upper half of the picture, so the counter reads on open ground beneath it
// and the top stays clear of the button.
CanvasPtr goalBadge(int links) {
    // A positive count paints the blue chain plate with its number; zero or less gives the coral
    // combo plate.
    CanvasPtr c = blank(60, 60);
    cairo_t* cr = c->cr();
    const double left = 5, top = 8, width = 50, height = 28;
    roundedRect(cr, left, top, width, height, 9);
    fillVertical(cr, top, top + height, links > 0 ? ui::kBlueTop : ui::kCoralTop,
                 links > 0 ? ui::kBlueBottom : ui::kCoralBottom);
    roundedRect(cr, left, top, width, height, 9);
    setColor(cr, ui::kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The middle comes to y 22. The help page uses that same 22 to line up its enlarged badge, so
    // moving or resizing the plate means changing that place as well.
    const double mid = top + height / 2;
    if (links > 0) {
        // Two chain links, then the length.
        cairo_set_line_width(cr, 3);
        for (int i = 0; i < 2; ++i) {
            cairo_save(cr);
            // The centres lie 9 apart, at x 17 and 26, while each ring is up to 14 wide, so the
            // two overlap like links.
            cairo_translate(cr, 17 + i * 9, mid);
            cairo_rotate(cr, -0.5);
            cairo_scale(cr, 1.0, 0.6);
            cairo_arc(cr, 0, 0, 7, 0, 2 * kPi);
            // Restoring brings back the plain matrix but keeps the path. The stroke that follows
            // is therefore an even 3 wide; made before the restore, it would be squashed along
            // with the ring.
            cairo_restore(cr);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_stroke(cr);
        }
        char text[16];
        std::snprintf(text, sizeof text, "%d", links);
        Lettering::drawCentred(cr, text, 43, mid, labelStyle(20));
    } else {
        cairo_set_source_rgb(cr, 1, 1, 1);
        BallArt::skillIcon(cr, Skill::Laser, 19, mid, 8);
        Lettering::drawCentred(cr, "x3", 39, mid, labelStyle(18));
    }
    return c;
}

CanvasPtr checkIcon() {
    CanvasPtr c = blank(40, 40);
    cairo_t* cr = c->cr();
    cairo_arc(cr, 20, 20, 17, 0, 2 * kPi);
    fillVertical(cr, 3, 37, ui::kGreenTop, ui::kGreenBottom);
    cairo_arc(cr, 20, 20, 17, 0, 2 * kPi);
    setColor(cr, ui::kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 11, 21);
    cairo_line_to(cr, 17, 27);
    cairo_line_to(cr, 29, 13);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    return c;
}

// A records badge, 48 x 52 with its ribbon, so that badges on rows 58 apart
// never touch and the "Level-" text beside stays clear.
CanvasPtr medal(int place) {
    CanvasPtr c = blank(48, 52);
    cairo_t* cr = c->cr();
    // Gold, silver and bronze, indexed by place - 1, so place has to be 1, 2 or 3, which is what
    // the table of names passes.
    static const uint32_t tops[3] = {0xFFE98A, 0xF1F4F8, 0xF3C9A0};
    static const uint32_t bottoms[3] = {0xE8A317, 0x9AA6B4, 0xB86B32};
    const double cx = 24, cy = 31, r = 18;
    // Two ribbon strips, mirrored about x 24. They come before the disc, which hides their
    // crossing: the strips meet from about y 11.7 down, and the disc's outline begins at 11.5.
    cairo_move_to(cr, 10, 1);
    cairo_line_to(cr, 18, 1);
    cairo_line_to(cr, 27, 17);
    cairo_line_to(cr, 20, 20);
    cairo_close_path(cr);
    cairo_move_to(cr, 38, 1);
    cairo_line_to(cr, 30, 1);
    cairo_line_to(cr, 21, 17);
    cairo_line_to(cr, 28, 20);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.85, 0.25, 0.3);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    setColor(cr, ui::kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    fillVertical(cr, cy - r, cy + r, Color::hex(tops[place - 1]), Color::hex(bottoms[place - 1]));
    cairo_arc(cr, cx, cy, r - 5, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    char text[16];
    std::snprintf(text, sizeof text, "%d", place);
    Lettering::drawCentred(cr, text, cx, cy, labelStyle(22));
    return c;
}

CanvasPtr levelBlock(bool locked) {
    CanvasPtr c = blank(96, 96);
    cairo_t* cr = c->cr();
    // The shadow's shape is the block's own, 4 lower, so it shows mainly along the bottom edge.
    softShadow(*c, [&](cairo_t* l) { roundedRect(l, 6, 8, 84, 84, 20); }, 0, 0, 5, 0.5);
    if (locked) {
        glossyPanel(*c, 6, 4, 84, 84, 20, Color::hex(0x6F8596), Color::hex(0x3E5060), Color::hex(0xA9BBC8), 3);
        // A padlock.
        cairo_arc(cr, 48, 40, 13, kPi, 2 * kPi);
        // With y pointing down, the arc passes over the top and ends at (61, 40), so this line
        // continues it as the right leg. The left leg is a subpath of its own.
        cairo_line_to(cr, 61, 48);
        cairo_move_to(cr, 35, 48);
        cairo_line_to(cr, 35, 40);
        setColor(cr, ui::kInk);
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
        // The same shackle again, 5 wide over the 9 wide ink, which leaves an outline of 2 on each
        // side. Its legs end at y 48, below the body's top at 46, so the body drawn next covers
        // the open ends.
        cairo_arc(cr, 48, 40, 13, kPi, 2 * kPi);
        cairo_line_to(cr, 61, 48);
        cairo_move_to(cr, 35, 48);
        cairo_line_to(cr, 35, 40);
        cairo_set_source_rgb(cr, 0.85, 0.88, 0.92);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        roundedRect(cr, 28, 46, 40, 30, 6);
        setColor(cr, ui::kInk);
        cairo_set_line_width(cr, 3);
        cairo_stroke_preserve(cr);
        fillVertical(cr, 46, 76, ui::kGoldTop, ui::kGoldBottom);
        cairo_arc(cr, 48, 58, 4, 0, 2 * kPi);
        setColor(cr, ui::kInk);
        cairo_fill(cr);
        cairo_rectangle(cr, 46.5, 58, 3, 10);
        cairo_fill(cr);
    } else {
        glossyPanel(*c, 6, 4, 84, 84, 20, ui::kBlueTop, ui::kBlueBottom, Color::hex(0xE3F6FF), 3);
    }
    return c;
}

// The stars under a level block. An empty slot is a dark star in a light
// rim, so it reads against the block's light blue.
CanvasPtr levelStars(int count) {
    CanvasPtr c = blank(96, 30);
    cairo_t* cr = c->cr();
    for (int i = 0; i < 3; ++i) {
        // The centres are at 24, 48 and 72. With a radius of 12 neighbouring stars can just meet
        // but not overlap.
        const double cx = 24 + i * 24, cy = 15, r = 12;
        if (i < count) {
            PlayArt::star(cr, cx, cy, r, true);
            continue;
        }
        starPath(cr, cx, cy + r * 0.06, r, r * 0.5, 5);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_source_rgba(cr, 0.05, 0.12, 0.24, 0.85);
        // The path is kept for the rim, whose stroke goes over the edge of the dark fill.
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.96, 0.98, 1.0, 0.95);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    return c;
}

CanvasPtr pageDot(bool white) {
    CanvasPtr c = blank(24, 24);
    cairo_t* cr = c->cr();
    cairo_arc(cr, 12, 12, 9, 0, 2 * kPi);
    if (white) {
        fillVertical(cr, 3, 21, Color{1, 1, 1}, Color::hex(0xCFE9F7));
    } else {
        cairo_set_source_rgba(cr, 0.03, 0.08, 0.14, 0.7);
        cairo_fill(cr);
    }
    // The ring is drawn the same way for both dots, so switching a page's dot between them changes
    // neither its size nor its place.
    cairo_arc(cr, 12, 12, 9, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.8, 0.92, 1, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return c;
}

// Cards leave room below for their name label above the back button; pack
// cards stand lower on their screen, so they are shorter.
constexpr int kCardW = 420, kWorldCardH = 440;

// A selection card: the theme's scenery in a gold frame, its name on a plate.
// The band around the centre stays clear for the screen's count and star.
// ballRowDepth: how far below the card's top the chain of balls winds (by
// default along the bottom).
CanvasPtr card(const Look& look, const char* caption, uint32_t seed, int cardH = kWorldCardH, int ballRowDepth = 0) {
    CanvasPtr c = blank(kCardW, cardH);
    cairo_t* cr = c->cr();
    softShadow(*c, [&](cairo_t* l) { roundedRect(l, 10, 14, kCardW - 20, cardH - 20, 34); }, 0, 0, 8, 0.55);
    // The scenery is painted at the size of the window inside the frame, 18 in from each side: 384
    // by 404 on a card of 420 by 440.
    CanvasPtr scene = Backgrounds::paint(look, kCardW - 36, cardH - 36, seed);
    cairo_save(cr);
    roundedRect(cr, 18, 18, kCardW - 36, cardH - 36, 26);
    // The clip rounds the scenery's corners and holds the balls and their shadows inside the
    // window as well.
    cairo_clip(cr);
    cairo_set_source_surface(cr, scene->surface(), 18, 18);
    cairo_paint(cr);
    // A short chain of balls winding along the bottom, under the centre band.
    const double row = ballRowDepth > 0 ? ballRowDepth : cardH - 62;
    for (int i = 0; i < 7; ++i) {
        // Seven consecutive colour numbers modulo 7, so each appears once and the seed picks the
        // first: seed 99 starts at 1 and ends at 0.
        CanvasPtr ball = BallArt::ball((i + static_cast<int>(seed)) % 7, 0.0, 52);
        const double u = i / 6.0;
        // Across the card x runs from 80 to 340, about 43 a step, so the 52 wide balls overlap
        // slightly. In y a hump of 16 and a wave of 8 add up: with the default row, 440 - 62 =
        // 378, the middle ball sits at 362.
        const double x = 80 + u * (kCardW - 160),
                     y = row - 16 * std::sin(u * kPi) + 8 * std::sin(u * 2 * kPi);
        // Each shadow is laid just before its own ball, so it also falls on the ball to the left.
        // It holds its full strength to 60% of the radius, about 19, and fades out at 32.
        cairo_pattern_t* shadow = cairo_pattern_create_radial(x + 3, y + 6, 0, x + 3, y + 6, 32);
        cairo_pattern_add_color_stop_rgba(shadow, 0.6, 0, 0, 0, 0.3);
        cairo_pattern_add_color_stop_rgba(shadow, 1, 0, 0, 0, 0);
        cairo_set_source(cr, shadow);
        cairo_arc(cr, x + 3, y + 6, 32, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(shadow);
        cairo_set_source_surface(cr, ball->surface(), x - 26, y - 26);
        cairo_paint(cr);
    }
    // The clip has to go before the frame is drawn, because the frame lies outside the window.
    cairo_restore(cr);
    // Stroked 12 wide on a path 12 in from the edge, the gold covers 6 to 18 and meets the
    // window's edge exactly. The ink line after it runs along the gold's outer side, at 6.
    roundedRect(cr, 12, 12, kCardW - 24, cardH - 24, 30);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, 0, cardH);
    cairo_pattern_add_color_stop_rgb(rim, 0, 1.0, 0.92, 0.6);
    cairo_pattern_add_color_stop_rgb(rim, 1, 0.85, 0.55, 0.15);
    cairo_set_source(cr, rim);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    roundedRect(cr, 6, 6, kCardW - 12, cardH - 12, 34);
    setColor(cr, ui::kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A null caption leaves out both the plate and the text.
    if (caption) {
        roundedRect(cr, 70, 40, kCardW - 140, 64, 24);
        cairo_set_source_rgba(cr, 0.04, 0.1, 0.16, 0.55);
        cairo_fill(cr);
        TextStyle s = labelStyle(36);
        Lettering::drawCentred(cr, caption, kCardW / 2.0, 72, s, kCardW - 170);
    }
    return c;
}

// The pack screen stands its pictures 70 lower than the world screen does;
// a clear band under a pack card as tall as the world card lifts what shows
// onto the world cards' line. The pack's name then stands on the card's
// lower part, so its balls wind higher up.
constexpr int kPackCardLift = 140;
// Counted from the card's top, in place of the default of 378 on a card 440 high. The lift adds
// its empty space below the card, so this depth stays valid on the taller picture.
constexpr int kPackBallRow = 250;

// Takes over the card and paints it at the top of a taller canvas: 440 + 140 = 580. When the
// picture is placed by its centre, the card's middle ends up half of the 140, or 70, higher.
CanvasPtr liftedPackCard(CanvasPtr card) {
    CanvasPtr c = blank(card->width(), card->height() + kPackCardLift);
    cairo_set_source_surface(c->cr(), card->surface(), 0, 0);
    cairo_paint(c->cr());
    return c;
}

CanvasPtr comingCard(const char* text) {
    // The panel has the size of a world card, so this picture can stand in a row with the real
    // ones.
    CanvasPtr c = panel(kCardW, kWorldCardH, 34, Color::hex(0x3B5368), Color::hex(0x1C2B3A));
    cairo_t* cr = c->cr();
    // Three empty stars at x 150, 210 and 270, centred on the card's middle.
    for (int i = 0; i < 3; ++i) PlayArt::star(cr, kCardW / 2.0 - 60 + i * 60, 160, 22, false);
    Lettering::drawCentred(cr, "Coming soon", kCardW / 2.0, 250, labelStyle(44), 340);
    Lettering::drawWrapped(cr, text, kCardW / 2.0, 310, 320, labelStyle(26));
    return c;
}

CanvasPtr seasonLock() {
    CanvasPtr c = blank(kCardW, kWorldCardH);
    cairo_t* cr = c->cr();
    // The veil has the same inset and corner radius as the card's scenery window, so it darkens
    // the scenery and leaves the gold frame bright.
    roundedRect(cr, 18, 18, kCardW - 36, kWorldCardH - 36, 26);
    cairo_set_source_rgba(cr, 0.02, 0.05, 0.1, 0.62);
    cairo_fill(cr);
    CanvasPtr lock = levelBlock(true);
    cairo_save(cr);
    // The lock block is 96 wide and gets doubled, so half of its final size is 96. The shift comes
    // before the scaling and is therefore in plain card pixels.
    cairo_translate(cr, kCardW / 2.0 - 96, kWorldCardH / 2.0 - 96);
    cairo_scale(cr, 2, 2);
    cairo_set_source_surface(cr, lock->surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    return c;
}

// The stars a locked card wants, on a plate that fits inside the card's rim
// (the screens lay it over the card, under the lock).
CanvasPtr collectHint(int stars) {
    constexpr int W = 360, H = 52;
    CanvasPtr c = blank(W, H);
    cairo_t* cr = c->cr();
    roundedRect(cr, 2, 2, W - 4, H - 4, (H - 4) / 2.0);
    cairo_set_source_rgba(cr, 0.03, 0.08, 0.14, 0.82);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1.0, 0.86, 0.45, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    char text[64];
    std::snprintf(text, sizeof text, "Collect %d", stars);
    TextStyle s = labelStyle(28);
    const double w = Lettering::width(cr, text, s);
    // The added 40 is the star's room: a gap of 10 and a width of 30. Text 160 wide gives 200 in
    // all, starting at 80, with the star centred at 265 and ending at 280, so both sides keep 80
    // free.
    const double total = w + 40;
    Lettering::drawAt(cr, text, W / 2.0 - total / 2, 36, s);
    PlayArt::star(cr, W / 2.0 - total / 2 + w + 25, 26, 15, true);
    return c;
}

// Places the ball by its centre. The canvas is handed over and released on return, so a caller can
// pass a freshly made one directly.
void helpBall(cairo_t* cr, CanvasPtr ball, double x, double y) {
    cairo_set_source_surface(cr, ball->surface(), x - ball->width() / 2.0, y - ball->height() / 2.0);
    cairo_paint(cr);
}

// Page 1 explains the challenge goals; any other number gives the basic rules. Both pages work
// down with a running y taken from the value each wrapped text returns, so a longer text pushes
// what follows further down.
CanvasPtr helpPage(int page) {
    constexpr int W = 560, H = 860;
    CanvasPtr c = panel(W, H, 40);
    cairo_t* cr = c->cr();
    TextStyle head = labelStyle(44);
    head.gradient = true;
    head.fill = ui::kGoldTop;
    head.fillBottom = ui::kGoldBottom;
    TextStyle body = labelStyle(25);
    if (page == 1) {
        Lettering::drawCentred(cr, "Challenge goals", W / 2.0, 76, head, 480);
        double y = Lettering::drawWrapped(
            cr, "Each challenge gives you goals. You find them at the bottom of the screen.", W / 2.0, 140, 470, body);
        // The three kinds of goal, one row each.
        const struct {
            // 0 stands for the coloured ball, a positive number for a chain badge of that length,
            // and -1 for the combo badge.
            int kind;
            const char* text;
        } rows[] = {{0, "Clear this many balls of a colour."},
                    {2, "Make chains: one shot that clears two, three or four groups."},
                    {-1, "Make combos: clear balls with shot after shot."}};
        y += 20;
        for (const auto& row : rows) {
            if (row.kind == 0) {
                helpBall(cr, BallArt::ball(2, 0.0, 64), 90, y + 20);
            } else {
                // The combo row's -1 becomes 0 here, the value the badge painter is also given for
                // the combo picture in play.
                CanvasPtr badge = goalBadge(row.kind > 0 ? row.kind : 0);
                cairo_save(cr);
                // Larger than in play, its plate centred where the ball row's ball is.
                const double scale = 1.6;
                // 30 is half the badge's width and 22 the middle of its plate, not of the whole
                // picture. Both are scaled, so the plate's centre lands on (90, y + 20), where the
                // first row has its ball.
                cairo_translate(cr, 90 - 30 * scale, y + 20 - 22 * scale);
                cairo_scale(cr, scale, scale);
                cairo_set_source_surface(cr, badge->surface(), 0, 0);
                cairo_paint(cr);
                cairo_restore(cr);
            }
            const double after = Lettering::drawWrapped(cr, row.text, 335, y + 12, 360, body);
            // A row takes at least 72, to clear its picture, and then a gap of 14. Short texts
            // thus stay 86 apart, and only a text reaching lower than that moves the next row.
            y = std::max(after, y + 72) + 14;
        }
        // The real HUD box is reused here. The sample count is written 40 from the box's left
        // edge, close to the 39 that the HUD's own position works out to.
        CanvasPtr box = limitBox(true);
        cairo_set_source_surface(cr, box->surface(), 40, y);
        cairo_paint(cr);
        // The count as the HUD writes it beside the icon.
        Lettering::drawAt(cr, "60", 40 + kLimitPlateLeft + 32, y + 39, labelStyle(30));
        const double limitEnd =
            Lettering::drawWrapped(cr, "Reach the goals before the clock or your shots run out.", 345, y + 30, 350, body);
        // The lower of the text's end and the box's depth of 60 decides where the closing rule
        // starts, so neither can run into it.
        y = std::max(limitEnd, y + 60) + 24;
        // A level is won only once the track is empty as well: players who met
        // every goal took the level for won and lost it at the hole.
        TextStyle rule = labelStyle(23);
        rule.gradient = true;
        rule.fill = ui::kGoldTop;
        rule.fillBottom = ui::kGoldBottom;
        Lettering::drawWrapped(cr,
                               "Once the goals are met, no more balls come: clear the balls left on the track "
                               "before they reach the hole!",
                               W / 2.0, y + 12, 500, rule);
        return c;
    }
    Lettering::drawCentred(cr, "How to play", W / 2.0, 76, head, 480);
    double y = Lettering::drawWrapped(
        cr, "Tap the map to shoot. Three or more balls of one colour together disappear. Clear the chain before it "
            "reaches the hole!",
        W / 2.0, 140, 480, body);
    // A run of three about to go, next to two of another colour.
    for (int i = 0; i < 5; ++i) helpBall(cr, BallArt::ball(i < 3 ? 4 : 1, 0.0, 56), 152 + i * 58, y + 24);
    // The five balls are centred 24 below the old y and reach down to 52, which leaves 30 before
    // the step's end, where the next heading is centred.
    y += 82;
    Lettering::drawCentred(cr, "Skill balls", W / 2.0, y, labelStyle(34));
    y += 50;
    const struct {
        Skill skill;
        const char* text;
    } skills[] = {{Skill::Back, "Back: the chain rolls back."},
                  {Skill::Bomb, "Bomb: clears the balls around it."},
                  {Skill::Stop, "Stop: the chain stands still for a while."},
                  {Skill::Slow, "Slow: the chain moves slowly for a while."},
                  {Skill::Laser, "Laser: your next ball shoots a laser beam."}};
    int colour = 0;
    TextStyle small = labelStyle(23);
    for (const auto& s : skills) {
        // The counter gives the five skill balls colours 0 to 4, one each.
        helpBall(cr, BallArt::skill(colour++, s.skill, 60), 84, y + 6);
        const double after = Lettering::drawWrapped(cr, s.text, 320, y + 12, 370, small);
        // Rows stand at least 70 apart, which leaves 10 between balls 60 high.
        y = std::max(after, y + 64) + 6;
    }
    return c;
}

CanvasPtr sunburst(int frame) {
    CanvasPtr c = blank(256, 256);
    cairo_t* cr = c->cr();
    for (int i = 0; i < 12; ++i) {
        // Twelve rays stand 30 degrees apart, and each frame turns them by 5. After six frames the
        // picture is the same again, so frames 0 to 5 make a full loop.
        const double a = i * kPi / 6 + frame * kPi / 36;
        cairo_move_to(cr, 128, 128);
        // The arc is joined to the current point at the centre, which makes a wedge 0.2 radians
        // wide, about 11 degrees. All twelve go into one path and are filled together.
        cairo_arc(cr, 128, 128, 128, a - 0.1, a + 0.1);
        cairo_close_path(cr);
    }
    // The glow reaches zero at radius 128, the edge of the canvas, so the rays fade out and are
    // not cut off there.
    cairo_pattern_t* p = cairo_pattern_create_radial(128, 128, 10, 128, 128, 128);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.7, 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.7, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    return c;
}

CanvasPtr logoFrame() {
    CanvasPtr c = blank(420, 180);
    Backgrounds::logo(c->cr(), 210, 86, 130);
    return c;
}

CanvasPtr loadingIcon() {
    CanvasPtr c = blank(72, 72);
    cairo_t* cr = c->cr();
    for (int i = 0; i < 7; ++i) {
        CanvasPtr ball = BallArt::ball(i, 0.0, 20);
        // Seven balls on a ring of radius 24 have their centres about 20.8 apart, just over their
        // width of 20, so they do not touch. The ring reaches 34 from the centre of a canvas with
        // 36 to spare.
        const double a = i * 2 * kPi / 7;
        cairo_set_source_surface(cr, ball->surface(), 36 + 24 * std::cos(a) - 10, 36 + 24 * std::sin(a) - 10);
        cairo_paint(cr);
    }
    return c;
}

CanvasPtr textLine(const std::string& text, double size, int w, int h) {
    CanvasPtr c = blank(w, h);
    Lettering::drawCentred(c->cr(), text, w / 2.0, h / 2.0, labelStyle(size), w - 8);
    return c;
}

}  // namespace

// Paints anew on each call and hands the canvas to the caller; no picture is cached. The three
// kinds of names are tried in turn, and the first that yields a picture wins.
CanvasPtr InterfaceArt::draw(const std::string& frame) {
    std::string stem;
    ButtonState state;
    if (splitState(frame, stem, state)) {
        // A name that only looks like a button gives null here and goes on to the table below.
        if (CanvasPtr b = button(stem, state)) return b;
    }
    using Maker = std::function<CanvasPtr()>;
    // The table holds functions and not pictures, so building it paints nothing; only the entry
    // that is asked for runs. Lambdas bind the arguments of painters that need some.
    static const std::map<std::string, Maker> makers = {
        {"level_layer_bg.png", levelDialog},
        {"rate_bg.png", rateDialog},
        {"exit_bg.png", exitDialog},
        {"game_warn.png", warnDialog},
        {"game_dialog.png", selectionDialog},
        {"black.png", [] { return Backgrounds::backdrop(); }},
        {"menu_bg.png", [] { return Backgrounds::menu(); }},
        {"new_highscore.png", newHighscore},
        {"level_cleared.png", [] { return title("Level Cleared!", 60, ui::kGoldTop, ui::kGoldBottom); }},
        {"level_failed.png", failedTitle},
        {"level_up.png", [] { return title("Level Up!", 64, Color::hex(0xCFFFD2), Color::hex(0x3CC25B)); }},
        {"game_over.png", [] { return title("Game Over", 64, Color::hex(0xFFC4A8), Color::hex(0xEE4B2B)); }},
        {"scoring.png", [] { return title("Best Scores", 52, ui::kGoldTop, ui::kGoldBottom); }},
        {"rate_me.png", [] { return Buttons::pill(260, 86, "Rate Me", ui::kGoldTop, ui::kGoldBottom, ButtonState::Normal); }},
        {"rate_me_selected.png",
         [] { return Buttons::pill(260, 86, "Rate Me", ui::kGoldTop, ui::kGoldBottom, ButtonState::Selected); }},
        {"no_thanks.png", [] { return Buttons::pill(260, 86, "No Thanks", ui::kBlueTop, ui::kBlueBottom, ButtonState::Normal); }},
        {"no_thanks_selected.png",
         [] { return Buttons::pill(260, 86, "No Thanks", ui::kBlueTop, ui::kBlueBottom, ButtonState::Selected); }},
        {"bottom_bg.png", hudBand},
        {"progress_empty.png", [] { return progressBar(false); }},
        {"progress_full.png", [] { return progressBar(true); }},
        {"bottom_time.png", [] { return limitBox(true); }},
        {"bottom_shoots.png", [] { return limitBox(false); }},
        {"two_chain.png", [] { return goalBadge(2); }},
        {"three_chain.png", [] { return goalBadge(3); }},
        {"four_chain.png", [] { return goalBadge(4); }},
        {"five_chain.png", [] { return goalBadge(5); }},
        {"six_chain.png", [] { return goalBadge(6); }},
        {"seven_chain.png", [] { return goalBadge(7); }},
        {"combo.png", [] { return goalBadge(0); }},
        {"check_icon.png", checkIcon},
        {"top_one.png", [] { return medal(1); }},
        {"top_two.png", [] { return medal(2); }},
        {"top_three.png", [] { return medal(3); }},
        {"large_star_black.png", [] { return PlayArt::starPicture(DecorationFrames::STAR_SIZE, false); }},
        {"star.png", [] { return PlayArt::starPicture(48, true); }},
        {"level_block.png", [] { return levelBlock(false); }},
        {"level_lock.png", [] { return levelBlock(true); }},
        {"page_dot_black.png", [] { return pageDot(false); }},
        {"page_dot_white.png", [] { return pageDot(true); }},
        {"season_lock.png", seasonLock},
        {"world_coming.png", [] { return comingCard("New worlds are on their way."); }},
        {"goal_world_coming.png", [] { return liftedPackCard(comingCard("New challenges are on their way.")); }},
        {"world_select_default.png", [] { return card(Pack::worldLook(1, 0), "Puzzle", 99); }},
        {"goal_world_select_default.png",
         [] { return liftedPackCard(card(Pack::worldLook(2, 1), "Challenge", 98, kWorldCardH, kPackBallRow)); }},
        {"help1.png", [] { return helpPage(1); }},
        {"help2.png", [] { return helpPage(2); }},
        {"splash_logo.png", logoFrame},
        {"loading_icon.png", loadingIcon},
        {"preload_desc_en.png", [] { return textLine("Getting everything ready...", 28, 440, 60); }},
        {"loading_tag.png", [] { return title("Loading", 40, Color{1, 1, 1}, Color::hex(0xBFE8F2)); }},
    };
    if (auto it = makers.find(frame); it != makers.end()) return it->second();

    // Shared by the patterns below, which all work alike: "world_select_3.png" must give two
    // values, 3 and the tail ".png". With three digits, "world_select_123.png" reads as 12 with
    // the tail "3.png" and is refused. The limit of 15 characters leaves room in tail for the
    // closing zero.
    int n = 0;
    char tail[16] = {0};
    if (std::sscanf(frame.c_str(), "world_select_%2d%15s", &n, tail) == 2 && std::strcmp(tail, ".png") == 0 && n >= 1 &&
        n <= 6) {
        const Look look = Pack::worldLook(n, 0);
        // The world's number is also the seed, so each of the six cards starts its row of balls
        // with a different colour.
        return card(look, Backgrounds::themeTitle(look), static_cast<uint32_t>(n));
    }
    if (std::sscanf(frame.c_str(), "goal_world_select_%2d%15s", &n, tail) == 2 && std::strcmp(tail, ".png") == 0 &&
        n >= 1 && n <= 3) {
        // Pack g plays the maps of worlds 2g-1 and 2g: its card shows the second look of 2g.
        const Look look = Pack::worldLook(2 * n, 1);
        // The seeds 11 to 13 stay apart from the worlds' 1 to 6.
        return liftedPackCard(
            card(look, Backgrounds::themeTitle(look), static_cast<uint32_t>(10 + n), kWorldCardH, kPackBallRow));
    }
    // Stars a locked world asks for: worlds 2..6 open at 50, 100, 150, 200, 300.
    if (std::sscanf(frame.c_str(), "collect_en_%2d%15s", &n, tail) == 2 && std::strcmp(tail, ".png") == 0 && n >= 1 &&
        n <= 5) {
        // The file number is one less than the world's: "collect_en_1.png" belongs to world 2 and
        // shows 50, and number 5 belongs to world 6 and shows 300.
        static const int needed[5] = {50, 100, 150, 200, 300};
        return collectHint(needed[n - 1]);
    }
    if (std::sscanf(frame.c_str(), "goal_collect_en_%2d%15s", &n, tail) == 2 && std::strcmp(tail, ".png") == 0 &&
        n >= 1 && n <= 2) {
        // Two hints only, for 50 and 100 stars.
        return collectHint(50 * n);
    }
    if (std::sscanf(frame.c_str(), "level_star_%3d%15s", &n, tail) == 2 && std::strcmp(tail, ".png") == 0 && n >= 0 &&
        n <= 3) {
        // Zero is valid here and gives three empty slots. Leading zeros are read as decimal, so
        // "level_star_002.png" gives two stars.
        return levelStars(n);
    }
    if (std::sscanf(frame.c_str(), "sun_lighting_%3d%15s", &n, tail) == 2 && std::strcmp(tail, ".png") == 0) {
        // The number has no upper limit, since it merely turns the rays and the turn repeats.
        return sunburst(n);
    }
    // Null tells the caller that no painter knows the name, or that its number is out of range.
    return nullptr;
}

}  // namespace art
