/*
 * Keeps the running score and draws it with five digit sprites, which are built on first entry;
 * addnumber may be called earlier, as the total is stored apart from them.
 */
#include "sidegames/runner/GameMark.h"

#include "engine/runtime/Director.h"

using namespace engine;

GameMark* GameMark::create() {
    auto* mark = new GameMark();
    if (!mark->init()) {
        delete mark;
        return nullptr;
    }
    mark->autorelease();
    return mark;
}

// The 0 follows the 9 at 26 * 9 = 234; a 7 starts at 26 * 6 = 156.
Rect GameMark::digitRect(int d) { return Rect(d == 0 ? 234.f : 26.f * static_cast<float>(d - 1), 0.f, 26.f, 31.f); }

void GameMark::onEnter() {
    Node::onEnter();
    // Entering again must not add a second set of sprites.
    if (m_bits) return;
    const Size win = Director::instance()->getWinSize();
    setContentSize(win);
    if (Sprite* title = Sprite::create("score.png")) {
        title->setScale(0.5f);
        title->setPosition(win.width / 2.f + 120.f, win.height - 15.f);
        addChild(title);
    }
    m_bits = RefArray<Sprite>::create();
    for (int k = 0; k < 5; ++k) {
        Sprite* digit = Sprite::create("shu.png", digitRect(0));
        // An empty sprite keeps index k matched to its decimal place.
        if (!digit) digit = Sprite::create();
        digit->setScale(0.5f);
        digit->setPosition(win.width - 15.f - 15.f * static_cast<float>(k), win.height - 15.f);
        addChild(digit);
        m_bits->append(digit);
    }
    showDigits();
}

void GameMark::addnumber(int n) {
    m_total += n;
    showDigits();
}

void GameMark::showDigits() {
    if (!m_bits) return;
    // A negative total is drawn as 0 but kept as it is. For 1400 the loop sets 0, 0, 4, 1, 0 from
    // the right.
    int rest = m_total < 0 ? 0 : m_total;
    for (int k = 0; k < 5; ++k, rest /= 10) {
        Sprite* digit = m_bits->at(k);
        if (digit && digit->getTexture()) digit->setTextureRect(digitRect(rest % 10));
    }
}
