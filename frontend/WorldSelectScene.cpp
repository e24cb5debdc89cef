/*
 * Lays out a row of world cards, one page width apart, and turns a tap on an open one into that
 * world's level scene. init works out the highest open world from the star total and stores it in
 * GameConfig, where both the card loop and tapAction read it, so a card's look and its answer to a
 * tap agree. The world number travels from the loop to the tap as the picture's tag.
 */
#include "frontend/WorldSelectScene.h"

#include "core/AchivementManager.h"
#include "core/AssetsHelper.h"
#include "core/AudioManager.h"
#include "core/BallUtils.h"
#include "core/GameConfig.h"
#include "core/GameUtils.h"
#include "core/Layout.h"
#include "core/LayoutUtils.h"
#include "core/MusicTypes.h"
#include "core/ScreenParts.h"
#include "core/Season.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frontend/LevelScene.h"
#include "frontend/MenuScene.h"

namespace {

const int kAllPuzzleStars = 1800;
// The most stars one world can show; six worlds of 300 make the 1800 above, so the two change
// together.
const int kWorldStars = 300;
// Indexed by page, 0 to 5. The closing page has no name; a further world needs an entry here as
// well as a higher m_pageCount.
const char* const kWorldNames[] = {"PUZZLE I", "PUZZLE II", "PUZZLE III", "PUZZLE IV", "PUZZLE V", "PUZZLE VI"};

}  // namespace

engine::Scene* WorldSelectScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    auto* layer = new WorldSelectScene();
    if (layer->init()) {
        layer->autorelease();
        scene->addChild(layer);
    } else {
        delete layer;
    }
    return scene;
}

WorldSelectScene::~WorldSelectScene() {
    engine::log("WorldSelectScene deconstructor begin");
    engine::log("WorldSelectScene deconstructor end");
}

float WorldSelectScene::pageWidth() const { return static_cast<float>(Layout::WORLD_PIC_WIDTH); }

bool WorldSelectScene::init() {
    if (!PagedScreen::init()) return false;
    AchivementManager* records = AchivementManager::sharedAchivementManager();
    // Must come before maxWorld is read below, or the cards would be drawn from the value stored
    // earlier.
    GameConfig::setPuzzleMaxSeason(Season::getUnlockSeason(GAME_MODE_PUZZLE, records->getAllStar(GAME_MODE_PUZZLE)));

    AssetsHelper::loadWorldSelectScene();
    m_hintPulsing = false;
    AudioManager::setMusicType(MUSIC_TYPE_MENU);
    AudioManager::playMenuMusic();

    m_pageCount = 7;
    setKeyboardEnabled(true);
    addBackdrop(true);
    createSideLayers();

    addStarTotal(records->getAllStar(GAME_MODE_PUZZLE), kAllPuzzleStars);

    const int maxWorld = GameConfig::getPuzzleMaxSeason();
    m_currentPage = 0;
    createPageLayer();
    createDotLayer(dotLayerX(m_pageCount));

    for (int i = 0; i < m_pageCount; ++i) {
        const int world = i + 1;
        // Page i lies i widths to the right of the first: world 3 (i = 2) is at HALF_WIDTH + 2 *
        // WORLD_PIC_WIDTH, so it is centred once the layer has moved two widths left.
        const float x = static_cast<float>(Layout::HALF_WIDTH + Layout::WORLD_PIC_WIDTH * i);
        const float y = static_cast<float>(Layout::HALF_HEIGHT);
        // With seven pages, i = 6 gives world 7, the closing page. It gets no tag and no place in
        // m_tapList, and taking it out here keeps kWorldNames[i] within its six entries.
        if (world == m_pageCount) {
            ScreenParts::addSprite(m_pageLayer, "world_coming.png", x, y);
        } else if (engine::Sprite* picture = ScreenParts::addSprite(m_pageLayer, cardPicture("world_select", world), x, y)) {
            picture->setTag(world);
            m_tapList.push_back(picture);
            engine::LabelBMFont* name = ScreenParts::label(kWorldNames[i], AssetsHelper::FONT_DEFAULT, m_pageLayer);
            LayoutUtils::outCentreBottom(picture, name, 18, 0);
            if (world <= maxWorld) {
                engine::LabelBMFont* stars = ScreenParts::label(
                    ScreenParts::format("%d/%d", records->getSeasonStar(GAME_MODE_PUZZLE, world), kWorldStars),
                    AssetsHelper::FONT_DEFAULT, m_pageLayer, 2);
                stars->setPosition(picture->getPositionX(), picture->getPositionY() + 10.f);
                ScreenParts::addSprite(m_pageLayer, "star.png", stars->getPositionX(),
                                       stars->getPositionY() - stars->getContentSize().height / 2.f -
                                           static_cast<float>(Layout::WORLD_STAR_GAP),
                                       2);
            } else {
                // The hint picture is numbered by page index, one less than the world: locked
                // world 3 has i = 2 and uses collect_en_02.png. The number passed with it is 1003,
                // clear of the picture tags 1 to 6.
                m_lastLockHint = addLockedCard(picture, ScreenParts::format("collect_en_%02d.png", i), 1000 + world);
            }
        }
        addPageDot(i);
    }

    addShakingBackButton(engine::MenuItem::bind(this, &WorldSelectScene::menuBackCallback));

    slideIn();
    enablePaging();
    return true;
}

void WorldSelectScene::onEnter() {
    engine::log("WorldSelectScene onEnter");
    PagedScreen::onEnter();
}

void WorldSelectScene::onEnterTransitionDidFinish() {
    engine::log("WorldSelectScene: transition did finish");
    PagedScreen::onEnterTransitionDidFinish();
}

void WorldSelectScene::onExit() {
    engine::log("WorldSelectScene onExit");
    PagedScreen::onExit();
}

void WorldSelectScene::tapAction(engine::Sprite* hit) {
    if (opensCard(hit, GameConfig::getPuzzleMaxSeason(), "WorldSelectScene")) goToLevelScene(hit->getTag());
}

void WorldSelectScene::goToLevelScene(int world) {
    if (!beginLeave()) return;
    // Set after beginLeave, so a second tap cannot change the season, and before
    // LevelScene::scene(), so the tapped world is already current while that scene is being made.
    GameConfig::setCurrentSeason(world);
    holdNextScene(LevelScene::scene());
    replaceWithHeldScene();
}

void WorldSelectScene::menuBackCallback(engine::Object*) { leaveToMenu(); }

void WorldSelectScene::onKeyReleased(int keyCode) {
    if (keyCode == engine::KeyCode::BACK) leaveToMenu();
}

void WorldSelectScene::leaveToMenu() {
    if (!beginLeave()) return;
    AudioManager::playButton();
    holdNextScene(MenuScene::scene());
    replaceWithHeldScene();
}

// Builds no scene itself: leaveSceneCallback passes on whatever holdNextScene stored before.
void WorldSelectScene::leaveScene() { slideOutPastPage(); }

void WorldSelectScene::leaveSceneCallback() { replaceWithHeldScene(); }

