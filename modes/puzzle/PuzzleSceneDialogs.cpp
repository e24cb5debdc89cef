// The contents of the Puzzle scene's dialogs (pause, level cleared, level
// failed, rate me) and the start of the cleared dialog's star show. The scene's flows
// open and close the dialogs; the buttons call the scene's callbacks, which
// decide in which states they act.
//
// Every dialog is a layer at the origin whose background sprite stands at
// the dialog position and is the reference of the placements inside it. A
// frame the pack lacks leaves its element out (the engine logs the frame),
// and placements against a missing node place against the origin.
#include <string>
#include <vector>

#include "core/AchivementManager.h"
#include "core/AssetsHelper.h"
#include "core/BoundedFormat.h"
#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/Layout.h"
#include "core/LayoutUtils.h"
#include "core/Season.h"
#include "core/TextFactory.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "modes/chain/ClearedScoreColumn.h"
#include "modes/chain/ClearedStarShow.h"
#include "modes/chain/RatePrompt.h"
#include "modes/puzzle/PuzzleGameLayer.h"
#include "modes/puzzle/PuzzleScene.h"

namespace {

// Tags of the cleared dialog's grey stars (100 + star) and of the
// new-high-score mark.
constexpr int kGreyStarTag = 100;
// The three stars take 101 to 103, so 104 is the next tag free in that layer. The star show is
// told only the first star tag and this one, so the star tags have to stay consecutive.
constexpr int kHighScoreMarkTag = 104;
// Bounds the look-up of id + 1 in the failed dialog. The cleared dialog compares worlds instead
// and does not use it.
constexpr int kLastLevel = 600;

// The result is null when the pack lacks the frame, so code that sets a position on it tests it
// first.
engine::Sprite* frameSprite(const char* name) { return engine::Sprite::createWithSpriteFrameName(name); }

// Adds nothing when either side is null, which lets a dialog be built on past a missing sprite.
void addTo(engine::Node* parent, engine::Node* child, int z) {
    if (parent && child) parent->addChild(child, z);
}

void addTo(engine::Node* parent, engine::Node* child, int z, int tag) {
    if (parent && child) parent->addChild(child, z, tag);
}

const char* text(const char* key) { return TextFactory::sharedInstance()->get(key); }

// A label in the font, left aligned, without a width limit.
engine::LabelBMFont* makeLabel(const std::string& content, const char* font) {
    // The fallback keeps a null font pointer from reaching create; such a label is made with an
    // empty font name.
    return engine::LabelBMFont::create(content, font ? font : "");
}

// A button of two frames bound to a scene callback; null when a frame is
// missing.
engine::MenuItemSprite* makeButton(const char* normal, const char* selected, PuzzleScene* scene,
                                   void (PuzzleScene::*callback)(engine::Object*)) {
    return engine::MenuItemSprite::create(frameSprite(normal), frameSprite(selected), scene, callback);
}

}  // namespace

// ---- pause ------------------------------------------------------------------------

void PuzzleScene::initPauseLayer() {
    // m_pauseLayer must exist before this runs, since the labels are added straight to it. Without
    // a level the dialog is built as for level 1.
    const int id = m_level ? m_level->getId() : 1;
    const int world = Season::getSeasonId(id);
    // The title counts levels within their world: with a base number of 20, id 23 is shown as
    // number 3.
    const int number = id - Season::getBaseNumber(world);
    const char* pauseFont = AssetsHelper::getPauseFont();
    const int gap = Layout::LAYER_PAUSE_WORD_GAP;

    // The background gets its position before anything else is placed, because the title is placed
    // against it and the two score labels follow from the title. It joins the layer only near the
    // end, which is fine as its z of 0 keeps it under the labels and buttons at 2.
    engine::Sprite* background = frameSprite("level_layer_bg.png");
    if (background)
        background->setPosition(static_cast<float>(Layout::LEVEL_LAYER_BG_X),
                                static_cast<float>(Layout::LEVEL_LAYER_BG_Y));

    const char* levelWord = text("level_label");
    engine::LabelBMFont* title = makeLabel(boundedFormat("%s %d-%d", levelWord, world, number), pauseFont);
    title->setScale(Layout::FONT_PAUSE_SCALE);
    LayoutUtils::inCentreTop(background, title, Layout::PAUSE_PUZZLE_LEVEL_GAP, 0);
    m_pauseLayer->addChild(title, 2);
    engine::log("[PuzzleScene] level label:%s", levelWord);

    engine::LabelBMFont* bestCaption = makeLabel(text("high_score"), pauseFont);
    bestCaption->setScale(0.8f);
    // Both offsets are whole numbers with the fraction dropped: a gap of 11 gives -13 (from 13.2)
    // and -5 (from 5.5).
    LayoutUtils::onCentreBottom(title, bestCaption, -static_cast<int>(static_cast<float>(gap) * 1.2f), -(gap / 2));
    m_pauseLayer->addChild(bestCaption, 2);

    const int best = AchivementManager::sharedAchivementManager()->getScore(GAME_MODE_PUZZLE, id);
    engine::LabelBMFont* bestValue = makeLabel(std::to_string(best), pauseFont);
    bestValue->setScale(0.8f);
    LayoutUtils::outCentreRight(bestCaption, bestValue, -10, 0);
    m_pauseLayer->addChild(bestValue, 2);

    engine::MenuItemSprite* replay =
        makeButton("replay_normal.png", "replay_selected.png", this, &PuzzleScene::menuReplayCallback);
    // Replay is the anchor of the button grid, so it is positioned first. Home and play stand to
    // its left and right; the second row hangs from home, with sound below it, then select and
    // music each to the right of the one before. Moving replay moves all six, and placing one
    // earlier than its reference would use a position not yet set.
    if (replay)
        replay->setPosition(static_cast<float>(Layout::HALF_WIDTH), static_cast<float>(Layout::HALF_HEIGHT));
    engine::MenuItemSprite* home = makeButton("home_normal.png", "home_selected.png", this, &PuzzleScene::menuHomeCallback);
    LayoutUtils::outCentreLeft(replay, home, gap, 0);
    engine::MenuItemSprite* play = makeButton("play_normal.png", "play_selected.png", this, &PuzzleScene::menuPlayCallback);
    LayoutUtils::outCentreRight(replay, play, gap, 0);
    // The normal frame is picked from the setting as it stands while the dialog is being built;
    // the same holds for the music button below.
    engine::MenuItemSprite* sound = makeButton(Config::isSoundOn() ? "sound_normal.png" : "sound_disable.png",
                                               "sound_selected.png", this, &PuzzleScene::menuSoundCallback);
    LayoutUtils::outCentreBottom(home, sound, gap, 0);
    engine::MenuItemSprite* select = makeButton("select_level_normal.png", "select_level_selected.png", this,
                                                &PuzzleScene::menuSelectLevelCallback);
    LayoutUtils::outCentreRight(sound, select, gap, 0);
    engine::MenuItemSprite* music = makeButton(Config::isMusicOn() ? "music_normal.png" : "music_disable.png",
                                               "music_selected.png", this, &PuzzleScene::menuMusicCallback);
    LayoutUtils::outCentreRight(select, music, gap, 0);

    engine::Menu* menu = engine::Menu::create(home, select, replay, sound, play, music);
    // The buttons were placed in the layer's coordinates before they entered the menu. Keeping the
    // menu at the origin leaves those positions valid; any other position would shift the whole
    // grid against the background.
    menu->setPosition(0.f, 0.f);
    m_pauseLayer->addChild(menu, 2);

    addTo(m_pauseLayer, background, 0);

    if (best == 0) {
        // No best yet: no best line, and the title moves down into its room.
        LayoutUtils::inCentreTop(background, title, Layout::PAUSE_PUZZLE_LEVEL_GAP + 23, 0);
        // Caption and value were placed against the title's earlier position and do not follow it
        // down. That does not show, as one is hidden and the other emptied.
        bestCaption->setVisible(false);
        bestValue->setString("");
    }
}

// ---- level cleared ------------------------------------------------------------------

void PuzzleScene::initLevelClearedLayer() {
    // Needs m_levelClearedLayer to exist. The labels kept in members are made here with
    // placeholder text, so the scene can write the results into them once the level has ended.
    const int id = m_level ? m_level->getId() : 1;
    const char* pauseFont = AssetsHelper::getPauseFont();
    const int itemGap = Layout::LEVEL_LAYER_ITEM_GAP;

    engine::Sprite* background = frameSprite("level_layer_bg.png");
    if (background)
        background->setPosition(static_cast<float>(Layout::LEVEL_LAYER_BG_X),
                                static_cast<float>(Layout::LEVEL_LAYER_BG_Y));
    addTo(m_levelClearedLayer, background, 0);

    if (engine::Sprite* mark = frameSprite("new_highscore.png")) {
        // The mark is built hidden and carries a tag because the star show is given that tag, not
        // the sprite. Its z of 3 puts it above the stars at 2.
        mark->setVisible(false);
        LayoutUtils::onCentreTop(background, mark, 0, Layout::NEW_HIGH_SCORE);
        addTo(m_levelClearedLayer, mark, 3, kHighScoreMarkTag);
    }

    engine::Sprite* title = frameSprite("level_cleared.png");
    LayoutUtils::inCentreTop(background, title, Layout::LEVEL_LAYER_TOP_GAP, 0);
    addTo(m_levelClearedLayer, title, 1);

    // The middle star comes first because the outer two are placed from it. The tags still run
    // from left to right: 101 left, 102 middle, 103 right.
    engine::Sprite* middle = frameSprite("large_star_black.png");
    if (middle)
        middle->setPosition(static_cast<float>(Layout::LEVEL_CLEARD_MID_STAR_X),
                            static_cast<float>(Layout::LEVEL_CLEARD_MID_STAR_Y));
    addTo(m_levelClearedLayer, middle, 2, kGreyStarTag + 2);
    engine::Sprite* left = frameSprite("large_star_black.png");
    LayoutUtils::outCentreLeft(middle, left, Layout::LEVEL_CLEARD_STAR_GAP, 0);
    addTo(m_levelClearedLayer, left, 2, kGreyStarTag + 1);
    engine::Sprite* right = frameSprite("large_star_black.png");
    LayoutUtils::outCentreRight(middle, right, Layout::LEVEL_CLEARD_STAR_GAP, 0);
    addTo(m_levelClearedLayer, right, 2, kGreyStarTag + 3);

    m_lbHighScoreName = makeLabel(text("history_high_score"), pauseFont);
    // The score lines form a chain: this caption hangs from the left star, the final-score caption
    // from this one, and the time caption from the final-score caption. Changing one offset
    // therefore moves every line after it. With an item gap of 20 the first offset here is -30.
    LayoutUtils::inCentreBottom(left, m_lbHighScoreName, -10 - itemGap, 32);
    m_levelClearedLayer->addChild(m_lbHighScoreName, 2);
    m_lbHighScore = makeLabel("", AssetsHelper::FONT_TOP_SCORE);
    LayoutUtils::outCentreRight(m_lbHighScoreName, m_lbHighScore, 50, 0);
    m_levelClearedLayer->addChild(m_lbHighScore, 2);

    engine::LabelBMFont* finalCaption = makeLabel(text("final_score_name"), pauseFont);
    finalCaption->setScale(0.85f);
    LayoutUtils::inCentreBottom(m_lbHighScoreName, finalCaption, -2 - itemGap, -32);
    m_levelClearedLayer->addChild(finalCaption, 2);
    m_lbFinalScore = makeLabel("0", AssetsHelper::FONT_TOP_SCORE);
    LayoutUtils::outCentreRight(finalCaption, m_lbFinalScore, 20, 0);
    m_levelClearedLayer->addChild(m_lbFinalScore, 2);
    // Runs once all four labels have their text, scale and first placement, and before the time
    // line is made. The time caption is placed against finalCaption, so it starts from wherever
    // this call leaves that caption.
    ClearedScoreColumn::place(m_lbHighScoreName, m_lbHighScore, finalCaption, m_lbFinalScore);

    engine::LabelBMFont* timeCaption = makeLabel(text("time"), pauseFont);
    LayoutUtils::inCentreBottom(finalCaption, timeCaption, -2 - itemGap, 32);
    m_levelClearedLayer->addChild(timeCaption, 2);
    m_lbTimeScore = makeLabel("0", AssetsHelper::FONT_TOP_SCORE);
    LayoutUtils::outCentreRight(timeCaption, m_lbTimeScore, 38, 0);
    m_levelClearedLayer->addChild(m_lbTimeScore, 2);

    engine::MenuItemSprite* select = makeButton("select_level_normal.png", "select_level_selected.png", this,
                                                &PuzzleScene::menuSelectLevelCallback);
    LayoutUtils::inLeftBottom(background, select, Layout::LEVEL_LAYER_LEFT_GAP, Layout::LEVEL_LAYER_BOTTOM_GAP);
    engine::MenuItemSprite* replay =
        makeButton("replay_normal.png", "replay_selected.png", this, &PuzzleScene::menuReplayCallback);
    LayoutUtils::inCentreBottom(background, replay, Layout::LEVEL_LAYER_BOTTOM_GAP, 0);
    std::vector<engine::MenuItem*> items{select, replay};
    // The last level of a world offers no next level.
    if (Season::getSeasonId(id) == Season::getSeasonId(id + 1)) {
        engine::MenuItemSprite* next = makeButton("next_level_normal.png", "next_level_selected.png", this,
                                                  &PuzzleScene::menuNextLevelCallback);
        LayoutUtils::inRightBottom(background, next, Layout::LEVEL_LAYER_RIGHT_GAP, Layout::LEVEL_LAYER_BOTTOM_GAP);
        items.push_back(next);
    }
    // The menu is made from a list because it holds two or three entries, depending on the test
    // above.
    engine::Menu* menu = engine::Menu::createWithArray(items);
    menu->setPosition(0.f, 0.f);
    // Menu and background share z 0, so only the order of adding sets them apart. The background
    // went in at the start and has to stay ahead of the buttons.
    m_levelClearedLayer->addChild(menu, 0);
}

// ---- level failed -------------------------------------------------------------------

void PuzzleScene::initLevelFailedLayer() {
    // Needs m_levelFailedLayer to exist. Level 1 stands in when there is no level, and the
    // next-level test below then asks about level 2.
    const int id = m_level ? m_level->getId() : 1;

    engine::Sprite* background = frameSprite("level_layer_bg.png");
    if (background)
        background->setPosition(static_cast<float>(Layout::LEVEL_LAYER_BG_X),
                                static_cast<float>(Layout::LEVEL_LAYER_BG_Y));
    addTo(m_levelFailedLayer, background, 0);

    engine::LabelBMFont* finalCaption = makeLabel(text("final_score_name"), AssetsHelper::getPauseFont());
    finalCaption->setScale(1.1f);
    LayoutUtils::inCentreBottom(background, finalCaption, Layout::FINAL_SCORE_Y, 0);
    // Caption, score and background all have z 0 here, so the background must be added before the
    // two labels.
    m_levelFailedLayer->addChild(finalCaption, 0);
    m_lbFailedScore = makeLabel("0", AssetsHelper::FONT_TOP_SCORE);
    // The score hangs from the caption, so FINAL_SCORE_Y moves both together.
    LayoutUtils::outCentreBottom(finalCaption, m_lbFailedScore, 10, 0);
    m_levelFailedLayer->addChild(m_lbFailedScore, 0);

    engine::Sprite* title = frameSprite("level_failed.png");
    LayoutUtils::inCentreTop(background, title, Layout::LEVEL_LAYER_TOP_GAP, 0);
    addTo(m_levelFailedLayer, title, 1);

    engine::MenuItemSprite* select = makeButton("select_level_normal.png", "select_level_selected.png", this,
                                                &PuzzleScene::menuSelectLevelCallback);
    LayoutUtils::inLeftBottom(background, select, Layout::LEVEL_LAYER_LEFT_GAP, Layout::LEVEL_LAYER_BOTTOM_GAP);
    engine::MenuItemSprite* replay =
        makeButton("replay_normal.png", "replay_selected.png", this, &PuzzleScene::menuReplayCallback);
    LayoutUtils::inCentreBottom(background, replay, Layout::LEVEL_LAYER_BOTTOM_GAP, 0);
    std::vector<engine::MenuItem*> items{select, replay};
    // A failed level leads on only to a level that is already open.
    if (id < kLastLevel && GameConfig::isUnlockPuzzleLevel(id + 1)) {
        engine::MenuItemSprite* next = makeButton("next_level_normal.png", "next_level_selected.png", this,
                                                  &PuzzleScene::menuNextLevelCallback);
        LayoutUtils::inRightBottom(background, next, Layout::LEVEL_LAYER_RIGHT_GAP, Layout::LEVEL_LAYER_BOTTOM_GAP);
        items.push_back(next);
    }
    engine::Menu* menu = engine::Menu::createWithArray(items);
    menu->setPosition(0.f, 0.f);
    m_levelFailedLayer->addChild(menu, 1);
}

// ---- rate me ---------------------------------------------------------------------------

void PuzzleScene::initRatemeLayer() {
    // The prompt's contents are built elsewhere; this scene supplies the layer, which must exist
    // by now, and the two button callbacks bound to itself.
    RatePrompt::build(m_rateMeLayer, engine::MenuItem::bind(this, &PuzzleScene::menuRatemeCallback),
                      engine::MenuItem::bind(this, &PuzzleScene::menuNothanksCallback));
}

// ---- the star show -------------------------------------------------------------------------

void PuzzleScene::startStarShow() {
    // The show receives the dialog's layer and tags instead of sprites, so initLevelClearedLayer
    // must have filled that layer first. The first slot tag is 101, the left star.
    ClearedStarShow::Dialog dialog;
    dialog.layer = m_levelClearedLayer;
    dialog.firstSlotTag = kGreyStarTag + 1;
    dialog.markTag = kHighScoreMarkTag;
    // The star count and the high-score flag are read at this moment, so m_gameLayer must be set
    // and m_isNewHighScore decided before the call. The callback empties m_starMap through this,
    // so the scene must still be alive whenever it runs.
    ClearedStarShow::start(dialog, m_starMap, m_gameLayer->getStars(), m_isNewHighScore, [this] { m_starMap.clear(); });
}
