/*
 * Shows the arcade records as a paged table, from which the player goes on to arcade play or back
 * to the menu. init prepares the layers, initRightLabel then fills the page layer with one row per
 * record and works out m_lastPage, and only after that is paging enabled. The back button, the
 * play button and the back key meet in leave, which notes the destination in m_leaveToMenu for
 * leaveSceneCallback to read. The music button stands apart from this path and leaves the page and
 * the destination alone.
 */
#include "frontend/ArcadeAchivementScene.h"

#include <algorithm>

#include "core/ArcadeAchivementManager.h"
#include "core/AssetsHelper.h"
#include "core/AudioManager.h"
#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/Layout.h"
#include "core/LayoutUtils.h"
#include "core/MusicTypes.h"
#include "core/ScreenParts.h"
#include "core/U.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Touch.h"
#include "engine/runtime/Transition.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frontend/LoadingScene.h"
#include "frontend/MenuScene.h"

namespace {
// Indexed by record position, so the number of pictures has to cover the i < 3 test in
// initRightLabel.
const char* const kBadges[] = {"top_one.png", "top_two.png", "top_three.png"};
const float kRowGap = 58.f;
}  // namespace

engine::Scene* ArcadeAchivementScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    auto* layer = new ArcadeAchivementScene();
    if (layer->init()) {
        layer->autorelease();
        scene->addChild(layer);
    } else {
        delete layer;
    }
    return scene;
}

ArcadeAchivementScene::~ArcadeAchivementScene() {
    engine::log("ArcadeAchivementScene deconstructor begin");
    engine::log("ArcadeAchivementScene deconstructor end");
}

// initRightLabel spaces its pages by the same Layout::WIDTH; a different width here would no
// longer match where the rows are placed.
float ArcadeAchivementScene::pageWidth() const { return static_cast<float>(Layout::WIDTH); }

bool ArcadeAchivementScene::init() {
    engine::log("ArcadeAchivementScene init");
    if (!PagedScreen::init()) return false;
    AssetsHelper::loadArcadeAchievementScene();
    AudioManager::setMusicType(MUSIC_TYPE_MENU);
    AudioManager::playMenuMusic();
    m_leaveToMenu = false;

    addBackdrop(true);
    createSideLayers();
    // The page layer made here and the dot layer made below both have to exist before
    // initRightLabel, which adds rows to one and dots for the other.
    createPageLayer(2);

    ScreenParts::addSprite(m_frontLayer, "scoring.png", static_cast<float>(Layout::TOTAL_STAR_X),
                           static_cast<float>(Layout::TOTAL_STAR_Y), 1);

    createDotLayer(static_cast<float>(Layout::HALF_WIDTH - Layout::PAGE_DOT_GAP / 2));

    ScreenParts::addBackButton(m_backLayer, 120.f, 200.f, this, &ArcadeAchivementScene::menuBackCallback);

    // The first picture follows the stored setting; menuMusicCallback keeps the two in step
    // afterwards.
    m_musicItem = ScreenParts::button(Config::isMusicOn() ? "music_normal.png" : "music_disable.png",
                                      "music_selected.png", this, &ArcadeAchivementScene::menuMusicCallback);
    if (m_musicItem) m_musicItem->setPosition(static_cast<float>(Layout::WIDTH - 120), 200.f);
    engine::MenuItemSprite* play =
        ScreenParts::button("play_normal.png", "play_selected.png", this, &ArcadeAchivementScene::menuNextCallback);
    if (play) play->setPosition(static_cast<float>(Layout::HALF_WIDTH), 200.f);
    engine::Menu* controls = engine::Menu::create(m_musicItem, play);
    controls->setPosition(0.f, 0.f);
    m_frontLayer->addChild(controls, 1);

    initRightLabel();

    slideIn();
    enablePaging();
    setKeyboardEnabled(true);
    return true;
}

void ArcadeAchivementScene::initRightLabel() {
    m_currentPage = 0;
    m_lastPage = 0;
    engine::Ptr<engine::RefArray<ArcadeRecord>> records =
        ArcadeAchivementManager::sharedArcadeAchivementManager()->getRecords();
    // A null list counts as an empty table, so the loop is skipped.
    const int count = records ? records->count() : 0;
    int page = 0;
    int row = 0;
    for (int i = 0; i < count; ++i) {
        ArcadeRecord* record = records->at(i);
        const float pageX = static_cast<float>(Layout::WIDTH * page);
        // Rows run downwards from the top gap: row 2 lies 116 below row 0. The row restarts at 0
        // on each page, while pageX moves one screen width to the right.
        const float y = static_cast<float>(Layout::HEIGHT - Layout::TOP_LEVEL_LABEL_GAP) - kRowGap * static_cast<float>(row);
        engine::LabelBMFont* rank = ScreenParts::label(U::parseInt(i + 1), AssetsHelper::FONT_COMB, m_pageLayer, 2);
        rank->setPosition(pageX + 150.f, y);
        engine::LabelBMFont* level =
            ScreenParts::label("Level-" + U::parseInt(record->level), AssetsHelper::FONT_COMB, m_pageLayer);
        level->setPosition(pageX + 280.f, y);
        // Scores are unsigned points kept in the record's int.
        const std::string points = ScreenParts::format("%u", static_cast<unsigned>(record->score));
        // The cast recovers scores above the int range: 3000000000 is held in a 32-bit int as
        // -1294967296 and still prints as 3000000000.
        engine::LabelBMFont* score = ScreenParts::label(points, AssetsHelper::FONT_COMB, m_pageLayer);
        score->setPosition(pageX + 470.f, y);
        // The first three records show a badge instead of a number. The hidden rank label still
        // serves as the anchor for the badge, so it has to be positioned first.
        if (i < 3) {
            rank->setVisible(false);
            if (engine::Sprite* badge = ScreenParts::sprite(kBadges[i])) {
                LayoutUtils::inCentre(rank, badge, 0, 0);
                m_pageLayer->addChild(badge);
            }
        }
        if (row == kRowsPerPage - 1) {
            ++page;
            row = 0;
        } else {
            ++row;
        }
        if ((i + 1) % kRowsPerPage == 0) addPageDot(page - 1);
    }
    // A full last page has already moved page one too far. If kRowsPerPage were 10, 20 records
    // would end the loop with page at 2, corrected to 1, while 25 records would end at 2 and stay
    // there. No records give -1, which the max below lifts to 0.
    if (count % kRowsPerPage == 0) --page;
    // An empty table still shows one page.
    m_lastPage = std::max(page, 0);
}

void ArcadeAchivementScene::onEnter() {
    engine::log("AchivementScene onEnter");
    PagedScreen::onEnter();
}

void ArcadeAchivementScene::onEnterTransitionDidFinish() {
    engine::log("AchivementScene: transition did finish");
    PagedScreen::onEnterTransitionDidFinish();
}

void ArcadeAchivementScene::onExit() {
    engine::log("AchivementScene onExit");
    PagedScreen::onExit();
}

void ArcadeAchivementScene::beforePageDecision() {
    engine::log("index1:%d, underPage1:%d", m_currentPage, m_lastPage);
}

void ArcadeAchivementScene::afterPageDecision() {
    engine::log("index2:%d, underPage2:%d", m_currentPage, m_lastPage);
}

void ArcadeAchivementScene::menuNextCallback(engine::Object*) { leave(false); }

void ArcadeAchivementScene::menuBackCallback(engine::Object*) { leave(true); }

void ArcadeAchivementScene::onKeyReleased(int keyCode) {
    if (keyCode == engine::KeyCode::BACK) leave(true);
}

// The destination is stored only once beginLeave has agreed, so a refused second press cannot
// redirect an exit under way. It has to be set before leaveScene, because leaveSceneCallback
// depends on it.
void ArcadeAchivementScene::leave(bool toMenu) {
    if (!beginLeave()) return;
    AudioManager::playButton();
    m_leaveToMenu = toMenu;
    leaveScene();
}

void ArcadeAchivementScene::leaveScene() {
    if (m_currentPage != 0) {
        engine::log("index:%d", m_currentPage);
    } else {
        engine::log("index=0");
    }
    // The slide is the same from every page; the branch above affects only the log.
    slideOut({static_cast<float>(Layout::WIDTH), 0.f});
}

void ArcadeAchivementScene::leaveSceneCallback() {
    if (m_leaveToMenu) {
        engine::Director::instance()->replaceScene(MenuScene::scene());
        return;
    }
    // The mode is set before LoadingScene is built, so it is already in place while that scene is
    // being created.
    GameConfig::setCurrentGameMode(GAME_MODE_ARCADE);
    engine::Director::instance()->replaceScene(
        engine::FadeTransition::create(0.1f, LoadingScene::scene(SCENE_ARCADE)));
}

void ArcadeAchivementScene::menuMusicCallback(engine::Object*) {
    // The old state is kept because the setting is flipped before the branch, which still has to
    // know which way the switch went.
    const bool wasOn = Config::isMusicOn();
    Config::setMusic(!wasOn);
    if (wasOn) {
        AudioManager::pauseMusic();
        ScreenParts::setButtonImages(m_musicItem, "music_disable.png", "music_selected.png");
    } else {
        // The click is played only when music is switched on; switching it off just pauses the
        // music.
        AudioManager::playButton();
        AudioManager::playMenuMusic();
        ScreenParts::setButtonImages(m_musicItem, "music_normal.png", "music_selected.png");
    }
}
