/*
 * Looks up a piece's mask and unpacks it into cells of the 4 x 4 box. Each mask in the table has
 * four bits set, which gives each of a Shape's four blocks one cell.
 */
#include "sidegames/blocks/ShapeTable.h"

namespace {

const uint16_t kMasks[ShapeTable::kTypes][ShapeTable::kRotations] = {
    {0x0F00, 0x2222, 0x00F0, 0x4444},  // bar
    {0x44C0, 0x8E00, 0x6440, 0x0E20},
    {0x4460, 0x0E80, 0xC440, 0x2E00},
    {0xCC00, 0xCC00, 0xCC00, 0xCC00},  // square
    {0x06C0, 0x8C40, 0x6C00, 0x4620},
    {0x0E40, 0x4C40, 0x4E00, 0x4640},
    {0x0C60, 0x4C80, 0xC600, 0x2640},
};

}  // namespace

uint16_t ShapeTable::mask(int type, int rotation) {
    if (type < 0 || type >= kTypes || rotation < 0 || rotation >= kRotations) return 0;
    return kMasks[type][rotation];
}

std::vector<ShapeTable::Cell> ShapeTable::cells(uint16_t mask) {
    std::vector<Cell> out;
    for (int bit = 15; bit >= 0; --bit) {
        if (!(mask & (1u << bit))) continue;
        const int index = 15 - bit;
        // Rows are flipped to count from the bottom: bit 11 has index 4, so it becomes column 0,
        // row 2.
        out.push_back({index % 4, 3 - index / 4});
    }
    return out;
}
