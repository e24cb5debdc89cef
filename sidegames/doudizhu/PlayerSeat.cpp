// The seat's own display: what Player shows of its rules.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/scene/LabelTTF.h"
#include "sidegames/doudizhu/CardMenuItems.h"
#include "sidegames/doudizhu/CardStrings.h"
#include "sidegames/doudizhu/Player.h"
#include "sidegames/doudizhu/Poke.h"
#include "sidegames/doudizhu/PokeExhibitionZone.h"

namespace {

const char* const kFont = "fonts/FZCuYuan-M03S.ttf";

engine::LabelTTF* label(engine::Node* parent, const std::string& text, float size, float x, float y, int z) {
    engine::LabelTTF* l = engine::LabelTTF::create(text, kFont, size);
    // Without a label the parent is left alone and null is returned, which is why the label fields
    // are tested before use.
    if (!l) return nullptr;
    l->setPosition(x, y);
    parent->addChild(l, z);
    return l;
}

}  // namespace

// Places are relative to the seat. The card node and the exhibition zone made here must exist
// before any display method runs, since those use both directly.
void Player::buildSeat() {
    m_cardNode = engine::Sprite::create();
    m_cardNode->setPosition(0.f, -304.f);
    addChild(m_cardNode, 1);
    m_nameLabel = label(this, m_name, 28.8f, 0.f, -112.f, 1);
    placeChild(this, engine::Sprite::create("icon_dou.png"), 104.f, -112.f, 0, 0.5f);
    m_scoreLabel = label(this, GetScoreString(), 28.8f, 160.f, -112.f, 1);
    m_tipLabel = label(this, CardStrings::text("tipinfo"), 38.4f, 880.f, 80.f, 1);
    if (m_tipLabel) {
        m_tipLabel->setColor(engine::Color3B(255, 255, 0));
        m_tipLabel->setVisible(false);
    }
    placeChild(this, engine::Sprite::create("avator_bg1.png"), 0.f, 0.f, 0, 0.8f);
    char avatar[100];
    // The remainder plus one gives 1 to 14, padded to two digits: 3 becomes head/vtouxiang_03.png.
    std::snprintf(avatar, sizeof(avatar), "head/vtouxiang_%02d.png", std::rand() % 14 + 1);
    placeChild(this, engine::Sprite::create(avatar), 0.f, 0.f, 0);
    if (engine::Sprite* back = placeChild(this, engine::Sprite::createWithSpriteFrameName("b/poker_back.png"), 160.f, 0.f,
                                       1, 0.3f)) {
        // The label is a child of the card back and shrinks with it: size 208 at scale 0.3 appears
        // as about 62. Without the back picture there is no count label.
        m_countLabel = label(back, "0", 208.f, 112.f, 176.f, 1);
    }
    m_exhibitionZone = PokeExhibitionZone::create();
    if (m_isHuman) {
        m_exhibitionZone->setPosition(800.f, 208.f);
    } else {
        m_exhibitionZone->setPosition(0.f, -240.f);
    }
    addChild(m_exhibitionZone, 1);
}

std::string Player::GetScoreString() const { return std::to_string(m_score); }

void Player::Score(int delta) {
    // The delta may be negative; the label is rewritten from the new total.
    m_score += delta;
    if (m_scoreLabel) m_scoreLabel->setString(GetScoreString());
}

void Player::setDiZhu() {
    // Set apart from the picture, so the seat counts as landlord even if the flag cannot be
    // loaded.
    m_isLandlord = true;
    placeChild(this, engine::Sprite::create("flag_lord.png"), 256.f, 0.f, 0);
}

namespace {

Poke* cardAt(engine::Node* node, size_t index) {
    const auto& children = node->getChildren();
    // An index past the end, or a child that is no Poke, gives null. The methods below turn that
    // into no action, false or a card of -1.
    return index < children.size() ? dynamic_cast<Poke*>(children[index]) : nullptr;
}

}  // namespace

size_t Player::handCardCount() const {
    // Sorting before the count settles the child order, so the indices a caller uses next belong
    // to that order.
    m_cardNode->sortChildrenIfNeeded();
    return m_cardNode->getChildren().size();
}

PokeInfo Player::handCard(size_t index) const {
    Poke* card = cardAt(m_cardNode, index);
    // No card of the deck has rank -1, so a search for a held rank passes over this one.
    return card ? card->info() : PokeInfo{-1, -1};
}

bool Player::isHandCardSelected(size_t index) const {
    Poke* card = cardAt(m_cardNode, index);
    return card && card->isSelected();
}

void Player::selectHandCard(size_t index) {
    if (Poke* card = cardAt(m_cardNode, index)) card->Select();
}

void Player::unselectHandCard(size_t index) {
    if (Poke* card = cardAt(m_cardNode, index)) card->unSelect();
}

void Player::removeHandCard(size_t index) {
    // Later cards move down by one index, so a loop over the row must stop or start again after
    // this.
    if (Poke* card = cardAt(m_cardNode, index)) m_cardNode->removeChild(card, true);
}

void Player::addHandCard(const PokeInfo& card) {
    Poke* poke = Poke::create(card, false);
    if (!poke) return;
    // The child order follows the z given for the rank, not the order of dealing, so the row stays
    // arranged while cards arrive.
    m_cardNode->addChild(poke, Poke::zOfRank(card.num));
    poke->SetTouchEnabled();
    // This is null when the card was dealt without a game and none was given before.
    poke->setGameMain(m_dealingGame);
    m_cardNode->sortChildrenIfNeeded();
}

void Player::clearExhibition() { m_exhibitionZone->removeAllChildren(true); }

void Player::showPlay(const std::vector<PokeInfo>& cards) { m_exhibitionZone->chuPai(cards); }

void Player::setTipVisible(bool visible) {
    if (m_tipLabel) m_tipLabel->setVisible(visible);
}

// 80 units a card around x 880, keeping each card's height (a raised card
// stays raised).
void Player::handChanged(size_t cardCount) {
    if (m_countLabel) m_countLabel->setString(std::to_string(cardCount));
    m_cardNode->sortChildrenIfNeeded();
    const auto& children = m_cardNode->getChildren();
    // Signed on purpose: i - n / 2 is negative for the left half and would wrap around as size_t.
    // A computer seat has no card sprites, so the loop does nothing there.
    const int n = static_cast<int>(children.size());
    for (int i = 0; i < n; ++i) {
        // 50 / 0.625 is the step of 80. Five cards stand at 720, 800, 880, 960 and 1040; four
        // stand at 720 to 960, as n / 2 puts the third card on 880.
        children[static_cast<size_t>(i)]->setPositionX(880.f + (50.f * static_cast<float>(i - n / 2)) / 0.625f);
    }
}
