#pragma once
// One bubble of the grid: a sprite with its colour and its cell (-1 while
// it is not on the board).
#include <string>

#include "engine/scene/Sprite.h"

enum BUBBLE_COLOR {
    BUBBLE_COLOR_0 = 0,  // 0 to 5: plain colours
    BUBBLE_COLOR_SILVERY = 6,
    BUBBLE_COLOR_GOLDEN = 7,
    BUBBLE_COLOR_NONE = 8,
};

class Bubble : public engine::Sprite {
public:
    static Bubble* create();
    // "bubble_<c>.png" for colours 0 to 7; "" for any other.
    static const std::string& imageOf(int colour);

    bool init() override;

    void setBubbleColor(BUBBLE_COLOR colour) { m_color = colour; }
    BUBBLE_COLOR getBubbleColor() const { return m_color; }
    void setRowIndex(int row) { m_row = row; }
    int getRowIndex() const { return m_row; }
    void setColumnIndex(int col) { m_col = col; }
    int getColumnIndex() const { return m_col; }
    // A plain colour from 1 to 6.
    void randomColor();

private:
    Bubble() = default;
    BUBBLE_COLOR m_color = BUBBLE_COLOR_NONE;
    int m_row = -1;
    int m_col = -1;
};
