/*
 * Builds a falling piece from four blocks and moves or turns it inside the box that ShapeTable
 * describes. init creates the blocks once; later steps only reposition them, moveTo by shifting
 * the whole node and placeBlocks by changing the cells inside the box. Moves and turns are applied
 * without a check, so a caller has to test the target first, with canRoate before a turn.
 */
#include "sidegames/blocks/Shape.h"

#include "sidegames/blocks/ShapeTable.h"

Shape* Shape::create(int type) {
    auto* s = new Shape();
    if (!s->init(type)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

bool Shape::init(int type) {
    if (!engine::Node::init()) return false;
    m_type = type;
    m_rotation = 0;
    for (int i = 0; i < 4; ++i) {
        Block* block = Block::create();
        if (!block) return false;
        m_blocks.emplace_back(block);
        addChild(block);
    }
    setBlocks();
    return true;
}

void Shape::placeBlocks(bool setTypes) {
    const std::vector<ShapeTable::Cell> cells = ShapeTable::cells(ShapeTable::mask(m_type, m_rotation));
    // A type outside the table gives mask 0 and no cells, so the blocks then stay where they are.
    for (size_t i = 0; i < m_blocks.size() && i < cells.size(); ++i) {
        Block* block = m_blocks[i].get();
        block->setColumn(cells[i].column);
        block->setRow(cells[i].row);
        block->setPosition(Block::kSize * static_cast<float>(cells[i].column), Block::kSize * static_cast<float>(cells[i].row));
        if (setTypes) block->setBlockType(m_type);
    }
}

void Shape::setBlocks() { placeBlocks(true); }

void Shape::moveTo(int column, int row) {
    setPosition(Block::kSize * static_cast<float>(column), Block::kSize * static_cast<float>(row));
    m_column = column;
    m_row = row;
}

void Shape::dropDown() { moveTo(m_column, m_row - 1); }
void Shape::moveLeft() { moveTo(m_column - 1, m_row); }
void Shape::moveRight() { moveTo(m_column + 1, m_row); }

bool Shape::canRoate() const {
    for (const ShapeTable::Cell& c : ShapeTable::cells(ShapeTable::mask(m_type, (m_rotation + 1) % 4))) {
        // The box may overhang the left wall: an upright bar of mask 0x2222 fills only box column
        // 2, so box column -1 puts it in column 1 and passes.
        const int column = m_column + c.column, row = m_row + c.row;
        if (column < 1 || column > kColumns || row < 0 || row >= kRows) return false;
    }
    return true;
}

void Shape::roateShape() {
    m_rotation = (m_rotation + 1) % 4;
    // A turn keeps the type, so only cells and positions are updated.
    placeBlocks(false);
}
