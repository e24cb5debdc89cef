/*
 * Runs one Puzzle level from set-up to the next scene change. init builds the level, its chain
 * layer and the hidden dialogs, then registers with PuzzleSceneBridge. step polls the chain layer:
 * a cleared level plays the remaining-score show, whose end arrives at levelCleared, and
 * levelClearedCallback then scores, stores and unlocks; a failed level passes through levelFailed
 * and its callbacks and stores no record. m_gameState decides which buttons and touches act, and
 * m_isLeaving refuses a second scene change. The next scene learns its level only from Config's
 * current level, so that must be set before the scene is made.
 */
#include "modes/puzzle/PuzzleScene.h"

#include <algorithm>
#include <cstdio>

#include "core/AchivementManager.h"
#include "core/AssetsHelper.h"
#include "core/AudioManager.h"
#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/GameModule.h"
#include "core/GamePlatform.h"
#include "core/Layout.h"
#include "core/OLabelGrowTo.h"
#include "core/Record.h"
#include "core/Season.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Touch.h"
#include "engine/runtime/Transition.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Clock.h"
#include "frontend/LoadingScene.h"
#include "model/LevelFactoryRapid.h"
#include "modes/puzzle/PuzzleGameLayer.h"
#include "modes/puzzle/PuzzleSceneBridge.h"
#include "modes/puzzle/PuzzleStatistics.h"

namespace {

constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 600;
// Level ids after which the rate-me dialog opens in place of an advert.
constexpr int kRateLevelOne = 31;
constexpr int kRateLevelTwo = 51;
// Used only for the dialog's time line. The total comes from PuzzleStatistics::countTotalScore, so
// a new rate has to be set in both places or the lines no longer add up.
constexpr int kSecondsBonus = 50;

}  // namespace

// ---- creation --------------------------------------------------------------------

engine::Scene* PuzzleScene::scene() {
    return sceneOrMenu<PuzzleScene>("PuzzleScene: the level cannot be shown, back to the menu");
}

PuzzleScene* PuzzleScene::create() { return engine::makeAutoreleased<PuzzleScene>(); }

PuzzleScene::~PuzzleScene() { forgetRelays(); }

void PuzzleScene::forgetRelays() {
    PuzzleSceneBridge::forgetScene(this);
    PuzzleSceneBridge::forgetGameLayer(m_gameLayer);
}

ChainGameLayer* PuzzleScene::chainLayer() const { return m_gameLayer; }

// False when the layer, the level, the chain layer or the play buttons cannot be made; scene()
// then falls back to the menu. A level that cannot start is not such a failure:
// PuzzleGameLayer::create still gives a layer showing its warning, and takesTouches refuses play
// touches through canStart.
bool PuzzleScene::init() {
    engine::log("PuzzleScene init start...");
    if (!Layer::init()) return false;

    GamePlatform::sharedInstance()->addPlayTimes(GAME_MODE_PUZZLE);
    AssetsHelper::loadGameScene();
    AudioManager::setMusicType(1003);
    GameConfig::setGameMode(GAME_MODE_PUZZLE);

    int id = Config::getCurrentLevel();
    // An id outside 1 to 600, such as 0 or 601, plays level 1; the stored value is not corrected
    // here.
    if (id < kFirstLevel || id > kLastLevel) {
        engine::log("PuzzleScene: stored level id %d is not a Puzzle level, playing level 1", id);
        id = kFirstLevel;
    }
    m_gameState = STATE_PLAYING;
    m_isNewHighScore = false;
    m_isDoubleSpeed = false;
    m_playTime = 0;
    m_startTime = now();

    m_level = LevelFactoryRapid::createLevel(GAME_MODE_PUZZLE, id);
    m_gameLayer = m_level ? PuzzleGameLayer::create(m_level.get()) : nullptr;
    if (!m_gameLayer) return false;

    // Counted only once the level and its chain layer exist, unlike addPlayTimes above, which has
    // already counted a set-up that fails.
    GameConfig::setPlayLevelTimes(GameConfig::getPlayLevelTimes() + 1);

    m_maskLayer = addDim(100, kDimZ);
    // The rate prompt opens while the result dialog is still up on m_maskLayer, so it needs a dim
    // of its own.
    m_rateMaskLayer = addDim(220, kDimZ);

    m_pauseLayer = engine::Layer::create();
    m_pauseLayer->setPosition(0.f, static_cast<float>(-Layout::HALF_HEIGHT));
    m_levelClearedLayer = engine::Layer::create();
    m_levelClearedLayer->setScale(0.2f);
    m_levelFailedLayer = engine::Layer::create();
    m_levelFailedLayer->setScale(0.2f);
    m_rateMeLayer = engine::Layer::create();
    for (engine::Layer* dialog : {m_pauseLayer, m_levelClearedLayer, m_levelFailedLayer, m_rateMeLayer})
        addChild(dialog, kDialogZ);

    initPauseLayer();
    initLevelClearedLayer();
    initLevelFailedLayer();
    initRatemeLayer();
    // The dialogs are hidden until the flows of this scene open them.
    for (engine::Layer* dialog : {m_pauseLayer, m_levelClearedLayer, m_levelFailedLayer, m_rateMeLayer})
        dialog->setVisible(false);

    addChild(m_gameLayer, 1);
    schedule(&PuzzleScene::step, kPollInterval);

    if (!addPlayButtons(engine::MenuItem::bind(this, &PuzzleScene::menuPauseCallback),
                        engine::MenuItem::bind(this, &PuzzleScene::menuDoubleCallback), 5.f, 0.6f, kButtonsZ))
        return false;

    setKeyboardEnabled(true);

    // Registered after the last step that can fail, so a failed set-up never puts this scene into
    // the relay. On a replay or a next level the old scene is still running at this point, and its
    // relay calls go to the new one from here on. The HUD slot was filled earlier, by
    // initFrameLayer inside PuzzleGameLayer::create.
    PuzzleSceneBridge* bridge = PuzzleSceneBridge::sharedInstance();
    bridge->m_scene = this;
    bridge->m_gameLayer = m_gameLayer;

    char levelName[100];
    // The number shown counts within the season: with a season base of 40, id 43 reads "Level 3".
    std::snprintf(levelName, sizeof(levelName), "Level %d", id - Season::getBaseNumber(Season::getSeasonId(id)));
    bridge->updateLevelName(levelName);

    // One swallowing listener bound to the touch hooks: every touch is ours,
    // except those the menus above this layer take first.
    registerTouchHooks(true);
    setTouchEnabled(true);

    engine::log("PuzzleScene init end!!!");
    return true;
}

// ---- input -------------------------------------------------------------------------------

bool PuzzleScene::takesTouches() const { return m_gameState == STATE_PLAYING && m_gameLayer->canStart(); }

// ---- the poll ----------------------------------------------------------------------------

void PuzzleScene::step(float) {
    // The chain layer's flags stay readable after the end, so without this test each poll would
    // start the ending again.
    if (m_gameState == STATE_CLEARED || m_gameState == STATE_FAILED) return;
    // Cleared is asked first, so a level that reports both flags in one poll counts as won.
    if (m_gameLayer->isCleared()) {
        leavePauseForLevelEnd();
        // Set before the remaining-score show rather than after it, so that pause, double speed
        // and touches are already refused while the show runs.
        m_gameState = STATE_CLEARED;
        m_gameLayer->showRestScore();
    } else if (m_gameLayer->isFailed()) {
        levelFailed();
    }
}

void PuzzleScene::levelFailed() {
    leavePauseForLevelEnd();
    AudioManager::stopSounds();
    m_gameState = STATE_FAILED;
    m_playTime = secondsSince(m_startTime);
    engine::log("gamePlayTime:%d", m_playTime);
    // Turning by 0 degrees for one second moves nothing; it is only the wait before the failed
    // dialog opens.
    m_levelFailedLayer->runAction(engine::Sequence::create(
        engine::RotateBy::create(1.0f, 0.f), engine::CallFunc::create(this, &PuzzleScene::levelFailedCallback)));
    AudioManager::playLose();
}

void PuzzleScene::leavePauseForLevelEnd() { leavePauseFor(m_pauseLayer, m_maskLayer); }

// ---- pause and resume ----------------------------------------------------------------------

void PuzzleScene::menuPauseCallback(engine::Object*) {
    AudioManager::playButton();
    // The state test also keeps a second tap from pausing twice, and a level that has ended from
    // being paused under its result dialog.
    if (m_gameState != STATE_PLAYING || m_gameLayer->getIsRollIn() || m_isLeaving) return;
    pauseInto(m_pauseLayer, m_maskLayer);
}

void PuzzleScene::menuPlayCallback(engine::Object*) {
    if (m_gameState != STATE_PAUSED || m_isLeaving) return;
    m_rateMaskLayer->setVisible(false);
    resumeFrom(m_pauseLayer, m_maskLayer);
}

void PuzzleScene::thawPlay() {
    // The time played before the pause no longer counts.
    m_startTime = now();
    ChainPlayScene::thawPlay();
}

// ---- the end of a level ------------------------------------------------------------------------

void PuzzleScene::levelCleared() {
    // The remaining-score show ends once; a second call changes nothing.
    if (m_isClearedShown) return;
    // A flag of its own is needed because step has normally set STATE_CLEARED long before this
    // call, so the state cannot tell a first call from a second.
    m_isClearedShown = true;
    leavePauseForLevelEnd();
    showResultDialog(m_maskLayer, m_levelClearedLayer, engine::CallFunc::create(this, &PuzzleScene::levelClearedCallback));
    m_gameState = STATE_CLEARED;
    AudioManager::stopSounds();
    AudioManager::playWin();
}

void PuzzleScene::levelClearedCallback() {
    if (!m_level) {
        engine::log("some error occurs");
        return;
    }
    const int id = m_level->getId();
    const GameModes mode = GameConfig::getGameMode();

    m_playTime = secondsSince(m_startTime);
    const int normalTime = std::max(0, m_level->getNormalTime());
    // With a normal time of 90 s and 60 s played, 30 s remain: the time line shows 1500, and a
    // play score of 4000 makes a total of 5500. At 90 s or more nothing remains, and a negative
    // normal time counts as 0.
    const int remaining = normalTime > m_playTime ? normalTime - m_playTime : 0;
    const int total = PuzzleStatistics::countTotalScore(remaining, m_gameLayer->getScore());

    AchivementManager* records = AchivementManager::sharedAchivementManager();
    // Read before the save below, which could otherwise replace it with this very result.
    // Equalling the old best is not a new high score.
    const int best = records->getScore(GAME_MODE_PUZZLE, id);
    m_isNewHighScore = total > best;

    // Shows the best from before this play, even when it has just been beaten: an old best of 5000
    // stays on the line beside a total of 5500. Only a level without a stored score shows the new
    // total here.
    if (m_lbHighScore) m_lbHighScore->setString(std::to_string(best != 0 ? best : total));
    if (m_lbTimeScore) m_lbTimeScore->setString(std::to_string(static_cast<long long>(kSecondsBonus) * remaining));
    if (m_lbFinalScore) m_lbFinalScore->runAction(orrery2d::OLabelGrowTo::actionWithDuration(0.5f, total));

    PuzzleSceneBridge::sharedInstance()->updateTimeBar(total, m_level->getLevelScore());

    m_starMap = m_gameLayer->getCollectStarMap();
    const int stars = m_gameLayer->getStars();
    // Saved before getAllStar is asked below, so that the stars just won can count towards
    // unlocking a season.
    records->save(GAME_MODE_PUZZLE, id, Record::make(stars, total));

    startStarShow();

    // The current level stays on the one just played, so a replay opens it again;
    // menuNextLevelCallback is what moves it on. Level 600 has no successor, so it raises no
    // maximum.
    Config::setCurrentLevel(id);
    if (id < kLastLevel) GameConfig::setPuzzleSeasonMaxLevel(id + 1);
    const int seasons = Season::getUnlockSeason(mode, records->getAllStar(mode));
    engine::log("Current Max Season : %d", seasons);
    GameConfig::setPuzzleMaxSeason(seasons);

    if (id == kRateLevelOne || id == kRateLevelTwo) {
        showRateMeLayer();
    } else {
        GamePlatform::sharedInstance()->showSpotAD();
    }
}

void PuzzleScene::showRateMeLayer() { openRatePrompt(m_rateMeLayer, m_rateMaskLayer); }

void PuzzleScene::levelFailedCallback() {
    showResultDialog(m_maskLayer, m_levelFailedLayer,
                     engine::CallFunc::create(this, &PuzzleScene::levelFailedFinalCallback));
}

void PuzzleScene::levelFailedFinalCallback() {
    // No time bonus for a failed level, and nothing is stored.
    const int score = m_gameLayer->getScore();
    if (m_lbFailedScore) {
        // The advert is the second step of the sequence and so waits for the half-second count-up.
        // Without a label there is nothing to run the sequence on, so the callback is called
        // directly; it does not use its node.
        m_lbFailedScore->runAction(engine::Sequence::create(
            orrery2d::OLabelGrowTo::actionWithDuration(0.5f, score),
            engine::CallFuncN::create(this, &PuzzleScene::showSpotAdCallback)));
    } else {
        showSpotAdCallback(nullptr);
    }
}

void PuzzleScene::showSpotAdCallback(engine::Node*) { GamePlatform::sharedInstance()->showSpotAD(); }

// ---- scene changes -------------------------------------------------------------------------------

void PuzzleScene::menuReplayCallback(engine::Object*) {
    if (m_gameState == STATE_PLAYING || m_isLeaving) return;
    AudioManager::playButton();
    // Comes before the new scene is made because the relay is shared by both scenes, and
    // updateMapStars of the new chain layer reads the bar from it.
    PuzzleSceneBridge::sharedInstance()->setBarPercentage();
    // The current level id is unchanged, so the same level again.
    leaveTo(PuzzleScene::scene(), 1.0f);
}

void PuzzleScene::menuNextLevelCallback(engine::Object*) {
    // Only a finished level moves on: a tap can never skip one in play.
    if ((m_gameState != STATE_CLEARED && m_gameState != STATE_FAILED) || m_isLeaving) return;
    AudioManager::playButton();
    const int id = m_level ? m_level->getId() : kFirstLevel;
    // A failed level may move on too, but only levelClearedCallback raises the season's maximum
    // level. At 600 the stored id is left alone, so the new scene opens 600 again.
    if (id < kLastLevel) Config::setCurrentLevel(id + 1);
    PuzzleSceneBridge::sharedInstance()->setBarPercentage();
    // Dropped before the next scene is made; in the other order, pictures used by both levels
    // would be removed after the new level had loaded them. Level 1 keeps its textures.
    if (id >= 2) dropLevelTextures(m_level.get(), FrameKey::TextureName);
    leaveTo(PuzzleScene::scene(), 0.1f);
}

void PuzzleScene::menuHomeCallback(engine::Object*) {
    if (m_gameState == STATE_PLAYING || m_isLeaving) return;
    AudioManager::playButton();
    leaveTo(LoadingScene::scene(SCENE_MENU), 0.1f);
}

void PuzzleScene::menuSelectLevelCallback(engine::Object*) {
    GameConfig::setCurrentGameMode(GAME_MODE_PUZZLE);
    if (m_gameState == STATE_PLAYING || m_isLeaving) return;
    AudioManager::playButton();
    AudioManager::stopMusic();
    leaveTo(LoadingScene::scene(SCENE_WORLD_SELECT), 0.1f);
}

// ---- switches --------------------------------------------------------------------------------------

void PuzzleScene::menuRatemeCallback(engine::Object*) {
    // The prompt closes before the platform is called, so the player comes back to the result
    // dialog.
    closeRatePrompt(m_rateMeLayer, m_rateMaskLayer);
    GamePlatform::sharedInstance()->rateMe();
}

void PuzzleScene::menuNothanksCallback(engine::Object*) { closeRatePrompt(m_rateMeLayer, m_rateMaskLayer); }

void PuzzleScene::menuDoubleCallback(engine::Object* sender) {
    if (m_gameState != STATE_PLAYING || m_gameLayer->getIsRollIn() || m_gameLayer->getIsExitClosed() ||
        m_gameLayer->isFastFeed())
        return;
    // The drivers come back at the new speed at once: a level that has
    // ended has its exit closed and is refused above.
    if (engine::Node* word = switchDoubleSpeed(sender, static_cast<float>(Layout::HALF_HEIGHT), kWordZ)) showWord(word);
}

void PuzzleScene::showWord(engine::Node* node) { popWord(node, 1.0f, engine::RemoveSelf::create(true)); }

// ---- not called by the game ------------------------------------------------------------------------

int PuzzleScene::calcPlayTime() {
    // Overwrites m_playTime as well as returning it; the end of a level measures it afresh, so a
    // call during play does not alter the result.
    m_playTime = secondsSince(m_startTime);
    return m_playTime;
}

void PuzzleScene::menuCloseCallback(engine::Object*) {
    GameModule::end();
    engine::Director::instance()->end();
    AudioManager::playButton();
}

engine::LabelBMFont* PuzzleScene::createWordLabel(const char* text) {
    const char* font = AssetsHelper::FONT_DEFAULT_SMALL ? AssetsHelper::FONT_DEFAULT_SMALL : "";
    return engine::LabelBMFont::create(text ? text : "", font);
}

void PuzzleScene::menuPhotoCallback(engine::Object*) {
    const engine::Size win = engine::Director::instance()->getWinSize();
    engine::RenderTexture* picture =
        engine::RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    if (!picture) return;
    picture->begin();
    if (engine::Scene* running = engine::Director::instance()->getRunningScene()) picture->visitNode(running);
    picture->end();
    if (!picture->hasPicture()) return;
    engine::Texture* texture = engine::Context::current().textures().addImage(picture->image(), "puzzle_photo");
    if (engine::Sprite* photo = texture ? engine::Sprite::createWithTexture(texture) : nullptr) {
        // The picture has the size of the window, so at half scale it covers a quarter of the
        // screen's area, in the middle.
        photo->setScale(0.5f);
        photo->setFlipY(true);
        photo->setPosition(win.width / 2.f, win.height / 2.f);
        addChild(photo, 100);
    }
}

void PuzzleScene::deleOldLevel(float) {
    // Removes its own schedule first, so it runs once whichever return is taken.
    unschedule(&PuzzleScene::deleOldLevel);
    if (GameConfig::getArcadeCurrentLevel() == 1) return;
    const int previous = (m_level ? m_level->getId() : kFirstLevel) - 1;
    if (previous < kFirstLevel) return;
    // The previous level is built again only to read its list of texture names; on level 1 there
    // is none before it, and the method has already returned.
    Level* old = LevelFactoryRapid::createLevel(GAME_MODE_PUZZLE, previous);
    if (!old) return;
    engine::Context& ctx = engine::Context::current();
    for (const std::string& name : old->textures) {
        const std::string file = AssetsHelper::getImageFileName(name);
        if (!file.empty()) ctx.textures().removeTextureForKey(file);
    }
}

// Changes no level in spite of its name: it acts as a press of the double-speed button and is
// refused under the same conditions.
void PuzzleScene::debugAtuoNextLevel(float) { menuDoubleCallback(m_doubleButton); }
