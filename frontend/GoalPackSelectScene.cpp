/*
 * Lays the Challenge packs out as pages side by side on one page layer. On init it works out from
 * the star total how many packs are open and stores that in GameConfig, where both the lock
 * pictures and tapAction read it. A tapped pack and the back button or key leave by the same
 * steps: beginLeave lets one request through, the next scene is built and held, the page slides
 * out, and leaveSceneCallback swaps the held scene in.
 */
#include "frontend/GoalPackSelectScene.h"

#include "core/AchivementManager.h"
#include "core/AssetsHelper.h"
#include "core/AudioManager.h"
#include "core/BallUtils.h"
#include "core/GameConfig.h"
#include "core/GameUtils.h"
#include "core/Layout.h"
#include "core/MusicTypes.h"
#include "core/ScreenParts.h"
#include "core/Season.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frontend/GoalLevelScene.h"
#include "frontend/MenuScene.h"

namespace {

// Three packs at the 300 stars LevelScene shows for one season.
const int kAllChallengeStars = 900;
const int kPictureDrop = 70;
const char* const kPackNames[] = {"Beginner", "Medium", "Advanced"};

}  // namespace

engine::Scene* GoalPackSelectScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    auto* layer = new GoalPackSelectScene();
    if (layer->init()) {
        layer->autorelease();
        scene->addChild(layer);
    } else {
        delete layer;
    }
    return scene;
}

GoalPackSelectScene::~GoalPackSelectScene() {
    engine::log("GoalPackSelectScene deconstructor begin");
    engine::log("GoalPackSelectScene deconstructor end");
}

float GoalPackSelectScene::pageWidth() const { return static_cast<float>(Layout::WORLD_PIC_WIDTH); }

bool GoalPackSelectScene::init() {
    m_mode = GAME_MODE_CHALLENGE;
    if (!PagedScreen::init()) return false;
    AchivementManager* records = AchivementManager::sharedAchivementManager();
    // Must run before the pages are built: maxPack below reads the stored value back, so a star
    // total that has grown since the last visit opens its pack now.
    GameConfig::setGoalMaxSeason(Season::getUnlockGoalSeason(m_mode, records->getAllStar(m_mode)));

    AssetsHelper::loadGoalWorldSelectScene();
    m_hintPulsing = false;
    AudioManager::setMusicType(MUSIC_TYPE_MENU);
    AudioManager::playMenuMusic();

    m_pageCount = 4;
    setKeyboardEnabled(true);
    addBackdrop(true);
    createSideLayers();

    addStarTotal(records->getAllStar(m_mode), kAllChallengeStars);

    const int maxPack = GameConfig::getGoalMaxSeason();
    engine::log("maxUnlockSeason:%d", maxPack);
    m_currentPage = 0;
    createPageLayer();
    createDotLayer(dotLayerX(m_pageCount));

    for (int i = 0; i < m_pageCount; ++i) {
        const int pack = i + 1;
        // Cards stand one pageWidth() apart, with card 0 in the middle of the screen.
        const float x = static_cast<float>(Layout::HALF_WIDTH + Layout::WORLD_PIC_WIDTH * i);
        const float y = static_cast<float>(Layout::HALF_HEIGHT - kPictureDrop);
        // The fourth page gets no tag and stays out of m_tapList, so a tap on it opens nothing.
        // This branch also keeps i = 3 from reading past the three pack names.
        if (pack == m_pageCount) {
            ScreenParts::addSprite(m_pageLayer, "goal_world_coming.png", x, y);
        } else if (engine::Sprite* picture = ScreenParts::addSprite(m_pageLayer, cardPicture("goal_world_select", pack), x, y)) {
            picture->setTag(pack);
            m_tapList.push_back(picture);
            engine::LabelBMFont* name = ScreenParts::label(kPackNames[i], AssetsHelper::FONT_DEFAULT, m_pageLayer, 2);
            name->setScale(1.2f);
            name->setPosition(picture->getPositionX(), picture->getPositionY() - 36.f);
            // With maxPack 1, packs 2 and 3 are locked: their hints are goal_collect_en_01.png and
            // goal_collect_en_02.png, numbered by i and not by pack.
            if (pack > maxPack) {
                m_lastLockHint =
                    addLockedCard(picture, ScreenParts::format("goal_collect_en_%02d.png", i), 1000 + pack);
            }
        }
        addPageDot(i);
    }

    addShakingBackButton(engine::MenuItem::bind(this, &GoalPackSelectScene::menuBackCallback));

    slideIn();
    enablePaging();
    return true;
}

void GoalPackSelectScene::onEnter() {
    engine::log("GoalPackSelectScene onEnter");
    PagedScreen::onEnter();
}

void GoalPackSelectScene::onEnterTransitionDidFinish() {
    engine::log("GoalPackSelectScene: transition did finish");
    PagedScreen::onEnterTransitionDidFinish();
}

void GoalPackSelectScene::onExit() {
    engine::log("GoalPackSelectScene onExit");
    PagedScreen::onExit();
}

void GoalPackSelectScene::tapAction(engine::Sprite* hit) {
    // Locked cards are in the tap list too, so opensCard is given the highest open pack to decide
    // by; the tag is the pack number.
    if (opensCard(hit, GameConfig::getGoalMaxSeason(), "GoalPackSelectScene")) goToLevelScene(hit->getTag());
}

void GoalPackSelectScene::goToLevelScene(int pack) {
    if (!beginLeave()) return;
    // Stored before GoalLevelScene::scene(), whose init reads the current season while it builds
    // the grid; in the other order the grid would show the pack chosen before.
    GameConfig::setCurrentSeason(pack);
    holdNextScene(GoalLevelScene::scene());
    leaveScene();
}

void GoalPackSelectScene::menuBackCallback(engine::Object*) { leaveToMenu(); }

void GoalPackSelectScene::onKeyReleased(int keyCode) {
    if (keyCode == engine::KeyCode::BACK) leaveToMenu();
}

void GoalPackSelectScene::leaveToMenu() {
    if (!beginLeave()) return;
    AudioManager::playButton();
    holdNextScene(MenuScene::scene());
    leaveScene();
}

void GoalPackSelectScene::leaveScene() { slideOutPastPage(); }

void GoalPackSelectScene::leaveSceneCallback() { replaceWithHeldScene(); }

