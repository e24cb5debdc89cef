#pragma once
// The zone that shows the three landlord cards over its picture, at half
// scale, 110 units apart; the picture takes the first slot.
#include "engine/scene/Sprite.h"
#include "sidegames/doudizhu/PokeInfo.h"

class BottomCardZone : public engine::Sprite {
public:
    static BottomCardZone* create();
    bool init() override;
    void Show(PokeInfo card);
};
