// The bubble grid as a plain model: neighbours, snapping, groups, the
// special colours' lines and the fall test.
#include <gtest/gtest.h>

#include <algorithm>

#include "sidegames/bubblegrid/BubbleBoard.h"
#include "sidegames/bubblegrid/BubbleGrid.h"

namespace {

using Cells = std::vector<RowCol>;
// Height of the board's top edge. Rows are measured down from it, so row 0 has its centres at 1280
// - 32 = 1248.
constexpr float H = 1280.f;

BubbleBoard boardWith(const std::vector<std::pair<RowCol, int>>& cells) {
    BubbleBoard board;
    for (const auto& [cell, colour] : cells) board.place(cell, colour);
    return board;
}

std::string text(const Cells& cells) {
    std::string out;
    // Keeps the order of the list, so comparing two texts checks sequence as well as content, and
    // a failure prints readable cells.
    for (const RowCol& c : cells) out += "(" + std::to_string(c.row) + "," + std::to_string(c.col) + ")";
    return out;
}

TEST(BubbleGridTest, NeighboursOfCornerEdgeAndInnerCells) {
    struct Case {
        RowCol cell;
        Cells around;
    };
    // Even rows hold 11 cells and odd rows 10, set half a cell to the right. The neighbours above
    // and below therefore depend on the row: (4,4) touches columns 3 and 4 there, (5,4) touches 4
    // and 5. Cells that don't exist, such as (1,10), get no neighbours.
    const Case cases[] = {
        {{0, 0}, {{0, 1}, {1, 0}}},
        {{0, 10}, {{0, 9}, {1, 9}}},
        {{1, 0}, {{1, 1}, {0, 0}, {2, 0}, {0, 1}, {2, 1}}},
        {{1, 9}, {{1, 8}, {0, 9}, {2, 9}, {0, 10}, {2, 10}}},
        {{10, 0}, {{10, 1}, {9, 0}}},
        {{10, 10}, {{10, 9}, {9, 9}}},
        {{4, 4}, {{4, 3}, {4, 5}, {3, 4}, {5, 4}, {3, 3}, {5, 3}}},
        {{5, 4}, {{5, 3}, {5, 5}, {4, 4}, {6, 4}, {4, 5}, {6, 5}}},
        {{1, 10}, {}},
        {{11, 0}, {}},
        {{-1, 3}, {}},
    };
    for (const Case& c : cases) {
        Cells got;
        GetAround(c.cell.row, c.cell.col, got);
        EXPECT_EQ(text(got), text(c.around)) << text({c.cell});
    }
    EXPECT_EQ(BubbleGrid::cellCentre(0, 0, H), engine::Vec2(32.f, 1248.f));
    // Half a cell to the first centre, another half for the shift of odd rows, then nine cells of
    // 64.
    EXPECT_EQ(BubbleGrid::cellCentre(1, 9, H).x, 32.f + 32.f + 576.f);
    // Ten row steps of about 55.41, less than the cell width of 64 because the rows interlock.
    EXPECT_NEAR(BubbleGrid::cellCentre(10, 0, H).y, 1280.f - 32.f - 554.0862972751004f, 1e-3f);
}

TEST(BubbleGridTest, SnapFindsTheNearestFreeCellInsideTheBoard) {
    const BubbleBoard empty;
    // (0, 0) taken, and every cell around (0, 10) taken as well as (0, 10).
    const BubbleBoard taken = boardWith({{{0, 0}, 1}, {{0, 10}, 1}, {{0, 9}, 2}, {{1, 9}, 3}});
    struct Case {
        const BubbleBoard* board;
        engine::Vec2 at;
        RowCol cell;
    };
    // Row centres lie at 1248 and about 1192.6, so the line between rows 0 and 1 is near 1220.3:
    // 1225 snaps up and 1220 down. On the filled board, (40, 1240) is about 53 from (1,0) and 57
    // from (0,1). The last case finds the nearest cell and its neighbours taken and reports (-1,
    // -1), although other cells are free.
    const Case cases[] = {
        {&empty, {32.f, 1248.f}, {0, 0}},
        {&empty, {36.f, 1275.f}, {0, 0}},       // at the top wall
        {&empty, {64.f, 1192.6f}, {1, 0}},
        {&empty, {95.f, 1225.f}, {0, 1}},       // just above the rows' middle line
        {&empty, {95.f, 1220.f}, {1, 0}},
        {&empty, {360.f, 20.f}, {10, 5}},       // below the last row
        {&empty, {700.f, 1248.f}, {0, 10}},
        {&empty, {700.f, 1192.6f}, {1, 9}},     // past the end of an odd row
        {&empty, {-50.f, 1248.f}, {0, 0}},
        {&empty, {360.f, 1400.f}, {0, 5}},      // above the board
        {&taken, {40.f, 1240.f}, {1, 0}},       // (0, 1) is further away
        {&taken, {50.f, 1250.f}, {0, 1}},
        {&taken, {700.f, 1250.f}, {-1, -1}},    // nowhere free
    };
    for (const Case& c : cases) {
        const RowCol got = c.board->snap(c.at, H);
        EXPECT_EQ(text({got}), text({c.cell})) << c.at.x << ", " << c.at.y;
    }
}

TEST(BubbleGridTest, PlainGroupsClearFromThreeInBreadthFirstOrder) {
    const BubbleBoard two = boardWith({{{0, 0}, 2}, {{1, 0}, 2}, {{0, 1}, 3}});
    // The group itself is found whatever its size; the minimum of three belongs to findClear,
    // which gives nothing for this pair.
    EXPECT_EQ(text(two.findSame({1, 0})), "(1,0)(0,0)");
    EXPECT_TRUE(two.findClear({1, 0}).empty());

    const BubbleBoard three = boardWith({{{0, 0}, 2}, {{0, 1}, 2}, {{1, 0}, 2}, {{2, 1}, 2}, {{2, 0}, 5}});
    // The start comes first, then its matching neighbours in the order GetAround lists them. (2,0)
    // touches the group but has another colour and is left out.
    EXPECT_EQ(text(three.findSame({1, 0})), "(1,0)(0,0)(0,1)(2,1)");
    EXPECT_EQ(text(three.findClear({1, 0})), "(1,0)(0,0)(0,1)(2,1)");
    EXPECT_TRUE(three.findClear({2, 0}).empty());
    EXPECT_TRUE(three.findClear({5, 5}).empty());  // empty cell
    EXPECT_TRUE(boardWith({{{3, 3}, BubbleBoard::NONE}}).findClear({3, 3}).empty());
}

TEST(BubbleGridTest, GoldenAndSilveryLinesThroughACellOfRowFive) {
    // Going up or down a diagonal, the column changes on every other row only: leftwards it drops
    // when leaving an even row, as from (4,4) to (3,3), and stays when leaving an odd one.
    const Cells upLeft{{4, 4}, {3, 3}, {2, 3}, {1, 2}, {0, 2}};
    const Cells downRight{{6, 5}, {7, 5}, {8, 6}, {9, 6}, {10, 7}};
    const Cells upRight{{4, 5}, {3, 5}, {2, 6}, {1, 6}, {0, 7}};
    const Cells downLeft{{6, 4}, {7, 3}, {8, 3}, {9, 2}, {10, 2}};
    Cells row;
    for (int c = 0; c < 10; ++c) row.push_back({5, c});
    auto join = [](std::initializer_list<Cells> parts) {
        // The start cell leads the list and turns up again within its row, which is why the counts
        // below are 2. Whoever uses the list must cope with the repeat.
        Cells all{{5, 4}};
        for (const Cells& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    Cells golden, silvery;
    GetGoldenLine(5, 4, golden);
    GetSliveryLine(5, 4, silvery);
    EXPECT_EQ(text(golden), text(join({upLeft, downRight, row, upRight, downLeft})));
    // Silvery takes the row and the two upward diagonals; golden adds the two downward ones.
    EXPECT_EQ(text(silvery), text(join({upLeft, row, upRight})));
    EXPECT_EQ(std::count(golden.begin(), golden.end(), RowCol{5, 4}), 2);
    EXPECT_EQ(std::count(silvery.begin(), silvery.end(), RowCol{5, 4}), 2);

    // The board asks for the line of the special bubble's colour.
    EXPECT_EQ(text(boardWith({{{5, 4}, BubbleBoard::GOLDEN}}).findClear({5, 4})), text(golden));
    EXPECT_EQ(text(boardWith({{{5, 4}, BubbleBoard::SILVERY}}).findClear({5, 4})), text(silvery));
    Cells none;
    // Neither cell exists, as row 5 ends at column 9 and the last row is 10, so the list stays
    // untouched.
    GetGoldenLine(5, 10, none);
    GetSliveryLine(11, 0, none);
    EXPECT_TRUE(none.empty());
}

TEST(BubbleGridTest, WhatFallsIsWhatNoLongerHangsFromRowZero) {
    struct Case {
        const char* what;
        std::vector<std::pair<RowCol, int>> cells;
        Cells falling;
    };
    // Colour plays no part in hanging, only contact does. With row 0 empty nothing is reported,
    // even though nothing hangs. The last case places its cells out of order to show that the
    // result runs by row and then column.
    const Case cases[] = {
        {"joined through any colour", {{{0, 0}, 7}, {{1, 0}, 3}, {{2, 0}, 1}}, {}},
        {"an island falls", {{{0, 0}, 1}, {{1, 0}, 1}, {{3, 5}, 2}, {{4, 5}, 2}}, {{3, 5}, {4, 5}}},
        {"row 0 empty: nothing falls", {{{1, 0}, 1}, {{2, 4}, 1}, {{5, 5}, 2}}, {}},
        {"listed row by row", {{{0, 9}, 1}, {{2, 3}, 2}, {{2, 1}, 4}, {{1, 1}, 0}}, {{1, 1}, {2, 1}, {2, 3}}},
    };
    for (const Case& c : cases) EXPECT_EQ(text(boardWith(c.cells).checkFall()), text(c.falling)) << c.what;
}

}  // namespace
