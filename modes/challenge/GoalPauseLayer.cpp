/*
 * Assembles the pause dialog from its background down to its buttons. The background comes first
 * because the level line is placed against it, then the best result is filled in or blanked, and
 * last the six buttons are laid out from one another and gathered in a single menu. Sound and
 * music are also kept in members, while the other buttons live on through the menu alone.
 */
#include "modes/challenge/GoalPauseLayer.h"

#include "core/AssetsHelper.h"
#include "core/Layout.h"
#include "core/LayoutUtils.h"
#include "core/ScreenParts.h"
#include "core/Season.h"
#include "engine/base/Log.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"

namespace {

// Without a best the level line moves down into the room of the record line.
constexpr int kNoRecordDrop = 23;

}  // namespace

GoalPauseLayer* GoalPauseLayer::create(int levelId, int bestResult, Buttons buttons) {
    return make<GoalPauseLayer>(levelId, bestResult, buttons);
}

void GoalPauseLayer::build(int levelId, int bestResult, const Buttons& buttons) {
    const char* font = AssetsHelper::getPauseFont();
    const int gap = Layout::LAYER_PAUSE_WORD_GAP;
    engine::Sprite* background = makeBackground();
    addPiece(background, 0);

    const char* levelWord = text("level_label");
    const int pack = Season::getSeasonId(levelId);
    // The number inside the pack is the level id less the pack's base number: with a base of 30,
    // level 31 reads as number 1.
    addLevelLine(this, background,
                 ScreenParts::format("%s %d-%d", levelWord, pack, levelId - Season::getBaseNumber(pack)), font);
    engine::log("[GoalScene] level label:%s", levelWord);
    addBest(this, text("high_score"), ScreenParts::format("%d", bestResult), font, -20);
    // A best of 0 means that nothing is stored. The caption and number are made anyway and then
    // blanked, and the level line is placed again, 23 lower than its usual gap.
    if (bestResult == 0) {
        LayoutUtils::inCentreTop(background, m_levelLine, Layout::PAUSE_PUZZLE_LEVEL_GAP + kNoRecordDrop, 0);
        m_bestCaption->setVisible(false);
        m_bestNumber->setString("");
    }

    // Replay is the anchor: home and play are set beside it, sound below home, then select and
    // music follow to the right. Each item must have its place before the next one is laid out
    // from it.
    engine::MenuItemSprite* replay = ScreenParts::button("replay_normal.png", "replay_selected.png", buttons.replay);
    if (replay)
        replay->setPosition(static_cast<float>(Layout::HALF_WIDTH), static_cast<float>(Layout::HALF_HEIGHT - 15));
    engine::MenuItemSprite* home = ScreenParts::button("home_normal.png", "home_selected.png", buttons.home);
    LayoutUtils::outCentreLeft(replay, home, gap, 0);
    engine::MenuItemSprite* play = ScreenParts::button("play_normal.png", "play_selected.png", buttons.play);
    LayoutUtils::outCentreRight(replay, play, gap, 0);
    m_soundItem = soundButton(buttons.sound);
    LayoutUtils::outCentreBottom(home, m_soundItem, gap, 0);
    engine::MenuItemSprite* select =
        ScreenParts::button("select_level_normal.png", "select_level_selected.png", buttons.selectLevel);
    LayoutUtils::outCentreRight(m_soundItem, select, gap, 0);
    m_musicItem = musicButton(buttons.music);
    LayoutUtils::outCentreRight(select, m_musicItem, gap, 0);

    engine::Menu* menu = engine::Menu::create(home, select, replay, m_soundItem, play, m_musicItem);
    menu->setPosition(0.f, 0.f);
    addChild(menu, 2);
}
