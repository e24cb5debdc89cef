/*
 * Builds a dialog of stored totals and leads back to the menu from it. init sets up the layers and
 * the dialog picture, then initLeftLabel and initRightLabel walk the same row table, one for the
 * captions and one for the values, and hand each label to placeRow. placeRow finds the dialog by
 * its tag, so the picture has to be in the front layer before any label is placed. The totals are
 * read while the labels are built and are not refreshed afterwards. Leaving runs from leaveToMenu
 * through leaveScene, and leaveSceneCallback swaps the scene.
 */
#include "frontend/AchivementScene.h"

#include "core/AchivementManager.h"
#include "core/AssetsHelper.h"
#include "core/AudioManager.h"
#include "core/GameCenterUtils.h"
#include "core/GameConfig.h"
#include "core/Layout.h"
#include "core/LayoutUtils.h"
#include "core/MusicTypes.h"
#include "core/ScreenParts.h"
#include "core/TextFactory.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frontend/MenuScene.h"

namespace {

// Rows from the top of the dialog down; row 0 is the middle one.
struct Row {
    int row;
    const char* caption;
};
// A row added here also needs a case in valueOfRow, or its value is an empty string. The order of
// the entries does not affect the layout, since placement goes by the row number alone.
const Row kRows[] = {
    {5, "puzzle_all_star"},   {4, "puzzle_all_score"}, {3, "arcade_best_level"},
    {2, "arcade_best_score"}, {1, "shoot_bubbles"},    {0, "clear_bubbles"},
    {-1, "play_game_time"},   {-2, "best_comb_count"}, {-3, "best_link_count"},
};

std::string valueOfRow(int row) {
    AchivementManager* records = AchivementManager::sharedAchivementManager();
    switch (row) {
        case 5: return ScreenParts::format("%d", records->getAllStar(GAME_MODE_PUZZLE));
        case 4: return ScreenParts::format("%u", static_cast<unsigned>(records->getAllScore(GAME_MODE_PUZZLE)));
        case 3: return ScreenParts::format("%d", GameConfig::getArcadeBestLevel());
        case 2: return ScreenParts::format("%u", GameConfig::getArcadeBestScore());
        case 1: return ScreenParts::format("%u", static_cast<unsigned>(GameConfig::getShootBubbleCount()));
        case 0: return ScreenParts::format("%u", static_cast<unsigned>(GameConfig::getClearBubbleCount()));
        // Whole minutes, rounded down: 3599 gives "59min" and 59 gives "0min".
        case -1: return ScreenParts::format("%umin", static_cast<unsigned>(GameConfig::getPlayGameTime()) / 60u);
        case -2: return ScreenParts::format("%d", GameConfig::getBestCombCount());
        case -3: return ScreenParts::format("%d", GameConfig::getBestLinkCount());
        default: return std::string();
    }
}

}  // namespace

// When init fails, the returned scene simply lacks this layer. The layer is then deleted directly,
// which is possible because autorelease has not been called on it yet.
engine::Scene* AchivementScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    auto* layer = new AchivementScene();
    if (layer->init()) {
        layer->autorelease();
        scene->addChild(layer);
    } else {
        delete layer;
    }
    return scene;
}

bool AchivementScene::init() {
    if (!SlidingScreen::init()) return false;
    AssetsHelper::loadAchievementScene();
    AudioManager::setMusicType(MUSIC_TYPE_MENU);
    AudioManager::playMenuMusic();

    addBackdrop(false);
    // The front and back layers are used from here on, so this call has to precede the dialog, the
    // menu, the back button and the labels.
    createSideLayers();
    engine::Sprite* dialog = ScreenParts::sprite("game_dialog.png");
    if (dialog) {
        dialog->setPosition(static_cast<float>(Layout::HALF_WIDTH), static_cast<float>(Layout::HALF_HEIGHT));
        m_frontLayer->addChild(dialog, 0, kDialogTag);
    }

    engine::MenuItemSprite* leaderboard = ScreenParts::button(
        "leaderboard_normal.png", "leaderboard_selected.png", this, &AchivementScene::menuLeaderboardCallback);
    engine::MenuItemSprite* achievements = ScreenParts::button(
        "achievements_normal.png", "achievements_selected.png", this, &AchivementScene::menuAchievementsCallback);
    if (dialog && leaderboard) {
        LayoutUtils::inLeftBottom(dialog, leaderboard, Layout::ACHIVEMENT_LAYER_MENUITEM_LEFT_GAP,
                                  Layout::ACHIVEMENT_LAYER_MENUITEM_BOTTOM_GAP);
    }
    if (dialog && achievements) {
        LayoutUtils::inRightBottom(dialog, achievements, Layout::ACHIVEMENT_LAYER_MENUITEM_RIGHT_GAP,
                                   Layout::ACHIVEMENT_LAYER_MENUITEM_BOTTOM_GAP);
    }
    m_centerMenu = engine::Menu::create(leaderboard, achievements);
    // With the menu at the origin, the button positions worked out against the dialog hold in the
    // front layer without an offset.
    m_centerMenu->setPosition(0.f, 0.f);
    m_frontLayer->addChild(m_centerMenu, 2);
    m_centerMenu->setVisible(false);

    ScreenParts::addBackButton(m_backLayer, static_cast<float>(Layout::BACK_GRADE_X), static_cast<float>(Layout::BACK_GRADE_Y), this, &AchivementScene::menuBackCallback);

    initLeftLabel();
    initRightLabel();

    slideIn();
    setKeyboardEnabled(true);
    return true;
}

// Text may be null; it is replaced by an empty string because a std::string must not be built from
// a null pointer.
engine::LabelBMFont* AchivementScene::createWordLabel(const char* text) {
    return ScreenParts::label(text ? text : "", AssetsHelper::FONT_DEFAULT, m_frontLayer, 5);
}

void AchivementScene::placeRow(engine::LabelBMFont* label, int row, float step, bool right) {
    engine::Node* dialog = m_frontLayer->getChildByTag(kDialogTag);
    // Without a dialog the label is left unplaced but not removed, as createWordLabel has already
    // put it in the front layer.
    if (!dialog || !label) return;
    // The top gap shifts every row, row 0 included, and the cast drops the fraction towards zero.
    // With a gap of 10 and a step of 40.5, row 1 gives 50 and row -1 gives -30 (from -30.5).
    const int b = static_cast<int>(static_cast<float>(Layout::ACHIVEMENT_LAYER_TOP_GAP) + step * static_cast<float>(row));
    if (right) {
        LayoutUtils::inCentreRight(dialog, label, Layout::ACHIVEMENT_LAYER_RIGHT_GAP, b);
    } else {
        LayoutUtils::inCentreLeft(dialog, label, Layout::ACHIVEMENT_LAYER_LEFT_GAP, b);
    }
}

void AchivementScene::initLeftLabel() {
    TextFactory* texts = TextFactory::sharedInstance();
    engine::LabelBMFont* title = createWordLabel(texts->get("my_achivement"));
    if (engine::Node* dialog = m_frontLayer->getChildByTag(kDialogTag)) {
        LayoutUtils::inCentreTop(dialog, title, Layout::ACHIVEMENT_LABEL_Y, 0);
    }
    title->setScale(1.3f);

    // Row 0 first: its height sets the step between the rows.
    engine::LabelBMFont* middle = createWordLabel(texts->get("clear_bubbles"));
    // The step follows the font: a label 40 high with an item gap of 10 makes it 50, which puts
    // row 5 250 above row 0.
    const float step = middle->getContentSize().height + static_cast<float>(Layout::ACHIVEMENT_LAYER_ITEM_GAP);
    for (const Row& row : kRows) {
        // Row 0 reuses the label that was measured, so its text comes from the key given above and
        // not from the table. The two keys have to stay equal.
        engine::LabelBMFont* caption = row.row == 0 ? middle : createWordLabel(texts->get(row.caption));
        placeRow(caption, row.row, step, false);
    }
}

// The step is measured again on a value label, so values stay level with their captions only while
// both middle labels have the same height.
void AchivementScene::initRightLabel() {
    engine::LabelBMFont* middle = createWordLabel(valueOfRow(0).c_str());
    const float step = middle->getContentSize().height + static_cast<float>(Layout::ACHIVEMENT_LAYER_ITEM_GAP);
    for (const Row& row : kRows) {
        engine::LabelBMFont* value = row.row == 0 ? middle : createWordLabel(valueOfRow(row.row).c_str());
        placeRow(value, row.row, step, true);
    }
}

void AchivementScene::onEnter() {
    engine::log("AchivementScene onEnter");
    SlidingScreen::onEnter();
}

void AchivementScene::onEnterTransitionDidFinish() {
    engine::log("AchivementScene: transition did finish");
    SlidingScreen::onEnterTransitionDidFinish();
}

void AchivementScene::onExit() {
    engine::log("AchivementScene onExit");
    SlidingScreen::onExit();
}

bool AchivementScene::onTouchBegan(engine::Touch*) { return true; }
void AchivementScene::onTouchMoved(engine::Touch*) {}
void AchivementScene::onTouchEnded(engine::Touch*) {}

void AchivementScene::menuLeaderboardCallback(engine::Object*) {
    AudioManager::playButton();
    GameCenterUtils::openLeaderboard();
}

void AchivementScene::menuAchievementsCallback(engine::Object*) {
    AudioManager::playButton();
    GameCenterUtils::openAchievement();
}

void AchivementScene::menuBackCallback(engine::Object*) { leaveToMenu(); }

void AchivementScene::onKeyReleased(int keyCode) {
    if (keyCode == engine::KeyCode::BACK) leaveToMenu();
}

// The back button and the back key both end here. beginLeave is asked first, so a refused request
// neither clicks nor starts another slide.
void AchivementScene::leaveToMenu() {
    if (!beginLeave()) return;
    AudioManager::playButton();
    leaveScene();
}

// Starts the slide only. A direct call skips the beginLeave check and the click that leaveToMenu
// adds.
void AchivementScene::leaveScene() { slideOut({static_cast<float>(Layout::WIDTH), 0.f}); }

void AchivementScene::leaveSceneCallback() { engine::Director::instance()->replaceScene(MenuScene::scene()); }
