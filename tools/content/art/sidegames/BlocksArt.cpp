// The falling-blocks game's pictures: a 380 x 480 backdrop with a pale
// well under the 13 x 28 board, framed on its left, top and right (row 0
// meets the bottom edge), a light column for the black labels, the text
// items and the next-piece preview on the right, and the seven 16 x 16 cells
// in the ball colours with their marks.
#include <cstdio>
#include <string>

#include "tools/content/SidePanels.h"
#include "tools/content/art/Canvas.h"
#include "tools/content/art/Output.h"
#include "tools/content/art/Paint.h"
#include "tools/content/art/Palette.h"
#include "tools/content/art/SideGameArt.h"

namespace art {

namespace {

constexpr int kWidth = static_cast<int>(SidePanels::BLOCKS_WIDTH), kHeight = static_cast<int>(SidePanels::BLOCKS_HEIGHT);

// A panel's corner and size in picture rows (y down).
struct Box {
    double x, y, w, h;
};
Box inPicture(const SidePanel& p) { return {p.x, kHeight - p.top(), p.w, p.h}; }

// Light tones throughout: the pause layer's blue and the game-over red are
// drawn straight over the board and the column, and read on light ground.
const Color kGroundTop = Color::hex(0xCFDDE7), kGroundBottom = Color::hex(0xAFC4D3);
const Color kFrameTop = Color::hex(0x9DB4C4), kFrameBottom = Color::hex(0x86A0B3);
const Color kWellTop = Color::hex(0xF4F7FA), kWellBottom = Color::hex(0xDFE7EE);
const Color kGridLine = Color::hex(0xC9D5DF), kRim = Color::hex(0x5E7A90);

CanvasPtr backdrop() {
    auto canvas = std::make_unique<Canvas>(kWidth, kHeight);
    cairo_t* cr = canvas->cr();
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    fillVertical(cr, 0, kHeight, kGroundTop, kGroundBottom);
    // The light column for the labels and text items.
    const Box column = inPicture(SidePanels::BLOCKS_COLUMN);
    roundedRect(cr, column.x + 1, column.y + 1, column.w - 2, column.h - 2, 10);
    setColor(cr, ui::kSand);
    cairo_fill_preserve(cr);
    setColor(cr, kRim);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The preview's box in it.
    const Box preview = inPicture(SidePanels::BLOCKS_PREVIEW);
    roundedRect(cr, preview.x, preview.y, preview.w, preview.h, 8);
    fillVertical(cr, preview.y, preview.y + preview.h, kWellTop, kWellBottom);
    roundedRect(cr, preview.x + 1, preview.y + 1, preview.w - 2, preview.h - 2, 7);
    setColor(cr, kRim, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The well: pale, with faint cell lines.
    const Box well = inPicture(SidePanels::BLOCKS_WELL);
    const double left = well.x, right = well.x + well.w, top = well.y, bottom = well.y + well.h;
    // A frame on the three sides the board does not share with the edge.
    cairo_move_to(cr, left - 8, bottom);
    cairo_line_to(cr, left - 8, top - 8);
    cairo_line_to(cr, right + 8, top - 8);
    cairo_line_to(cr, right + 8, bottom);
    cairo_close_path(cr);
    fillVertical(cr, top - 8, bottom, kFrameTop, kFrameBottom);
    cairo_rectangle(cr, left, top, well.w, well.h);
    fillVertical(cr, top, bottom, kWellTop, kWellBottom);
    setColor(cr, kGridLine);
    cairo_set_line_width(cr, 1);
    for (double x = left + 16; x < right; x += 16) {
        cairo_move_to(cr, x + 0.5, top);
        cairo_line_to(cr, x + 0.5, bottom);
    }
    for (double y = top + 16; y < bottom; y += 16) {
        cairo_move_to(cr, left, y + 0.5);
        cairo_line_to(cr, right, y + 0.5);
    }
    cairo_stroke(cr);
    cairo_move_to(cr, left - 1, bottom);
    cairo_line_to(cr, left - 1, top - 1);
    cairo_line_to(cr, right + 1, top - 1);
    cairo_line_to(cr, right + 1, bottom);
    setColor(cr, kRim, 0.9);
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
