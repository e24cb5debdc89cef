#pragma once
// The zone in front of a seat that shows its last play, 48 units a card, or
// the pass picture. Its cards are its children.
#include <vector>

#include "engine/scene/Sprite.h"
#include "sidegames/doudizhu/PokeInfo.h"

class PokeExhibitionZone : public engine::Sprite {
public:
    static PokeExhibitionZone* create();
    // Adds to what is shown: the seat clears the zone before each play.
    void chuPai(const std::vector<PokeInfo>& cards);
};
