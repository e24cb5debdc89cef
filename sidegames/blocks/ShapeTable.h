#pragma once
// The seven pieces in their four rotations, one 16-bit mask each: bit 15 is
// the top-left cell of the 4 x 4 box, then left to right along each row,
// top row first, down to bit 0 at the bottom-right.
#include <cstdint>
#include <vector>

class ShapeTable {
public:
    static constexpr int kTypes = 7;
    static constexpr int kRotations = 4;

    struct Cell {
        int column;  // from the box's left edge
        int row;     // from the box's bottom edge
        bool operator==(const Cell& o) const { return column == o.column && row == o.row; }
    };

    // 0 for a type or rotation outside the table.
    static uint16_t mask(int type, int rotation);
    // The set cells in bit order, highest bit first: a bit at box row r
    // (0 = top) and column c is the cell (c, 3 - r).
    static std::vector<Cell> cells(uint16_t mask);
};
