#pragma once
// What the bubble grid holds, without sprites: a colour per cell or none.
// The scene keeps its sprites in step with this board; the searches here
// decide what a shot clears and what falls.
#include <array>
#include <vector>

#include "engine/base/Geometry.h"
#include "sidegames/bubblegrid/BubbleGrid.h"

class BubbleBoard {
public:
    static constexpr int EMPTY = -1;
    static constexpr int SILVERY = 6;
    static constexpr int GOLDEN = 7;
    static constexpr int NONE = 8;

    BubbleBoard();

    // EMPTY for an empty cell or one outside the board.
    int colourAt(RowCol cell) const;
    bool isEmpty(RowCol cell) const { return colourAt(cell) == EMPTY; }
    // Cells outside the board are ignored.
    void place(RowCol cell, int colour);
    void remove(RowCol cell);
    void clearAll();
    int count() const;

    // The cell a shot at `at` settles in: the nearest cell of the grid, or,
    // when that one is taken, its empty neighbour nearest to `at` (the
    // first in neighbour order on a tie). {-1, -1} when none is free.
    RowCol snap(engine::Vec2 at, float h) const;
    // The same-colour group of a cell in breadth-first order: the cell, then
    // for each listed cell its unlisted neighbours of that colour in
    // neighbour order.
    std::vector<RowCol> findSame(RowCol cell) const;
    // What a bubble in the cell clears: its group when 3 or more plain
    // bubbles, the golden or silvery line, else nothing.
    std::vector<RowCol> findClear(RowCol cell) const;
    // Every bubble not joined to row 0 through occupied cells (of any
    // colour), row by row and column by column; none when row 0 is empty.
    std::vector<RowCol> checkFall() const;

private:
    std::array<std::array<int, BubbleGrid::MAX_COLS>, BubbleGrid::MAX_ROWS> m_cells;
};
