/*
 * Runs one Arcade level from the stored run state to the scene that follows. init() builds the
 * level and chain layer, then the dialogs, and registers with the bridge and the session. step()
 * polls the chain layer and starts the cleared, game-over or life-lost flow, while
 * storeLifeTaken() writes the result once, whoever calls it first. The button callbacks are gated
 * by m_gameState and m_isLeaving, which keep them from acting in the wrong state or starting a
 * second scene change.
 */
#include "modes/arcade/ArcadeScene.h"

#include <algorithm>

#include "core/AssetsHelper.h"
#include "core/AudioManager.h"
#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/GamePlatform.h"
#include "core/Layout.h"
#include "core/ScreenParts.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Touch.h"
#include "engine/runtime/Transition.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Clock.h"
#include "frontend/LoadingScene.h"
#include "model/LevelFactoryRapid.h"
#include "modes/arcade/ArcadeClearedLayer.h"
#include "modes/chain/PlaySceneControls.h"
#include "modes/arcade/ArcadeFailedLayer.h"
#include "modes/arcade/ArcadeGameLayer.h"
#include "modes/arcade/ArcadeLevelUpLayer.h"
#include "modes/arcade/ArcadePauseLayer.h"
#include "modes/arcade/ArcadeRunStore.h"
#include "modes/arcade/ArcadeSceneBridge.h"
#include "modes/arcade/ArcadeSessionManager.h"

namespace {


// Ties a button method to the scene in the callback form the menu items and dialogs take.
engine::MenuItem::Callback call(ArcadeScene* scene, void (ArcadeScene::*fn)(engine::Object*)) {
    return engine::MenuItem::bind(scene, fn);
}

}  // namespace

// ---- creation --------------------------------------------------------------------------

engine::Scene* ArcadeScene::scene() {
    // Back to the menu, the run as it was stored.
    return sceneOrMenu<ArcadeScene>("ArcadeScene: the level cannot be played, back to the menu");
}

ArcadeScene* ArcadeScene::create() { return engine::makeAutoreleased<ArcadeScene>(); }

ArcadeScene::~ArcadeScene() { forgetRelays(); }

// The bridge and the session hold plain pointers to this scene, so they must drop them before it
// is gone. The destructor also runs after a failed init(), when m_gameLayer may still be null.
void ArcadeScene::forgetRelays() {
    ArcadeSceneBridge::forgetScene(this);
    ArcadeSceneBridge::forgetGameLayer(m_gameLayer);
    ArcadeSessionManager::sceneDestroyed(this);
}

// Null until init() has made the layer.
ChainGameLayer* ArcadeScene::chainLayer() const { return m_gameLayer; }

bool ArcadeScene::init() {
    engine::log("ArcadeScene init...");
    if (!Layer::init()) return false;
    AssetsHelper::loadGameScene();

    m_levelId = GameConfig::getArcadeCurrentLevel();
    if (m_levelId < 1 || m_levelId > ArcadeRunStore::kLastLevel) {
        // A stored 0 or 101 plays level 1. Only the member is corrected; the stored value is left
        // as it is here.
        engine::log("ArcadeScene: stored level %d is not an Arcade level, playing level 1", m_levelId);
        m_levelId = 1;
    }
    // Everything that can fail comes before anything of the run is stored:
    // the level, then the pause button.
    m_level = LevelFactoryRapid::createLevel(GAME_MODE_ARCADE, m_levelId);
    m_gameLayer = m_level ? ArcadeGameLayer::create(m_level.get()) : nullptr;
    // A layer can exist and still be unplayable, so both are checked. Returning false here makes
    // scene() go back to the menu.
    if (!m_gameLayer || !m_gameLayer->canPlay()) return false;
    if (!addPlayButtons(call(this, &ArcadeScene::menuPauseCallback), call(this, &ArcadeScene::menuDoubleCallback), 2.f,
                        1.f, kButtonsZ))
        return false;

    GamePlatform::sharedInstance()->addPlayTimes(GAME_MODE_ARCADE);
    GamePlatform::sharedInstance()->showSpotAD();
    AudioManager::stopMusic();
    AudioManager::playGameMusic();
    AudioManager::setMusicType(1003);
    // The returned level is not used, because m_levelId may have been corrected to 1 above. Each
    // call adds one to the play count, so it belongs here once per scene.
    ArcadeRunStore::sceneStarted();

    m_gameState = STATE_PLAYING;
    m_isNewRecord = m_isTopOne = m_isTopTwo = m_isTopThree = false;
    m_playTime = 0;
    m_finalScore = 0;
    m_isDoubleSpeed = false;

    ArcadeSessionManager* session = ArcadeSessionManager::sharedArcadeSessionManager();
    m_startTime = now();
    // Moving the start back counts the time already played: with 30 kept, the start lies 30 before
    // now and keepPlayTime() measures from there. After a lost life the session text is empty and
    // the clock starts fresh.
    if (!GameConfig::getArcadeSession().empty()) m_startTime -= session->m_expendTime;

    initDialogs();
    addChild(m_gameLayer, 1);
    schedule(&ArcadeScene::step, kPollInterval);

    session->m_sessionScene = this;
    setKeyboardEnabled(true);
    ArcadeSceneBridge* bridge = ArcadeSceneBridge::sharedInstance();
    bridge->m_scene = this;
    bridge->m_gameLayer = m_gameLayer;
    // The name is sent only after the bridge has been given this scene and its game layer.
    bridge->updateLevelName(ScreenParts::format("Level %d", m_levelId).c_str());

    engine::log("finish init");
    // One swallowing listener bound to the touch hooks: every touch is ours,
    // except those the menus above this layer take first.
    registerTouchHooks(true);
    setTouchEnabled(true);
    return true;
}

void ArcadeScene::initDialogs() {
    m_dimLayer = addDim(100, kDimZ);

    m_pauseLayer = ArcadePauseLayer::create(
        m_levelId, GameConfig::getArcadeBestScore(),
        {call(this, &ArcadeScene::menuHomeCallback), call(this, &ArcadeScene::menuPlayCallback),
         call(this, &ArcadeScene::menuSoundCallback), call(this, &ArcadeScene::menuMusicCallback),
         call(this, &ArcadeScene::menuRankCallback)});
    // Starts half a screen low, from where the pause slides it in.
    m_pauseLayer->setPosition(0.f, static_cast<float>(-Layout::HALF_HEIGHT));
    m_levelUpLayer = ArcadeLevelUpLayer::create();
    m_clearedLayer = ArcadeClearedLayer::create();
    m_clearedLayer->setScale(0.2f);
    // Built now, so it shows the best score from before this run's end.
    m_failedLayer = ArcadeFailedLayer::create(GameConfig::getArcadeBestScore(),
                                              {call(this, &ArcadeScene::menuHomeCallback),
                                               call(this, &ArcadeScene::menuReplayCallback),
                                               call(this, &ArcadeScene::menuRankCallback)});
    m_failedLayer->setScale(0.2f);
    addChild(m_pauseLayer, kDialogZ);
    addChild(m_levelUpLayer, kDialogZ);
    addChild(m_clearedLayer, kDialogZ);
    addChild(m_failedLayer, kDialogZ);
}

// ---- scene hooks ------------------------------------------------------------------------------

void ArcadeScene::onEnter() {
    ChainPlayScene::onEnter();
    engine::log("ArcadeScene onEnter 2");
}

void ArcadeScene::onEnterTransitionDidFinish() {
    ChainPlayScene::onEnterTransitionDidFinish();
    engine::log("ArcadeScene: transition did finish 2");
}

// ---- input --------------------------------------------------------------------------------------

bool ArcadeScene::takesTouches() const { return m_gameState == STATE_PLAYING && !m_isLeaving; }

// ---- the poll -----------------------------------------------------------------------------------

void ArcadeScene::step(float) {
    // These two states are final for this scene, so the poll has nothing left to start. It still
    // goes on while paused, which is why the end of a level may have to close the pause dialog
    // first.
    if (m_gameState == STATE_LEVEL_UP || m_gameState == STATE_GAME_OVER) return;
    // A lost life ends this scene: tracks emptied by the roll-out clear
    // nothing afterwards.
    if (m_isLifeLostShown) return;
    // Cleared is tested first, then game over, then a lost life; one tick starts at most one of
    // them.
    if (m_gameLayer->isCleared()) {
        leavePauseForLevelEnd();
        m_gameState = STATE_LEVEL_UP;
        ArcadeRunStore::levelCleared();
        m_gameLayer->showRestScore();
    } else if (m_gameLayer->m_isGameOver) {
        leavePauseForLevelEnd();
        // Normally stored already by the bridge's call; then this returns at once.
        storeLifeTaken();
        levelFailed();
    } else if (m_gameLayer->m_isLifeLost) {
        storeLifeTaken();
        m_gameLayer->m_isLifeLost = false;
        m_isLifeLostShown = true;
        // The chain layer has already lowered the count, so this is the number left: losing one of
        // three lives passes 2.
        liveSubAction(GameConfig::getPlayLive());
    }
}

void ArcadeScene::storeLifeTaken() {
    if (m_isLifeStored || !m_gameLayer) return;
    // Set before the work, so any further call stops at the guard and the record cannot be entered
    // twice.
    m_isLifeStored = true;
    // Score texts still flying count before the run score is stored.
    m_gameLayer->save();
    const unsigned int runScore = m_gameLayer->getAllScore();
    // m_isGameOver decides which way the store goes, so it must be set before this is called. A
    // lost life keeps the level and the run score; a game over resets the run.
    if (!m_gameLayer->m_isGameOver) {
        ArcadeRunStore::lifeLost(runScore);
        return;
    }
    // The record goes in before the dialog's animation: a tap or a shut-down
    // during it loses nothing.
    m_finalScore = static_cast<int>(runScore);
    // gameOver() also resets the stored score and level, so the final score was copied to
    // m_finalScore first. Place 2 sets m_isNewRecord and m_isTopTwo; place 0 leaves all four flags
    // false.
    const int place = ArcadeRunStore::gameOver(m_levelId, runScore).topPlace;
    m_isNewRecord = place != 0;
    m_isTopOne = place == 1;
    m_isTopTwo = place == 2;
    m_isTopThree = place == 3;
}

void ArcadeScene::leavePauseForLevelEnd() { leavePauseFor(m_pauseLayer, m_dimLayer); }

// ---- pause and resume ----------------------------------------------------------------------------

void ArcadeScene::menuPauseCallback(engine::Object*) {
    // Sounds before the checks, so a refused tap is still heard.
    AudioManager::playButton();
    // Nothing to pause once a lost life is restarting the level.
    if (m_gameState != STATE_PLAYING || m_gameLayer->getIsRollIn() || m_gameLayer->getIsExitClosed() || m_isLeaving ||
        m_isLifeLostShown)
        return;
    pauseInto(m_pauseLayer, m_dimLayer);
}

void ArcadeScene::menuPlayCallback(engine::Object*) {
    if (m_gameState != STATE_PAUSED || m_isLeaving) return;
    resumeFrom(m_pauseLayer, m_dimLayer);
}

void ArcadeScene::menuDoubleCallback(engine::Object* sender) {
    if (m_gameState != STATE_PLAYING || m_gameLayer->getIsRollIn() || m_gameLayer->getIsExitClosed() ||
        m_gameLayer->isFastFeed() || m_isLeaving)
        return;
    // Without a word node from the switch there is nothing to pop up.
    if (engine::Node* word = switchDoubleSpeed(sender, static_cast<float>(Layout::HALF_HEIGHT - 70), kDialogZ))
        showWord(word);
}

void ArcadeScene::showWord(engine::Node* node) {
    popWord(node, 2.0f, engine::CallFuncN::create(this, &ArcadeScene::spriteMoveFinished));
}

// ---- leaving -------------------------------------------------------------------------------------

void ArcadeScene::keepPlayTime() {
    // The game over has emptied the session; writing now would put the ended run's seconds back
    // into it.
    if (m_gameLayer->m_isGameOver) return;
    ArcadeSessionManager::sharedArcadeSessionManager()->m_expendTime = secondsSince(m_startTime);
}

void ArcadeScene::menuHomeCallback(engine::Object*) {
    // Works in the paused, level-up and game-over states, but not during play.
    if (m_gameState == STATE_PLAYING || m_isLeaving) return;
    keepPlayTime();
    AudioManager::playButton();
    // The session lets go of this scene before the change to the menu begins.
    ArcadeSessionManager::sharedArcadeSessionManager()->m_sessionScene = nullptr;
    leaveTo(LoadingScene::scene(SCENE_MENU), 0.1f);
}

void ArcadeScene::menuRankCallback(engine::Object*) {
    if (m_isLeaving) return;
    AudioManager::playButton();
    keepPlayTime();
    leaveTo(LoadingScene::scene(SCENE_ARCADE_ACHIVEMENT), 0.1f);
}

void ArcadeScene::menuReplayCallback(engine::Object*) {
    if (m_gameState == STATE_PLAYING || m_isLeaving) return;
    AudioManager::playButton();
    // Must come before scene(), whose init() reads the level from the store; the other way round
    // the new scene would start from the old values.
    ArcadeRunStore::replay();
    leaveTo(ArcadeScene::scene(), 0.5f);
}

void ArcadeScene::dropLevelTextures(const Level* level) {
    // The base class does the work; this only fixes the key by which sprite frames are looked up.
    ChainPlayScene::dropLevelTextures(level, FrameKey::FileName);
}
