// The chess game's pictures and its music: a light floor, a warm wooden
// board whose lines lie under the 9 x 10 point grid, carved discs bearing
// each piece's traditional character (set in the CJK font the build names),
// the selection ring, the intro pictures, the win picture, image buttons in
// the pack's button style and a looping plucked tune.
#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/content/SidePanels.h"
#include "tools/content/art/Canvas.h"
#include "tools/content/art/Lettering.h"
#include "tools/content/art/Output.h"
#include "tools/content/art/Paint.h"
#include "tools/content/art/Palette.h"
#include "tools/content/art/Random.h"
#include "tools/content/art/SideGameArt.h"
#include "tools/content/art/Synth.h"

namespace art {

namespace {

// The board picture is drawn at scale 1 at (20, 10) of the 800 x 480 area,
// so point (x, y) = (60 + 46x, 33 + 46y) lies at picture (40 + 46x, 437 - 46y).
constexpr int kBoardW = 448, kBoardH = 460;
constexpr double kStep = 46;
double pointX(int x) { return 40 + kStep * x; }
double pointY(int y) { return 437 - kStep * y; }

const Color kFloor = Color::hex(0xF3E6CC);
const Color kWoodLight = Color::hex(0xE2B877);
const Color kWoodDark = Color::hex(0xC08A4A);
const Color kLine = Color::hex(0x5A3414);
const Color kRedInk = Color::hex(0xB3261E);
const Color kBlackInk = Color::hex(0x1E1A16);
const Color kIvory = Color::hex(0xF6E9CF);

struct CjkFace {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    cairo_font_face_t* cairo = nullptr;
    bool ok() const { return cairo != nullptr; }
};

CjkFace& cjk() {
    static CjkFace f = [] {
        CjkFace c;
        const std::string& file = Lettering::cjkFontFile();
        if (file.empty() || FT_Init_FreeType(&c.library) != 0 || FT_New_Face(c.library, file.c_str(), 0, &c.face) != 0) {
            std::fprintf(stderr, "kesh_art: cannot load the CJK font \"%s\" for the chess pieces\n", file.c_str());
            return c;
        }
        c.cairo = cairo_ft_font_face_create_for_ft_face(c.face, 0);
        return c;
    }();
    return f;
}

// The glyph's code point when the font has it, else the fallback's.
std::string pick(const char* wanted, uint32_t wantedCode, const char* fallback) {
    return FT_Get_Char_Index(cjk().face, wantedCode) ? wanted : fallback;
}

// Text in the CJK face centred on (cx, cy) by its ink box.
void cjkCentred(cairo_t* cr, const std::string& text, double cx, double cy, double size, const Color& colour) {
    cairo_save(cr);
    cairo_set_font_face(cr, cjk().cairo);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text.c_str());
    setColor(cr, colour);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Wood inside a rounded outline: the corners stay clear.
void woodGrain(Canvas& canvas, uint32_t seed, const Color& light, const Color& dark) {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    roundedRect(cr, 3, 3, canvas.width() - 6, canvas.height() - 6, 12);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, canvas.width(), canvas.height());
    fillVertical(cr, 0, canvas.height(), light, light.mix(dark, 0.35));
    Random rnd(seed);
    cairo_set_line_width(cr, 1.2);
    for (int i = 0; i < canvas.height() / 5; ++i) {
        const double y0 = rnd.range(0, canvas.height());
        const double amp = rnd.range(1.5, 5), freq = rnd.range(0.008, 0.02), phase = rnd.range(0, 6.28);
        cairo_move_to(cr, 0, y0);
        for (int x = 0; x <= canvas.width(); x += 8) cairo_line_to(cr, x, y0 + amp * std::sin(freq * x + phase));
        setColor(cr, dark, rnd.range(0.08, 0.22));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

CanvasPtr board() {
    auto canvas = std::make_unique<Canvas>(kBoardW, kBoardH);
    cairo_t* cr = canvas->cr();
    woodGrain(*canvas, Random::seedOf("chess board"), kWoodLight, kWoodDark);
    // A darker rim around the playing field, inside the picture's edge and
    // clear of the stones on the first and last rows.
    roundedRect(cr, 3, 3, kBoardW - 6, kBoardH - 6, 12);
    setColor(cr, kWoodDark.darker(0.35));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_rectangle(cr, pointX(0) - 8, pointY(9) - 8, 8 * kStep + 16, 9 * kStep + 16);
    setColor(cr, kLine);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);

    cairo_set_line_width(cr, 1.6);
    setColor(cr, kLine);
    for (int y = 0; y <= 9; ++y) {
        cairo_move_to(cr, pointX(0), pointY(y));
        cairo_line_to(cr, pointX(8), pointY(y));
    }
    for (int x = 0; x <= 8; ++x) {
        const bool edge = x == 0 || x == 8;
        cairo_move_to(cr, pointX(x), pointY(0));
        cairo_line_to(cr, pointX(x), pointY(edge ? 9 : 4));
        if (!edge) {
            cairo_move_to(cr, pointX(x), pointY(5));
            cairo_line_to(cr, pointX(x), pointY(9));
        }
    }
    // The palaces' diagonals.
    for (int base : {0, 7}) {
        cairo_move_to(cr, pointX(3), pointY(base));
        cairo_line_to(cr, pointX(5), pointY(base + 2));
        cairo_move_to(cr, pointX(5), pointY(base));
        cairo_line_to(cr, pointX(3), pointY(base + 2));
    }
    cairo_stroke(cr);
    // Corner marks where the cannons and soldiers start.
    auto mark = [&](int x, int y) {
        const double cx = pointX(x), cy = pointY(y), g = 4, l = 9;
        for (int sx : {-1, 1})
            for (int sy : {-1, 1}) {
                if ((x == 0 && sx < 0) || (x == 8 && sx > 0)) continue;
                cairo_move_to(cr, cx + sx * g, cy + sy * (g + l));
                cairo_line_to(cr, cx + sx * g, cy + sy * g);
                cairo_line_to(cr, cx + sx * (g + l), cy + sy * g);
            }
    };
    for (int y : {2, 7})
        for (int x : {1, 7}) mark(x, y);
    for (int y : {3, 6})
        for (int x = 0; x <= 8; x += 2) mark(x, y);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // The river.
    const double riverY = (pointY(4) + pointY(5)) / 2;
    cjkCentred(cr, pick("楚 河", 0x695A, "楚 河"), pointX(2), riverY, 26, kLine.mix(kWoodDark, 0.2));
    cjkCentred(cr, pick("漢 界", 0x6F22, "汉 界"), pointX(6), riverY, 26, kLine.mix(kWoodDark, 0.2));
    return canvas;
}

struct PieceArt {
    const char* file;
    const char* glyph;
    uint32_t code;
    const char* fallback;
    bool red;
};

const PieceArt kPieces[14] = {
    {"rshuai.png", "帥", 0x5E25, "帅", true}, {"rshi.png", "仕", 0x4ED5, "仕", true},
    {"rxiang.png", "相", 0x76F8, "相", true}, {"rche.png", "俥", 0x4FE5, "車", true},
    {"rma.png", "傌", 0x508C, "馬", true},    {"rpao.png", "炮", 0x70AE, "炮", true},
    {"rbing.png", "兵", 0x5175, "兵", true},  {"bjiang.png", "將", 0x5C07, "将", false},
    {"bshi.png", "士", 0x58EB, "士", false},  {"bxiang.png", "象", 0x8C61, "象", false},
    {"bche.png", "車", 0x8ECA, "车", false},  {"bma.png", "馬", 0x99AC, "马", false},
    {"bpao.png", "砲", 0x7832, "炮", false},  {"bzu.png", "卒", 0x5352, "卒", false},
};

// The picture is 54 pixels; the disc inside it 44, so that at the stones'
// scale of 0.8 the first and last rows stay 5 units inside the board
// picture, clear of its rim.
constexpr int kPiece = 54;
constexpr double kDisc = 44;

CanvasPtr piece(const PieceArt& p) {
    auto canvas = std::make_unique<Canvas>(kPiece, kPiece);
    const double c = kPiece / 2.0, r = kDisc / 2;
    const Color ink = p.red ? kRedInk : kBlackInk;
    softShadow(*canvas, [&](cairo_t* cr) { cairo_arc(cr, c, c, r, 0, 2 * kPi); }, 0, 1.5, 2, 0.45);
    cairo_t* cr = canvas->cr();
    // The disc's side, then its face, then the carved ring and character.
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    setColor(cr, Color::hex(0x9C6A36));
    cairo_fill(cr);
    cairo_pattern_t* face = cairo_pattern_create_radial(c - 6, c - 8, 2, c, c, r);
    const Color top = p.red ? kIvory.mix(Color::hex(0xF4C7A8), 0.35) : kIvory;
    const Color bottom = p.red ? Color::hex(0xD9A27A) : Color::hex(0xCDB48C);
    cairo_pattern_add_color_stop_rgb(face, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(face, 1, bottom.r, bottom.g, bottom.b);
    cairo_arc(cr, c, c - 1, r - 2, 0, 2 * kPi);
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    cairo_arc(cr, c, c - 1, r - 5, 0, 2 * kPi);
    setColor(cr, ink);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    const std::string glyph = pick(p.glyph, p.code, p.fallback);
    // A light edge under the stroke reads as carved.
    cjkCentred(cr, glyph, c + 0.7, c, 25, Color{1, 1, 1}.mix(top, 0.3));
    cjkCentred(cr, glyph, c, c - 1.2, 25, ink);
    return canvas;
}

CanvasPtr selectionRing() {
    auto canvas = std::make_unique<Canvas>(58, 58);
    cairo_t* cr = canvas->cr();
    // Just round the 44-pixel disc of a stone (both are drawn at 0.8).
    cairo_arc(cr, 29, 29, 24, 0, 2 * kPi);
    setColor(cr, Color::hex(0x3FE07A), 0.55);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    canvas->blur(2);
    cairo_arc(cr, 29, 29, 24, 0, 2 * kPi);
    setColor(cr, Color::hex(0x1E9E50));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    return canvas;
}

CanvasPtr floorPicture() {
    auto canvas = std::make_unique<Canvas>(800, 480);
    cairo_t* cr = canvas->cr();
    cairo_rectangle(cr, 0, 0, 800, 480);
    fillVertical(cr, 0, 480, kFloor.lighter(0.2), kFloor);
    // A quiet lattice of the kind carved into old window screens.
    Random rnd(Random::seedOf("chess floor"));
    setColor(cr, kWoodDark, 0.10);
    cairo_set_line_width(cr, 2);
    for (int x = -480; x < 800; x += 40) {
        cairo_move_to(cr, x, 480);
        cairo_line_to(cr, x + 480, 0);
        cairo_move_to(cr, x + 480, 480);
        cairo_line_to(cr, x, 0);
    }
    cairo_stroke(cr);
    // The button column's panel stays pale, so black text reads on it.
    const SidePanel& panel = SidePanels::CHESS_BUTTONS;
    roundedRect(cr, panel.x, 480 - panel.top(), panel.w, panel.h, 16);
    setColor(cr, Color{1, 1, 1}, 0.45);
    cairo_fill(cr);
    return canvas;
}

// A button picture in the pack's style: a glossy rounded panel and outlined
// white lettering, on the floor's colour (a JPEG has no transparency).
CanvasPtr buttonPicture(const std::string& text, const Color& top, const Color& bottom) {
    auto canvas = std::make_unique<Canvas>(150, 48);
    cairo_t* cr = canvas->cr();
    cairo_rectangle(cr, 0, 0, 150, 48);
    setColor(cr, kFloor.lighter(0.45));
    cairo_fill(cr);
    glossyPanel(*canvas, 3, 3, 144, 42, 14, top, bottom, ui::kPanelRim, 2);
    TextStyle style;
    style.size = 22;
    style.outline = ui::kInk;
    style.outlineWidth = 3;
    Lettering::drawCentred(cr, text, 75, 24, style, 130);
    return canvas;
}

CanvasPtr speaker(bool on) {
    auto canvas = std::make_unique<Canvas>(50, 50);
    cairo_t* cr = canvas->cr();
    glossyPanel(*canvas, 2, 2, 46, 46, 12, on ? ui::kGreenTop : ui::kCoralTop, on ? ui::kGreenBottom : ui::kCoralBottom,
                ui::kPanelRim, 2);
    cairo_move_to(cr, 12, 20);
    cairo_line_to(cr, 18, 20);
    cairo_line_to(cr, 26, 13);
    cairo_line_to(cr, 26, 37);
    cairo_line_to(cr, 18, 30);
    cairo_line_to(cr, 12, 30);
    cairo_close_path(cr);
    setColor(cr, Color{1, 1, 1});
    cairo_fill(cr);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (on) {
        for (double r : {6.0, 11.0}) {
            cairo_arc(cr, 27, 25, r, -0.8, 0.8);
            cairo_stroke(cr);
        }
    } else {
        cairo_move_to(cr, 31, 19);
        cairo_line_to(cr, 39, 31);
        cairo_move_to(cr, 39, 19);
        cairo_line_to(cr, 31, 31);
        cairo_stroke(cr);
    }
    return canvas;
}

CanvasPtr introPicture() {
    auto canvas = std::make_unique<Canvas>(220, 220);
    woodGrain(*canvas, Random::seedOf("chess intro"), kWoodLight, kWoodDark);
    cairo_t* cr = canvas->cr();
    roundedRect(cr, 3, 3, 214, 214, 12);
    setColor(cr, kLine);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cjkCentred(cr, "象棋", 110, 92, 76, kRedInk);
    TextStyle style;
    style.size = 24;
    style.fill = kIvory;
    style.outline = kLine;
    style.outlineWidth = 4;
    Lettering::drawCentred(cr, "Chinese Chess", 110, 178, style, 196);
    return canvas;
}

// Narrower than the 200 units the intro's pictures start apart.
CanvasPtr introBanner() {
    auto canvas = std::make_unique<Canvas>(90, 300);
    cairo_t* cr = canvas->cr();
    roundedRect(cr, 4, 4, 82, 292, 10);
    fillVertical(cr, 4, 296, Color::hex(0xC8372D), Color::hex(0x8E1C15));
    roundedRect(cr, 4, 4, 82, 292, 10);
    setColor(cr, ui::kGoldTop);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cjkCentred(cr, pick("帥", 0x5E25, "帅"), 45, 80, 50, ui::kGoldTop);
    cjkCentred(cr, pick("將", 0x5C07, "将"), 45, 220, 50, ui::kGoldTop);
    return canvas;
}

CanvasPtr winPicture() {
    auto canvas = std::make_unique<Canvas>(360, 200);
    glossyPanel(*canvas, 4, 4, 352, 192, 24, Color::hex(0xC8372D), Color::hex(0x7E1712), ui::kGoldTop, 4);
    cairo_t* cr = canvas->cr();
    cjkCentred(cr, pick("勝", 0x52DD, "胜"), 95, 100, 110, ui::kGoldTop);
    TextStyle style;
    style.size = 40;
    style.fill = ui::kGoldTop;
    style.fillBottom = ui::kGoldBottom;
    style.gradient = true;
    style.outline = Color::hex(0x4A0C08);
    style.outlineWidth = 5;
    Lettering::drawCentred(cr, "Victory", 250, 100, style, 180);
    return canvas;
}

// A plucked pentatonic tune that loops after eight seconds.
Samples floorMusic() {
    const double seconds = 8.0;
    Samples s(static_cast<size_t>(Synth::samples(seconds)), 0.f);
    const std::vector<double> pluck = {1.0, 0.6, 0.35, 0.2, 0.12, 0.06};
    const int scale[] = {62, 64, 66, 69, 71, 74, 76, 78};
    const int tune[16] = {0, 2, 4, 3, 2, 1, 0, -1, 3, 4, 6, 5, 4, 2, 1, -1};
    for (int i = 0; i < 16; ++i) {
        const double t = i * 0.5;
        if (tune[i] >= 0) Synth::tone(s, t, 1.6, Synth::midiHz(scale[tune[i]]), 0.5, 0.004, 0.45, pluck, true);
        if (i % 4 == 0) Synth::tone(s, t, 2.0, Synth::midiHz(scale[i % 8 == 0 ? 0 : 3] - 24), 0.35, 0.01, 0.9, pluck, true);
    }
    Synth::finish(s, 0.7);
    return s;
}

bool writeChess(Output& out, const std::string& folder) {
    if (!cjk().ok()) return false;
    bool ok = true;
    auto png = [&](const std::string& name, CanvasPtr c) { ok = out.writePng(folder + name, *c) && ok; };
    auto jpg = [&](const std::string& name, CanvasPtr c) { ok = out.writeJpeg(folder + name, *c, 90) && ok; };
    jpg("floor.jpg", floorPicture());
    png("background.png", board());
    for (const PieceArt& p : kPieces) png(p.file, piece(p));
    png("selected.png", selectionRing());
    png("bkg1.png", introPicture());
    png("bkg2.png", introBanner());
    png("yingjiemian.png", winPicture());
    jpg("new.jpg", buttonPicture("New", ui::kGreenTop, ui::kGreenBottom));
    jpg("start.jpg", buttonPicture("Start", ui::kGoldTop, ui::kGoldBottom));
    jpg("regret.jpg", buttonPicture("Undo", ui::kBlueTop, ui::kBlueBottom));
    jpg("pause.jpg", buttonPicture("Pause", ui::kPurpleTop, ui::kPurpleBottom));
    jpg("difficulty.jpg", buttonPicture("Difficulty", ui::kCoralTop, ui::kCoralBottom));
    png("openVolice.png", speaker(true));
    png("closeVolice.png", speaker(false));
    ok = Synth::writeWav(out.prepare(folder + "floor.wav"), floorMusic()) && ok;
    return ok;
}

const SideGameArt kChess("chess", &writeChess);

}  // namespace

}  // namespace art
