#pragma once
// Where the side games' pictures draw the panels their labels stand on, in
// each game's own area (x right, y up from the bottom-left corner, as the
// games place their nodes). The art draws them here and the label check
// holds every label inside the panel it stands on.
struct SidePanel {
    float x, y, w, h;
    float right() const { return x + w; }
    float top() const { return y + h; }
};

struct SidePanels {
    // Falling blocks, 380 x 480: the light column right of the board for the
    // labels, the text items and the next-piece preview...
    static constexpr float BLOCKS_WIDTH = 380.f, BLOCKS_HEIGHT = 480.f;
    static constexpr SidePanel BLOCKS_COLUMN{238.f, 12.f, 139.f, 456.f};
    // ...the pale box in it behind the preview (a 4 x 4 box of 16-unit
    // cells standing at (272, 368))...
    static constexpr SidePanel BLOCKS_PREVIEW{262.f, 358.f, 84.f, 84.f};
    // ...and the well under the 13 x 28 board, which meets the bottom edge.
    static constexpr SidePanel BLOCKS_WELL{16.f, 0.f, 208.f, 448.f};
    // Chess, 800 x 480: the pale panel of the floor behind the button column.
    static constexpr SidePanel CHESS_BUTTONS{480.f, 20.f, 220.f, 420.f};
    // Runner, 480 x 320: the credits card ("tb.png" at half size, turned a
    // quarter), inside its rim.
    static constexpr SidePanel RUNNER_CREDITS{33.f, 32.f, 414.f, 256.f};
};
