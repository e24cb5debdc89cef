/*
 * Builds the level grid of one season and starts the level that is tapped. init takes the season
 * from GameConfig, so whoever opens this screen stores it there first; m_gameMode then decides
 * which progress and records fill the grid. A tapped level stores its id and fades to
 * LoadingScene, while back builds the selection screen, holds it and slides out before swapping it
 * in. Both ways pass beginLeave first, so one leave cannot start on top of another.
 */
#include "frontend/LevelScene.h"

#include "core/AchivementManager.h"
#include "core/AssetsHelper.h"
#include "core/AudioManager.h"
#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/GameUtils.h"
#include "core/Layout.h"
#include "core/MusicTypes.h"
#include "core/ScreenParts.h"
#include "core/Season.h"
#include "core/SpriteFactory.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Touch.h"
#include "engine/runtime/Transition.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "frontend/GoalPackSelectScene.h"
#include "frontend/LoadingScene.h"
#include "frontend/WorldSelectScene.h"

namespace {
const int kSeasonStars = 300;
const int kGridCapacity = 100;
}  // namespace

engine::Scene* LevelScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    auto* layer = new LevelScene();
    if (layer->init()) {
        layer->autorelease();
        scene->addChild(layer);
    } else {
        delete layer;
    }
    return scene;
}

LevelScene::~LevelScene() {
    engine::log("%s deconstructor begin", m_name);
    engine::log("%s deconstructor end", m_name);
}

float LevelScene::pageWidth() const { return static_cast<float>(Layout::WIDTH); }

// Levels count from 1, so all three values work on level - 1. With five columns and five rows,
// level 32 has index 31: column 31 % 5 = 1, row 6 % 5 = 1, page 31 / 25 = 1, which puts it second
// in the second row from the top, one screen width to the right.
engine::Vec2 LevelScene::gridPosition(int level) {
    const int column = (level - 1) % Layout::LEVEL_MAX_COL;
    const int row = ((level - 1) / Layout::LEVEL_MAX_COL) % Layout::LEVEL_MAX_ROW;
    const int page = (level - 1) / (Layout::LEVEL_MAX_COL * Layout::LEVEL_MAX_ROW);
    return {static_cast<float>(Layout::LEVEL_MIN_X + column * Layout::LEVEL_BLOCK_SIZE + Layout::WIDTH * page),
            static_cast<float>(Layout::LEVEL_MAX_Y - Layout::LEVEL_BLOCK_SIZE * row)};
}

bool LevelScene::init() {
    if (!PagedScreen::init()) return false;
    AssetsHelper::loadLevelScene();
    AudioManager::setMusicType(MUSIC_TYPE_MENU);
    AudioManager::playMenuMusic();

    addBackdrop(true);
    createSideLayers();

    ScreenParts::addBackButton(m_backLayer, static_cast<float>(Layout::BACK_LEVEL_X), static_cast<float>(Layout::BACK_LEVEL_Y), this, &LevelScene::menuBackCallback);

    // The paging is enabled only after this call has built the page layer, the dots and the tap
    // list.
    initWithSeasonId(GameConfig::getCurrentSeason());
    enablePaging();
    return true;
}

void LevelScene::initWithSeasonId(int season) {
    m_season = season;
    const GameModes mode = static_cast<GameModes>(m_gameMode);
    AchivementManager* records = AchivementManager::sharedAchivementManager();

    addStarTotal(records->getSeasonStar(mode, season), kSeasonStars);

    // Blocks and locks share the sheet's texture; without it they are drawn
    // one by one.
    engine::Node* grid =
        engine::SpriteBatchNode::create(AssetsHelper::getImageFileName(AssetsHelper::LEVEL_COMMON_IMAGE), kGridCapacity);
    if (!grid) {
        engine::log("[%s] no level sheet texture; the grid is drawn without a batch", m_name);
        grid = engine::Node::create();
    }

    m_currentPage = 0;
    createPageLayer();
    createDotLayer(dotLayerX(kPages));
    for (int i = 0; i < kPages; ++i) addPageDot(i, 0);

    // The number of the highest open level in this season; levels 1 to open get a block, the rest
    // a lock.
    const int open = m_gameMode == GAME_MODE_PUZZLE ? GameConfig::getPuzzleSeasonMaxLevel(season)
                                                    : GameConfig::getClassicalSeasonMaxLevel(season);
    // Records are kept under base + level, while tags and the printed numbers hold the level
    // within the season. With a base of 100, level 7 prints 7 and reads its stars from record 107.
    const int base = Season::getBaseNumber(season);
    for (int level = 1; level <= kLevels; ++level) {
        const engine::Vec2 at = gridPosition(level);
        if (level > open) {
            // A lock gets no tag and is not put in m_tapList, so a tap on it starts nothing.
            ScreenParts::addSprite(grid, "level_lock.png", at.x, at.y);
            continue;
        }
        engine::Sprite* block = ScreenParts::addSprite(grid, "level_block.png", at.x, at.y);
        // The number and the stars are both placed by the block, so without its picture the level
        // is left out.
        if (!block) continue;
        block->setTag(level);
        m_tapList.push_back(block);
        // The number draws from the font's texture and cannot join the sheet's batch, so it goes
        // on the page layer. The block's coordinates fit there because the grid is left at its
        // default position.
        engine::LabelBMFont* number =
            ScreenParts::label(ScreenParts::format("%d", level), AssetsHelper::FONT_DEFAULT, m_pageLayer, 2);
        number->setPosition(block->getPositionX(), block->getPositionY() + 6.f);
        const int stars = records->getStar(mode, base + level);
        if (m_gameMode == GAME_MODE_CHALLENGE) {
            engine::log("GoalLevelScene m_gameMode:%d", m_gameMode);
            engine::log("GoalLevelScene star:%d", stars);
        }
        if (engine::Sprite* star = SpriteFactory::productLevelStar(stars)) {
            // Its lower-left corner on the block's.
            star->setPosition(star->getContentSize().width / 2.f, star->getContentSize().height / 2.f);
            block->addChild(star, 2);
        }
    }
    m_pageLayer->addChild(grid, 1);

    setKeyboardEnabled(true);
    slideIn();
}

void LevelScene::onEnter() {
    engine::log("%s: onEnter", m_name);
    PagedScreen::onEnter();
}

void LevelScene::onEnterTransitionDidFinish() {
    engine::log("%s: transition did finish", m_name);
    PagedScreen::onEnterTransitionDidFinish();
}

void LevelScene::onExit() {
    engine::log("%s: onExit", m_name);
    PagedScreen::onExit();
}

void LevelScene::tapAction(engine::Sprite* hit) {
    AudioManager::playButton();
    // The list holds open levels only, so the tag needs no further check against the progress.
    goToGameScene(hit->getTag());
}

// Takes a level from 1 to 100 within the season and turns it into the id over all seasons. The id
// must be stored before the hop, because LoadingScene is told only which play scene to open, not
// which level.
void LevelScene::goToGameScene(int level) {
    if (!beginLeave()) return;
    const int levelId = Season::getBaseNumber(m_season) + level;
    TargetScenes target = SCENE_PUZZLE;
    if (m_gameMode == GAME_MODE_PUZZLE) {
        Config::setCurrentLevel(levelId);
    } else {
        GameConfig::setClassicalCurrentLevel(levelId);
        target = SCENE_GOAL;
    }
    engine::Director::instance()->replaceScene(engine::FadeTransition::create(0.1f, LoadingScene::scene(target)));
}

void LevelScene::menuBackCallback(engine::Object*) { leaveToSelection(); }

void LevelScene::onKeyReleased(int keyCode) {
    if (keyCode == engine::KeyCode::BACK) leaveToSelection();
}

void LevelScene::leaveToSelection() {
    if (!beginLeave()) return;
    AudioManager::playButton();
    // Built before the slide begins, so the new scene is ready when leaveSceneCallback asks for
    // it.
    holdNextScene(m_gameMode == GAME_MODE_PUZZLE ? WorldSelectScene::scene() : GoalPackSelectScene::scene());
    leaveScene();
}

void LevelScene::leaveScene() { slideOut({static_cast<float>(Layout::WIDTH), 0.f}); }

void LevelScene::leaveSceneCallback() { replaceWithHeldScene(); }

