/*
 * Lays out the pause dialog once, from the level, best score and callbacks it is given. The texts
 * are placed against the background and the buttons against each other, starting from home: play
 * to its right, sound below it, then music and rank in a row. Nothing here checks the game state;
 * the callbacks do that.
 */
#include "modes/arcade/ArcadePauseLayer.h"

#include "core/AssetsHelper.h"
#include "core/Layout.h"
#include "core/LayoutUtils.h"
#include "core/ScreenParts.h"
#include "engine/base/Log.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"

ArcadePauseLayer* ArcadePauseLayer::create(int levelId, unsigned int bestScore, Buttons buttons) {
    return make<ArcadePauseLayer>(levelId, bestScore, buttons);
}

void ArcadePauseLayer::build(int levelId, unsigned int bestScore, const Buttons& buttons) {
    const char* font = AssetsHelper::getPauseFont();
    const int gap = Layout::LAYER_PAUSE_WORD_GAP;
    engine::Sprite* background = makeBackground();

    const char* levelWord = text("level_label");
    addLevelLine(this, background, ScreenParts::format("%s %d", levelWord, levelId), font);
    engine::log("[ArcadeScene] level label:%s", levelWord);
    // The float product is cut toward zero: a gap of 21 gives 25.2 and so an offset of -25.
    addBest(this, text("high_score"), scoreText(bestScore, true), font,
            -static_cast<int>(static_cast<float>(gap) * 1.2f));
    // No best yet: the line stays blank.
    if (bestScore == 0) m_bestCaption->setVisible(false);

    engine::MenuItemSprite* home = ScreenParts::button("home_normal.png", "home_selected.png", buttons.home);
    if (home) home->setPosition(static_cast<float>(Layout::HALF_WIDTH - 60), static_cast<float>(Layout::HALF_HEIGHT));
    engine::MenuItemSprite* play = ScreenParts::button("play_normal.png", "play_selected.png", buttons.play);
    LayoutUtils::outCentreRight(home, play, 2 * gap, 0);
    m_soundItem = soundButton(buttons.sound);
    LayoutUtils::outCentreBottom(home, m_soundItem, gap, -55);
    m_musicItem = musicButton(buttons.music);
    LayoutUtils::outCentreRight(m_soundItem, m_musicItem, gap, 0);
    engine::MenuItemSprite* rank = ScreenParts::button("rank_normal.png", "rank_selected.png", buttons.rank);
    LayoutUtils::outCentreRight(m_musicItem, rank, gap, 0);

    engine::Menu* menu = engine::Menu::create(home, m_soundItem, play, m_musicItem, rank);
    // With the menu at the origin, the items' positions count from this layer's own corner.
    menu->setPosition(0.f, 0.f);
    addChild(menu, 2);
    // Added last, yet order 0 keeps the background beneath the menu at 2.
    addPiece(background, 0);
}
