/*
 * Builds a card face from frames laid over a background, or from one text label, and turns touches
 * into a raised or lowered state. A touch, Select and unSelect all end in raise or lower, which
 * move the card and edit the table's selection list together. The flag m_isSelected follows, and
 * the table is told last, so the play test it then runs sees the list with the change already in
 * it. Without a table set, the card still moves but reports to nobody.
 */
#include "sidegames/doudizhu/Poke.h"

#include "engine/runtime/Context.h"
#include "engine/runtime/InputDispatcher.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "sidegames/doudizhu/SceneGame.h"

namespace {

constexpr float kLift = 32.f;

// (x, y) from the card's centre.
void addFrame(engine::Node* card, const std::string& frame, float x, float y, float scale = 1.f) {
    if (engine::Sprite* part = engine::Sprite::createWithSpriteFrameName(frame)) {
        const engine::Size size = card->getContentSize();
        part->setPosition(size.width / 2.f + x, size.height / 2.f + y);
        part->setScale(scale);
        card->addChild(part);
    }
}

}  // namespace

Poke* Poke::create(PokeInfo info, bool textForm) {
    auto* card = new Poke();
    if (!card->init(info, textForm)) {
        delete card;
        return nullptr;
    }
    card->autorelease();
    return card;
}

std::string Poke::suitFrame(const PokeInfo& info) { return "b/bigtag_" + std::to_string(info.tag) + ".png"; }

std::string Poke::numberFrame(const PokeInfo& info) {
    // The "A" and the "2" open the sheet's numbering, so the other ranks shift up: num 0 gives 2
    // and num 10 gives 12, while 11 and 12 go to 0 and 1.
    const int n = info.num == RANK_A ? 0 : info.num == RANK_2 ? 1 : info.num + 2;
    return std::string(info.tag == 1 || info.tag == 3 ? "b/black_" : "b/red_") + std::to_string(n) + ".png";
}

bool Poke::init(PokeInfo info, bool textForm) {
    m_info = info;
    m_isSelected = false;
    if (textForm) {
        if (!Sprite::init()) return false;
        // A rank outside 0 to 14 gets an empty text instead of a read past the ends of poke_text.
        const char* text = info.num >= 0 && info.num <= BIG_JOKER ? poke_text[info.num] : "";
        if (engine::LabelTTF* label = engine::LabelTTF::createWithSystemFont(text, "Arial", 24)) {
            addChild(label);
            // The text form has no background frame, so the label's size is what getRect uses as
            // the touch area.
            m_size = label->getContentSize();
        }
        return true;
    }
    // Without the sheet the card stays, empty, so the hand keeps working.
    if (!initWithSpriteFrameName("b/bg.png") && !Sprite::init()) return false;
    m_size = getContentSize();
    if (info.num == SMALL_JOKER || info.num == BIG_JOKER) {
        addFrame(this, info.num == SMALL_JOKER ? "b/smalltag_4.png" : "b/smalltag_5.png", -80.f, 16.f);
        addFrame(this, "b/bigtag_6.png", 32.f, -48.f);
    } else {
        addFrame(this, suitFrame(info), -80.f, 32.f, 0.5f);
        addFrame(this, numberFrame(info), -80.f, 112.f);
        addFrame(this, suitFrame(info), 32.f, -48.f);
    }
    return true;
}

void Poke::SetTouchEnabled() {
    // A second call keeps the first listener; with two, one touch could toggle the card twice.
    if (m_listener) return;
    m_listener = engine::TouchListener::create();
    m_listener->setSwallowTouches(true);
    m_listener->onTouchBegan = [this](engine::Touch* t) { return onTouchBegan(t); };
    m_listener->onTouchMoved = [this](engine::Touch* t) { onTouchMoved(t); };
    m_listener->onTouchEnded = [this](engine::Touch* t) { onTouchEnded(t); };
    m_listener->onTouchCancelled = [this](engine::Touch* t) { onTouchCancelled(t); };
    engine::Context::current().input().addTouchListener(m_listener.get(), this);
}

engine::Rect Poke::getRect() const {
    return engine::Rect(-m_size.width / 2.f, -m_size.height / 2.f, m_size.width, m_size.height);
}

bool Poke::onTouchBegan(engine::Touch* touch) {
    // The touch is converted relative to the anchor point to match getRect, whose rectangle is
    // centred on 0. Returning false leaves the touch to other listeners.
    if (!getRect().containsPoint(convertToNodeSpaceAR(touch->getLocation()))) return false;
    click();
    return true;
}

void Poke::onTouchEnded(engine::Touch*) {}
void Poke::onTouchCancelled(engine::Touch*) {}
void Poke::onTouchMoved(engine::Touch*) {}

void Poke::click() {
    if (m_isSelected) {
        lower();
    } else {
        raise();
    }
    m_isSelected = !m_isSelected;
    if (m_gameMain) m_gameMain->selectionChanged();
}

void Poke::Select() {
    // Without this test a second call would lift the card another 32 units and list it twice.
    if (m_isSelected) return;
    raise();
    m_isSelected = true;
    if (m_gameMain) m_gameMain->selectionChanged();
}

void Poke::unSelect() {
    if (!m_isSelected) return;
    lower();
    m_isSelected = false;
    if (m_gameMain) m_gameMain->selectionChanged();
}

void Poke::raise() {
    setPositionY(getPositionY() + kLift);
    if (m_gameMain) m_gameMain->getSelection()->append(this);
}

void Poke::lower() {
    setPositionY(getPositionY() - kLift);
    if (m_gameMain) m_gameMain->getSelection()->removeObject(this);
}
