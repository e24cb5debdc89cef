// The falling-blocks game's pictures: a 320 x 480 backdrop with a darker
// well under the 13 x 28 board and a light column for the black labels on
// the right, and the seven 16 x 16 cells in the ball colours with their marks.
#include <cstdio>
#include <string>

#include "tools/content/art/Canvas.h"
#include "tools/content/art/Output.h"
#include "tools/content/art/Paint.h"
#include "tools/content/art/Palette.h"
#include "tools/content/art/SideGameArt.h"

namespace art {

namespace {

constexpr int kWidth = 320, kHeight = 480;
// The board in picture rows (y down): x 16-224, from the top at 480 - 448.
constexpr double kBoardLeft = 16, kBoardRight = 224, kBoardTop = kHeight - 448, kBoardBottom = kHeight;

CanvasPtr backdrop() {
    auto canvas = std::make_unique<Canvas>(kWidth, kHeight);
    cairo_t* cr = canvas->cr();
    // The frame around the board in the panels' teal.
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    fillVertical(cr, 0, kHeight, ui::kPanelTop, ui::kPanelBottom);
    // The light column for the labels and text items.
    roundedRect(cr, 232, 12, 82, kHeight - 24, 10);
    setColor(cr, ui::kSand);
    cairo_fill_preserve(cr);
    setColor(cr, ui::kPanelRim);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The well: dark, with faint cell lines.
    cairo_rectangle(cr, kBoardLeft, kBoardTop, kBoardRight - kBoardLeft, kBoardBottom - kBoardTop);
    fillVertical(cr, kBoardTop, kBoardBottom, Color::hex(0x0E2233), Color::hex(0x081521));
    setColor(cr, Color::hex(0x1C3A52), 0.8);
    cairo_set_line_width(cr, 1);
    for (double x = kBoardLeft + 16; x < kBoardRight; x += 16) {
        cairo_move_to(cr, x + 0.5, kBoardTop);
        cairo_line_to(cr, x + 0.5, kBoardBottom);
    }
    for (double y = kBoardTop + 16; y < kBoardBottom; y += 16) {
        cairo_move_to(cr, kBoardLeft, y + 0.5);
        cairo_line_to(cr, kBoardRight, y + 0.5);
    }
    cairo_stroke(cr);
    cairo_rectangle(cr, kBoardLeft - 1, kBoardTop - 1, kBoardRight - kBoardLeft + 2, kBoardBottom - kBoardTop + 2);
    setColor(cr, ui::kPanelRim, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return canvas;
}

CanvasPtr cell(int colour) {
    const BallColor& bc = ballColor(colour);
    auto canvas = std::make_unique<Canvas>(16, 16);
    cairo_t* cr = canvas->cr();
    roundedRect(cr, 0.5, 0.5, 15, 15, 2.5);
    fillVertical(cr, 0.5, 15.5, bc.base.lighter(0.25), bc.base.darker(0.2));
    roundedRect(cr, 0.5, 0.5, 15, 15, 2.5);
    setColor(cr, bc.base.darker(0.45));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    markPath(cr, bc.mark, 8, 8, 4.2);
    setColor(cr, bc.markColor, 0.95);
    cairo_fill(cr);
    return canvas;
}

bool writeBlocks(Output& out, const std::string& folder) {
    bool ok = true;
    CanvasPtr bg = backdrop();
    ok = out.writePng(folder + "bg.png", *bg) && ok;
    for (int type = 0; type < 7; ++type) {
        CanvasPtr c = cell(type);
        ok = out.writePng(folder + std::to_string(type + 1) + ".png", *c) && ok;
    }
    return ok;
}

const SideGameArt kBlocks("blocks", &writeBlocks);

}  // namespace

}  // namespace art
