#pragma once
// The best and score values of a level-cleared dialog. Both labels keep
// their centre anchor, so a number grows both ways from its placed point;
// they stand in one column far enough right of the wider caption that a
// seven-digit value keeps a clear gap from it. Heights stay as placed.
namespace engine {
class LabelBMFont;
class Node;
}

class ClearedScoreColumn {
public:
    // Gap between the wider caption's right edge and a seven-digit value.
    static constexpr float kGap = 12.f;

    static void place(engine::Node* bestCaption, engine::LabelBMFont* bestValue, engine::Node* scoreCaption,
                      engine::LabelBMFont* scoreValue);
};
