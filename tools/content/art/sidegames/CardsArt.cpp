// The card game's pack: a green felt table, cards with a white face, drawn
// suits and DejaVu indices on one sheet with a patterned back, round animal
// avatars, lettered buttons in the main pack's style, the result pictures,
// "strings.xml", and short synthesised cues in place of the voice.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tools/content/art/Buttons.h"
#include "tools/content/art/Canvas.h"
#include "tools/content/art/Lettering.h"
#include "tools/content/art/Output.h"
#include "tools/content/art/Paint.h"
#include "tools/content/art/Palette.h"
#include "tools/content/art/SideGameArt.h"
#include "tools/content/art/Sheet.h"
#include "tools/content/art/Synth.h"

namespace art {

namespace {

// Shared by the face and the back, which have to match in size and outline to pass for two sides
// of one card.
constexpr int kCardW = 240, kCardH = 320;
const Color kRed = Color::hex(0xC8242F);
const Color kBlack = Color::hex(0x1C1E26);
const Color kFeltTop = Color::hex(0x2F8A4E);
const Color kFeltBottom = Color::hex(0x14502B);
const Color kGold = Color::hex(0xF2C14E);

CanvasPtr canvas(int w, int h) { return std::make_unique<Canvas>(w, h); }

// Sets both fill colours to the same value, so the letters come out flat rather than shaded. The
// default outline width is 0.
TextStyle style(double size, const Color& fill, double outline = 0, const Color& outlineColor = Color{0.1, 0.12, 0.2}) {
    TextStyle s;
    s.size = size;
    s.fill = s.fillBottom = fill;
    s.outlineWidth = outline;
    s.outline = outlineColor;
    return s;
}

// tag 0 hearts, 1 spades, 2 diamonds, 3 clubs.
void suitPath(cairo_t* cr, int tag, double cx, double cy, double s) {
    // Only adds the shape to the current path; the caller picks the colour and fills. That lets
    // the same shapes serve the cards and the logo in different colours.
    switch (tag) {
    case 0: heartPath(cr, cx, cy, s); break;
    case 2: polygonPath(cr, cx, cy, s * 1.05, 4, 0); break;
    case 1:
        // The spade is a heart turned upside down with a stem below. Cairo stores path points
        // already transformed and does not roll the path back on restore, so the flipped heart
        // stays while the stem is drawn in normal coordinates.
        cairo_save(cr);
        cairo_translate(cr, cx, cy - s * 0.1);
        cairo_scale(cr, 1, -1);
        heartPath(cr, 0, 0, s * 0.9);
        cairo_restore(cr);
        cairo_move_to(cr, cx, cy + s * 0.2);
        cairo_line_to(cr, cx - s * 0.35, cy + s * 1.0);
        cairo_line_to(cr, cx + s * 0.35, cy + s * 1.0);
        cairo_close_path(cr);
        break;
    default:
        for (auto [dx, dy] : {std::pair{0.0, -0.45}, {-0.5, 0.2}, {0.5, 0.2}}) {
            // Starts a fresh piece of path, without which cairo would draw a line from the end of
            // one leaf to the start of the next.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + dx * s, cy + dy * s, s * 0.42, 0, 2 * M_PI);
        }
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx - s * 0.3, cy + s * 1.0);
        cairo_line_to(cr, cx + s * 0.3, cy + s * 1.0);
        cairo_close_path(cr);
        break;
    }
}

CanvasPtr suit(int tag, int size) {
    CanvasPtr c = canvas(size, size);
    // Raised by a twentieth because the stems reach a full s below the centre. At size 96 the
    // centre is at 43.2 and s is 38.4, so a stem ends at 81.6, inside the picture.
    suitPath(c->cr(), tag, size / 2.0, size / 2.0 - size * 0.05, size * 0.4);
    setColor(c->cr(), tag == 0 || tag == 2 ? kRed : kBlack);
    cairo_fill(c->cr());
    return c;
}

CanvasPtr cardFace() {
    CanvasPtr c = canvas(kCardW, kCardH);
    cairo_t* cr = c->cr();
    // The inset of 2 leaves room for the border: half of its 3-pixel line falls outside the path
    // and still lies on the canvas.
    roundedRect(cr, 2, 2, kCardW - 4, kCardH - 4, 16);
    fillVertical(cr, 2, kCardH - 2, Color::hex(0xFFFFFF), Color::hex(0xF1F1EC));
    roundedRect(cr, 2, 2, kCardW - 4, kCardH - 4, 16);
    setColor(cr, Color::hex(0x9A9A96));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    return c;
}

CanvasPtr cardBack() {
    CanvasPtr c = canvas(kCardW, kCardH);
    cairo_t* cr = c->cr();
    roundedRect(cr, 2, 2, kCardW - 4, kCardH - 4, 16);
    setColor(cr, Color::hex(0xFFFFFF));
    cairo_fill(cr);
    roundedRect(cr, 14, 14, kCardW - 28, kCardH - 28, 10);
    fillVertical(cr, 14, kCardH - 14, Color::hex(0x2B4F9E), Color::hex(0x1A2F6B));
    cairo_save(cr);
    roundedRect(cr, 14, 14, kCardW - 28, kCardH - 28, 10);
    // Keeps the lattice inside the blue panel, leaving the white margin clear.
    cairo_clip(cr);
    setColor(cr, Color::hex(0x8FB0F0), 0.5);
    cairo_set_line_width(cr, 3);
    // Each slanted line moves a card height sideways on its way down, so the starts begin that far
    // left of the card; otherwise the lower left corner would stay empty.
    for (int d = -kCardH; d < kCardW + kCardH; d += 22) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + kCardH, kCardH);
        cairo_move_to(cr, d + kCardH, 0);
        cairo_line_to(cr, d, kCardH);
    }
    // All lines are stroked as one path, so the half-transparent colour is laid down once and the
    // crossings do not come out brighter.
    cairo_stroke(cr);
    cairo_restore(cr);
    return c;
}

// Face numbers: 0 "A", 1 "2", 2 "3" ... 12 "K".
CanvasPtr index(int n, bool black) {
    // The number is used directly as an index, so n must be from 0 to 12.
    static const char* const kTexts[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    CanvasPtr c = canvas(72, 72);
    Lettering::drawCentred(c->cr(), kTexts[n], 36, 36, style(56, black ? kBlack : kRed), 68);
    return c;
}

// The word "JOKER" down the card's left side.
CanvasPtr jokerWord(bool big) {
    // Five letters at a spacing of 39 put the centres at 22, 61, 100, 139 and 178, which leaves
    // the same 22 above the first and below the last. The big joker's word is red, the small one's
    // black.
    CanvasPtr c = canvas(44, 200);
    const char* letters = "JOKER";
    for (int i = 0; i < 5; ++i) {
        Lettering::drawCentred(c->cr(), std::string(1, letters[i]), 22, 22 + 39 * i, style(34, big ? kRed : kBlack));
    }
    return c;
}

// The jester's picture of both jokers.
CanvasPtr jester() {
    CanvasPtr c = canvas(150, 180);
    cairo_t* cr = c->cr();
    // Hat with three points and bells.
    cairo_move_to(cr, 20, 95);
    cairo_line_to(cr, 30, 20);
    cairo_line_to(cr, 60, 70);
    cairo_line_to(cr, 75, 10);
    cairo_line_to(cr, 90, 70);
    cairo_line_to(cr, 120, 20);
    cairo_line_to(cr, 130, 95);
    cairo_close_path(cr);
    setColor(cr, Color::hex(0x7A3FB8));
    cairo_fill(cr);
    // The bells sit on the same three points as the tips of the hat, so moving a tip means
    // changing both places.
    for (auto [x, y] : {std::pair{30.0, 20.0}, {75.0, 10.0}, {120.0, 20.0}}) {
        cairo_arc(cr, x, y, 9, 0, 2 * M_PI);
        setColor(cr, kGold);
        cairo_fill(cr);
    }
    // Drawn after the hat, so the top of the face, at 83, covers the middle of the brim at 95.
    cairo_arc(cr, 75, 125, 42, 0, 2 * M_PI);
    setColor(cr, Color::hex(0xF6D7B8));
    cairo_fill(cr);
    for (double x : {60.0, 90.0}) {
        cairo_arc(cr, x, 118, 5, 0, 2 * M_PI);
        setColor(cr, kBlack);
        cairo_fill(cr);
    }
    // Angles grow downwards from the right in cairo's y-down space, so this range runs through the
    // bottom of the circle and gives a smile.
    cairo_arc(cr, 75, 132, 18, 0.15 * M_PI, 0.85 * M_PI);
    setColor(cr, kRed);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    return c;
}

// Letters alone, set on the result ribbon.
CanvasPtr word(int w, int h, const std::string& text, const Color& fill) {
    CanvasPtr c = canvas(w, h);
    Lettering::drawCentred(c->cr(), text, w / 2.0, h / 2.0, style(64, fill, 6, Color::hex(0x2A1606)), w - 16);
    return c;
}

// A banner with folded ends.
CanvasPtr ribbon(int w, int h, const Color& colour) {
    CanvasPtr c = canvas(w, h);
    cairo_t* cr = c->cr();
    // One set of coordinates draws both tails: multiplying by side makes every offset point
    // inwards from its own edge. At a width of 600 the left tail spans 0 to 96 with a notch 36
    // deep.
    for (double side : {-1.0, 1.0}) {
        const double x = side < 0 ? 0 : w;
        cairo_move_to(cr, x, h * 0.35);
        cairo_line_to(cr, x - side * w * 0.16, h * 0.35);
        cairo_line_to(cr, x - side * w * 0.16, h * 0.95);
        cairo_line_to(cr, x, h * 0.95);
        cairo_line_to(cr, x - side * w * 0.06, h * 0.65);
        cairo_close_path(cr);
        setColor(cr, colour.darker(0.35));
        cairo_fill(cr);
    }
    // Painted after the tails and starting at a tenth of the width, so it covers their inner ends
    // and they seem to fold behind it.
    roundedRect(cr, w * 0.1, h * 0.12, w * 0.8, h * 0.62, 12);
    fillVertical(cr, h * 0.12, h * 0.74, colour.lighter(0.15), colour.darker(0.2));
    return c;
}

CanvasPtr button(int w, int h, const std::string& text, ButtonState state) {
    return Buttons::pill(w, h, text, ui::kPanelTop.lighter(0.15), ui::kPanelBottom, state);
}

CanvasPtr felt(int w, int h, double vignette) {
    CanvasPtr c = canvas(w, h);
    cairo_t* cr = c->cr();
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, 0, h, kFeltTop, kFeltBottom);
    Random rnd(77);
    // One speck for every 60 pixels keeps the grain equally dense at any size: 22118 of them on
    // the 1536 x 864 table.
    for (int i = 0; i < w * h / 60; ++i) {
        cairo_rectangle(cr, rnd.unit() * w, rnd.unit() * h, 1.5, 1.5);
        setColor(cr, rnd.unit() < 0.5 ? kFeltTop.lighter(0.2) : kFeltBottom.darker(0.2), 0.25);
        cairo_fill(cr);
    }
    // Clear inside a circle of 0.3 of the height, then darkening towards 0.7 of the width. That
    // outer radius lies beyond the corners, so on the 1536 x 864 table with a vignette of 0.55
    // they reach only about 0.42.
    cairo_pattern_t* shade = cairo_pattern_create_radial(w / 2.0, h / 2.0, h * 0.3, w / 2.0, h / 2.0, w * 0.7);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, vignette);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    return c;
}

// Round animal faces: a head colour, ear shape and muzzle per number.
CanvasPtr avatar(int number) {
    struct Animal {
        uint32_t fur, inner;
        int ears;  // 0 round, 1 pointed, 2 long
    };
    static const Animal kAnimals[14] = {
        {0xC98B4F, 0xF3D3B0, 0}, {0x8A8F99, 0xE1E3E8, 1}, {0xE8A33D, 0xFBE3BE, 1}, {0x6E4B33, 0xC9A27E, 0},
        {0xF2F2F2, 0xF7C6D2, 2}, {0x3B3B3B, 0xBDBDBD, 1}, {0xD9C27A, 0xF5EBC8, 0}, {0xB0562D, 0xF0C9A8, 1},
        {0x9B7BC4, 0xE3D6F2, 2}, {0x5F9E6E, 0xCDE8D3, 0}, {0xE07A8F, 0xFAD4DC, 2}, {0x4F7BC9, 0xD3E1F7, 1},
        {0xA3A35A, 0xE8E8C4, 0}, {0xD4D4D4, 0x9E9E9E, 2},
    };
    // Numbers start at 1, so 1 takes the first row, 14 the last and 15 the first again. Zero or
    // less would give a negative index.
    const Animal& a = kAnimals[(number - 1) % 14];
    CanvasPtr c = canvas(160, 160);
    cairo_t* cr = c->cr();
    const Color fur = Color::hex(a.fur), inner = Color::hex(a.inner);
    // The ears are filled before the head, whose circle then hides their lower parts. They stand
    // 46 to either side of the middle, and side mirrors their shape.
    for (double side : {-1.0, 1.0}) {
        const double ex = 80 + side * 46;
        if (a.ears == 0) {
            cairo_arc(cr, ex, 40, 22, 0, 2 * M_PI);
        } else if (a.ears == 1) {
            cairo_move_to(cr, ex - 22, 58);
            cairo_line_to(cr, ex + side * 8, 6);
            cairo_line_to(cr, ex + 22, 58);
            cairo_close_path(cr);
        } else {
            // A circle drawn under an uneven scale becomes an ellipse, here 11.7 by 33.8 in
            // half-widths. The scale is undone before the fill, while the path keeps its stretched
            // shape.
            cairo_save(cr);
            cairo_translate(cr, ex - side * 12, 30);
            cairo_scale(cr, 0.45, 1.3);
            cairo_arc(cr, 0, 0, 26, 0, 2 * M_PI);
            cairo_restore(cr);
        }
        setColor(cr, fur);
        cairo_fill(cr);
    }
    cairo_arc(cr, 80, 90, 58, 0, 2 * M_PI);
    setColor(cr, fur);
    cairo_fill(cr);
    cairo_save(cr);
    // The same stretching gives the muzzle, 31.2 wide and 24 high from its centre.
    cairo_translate(cr, 80, 112);
    cairo_scale(cr, 1.3, 1.0);
    cairo_arc(cr, 0, 0, 24, 0, 2 * M_PI);
    cairo_restore(cr);
    setColor(cr, inner);
    cairo_fill(cr);
    for (double x : {58.0, 102.0}) {
        cairo_arc(cr, x, 80, 8, 0, 2 * M_PI);
        setColor(cr, kBlack);
        cairo_fill(cr);
        cairo_arc(cr, x + 2.5, 77, 2.5, 0, 2 * M_PI);
        setColor(cr, Color{1, 1, 1});
        cairo_fill(cr);
    }
    cairo_arc(cr, 80, 104, 7, 0, 2 * M_PI);
    setColor(cr, fur.darker(0.5));
    cairo_fill(cr);
    return c;
}

CanvasPtr ring(int size, const Color& rim) {
    CanvasPtr c = canvas(size, size);
    // The two discs have radii of half the size less 4 and less 14, so the rim is 10 pixels wide
    // whatever the size.
    cairo_arc(c->cr(), size / 2.0, size / 2.0, size / 2.0 - 4, 0, 2 * M_PI);
    fillVertical(c->cr(), 0, size, rim.lighter(0.3), rim.darker(0.3));
    cairo_arc(c->cr(), size / 2.0, size / 2.0, size / 2.0 - 14, 0, 2 * M_PI);
    setColor(c->cr(), Color::hex(0x0E3320));
    cairo_fill(c->cr());
    return c;
}

// The landlord's crown.
CanvasPtr crown(int w, int h) {
    CanvasPtr c = canvas(w, h);
    cairo_t* cr = c->cr();
    // All points are fractions of the canvas, so the same outline serves the sheet's small flag,
    // the larger one and the hat in figure().
    cairo_move_to(cr, w * 0.08, h * 0.9);
    cairo_line_to(cr, w * 0.08, h * 0.3);
    cairo_line_to(cr, w * 0.3, h * 0.55);
    cairo_line_to(cr, w * 0.5, h * 0.1);
    cairo_line_to(cr, w * 0.7, h * 0.55);
    cairo_line_to(cr, w * 0.92, h * 0.3);
    cairo_line_to(cr, w * 0.92, h * 0.9);
    cairo_close_path(cr);
    fillVertical(cr, 0, h, kGold.lighter(0.3), kGold.darker(0.25));
    return c;
}

CanvasPtr figure(int w, int h, bool landlord, bool win) {
    CanvasPtr c = canvas(w, h);
    cairo_t* cr = c->cr();
    const Color body = landlord ? Color::hex(0x9E2B2B) : Color::hex(0x3C6E9E);
    cairo_move_to(cr, w * 0.15, h);
    cairo_curve_to(cr, w * 0.15, h * 0.55, w * 0.85, h * 0.55, w * 0.85, h);
    cairo_close_path(cr);
    // The losing side's clothes are mixed with grey, while the face keeps its colour.
    setColor(cr, win ? body : body.mix(Color{0.5, 0.5, 0.5}, 0.5));
    cairo_fill(cr);
    cairo_arc(cr, w * 0.5, h * 0.4, w * 0.24, 0, 2 * M_PI);
    setColor(cr, Color::hex(0xF6D7B8));
    cairo_fill(cr);
    for (double x : {0.42, 0.58}) {
        cairo_arc(cr, w * x, h * 0.38, w * 0.025, 0, 2 * M_PI);
        setColor(cr, kBlack);
        cairo_fill(cr);
    }
    if (win) {
        // The smile takes the lower part of its circle and the frown the upper part of another one
        // set further down. At 360 x 480 the smile lies between about 221 and 239 and the frown
        // between 217 and 235, so the mouth stays in the same place on the face.
        cairo_arc(cr, w * 0.5, h * 0.43, w * 0.09, 0.15 * M_PI, 0.85 * M_PI);
    } else {
        cairo_arc_negative(cr, w * 0.5, h * 0.52, w * 0.09, -0.15 * M_PI, -0.85 * M_PI);
    }
    setColor(cr, kBlack);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    if (landlord) {
        // The hat is 0.4 of the width and starts at 0.3, which centres it over the head. It is
        // painted last so that it lies on top.
        CanvasPtr hat = crown(static_cast<int>(w * 0.4), static_cast<int>(h * 0.14));
        cairo_set_source_surface(cr, hat->surface(), w * 0.3, h * 0.08);
        cairo_paint(cr);
    }
    return c;
}

// Gathers the small card parts under the names they have inside the sheet. Nothing is checked
// while adding; the result is that of the final write alone.
bool writeSheet(Output& out, const std::string& folder) {
    Sheet sheet("cards", folder);
    sheet.add("b/bg.png", cardFace());
    sheet.add("b/poker_back.png", cardBack());
    sheet.add("b/smalltag_4.png", jokerWord(false));
    sheet.add("b/smalltag_5.png", jokerWord(true));
    // The number in the name is the suit's tag as suitPath() takes it, so the file names and the
    // switch there have to change together.
    for (int tag = 0; tag < 4; ++tag) sheet.add("b/bigtag_" + std::to_string(tag) + ".png", suit(tag, 96));
    sheet.add("b/bigtag_6.png", jester());
    // The same face number picks the text and the file name: "black_0.png" shows A, "black_9.png"
    // shows 10 and "black_12.png" shows K.
    for (int n = 0; n < 13; ++n) {
        sheet.add("b/black_" + std::to_string(n) + ".png", index(n, true));
        sheet.add("b/red_" + std::to_string(n) + ".png", index(n, false));
    }
    sheet.add("ddz_result_base_word_win.png", word(420, 100, "You win", kGold));
    sheet.add("ddz_result_base_word_lose.png", word(420, 100, "You lose", Color::hex(0xD5D9E0)));
    sheet.add("ddz_result_base_dizhu_flag.png", crown(64, 52));
    {
        CanvasPtr restart = Buttons::round(120, Icon::Replay, ui::kPanelTop.lighter(0.15), ui::kPanelBottom,
                                           ButtonState::Normal);
        sheet.add("ddzsingle_maplvl_btn_restart.png", std::move(restart));
    }
    return sheet.write(out);
}

bool writePictures(Output& out, const std::string& f) {
    bool ok = true;
    // Both helpers take the canvas by value, so its memory is freed after each write instead of
    // piling up over the whole pack. They write first and combine with ok afterwards, so later
    // pictures are still made after a failure.
    auto png = [&](const std::string& name, CanvasPtr c) { ok = out.writePng(f + name, *c) && ok; };
    auto jpg = [&](const std::string& name, CanvasPtr c) { ok = out.writeJpeg(f + name, *c, 88) && ok; };

    {
        CanvasPtr table = felt(1536, 864, 0.55);
        jpg("bg_table.jpg", std::move(table));
    }
    {
        // The table centres this picture where the human seat's played cards
        // lie (half-size cards, 160 high, 12 below its centre): the title
        // takes the top band of a tall, otherwise clear picture, so it shows
        // between those cards and the landlord cards' tray above.
        CanvasPtr flag = canvas(320, 392);
        roundedRect(flag->cr(), 6, 6, 308, 98, 40);
        setColor(flag->cr(), Color::hex(0x0E3320), 0.45);
        cairo_fill(flag->cr());
        Lettering::drawCentred(flag->cr(), "KESH CARDS", 160, 55, style(40, kGold, 3, Color::hex(0x0E3320)), 290);
        png("d_flag.png", std::move(flag));
    }
    png("item_back.png", button(180, 76, "Back", ButtonState::Normal));
    png("item_zhunbei.png", button(260, 96, "Ready", ButtonState::Normal));
    png("item_qiangdizhu.png", button(230, 88, "Bid", ButtonState::Normal));
    png("item_buqiang.png", button(230, 88, "No bid", ButtonState::Normal));
    // Each of these three buttons is written twice, the second time with "_d" in its name and the
    // disabled look.
    const std::pair<const char*, const char*> plays[] = {{"buchu", "Pass"}, {"chupai", "Play"}, {"tishi", "Tip"}};
    for (const auto& [name, text] : plays) {
        png(std::string("item_") + name + ".png", button(200, 84, text, ButtonState::Normal));
        png(std::string("item_") + name + "_d.png", button(200, 84, text, ButtonState::Disabled));
    }
    {
        CanvasPtr bean = canvas(64, 64);
        cairo_arc(bean->cr(), 32, 32, 28, 0, 2 * M_PI);
        fillVertical(bean->cr(), 4, 60, kGold.lighter(0.3), kGold.darker(0.3));
        Lettering::drawCentred(bean->cr(), "$", 32, 32, style(36, Color::hex(0x7A5412)));
        png("icon_dou.png", std::move(bean));
    }
    png("avator_bg1.png", ring(200, kGold));
    for (int n = 1; n <= 14; ++n) {
        char name[40];
        // Two digits with a leading zero, "01" to "14". The longest name needs 22 bytes with its
        // terminator, well within the buffer.
        std::snprintf(name, sizeof(name), "head/vtouxiang_%02d.png", n);
        png(name, avatar(n));
    }
    png("flag_lord.png", crown(96, 78));
    {
        CanvasPtr tray = canvas(520, 280);
        roundedRect(tray->cr(), 4, 4, 512, 272, 28);
        setColor(tray->cr(), Color::hex(0x0E3320), 0.5);
        // Keeps the path so that the gold border follows exactly the edge of the dark fill.
        cairo_fill_preserve(tray->cr());
        setColor(tray->cr(), kGold, 0.8);
        cairo_set_line_width(tray->cr(), 4);
        cairo_stroke(tray->cr());
        png("bottomCardZone.png", std::move(tray));
    }
    {
        CanvasPtr pass = canvas(200, 90);
        roundedRect(pass->cr(), 4, 4, 192, 82, 30);
        setColor(pass->cr(), Color::hex(0x0E3320), 0.7);
        cairo_fill(pass->cr());
        Lettering::drawCentred(pass->cr(), "Pass", 100, 45, style(44, Color::hex(0xFFF3C4), 3), 180);
        png("buchu.png", std::move(pass));
    }
    png("beijing.png", felt(1920, 1080, 0.7));
    {
        CanvasPtr logo = canvas(900, 240);
        Lettering::drawCentred(logo->cr(), "Kesh Cards", 450, 110, style(150, kGold, 8, Color::hex(0x0E3320)), 860);
        for (int tag = 0; tag < 4; ++tag) {
            // The four centres, 270, 390, 510 and 630, lie evenly around 450, the middle of the
            // 900-pixel logo.
            suitPath(logo->cr(), tag, 270 + 120 * tag, 212, 20);
            // Odd tags are spades and clubs, drawn here in white instead of the black they have on
            // the cards.
            setColor(logo->cr(), tag % 2 ? Color{1, 1, 1} : kRed);
            cairo_fill(logo->cr());
        }
        png("game_logo.png", std::move(logo));
    }
    png("item_begin.png", button(300, 110, "Begin", ButtonState::Normal));
    png("item_exit.png", button(300, 110, "Exit", ButtonState::Normal));

    // The result screen.
    for (bool win : {true, false}) {
        CanvasPtr big = canvas(1372, 772);
        cairo_rectangle(big->cr(), 0, 0, 1372, 772);
        fillVertical(big->cr(), 0, 772, win ? Color::hex(0x7A4A12) : Color::hex(0x2E3440),
                     win ? Color::hex(0x2E1A06) : Color::hex(0x0F1217));
        // A separate seed for each result scatters its stars differently.
        Random rnd(win ? 5 : 6);
        for (int i = 0; i < 60; ++i) {
            starPath(big->cr(), rnd.unit() * 1372, rnd.unit() * 772, 10 + rnd.unit() * 14, 5, 5, rnd.unit());
            setColor(big->cr(), win ? kGold : Color::hex(0x8A8F99), 0.35);
            cairo_fill(big->cr());
        }
        jpg(win ? "gameover/ddz_diploma_win_big_bg.jpg" : "gameover/ddz_diploma_lose_big_bg.jpg", std::move(big));
        png(win ? "gameover/gameresult_win_tiaofu.png" : "gameover/gameresult_lose_tiaofu.png",
            ribbon(600, 150, win ? kRed : Color::hex(0x5A5F6A)));
        // The flag passed to figure() has to agree with the name: true draws the crowned landlord
        // for "owner1", false the plain figure for "farmer1". Both are drawn once cheerful and
        // once sad as the loop runs.
        png(win ? "gameover/owner1_win.png" : "gameover/owner1_lose.png", figure(360, 480, true, win));
        png(win ? "gameover/farmer1_win.png" : "gameover/farmer1_lose.png", figure(360, 480, false, win));
    }
    {
        CanvasPtr panel = canvas(900, 760);
        glossyPanel(*panel, 6, 6, 888, 748, 40, Color::hex(0xFFF6DC), Color::hex(0xEBD9A8), kGold, 6);
        png("gameover/bg_small.png", std::move(panel));
    }
    return ok;
}

// The text starts straight after the opening bracket, because an XML declaration must be the very
// first thing in a document; a line break there would make parsers reject it.
const char* const kStrings = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>name_list</key>
    <array>
        <string>Ada</string>
        <string>Bram</string>
        <string>Cleo</string>
        <string>Dov</string>
        <string>Esme</string>
        <string>Femi</string>
        <string>Greta</string>
    </array>
    <key>tipinfo</key>
    <string>Nothing here beats that</string>
    <key>name</key>
    <string>Name</string>
    <key>score</key>
    <string>Score</string>
</dict>
</plist>
)";

// --- sounds ----------------------------------------------------------------

const std::vector<double> kPluck = {1.0, 0.45, 0.2, 0.08};

// A single, pair or triple: a note pitched by rank, struck count times.
Samples struck(int rank, int count) {
    // Leaves room for the last strike: three strikes begin at 0, 0.13 and 0.26 seconds and end by
    // 0.56, within a buffer of 0.62.
    Samples s(static_cast<size_t>(Synth::samples(0.2 + 0.14 * count)), 0.f);
    // Each rank is one and a half semitones above the one before. Rank 0 is note 57, or 220 Hz,
    // and rank 8 is note 69, or 440 Hz.
    const double hz = Synth::midiHz(57 + rank * 1.5);
    for (int i = 0; i < count; ++i) Synth::tone(s, 0.13 * i, 0.3, hz, 0.8, 0.004, 0.12, kPluck);
    return s;
}

Samples motif(const std::vector<double>& notes, double step, double length, double decay) {
    // The last note begins one step before the full count, so a step of silence is left at the
    // end: two notes with a step of 0.12 and a length of 0.3 end at 0.42 in a buffer of 0.54
    // seconds.
    Samples s(static_cast<size_t>(Synth::samples(step * static_cast<double>(notes.size()) + length)), 0.f);
    for (size_t i = 0; i < notes.size(); ++i)
        Synth::tone(s, step * static_cast<double>(i), length, Synth::midiHz(notes[i]), 0.7, 0.005, decay, kPluck);
    return s;
}

Samples boom() {
    Samples s(static_cast<size_t>(Synth::samples(0.9)), 0.f);
    Random rnd(9);
    // A falling thump from 160 to 40 Hz lies under a shorter burst of noise. The noise takes its
    // high-pass corner first, so it keeps roughly the band between 60 and 900 Hz.
    Synth::sweep(s, 0, 0.8, 160, 40, 1.0, 0.25);
    Synth::noise(s, rnd, 0, 0.7, 0.7, 0.002, 0.18, 60, 900);
    return s;
}

Samples rise() {
    Samples s(static_cast<size_t>(Synth::samples(0.9)), 0.f);
    // Climbs three octaves. The plucked note on the final pitch comes in at 0.6 seconds, when the
    // sweep has reached about 1047 Hz, and so announces the goal before the sweep arrives there.
    Synth::sweep(s, 0, 0.8, 220, 1760, 0.8, 0.5);
    Synth::tone(s, 0.6, 0.3, 1760, 0.5, 0.005, 0.1, kPluck);
    return s;
}

Samples loop(const std::vector<double>& chords, double bar) {
    // Exactly as long as its bars, with no tail added, so that it can repeat without a gap. Chords
    // last one bar each, and wrap folds any sample that rounding pushes past the end back to the
    // start.
    Samples s(static_cast<size_t>(Synth::samples(bar * static_cast<double>(chords.size()))), 0.f);
    for (size_t i = 0; i < chords.size(); ++i) {
        const double t = bar * static_cast<double>(i);
        // Semitones above the root that make a major triad: 57 gives 57, 61 and 64.
        for (double interval : {0.0, 4.0, 7.0}) {
            Synth::tone(s, t, bar, Synth::midiHz(chords[i] + interval), 0.25, 0.05, bar * 0.6, {1.0, 0.3}, true);
        }
        // Four short notes per bar alternate between the octave and the fifth above it: a root of
        // 57 gives 69, 76, 69, 76.
        for (int beat = 0; beat < 4; ++beat)
            Synth::tone(s, t + bar / 4 * beat, 0.2, Synth::midiHz(chords[i] + 12 + (beat % 2) * 7), 0.3, 0.004, 0.08,
                        kPluck, true);
    }
    return s;
}

bool writeSounds(Output& out, const std::string& f) {
    struct Cue {
        std::string name;
        Samples sound;
    };
    std::vector<Cue> cues;
    // File numbers start at 1 and ranks at 0. The singles go on to 15, two ranks past the pairs
    // and triples, and simply continue up the same scale.
    for (int n = 1; n <= 15; ++n) cues.push_back({std::to_string(n), struck(n - 1, 1)});
    for (int n = 1; n <= 13; ++n) cues.push_back({"dui" + std::to_string(n), struck(n - 1, 2)});
    for (int n = 1; n <= 13; ++n) cues.push_back({"tuple" + std::to_string(n), struck(n - 1, 3)});
    cues.push_back({"zhadan", boom()});
    cues.push_back({"wangzha", rise()});
    // The repeated notes follow the shape of the combination: three on 64 and then one or two on
    // 71, and below that four on 60 followed by two single notes or two doubled ones.
    cues.push_back({"sandaiyi", motif({64, 64, 64, 71}, 0.11, 0.25, 0.1)});
    cues.push_back({"sandaiyidui", motif({64, 64, 64, 71, 71}, 0.11, 0.25, 0.1)});
    cues.push_back({"sidaier", motif({60, 60, 60, 60, 67, 72}, 0.09, 0.25, 0.1)});
    cues.push_back({"sidailiangdui", motif({60, 60, 60, 60, 67, 67, 72, 72}, 0.08, 0.25, 0.1)});
    cues.push_back({"shunzi", motif({60, 62, 64, 65, 67}, 0.07, 0.25, 0.1)});
    cues.push_back({"liandui", motif({60, 60, 62, 62, 64, 64}, 0.07, 0.25, 0.1)});
    cues.push_back({"feiji", motif({67, 72, 76, 79, 84}, 0.06, 0.35, 0.2)});
    cues.push_back({"Order", motif({67, 72}, 0.12, 0.3, 0.15)});
    cues.push_back({"NoOrder", motif({67, 62}, 0.12, 0.3, 0.15)});
    cues.push_back({"Rob1", motif({67, 72, 79}, 0.1, 0.3, 0.15)});
    cues.push_back({"Rob3", motif({69, 74, 81}, 0.1, 0.3, 0.15)});
    cues.push_back({"NoRob", motif({62, 57}, 0.12, 0.3, 0.15)});
    // The decimal point makes each sum a double. A sum of plain ints inside the braces would be a
    // narrowing conversion, which does not compile.
    for (int n = 1; n <= 4; ++n) cues.push_back({"buyao" + std::to_string(n), motif({55.0 + n, 52.0 + n}, 0.1, 0.2, 0.08)});
    for (int n = 1; n <= 3; ++n) cues.push_back({"dani" + std::to_string(n), motif({72.0 + n, 76.0 + n}, 0.08, 0.2, 0.08)});
    bool ok = true;
    for (Cue& c : cues) {
        // Faded first, so that the peak finish() measures is the one that remains in the file.
        // Levelling is needed because overlapping notes add up and may pass full scale.
        Synth::fadeEnds(c.sound, 0.003);
        Synth::finish(c.sound, 0.7);
        ok = Synth::writeOgg(out.prepare(f + "sound/Man/" + c.name + ".ogg"), c.sound, 0.4) && ok;
    }
    Samples win = motif({60, 64, 67, 72, 76, 79, 84}, 0.1, 0.5, 0.3);
    Samples lose = motif({67, 63, 60, 55}, 0.22, 0.6, 0.35);
    for (Samples* s : {&win, &lose}) {
        Synth::fadeEnds(*s, 0.003);
        Synth::finish(*s, 0.75);
    }
    ok = Synth::writeOgg(out.prepare(f + "sound/MusicEx_Win.ogg"), win, 0.4) && ok;
    ok = Synth::writeOgg(out.prepare(f + "sound/MusicEx_Lose.ogg"), lose, 0.4) && ok;
    Samples table = loop({57, 53, 60, 55, 57, 53, 52, 55}, 1.6);
    // Levelled but not faded: a fade at the ends would be heard as a dip each time the loop comes
    // round. The eight bars of 1.6 seconds make 12.8 seconds.
    Synth::finish(table, 0.5);
    ok = Synth::writeOgg(out.prepare(f + "sound/MusicEx_Normal.ogg"), table, 0.4) && ok;
    Samples menu = loop({60, 57, 53, 55}, 2.0);
    Synth::finish(menu, 0.5);
    // The loop is mono, so the same buffer serves as both channels.
    ok = Synth::writeMp3(out.prepare(f + "sound/table_background_music.mp3"), menu, menu) && ok;
    return ok;
}

// Every part runs even if an earlier one failed, because the call stands to the left of "&& ok";
// swapping the two would skip the rest.
bool writeCards(Output& out, const std::string& folder) {
    bool ok = writeSheet(out, folder);
    ok = writePictures(out, folder) && ok;
    ok = out.writeText(folder + "strings.xml", kStrings) && ok;
    ok = writeSounds(out, folder) && ok;
    return ok;
}

// Stays at the end of the namespace: objects in one source file are initialised from top to
// bottom, so the colours and kPluck, which the writer uses, are ready before this one is
// constructed.
const SideGameArt kCards("cards", &writeCards);

}  // namespace

}  // namespace art
