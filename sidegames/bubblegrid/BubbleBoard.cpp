/*
 * Keeps one colour per cell and answers the questions a landing shot raises: where it settles,
 * what it clears and what then falls. The searches only read the board and return cell lists, so
 * the caller has to remove the cleared cells before it asks checkFall. Both group searches spread
 * through GetAround, using their result list as the queue.
 */
#include "sidegames/bubblegrid/BubbleBoard.h"

#include <algorithm>

using BubbleGrid::isInside;
using BubbleGrid::MAX_COLS;
using BubbleGrid::MAX_ROWS;

namespace {

bool listed(const std::vector<RowCol>& cells, RowCol cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

BubbleBoard::BubbleBoard() { clearAll(); }

int BubbleBoard::colourAt(RowCol cell) const {
    return isInside(cell.row, cell.col) ? m_cells[cell.row][cell.col] : EMPTY;
}

void BubbleBoard::place(RowCol cell, int colour) {
    if (isInside(cell.row, cell.col)) m_cells[cell.row][cell.col] = colour;
}

void BubbleBoard::remove(RowCol cell) { place(cell, EMPTY); }

void BubbleBoard::clearAll() {
    for (auto& row : m_cells) row.fill(EMPTY);
}

int BubbleBoard::count() const {
    int n = 0;
    for (const auto& row : m_cells)
        for (int c : row) n += c != EMPTY ? 1 : 0;
    return n;
}

RowCol BubbleBoard::snap(engine::Vec2 at, float h) const {
    const RowCol cell = BubbleGrid::nearestCell(at, h);
    // nearestCell returns a cell inside the board, so a cell that is not empty here is really
    // taken.
    if (isEmpty(cell)) return cell;
    std::vector<RowCol> around;
    GetAround(cell.row, cell.col, around);
    RowCol best;
    float bestDistance = 0.f;
    for (const RowCol& n : around) {
        if (!isEmpty(n)) continue;
        const float d = at.distanceSquared(BubbleGrid::cellCentre(n.row, n.col, h));
        // A row of -1 means no candidate yet. The strict comparison keeps the earlier neighbour on
        // a tie.
        if (best.row < 0 || d < bestDistance) {
            best = n;
            bestDistance = d;
        }
    }
    return best;
}

std::vector<RowCol> BubbleBoard::findSame(RowCol cell) const {
    std::vector<RowCol> group;
    const int colour = colourAt(cell);
    if (colour == EMPTY) return group;
    group.push_back(cell);
    // The list grows while it is walked, so cells are read by index; push_back may move the
    // storage and would invalidate iterators.
    for (size_t i = 0; i < group.size(); ++i) {
        std::vector<RowCol> around;
        GetAround(group[i].row, group[i].col, around);
        for (const RowCol& n : around)
            if (colourAt(n) == colour && !listed(group, n)) group.push_back(n);
    }
    return group;
}

std::vector<RowCol> BubbleBoard::findClear(RowCol cell) const {
    std::vector<RowCol> cells;
    const int colour = colourAt(cell);
    if (colour == GOLDEN) {
        GetGoldenLine(cell.row, cell.col, cells);
    } else if (colour == SILVERY) {
        GetSliveryLine(cell.row, cell.col, cells);
    } else if (colour >= 0 && colour < SILVERY) {
        cells = findSame(cell);
        // The count includes the cell itself: a shot that joins two bubbles of its colour makes 3
        // and clears, while a pair stays.
        if (cells.size() < 3) cells.clear();
    }
    return cells;
}

std::vector<RowCol> BubbleBoard::checkFall() const {
    // Starts from the occupied cells of row 0 and spreads through occupied neighbours; whatever is
    // never reached has lost its hold.
    std::vector<RowCol> joined;
    for (int c = 0; c < MAX_COLS; ++c)
        if (!isEmpty({0, c})) joined.push_back({0, c});
    if (joined.empty()) return {};
    std::array<std::array<bool, MAX_COLS>, MAX_ROWS> marked{};
    for (const RowCol& cell : joined) marked[cell.row][cell.col] = true;
    for (size_t i = 0; i < joined.size(); ++i) {
        std::vector<RowCol> around;
        GetAround(joined[i].row, joined[i].col, around);
        for (const RowCol& n : around) {
            if (isEmpty(n) || marked[n.row][n.col]) continue;
            // Marked when queued, not when visited, so a cell with several joined neighbours is
            // listed once.
            marked[n.row][n.col] = true;
            joined.push_back(n);
        }
    }
    std::vector<RowCol> falling;
    for (int r = 0; r < MAX_ROWS; ++r)
        for (int c = 0; c < BubbleGrid::columnsIn(r); ++c)
            if (!isEmpty({r, c}) && !marked[r][c]) falling.push_back({r, c});
    return falling;
}
