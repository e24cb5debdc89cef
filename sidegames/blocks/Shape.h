#pragma once
// The falling piece: a 4 x 4 box at a board cell (its bottom-left cell),
// a type, a rotation and its four blocks. The node stands at 16 units per
// cell of the box's position; the blocks at 16 units per cell inside it.
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"
#include "sidegames/blocks/Block.h"

class Shape : public engine::Node {
public:
    static constexpr int kColumns = 13;
    static constexpr int kRows = 28;

    static Shape* create(int type);
    bool init(int type);

    int getColumn() const { return m_column; }
    void setColumn(int column) { m_column = column; }
    int getRow() const { return m_row; }
    void setRow(int row) { m_row = row; }
    int getType() const { return m_type; }
    int getRotation() const { return m_rotation; }
    const std::vector<engine::Ptr<Block>>& getBlocks() const { return m_blocks; }

    // Places the four blocks on the cells of the current rotation, in bit
    // order, with their type and picture.
    void setBlocks();
    void dropDown();
    void moveLeft();
    void moveRight();
    // The next rotation fits inside columns 1-13 and rows 0-27 at the box's
    // cell; settled cells are not looked at, so a turn may overlap them.
    bool canRoate() const;
    void roateShape();
    void turnShape() { roateShape(); }

private:
    Shape() = default;
    void moveTo(int column, int row);
    void placeBlocks(bool setTypes);

    int m_column = 0;
    int m_row = 0;
    int m_type = 0;
    int m_rotation = 0;
    std::vector<engine::Ptr<Block>> m_blocks;
};
