#pragma once
// A tile of a merging number grid: a coloured 140 x 140 square showing a
// power of two, placed on a grid of pitch 148. Nothing creates it yet; it
// stands on its own.
//
// Children: the colour layer (tag 130) and, inside it, the value label
// (tag 30) at the layer's centre.
#include "engine/scene/Node.h"

class Card : public engine::Node {
public:
    static constexpr int COLOR_LAYER_TAG = 130;
    static constexpr int LABEL_TAG = 30;
    static constexpr float PITCH = 148.f;
    static constexpr float OFFSET = 8.f;
    static constexpr float SIZE = 140.f;

    static Card* create();
    // Draws 2 or 4 (60 % / 40 % from rand()) and builds the children.
    bool init() override;

    // Stores the grid indices and moves there at once, with a pulse.
    void show(int first, int second);
    // The same without the pulse.
    void move(int first, int second);
    // Doubles the value, pulses and takes the new value's colours; a value
    // past the colour table keeps the colours it has.
    void doubleNum();

    int getNum() const { return m_num; }
    int getFirst() const { return m_first; }
    int getSecond() const { return m_second; }

private:
    void placeAt(int first, int second);
    void pulse();
    void applyColors();

    int m_first = 0;
    int m_second = 0;
    int m_num = 0;
};
