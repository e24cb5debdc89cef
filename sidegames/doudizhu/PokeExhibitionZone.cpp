/*
 * Turns a play into half-size cards ordered by rank in a row, or an empty play into the pass
 * picture.
 */
#include "sidegames/doudizhu/PokeExhibitionZone.h"

#include "sidegames/doudizhu/Poke.h"

PokeExhibitionZone* PokeExhibitionZone::create() { return engine::makeAutoreleased<PokeExhibitionZone>(); }

void PokeExhibitionZone::chuPai(const std::vector<PokeInfo>& cards) {
    if (cards.empty()) {
        if (engine::Sprite* pass = engine::Sprite::create("buchu.png")) addChild(pass);
    }
    for (const PokeInfo& card : cards) {
        if (Poke* poke = Poke::create(card, false)) {
            poke->setScale(0.5f);
            addChild(poke, Poke::zOfRank(card.num));
        }
    }
    // Positions follow the child index, so the sort comes first: ranks 0, 5 and 12 get z 100, 95
    // and 88 and land at x 96, 48 and 0.
    sortChildrenIfNeeded();
    for (size_t j = 0; j < getChildren().size(); ++j) {
        if (dynamic_cast<Poke*>(getChildren()[j])) getChildren()[j]->setPosition(30.f * static_cast<float>(j) / 0.625f, 0.f);
    }
}
