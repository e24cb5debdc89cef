#pragma once
// The bubble grid's geometry: 11 rows hanging from the top, row 0 first.
// Even rows hold 11 cells (columns 0-10), odd rows 10 (columns 0-9) shifted
// right by half a bubble; rows are 64 x 0.866 apart, so touching bubbles
// of neighbouring rows are 64 apart as in one row.
#include <vector>

#include "engine/base/Geometry.h"

struct RowCol {
    int row = -1;
    int col = -1;
    bool operator==(const RowCol& o) const { return row == o.row && col == o.col; }
    bool operator!=(const RowCol& o) const { return !(*this == o); }
};

namespace BubbleGrid {

constexpr int MAX_ROWS = 11;
constexpr int MAX_COLS = 11;
constexpr float RADIUS = 32.f;
constexpr double ROW_PITCH = 55.40862972751004;  // 64 x 0.8657598394923444

// Cells in a row: 11 on even rows, 10 on odd ones.
int columnsIn(int row);
bool isInside(int row, int col);
// The centre of a cell in a window of height h.
engine::Vec2 cellCentre(int row, int col, float h);
// The cell a point falls in, the row kept to 0-10 and the column to the
// row's cells (the point is taken in whole units, rounded to the nearest
// row, then to the nearest column of that row).
RowCol nearestCell(engine::Vec2 at, float h);

}  // namespace BubbleGrid

// Appends the neighbours of a cell inside the board, in this order: left,
// right, above, below, then above and below on the diagonal column (c + 1
// on odd rows, c - 1 on even ones). A cell outside the board has none.
void GetAround(int row, int col, std::vector<RowCol>& cells);
// The golden bubble's line: the cell, its up-left line, its down-right line,
// the whole row from column 0, its up-right line, its down-left line.
void GetGoldenLine(int row, int col, std::vector<RowCol>& cells);
// The silvery bubble's line: the cell, its up-left line, the whole row from
// column 0, its up-right line. Both lists hold the cell itself twice.
void GetSliveryLine(int row, int col, std::vector<RowCol>& cells);
