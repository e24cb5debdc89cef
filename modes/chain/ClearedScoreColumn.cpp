#include "modes/chain/ClearedScoreColumn.h"

#include <algorithm>
#include <string>

#include "engine/scene/LabelBMFont.h"

void ClearedScoreColumn::place(engine::Node* bestCaption, engine::LabelBMFont* bestValue, engine::Node* scoreCaption,
                               engine::LabelBMFont* scoreValue) {
    if (!bestCaption || !bestValue || !scoreCaption || !scoreValue) return;
    // The widest value the column makes room for, measured in the value font.
    const std::string shown = bestValue->getString();
    // The label itself is the ruler, so its text is saved first and put back after measuring.
    bestValue->setString("8888888");
    const float halfWidest = bestValue->getBoundingBox().size.width / 2.f;
    bestValue->setString(shown);
    const float captionsEnd = std::max(bestCaption->getBoundingBox().maxX(), scoreCaption->getBoundingBox().maxX());
    // With captions ending at 200 and a widest value of 140, x is 200 + 12 + 70 = 282, so that
    // value starts at 212.
    const float x = captionsEnd + kGap + halfWidest;
    bestValue->setPositionX(x);
    scoreValue->setPositionX(x);
}
