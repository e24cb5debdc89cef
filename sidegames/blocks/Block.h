#pragma once
// One cell of the falling-blocks board: its column, row and piece type, and
// the cell picture "1.png" ... "7.png" as a child at its origin.
#include "engine/scene/Sprite.h"

class Block : public engine::Sprite {
public:
    static constexpr float kSize = 16.f;

    static Block* create();
    bool init() override;

    // Types 0-6 get their picture "<type + 1>.png"; any other type none.
    void setBlockType(int type);
    int getBlockType() const { return m_type; }
    int getColumn() const { return m_column; }
    void setColumn(int column) { m_column = column; }
    int getRow() const { return m_row; }
    void setRow(int row) { m_row = row; }

private:
    Block() = default;
    int m_column = 0;
    int m_row = 0;
    int m_type = 0;
};
