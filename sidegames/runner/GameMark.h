#pragma once
// The score: "score.png" and five digits cut from the strip "shu.png",
// whose 26 x 31 glyphs run 1 to 9, then 0. Digit 0 is the units.
#include "engine/base/Ptr.h"
#include "engine/base/RefArray.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

class GameMark : public engine::Node {
public:
    static GameMark* create();

    void onEnter() override;

    // Adds n to the total and redraws the digits: digit k shows the k-th
    // decimal digit, so totals of 100000 and more show their last five.
    void addnumber(int n);
    int getTotal() const { return m_total; }
    // The glyph a digit d shows, in strip pixels.
    static engine::Rect digitRect(int d);
    engine::Sprite* digitSprite(int k) const { return m_bits ? m_bits->at(k) : nullptr; }

private:
    GameMark() = default;
    void showDigits();

    engine::Ptr<engine::RefArray<engine::Sprite>> m_bits;
    int m_total = 0;
};
