/*
 * Shows a row of cards over a zone picture at half size, laying the row out afresh after each
 * added card.
 */
#include "sidegames/doudizhu/BottomCardZone.h"

#include "sidegames/doudizhu/Poke.h"

BottomCardZone* BottomCardZone::create() { return engine::makeAutoreleased<BottomCardZone>(); }

bool BottomCardZone::init() {
    if (!Sprite::init()) return false;
    setScale(0.5f);
    if (engine::Sprite* picture = engine::Sprite::create("bottomCardZone.png")) addChild(picture);
    return true;
}

void BottomCardZone::Show(PokeInfo card) {
    if (Poke* poke = Poke::create(card, false)) {
        poke->setScale(0.7f);
        addChild(poke, Poke::zOfRank(card.num));
    }
    // Sorted first, so that index j below follows the cards' z order.
    sortChildrenIfNeeded();
    const int m = getChildrenCount();
    // The zone picture counts in m but is not moved. With the picture sorted first and three
    // cards, m is 4 and the cards land at -110, 0 and 110.
    for (int j = 0; j < m; ++j) {
        if (dynamic_cast<Poke*>(getChildren()[static_cast<size_t>(j)]))
            getChildren()[static_cast<size_t>(j)]->setPosition(static_cast<float>(-(m / 2) * 110 + 110 * j), 0.f);
    }
}
