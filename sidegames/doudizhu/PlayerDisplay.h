#pragma once
// What a seat shows of its rules: the human's card sprites, the zone with
// the seat's last play, the tip label, the hand's count and layout. The seat
// calls these; the visible seat fills them, tests record them. The computer
// seats hold no card sprites.
#include <cstddef>
#include <vector>

#include "sidegames/doudizhu/PokeInfo.h"

class PlayerDisplay {
public:
    virtual ~PlayerDisplay() = default;

    // The human's card sprites, in child order.
    virtual size_t handCardCount() const = 0;
    virtual PokeInfo handCard(size_t index) const = 0;
    virtual bool isHandCardSelected(size_t index) const = 0;
    // Raising a card joins the table's selection, lowering leaves it.
    virtual void selectHandCard(size_t index) = 0;
    virtual void unselectHandCard(size_t index) = 0;
    virtual void removeHandCard(size_t index) = 0;
    // A dealt card of the human seat gets its sprite.
    virtual void addHandCard(const PokeInfo& card) = 0;

    // The zone in front of the seat: emptied, or showing a play (no cards:
    // the pass picture).
    virtual void clearExhibition() = 0;
    virtual void showPlay(const std::vector<PokeInfo>& cards) = 0;

    // The human's label that says nothing can be played.
    virtual void setTipVisible(bool visible) = 0;

    // After every change of the hand: the count label and the row of cards.
    virtual void handChanged(size_t cardCount) = 0;
};
