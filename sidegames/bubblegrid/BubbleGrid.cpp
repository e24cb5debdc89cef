/*
 * Converts between cells and window positions and lists the neighbours and lines of a cell.
 * Everything depends on the parity of the row, because odd rows are shifted right by 32 and hold
 * one cell less. The neighbour and line functions append to the caller's list, by geometry alone,
 * so the lines may include empty cells.
 */
#include "sidegames/bubblegrid/BubbleGrid.h"

#include <algorithm>
#include <cmath>

namespace BubbleGrid {

int columnsIn(int row) { return row % 2 == 1 ? MAX_COLS - 1 : MAX_COLS; }

bool isInside(int row, int col) { return row >= 0 && row < MAX_ROWS && col >= 0 && col < columnsIn(row); }

engine::Vec2 cellCentre(int row, int col, float h) {
    // Row 1, column 0 at h = 1280 gives x = 32 + 32 = 64 and y = 1280 - 87.41, about 1192.59.
    return engine::Vec2(32.f + 32.f * static_cast<float>(row % 2) + 64.f * static_cast<float>(col),
                        static_cast<float>(h - (32.0 + ROW_PITCH * row)));
}

RowCol nearestCell(engine::Vec2 at, float h) {
    const int x = static_cast<int>(at.x);
    const int y = static_cast<int>(at.y);
    const int fromTop = static_cast<int>(h - static_cast<float>(y));
    // Inverse of cellCentre: y = 1192 is 88 from the top, (88 - 32) / 55.41 + 0.5 is about 1.51,
    // so row 1. The row must be final before the column is worked out, since its parity decides
    // the shift.
    int row = static_cast<int>((fromTop - 32) / ROW_PITCH + 0.5);
    row = std::clamp(row, 0, MAX_ROWS - 1);
    int col = static_cast<int>((x - 32 * (row % 2) - 32) / 64.0 + 0.5);
    col = std::clamp(col, 0, columnsIn(row) - 1);
    return RowCol{row, col};
}

}  // namespace BubbleGrid

namespace {

using BubbleGrid::isInside;

void add(int row, int col, std::vector<RowCol>& cells) {
    if (isInside(row, col)) cells.push_back(RowCol{row, col});
}

// Repeats one diagonal step from the cell until the next leaves the board;
// dr is -1 (up) or +1 (down), right picks the right-hand column.
void diagonalLine(int row, int col, int dr, bool right, std::vector<RowCol>& cells) {
    for (;;) {
        // Uses the parity of the row being left, so it must come before row changes. From (2, 5)
        // the right-hand step up gives (1, 5) and the left-hand one (1, 4); from (1, 4) they give
        // (0, 5) and (0, 4).
        const int next = col + row % 2 - (right ? 0 : 1);
        row += dr;
        col = next;
        if (!isInside(row, col)) return;
        cells.push_back(RowCol{row, col});
    }
}

void wholeRow(int row, std::vector<RowCol>& cells) {
    for (int c = 0; c < BubbleGrid::columnsIn(row); ++c) cells.push_back(RowCol{row, c});
}

}  // namespace

void GetAround(int row, int col, std::vector<RowCol>& cells) {
    if (!isInside(row, col)) return;
    add(row, col - 1, cells);
    add(row, col + 1, cells);
    add(row - 1, col, cells);
    add(row + 1, col, cells);
    // The shift puts columns c and c + 1 of the adjacent rows beside an odd row's cell, but c - 1
    // and c beside an even row's.
    const int d = row % 2 == 1 ? col + 1 : col - 1;
    add(row - 1, d, cells);
    add(row + 1, d, cells);
}

void GetGoldenLine(int row, int col, std::vector<RowCol>& cells) {
    if (!isInside(row, col)) return;
    cells.push_back(RowCol{row, col});
    diagonalLine(row, col, -1, false, cells);
    diagonalLine(row, col, +1, true, cells);
    wholeRow(row, cells);
    diagonalLine(row, col, -1, true, cells);
    diagonalLine(row, col, +1, false, cells);
}

void GetSliveryLine(int row, int col, std::vector<RowCol>& cells) {
    if (!isInside(row, col)) return;
    cells.push_back(RowCol{row, col});
    diagonalLine(row, col, -1, false, cells);
    wholeRow(row, cells);
    diagonalLine(row, col, -1, true, cells);
}
