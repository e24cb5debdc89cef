/*
 * Runs one Challenge level from loading to its result. init creates the level, the game layer and
 * the dialogs, then a scheduled poll watches the game layer for a win or a loss and moves the game
 * state on from playing. That state and the leaving flag decide which buttons act. Pause and help
 * both use the paused state, so a separate flag tells them apart. A finished level is credited,
 * measured and, when cleared, stored before its numbers are shown. Replay and next level build a
 * fresh scene that reads its level id from the settings.
 */
#include "modes/challenge/GoalScene.h"

#include "core/AchivementManager.h"
#include "core/AssetsHelper.h"
#include "core/AudioManager.h"
#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/GamePlatform.h"
#include "core/Layout.h"
#include "core/OLabelGrowTo.h"
#include "core/ScreenParts.h"
#include "core/Season.h"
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
#include "frontend/LoadingScene.h"
#include "model/LevelFactoryRapid.h"
#include "modes/chain/PlaySceneControls.h"
#include "modes/challenge/GoalClearedLayer.h"
#include "modes/challenge/GoalFailedLayer.h"
#include "modes/challenge/GoalGameLayer.h"
#include "modes/challenge/GoalHelpLayer.h"
#include "modes/challenge/GoalPauseLayer.h"
#include "modes/challenge/GoalRateLayer.h"
#include "modes/challenge/GoalResult.h"
#include "modes/challenge/GoalSceneBridge.h"

namespace {

constexpr float kHelpDelay = 2.7f;

engine::MenuItem::Callback call(GoalScene* scene, void (GoalScene::*fn)(engine::Object*)) {
    return engine::MenuItem::bind(scene, fn);
}

// The height at which the pause and help layers wait before they are shown, and to which the help
// picture slides back.
float below() { return static_cast<float>(-Layout::HALF_HEIGHT); }

}  // namespace

// ---- creation --------------------------------------------------------------------------

engine::Scene* GoalScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (GoalScene* layer = GoalScene::create()) scene->addChild(layer);
    return scene;
}

GoalScene* GoalScene::create() { return engine::makeAutoreleased<GoalScene>(); }

GoalScene::~GoalScene() { forgetRelays(); }

// The shared bridge holds plain pointers to this scene and its game layer, which must not outlast
// them. On a replay the next scene is built while this one still exists, so the bridge may already
// hold the newer pointers; passing our own says whose are meant.
void GoalScene::forgetRelays() {
    GoalSceneBridge::forgetScene(this);
    GoalSceneBridge::forgetGameLayer(m_gameLayer);
}

// Any false return leaves create without a usable layer, and scene() adds a layer only when it
// gets one. The dialogs are built after the level and game layer because they read the level's
// limits.
bool GoalScene::init() {
    engine::log("GoalScene init...");
    if (!Layer::init()) return false;
    GamePlatform::sharedInstance()->addPlayTimes(GAME_MODE_CHALLENGE);
    AudioManager::setMusicType(1003);
    GameConfig::setGameMode(GAME_MODE_CHALLENGE);

    // One id decides loading the help sheet and showing the picture.
    m_levelId = GameConfig::getClassicalCurrentLevel();
    AssetsHelper::loadGameScene();
    if (GoalHelpLayer::hasHelp(m_levelId)) AssetsHelper::loadHelpScene();

    m_gameState = STATE_PLAYING;
    m_isNewRecord = false;
    m_isDoubleSpeed = false;
    m_playTime = 0;

    m_level = LevelFactoryRapid::createLevel(GAME_MODE_CHALLENGE, m_levelId);
    // A level that could not be created skips the game layer too, so the one test below covers
    // both failures.
    m_gameLayer = m_level ? GoalGameLayer::create(m_level.get()) : nullptr;
    if (!m_gameLayer) return false;
    GameConfig::setPlayLevelTimes(GameConfig::getPlayLevelTimes() + 1);

    initDialogs();
    addChild(m_gameLayer, 1);
    schedule(&GoalScene::step, kPollInterval);

    if (!addPlayButtons(call(this, &GoalScene::menuPauseCallback), call(this, &GoalScene::menuDoubleCallback), 2.f, 1.f,
                        kButtonsZ))
        return false;

    setKeyboardEnabled(true);
    GoalSceneBridge* bridge = GoalSceneBridge::sharedInstance();
    bridge->m_scene = this;
    bridge->m_gameLayer = m_gameLayer;
    bridge->updateLevelName(
        ScreenParts::format("Level %d", m_levelId - Season::getBaseNumber(Season::getSeasonId(m_levelId))).c_str());

    // Scheduled for every level; showHelpLayer checks at the time it fires whether this level has
    // a picture and whether play still allows it.
    scheduleOnce(&GoalScene::showHelpLayer, kHelpDelay);
    registerTouchHooks(true);
    setTouchEnabled(true);
    engine::log("GoalScene init!!!");
    return true;
}

void GoalScene::initDialogs() {
    m_dimLayer = addDim(100, kDimZ);
    m_rateDimLayer = addDim(220, kDimZ);
    const int best = AchivementManager::sharedAchivementManager()->getScore(GAME_MODE_CHALLENGE, m_levelId);
    m_pauseLayer = GoalPauseLayer::create(
        m_levelId, best,
        {call(this, &GoalScene::menuHomeCallback), call(this, &GoalScene::menuSelectLevelCallback),
         call(this, &GoalScene::menuReplayCallback), call(this, &GoalScene::menuSoundCallback),
         call(this, &GoalScene::menuPlayCallback), call(this, &GoalScene::menuMusicCallback)});
    // The cleared and failed dialogs share these three callbacks, so the handlers tell a win from
    // a loss by the game state, where it matters.
    const GoalClearedLayer::Buttons row{call(this, &GoalScene::menuSelectLevelCallback),
                                        call(this, &GoalScene::menuReplayCallback),
                                        call(this, &GoalScene::menuNextLevelCallback)};
    m_clearedLayer = GoalClearedLayer::create(m_levelId, m_level->getMaxTime(), m_level->getMaxShoots(), row);
    m_failedLayer = GoalFailedLayer::create(m_levelId, {row.selectLevel, row.replay, row.nextLevel});
    m_rateLayer = GoalRateLayer::create(
        {call(this, &GoalScene::menuRatemeCallback), call(this, &GoalScene::menuNothanksCallback)});
    m_helpLayer = GoalHelpLayer::create(m_levelId, call(this, &GoalScene::menuHelpBackButtonCallBack));

    // Pause and help wait below their shown position, the result dialogs at a fifth of their size.
    // showHelpLayer moves the help layer from here to the origin.
    m_helpLayer->setPosition(0.f, below());
    m_pauseLayer->setPosition(0.f, below());
    m_clearedLayer->setScale(0.2f);
    m_failedLayer->setScale(0.2f);
    for (engine::Layer* dialog : std::initializer_list<engine::Layer*>{m_pauseLayer, m_clearedLayer, m_failedLayer,
                                                                       m_rateLayer, m_helpLayer}) {
        addChild(dialog, kDialogZ);
    }
}

// ---- scene hooks ------------------------------------------------------------------------------


// ---- input --------------------------------------------------------------------------------------

ChainGameLayer* GoalScene::chainLayer() const { return m_gameLayer; }

// Once the scene is being left nothing may start any more, even though the game layer still runs.
bool GoalScene::acceptsInput() const { return m_gameLayer->canStart() && !m_isLeaving; }

bool GoalScene::takesTouches() const { return m_gameState == STATE_PLAYING && acceptsInput(); }

// ---- the poll and the level's end -----------------------------------------------------------------

int GoalScene::calcPlayTime() {
    PlayInfo* info = m_gameLayer->getPlayInfo();
    // The result is in seconds under a time limit, else in shots: with a limit of 60 and 42
    // seconds played it is 42. Without play info both counts are 0.
    m_playTime = GoalResult::resultValue(m_level->getMaxTime(), m_level->getMaxShoots(),
                                         info ? info->getPlayTime() : 0, info ? info->getPlayShoots() : 0);
    return m_playTime;
}

void GoalScene::step(float) {
    // Setting the cleared or failed state shuts this test for later polls, so a level's end is
    // handled once. While paused the poll still goes on.
    if (m_gameState == STATE_CLEARED || m_gameState == STATE_FAILED || !m_gameLayer->canStart()) return;
    // Cleared wins over a loss seen in the same poll. A level that ended
    // under the pause dialog leaves it first: the rest-score show and the
    // dialogs need the layer running. The clock stays stopped.
    if (!levelHasEnded()) return;
    leavePauseFor(m_pauseLayer, m_dimLayer);
    // A win starts the rest-score show here and leaves the dialog to levelCleared; a loss goes
    // straight to its own sequence.
    if (m_gameLayer->isCleared()) {
        m_gameState = STATE_CLEARED;
        m_gameLayer->showRestScore();
    } else {
        levelFailed();
    }
}

void GoalScene::levelFailed() {
    AudioManager::stopSounds();
    m_gameState = STATE_FAILED;
    // Pending scores are credited before the result is worked out. The call inside the log line
    // matters too, as it sets m_playTime.
    m_gameLayer->creditPendingScores();
    engine::log("gamePlayTime:%d", calcPlayTime());
    // Turning by 0 degrees for a second changes nothing on screen; it serves as a delay before the
    // failed dialog opens.
    m_failedLayer->runAction(engine::Sequence::create(engine::RotateBy::create(1.0f, 0.f),
                                                      engine::CallFuncN::create(this, &GoalScene::levelFailedCallback)));
    AudioManager::playLose();
}

void GoalScene::levelCleared() {
    // A second call must not open the dialog again, since its callback stores the record and
    // starts the star show.
    if (m_isClearedShown) return;
    m_isClearedShown = true;
    showResultDialog(m_dimLayer, m_clearedLayer, engine::CallFuncN::create(this, &GoalScene::levelClearedCallback));
    m_gameState = STATE_CLEARED;
    AudioManager::stopSounds();
    AudioManager::playWin();
}

void GoalScene::levelClearedCallback(engine::Node*) {
    if (!m_level) {
        engine::log("some error occurs");
        return;
    }
    // Texts still flying count before anything is read.
    m_gameLayer->creditPendingScores();
    calcPlayTime();
    const int stars = m_gameLayer->getStars();
    // Stars and m_playTime have to be final here, because the record, the next level's unlock and
    // the pack count are written from them.
    const GoalResult::Cleared out = GoalResult::storeCleared(m_levelId, stars, m_playTime);
    m_isNewRecord = out.isNewRecord;
    // The label counts up to the result in half a second, while the history label is set at once.
    m_clearedLayer->getClearedScoreLabel()->runAction(orrery2d::OLabelGrowTo::actionWithDuration(0.5f, m_playTime));
    m_clearedLayer->getHistoryScoreLabel()->setString(std::to_string(out.history));
    m_starMap = m_gameLayer->getCollectStarMap();
    m_clearedLayer->startStarShow(m_starMap, stars, m_isNewRecord, [this] { m_starMap.clear(); });
    // After level 31 this opens the rate prompt; for other levels the call itself has already
    // asked for the advertisement and returns false.
    if (GoalResult::askAfterCleared(m_levelId)) showRateMeLayer();
}

void GoalScene::showRateMeLayer() { openRatePrompt(m_rateLayer, m_rateDimLayer); }

void GoalScene::levelFailedCallback(engine::Node*) {
    // The advertisement is asked for from the callback handed to the dialog's show, not together
    // with the start of it.
    showResultDialog(m_dimLayer, m_failedLayer, engine::CallFuncN::create(this, &GoalScene::levelFailedFinalCallback));
    m_gameLayer->removeGamePlayTiming();
}

void GoalScene::levelFailedFinalCallback(engine::Node*) { GoalResult::askAfterFailed(); }

void GoalScene::showSpotAdCallback(engine::Node*) { GamePlatform::sharedInstance()->showSpotAD(); }

// ---- pause, help and resume -------------------------------------------------------------------------

void GoalScene::freezePlay() {
    // Chains and play timing are stopped as a pair, and thawPlay brings both back; stopping one
    // alone would let the clock and the board drift apart.
    freezeChains();
    m_gameLayer->removeGamePlayTiming();
}

void GoalScene::thawPlay() {
    // Each roll driver comes back as it was at the pause.
    m_gameLayer->resumePlay();
    m_gameLayer->registerGamePlayTiming();
}

// Asks the game layer directly, because m_gameState learns of the end only at the next poll.
// Callers use it to cover that gap.
bool GoalScene::levelHasEnded() const { return m_gameLayer->isCleared() || m_gameLayer->isFailed(); }

void GoalScene::menuPauseCallback(engine::Object*) {
    // A level that has ended, seen by the poll or not yet, is not paused.
    if (m_gameState != STATE_PLAYING || !acceptsInput() || m_gameLayer->getIsRollIn() ||
        m_gameLayer->getIsExitClosed() || levelHasEnded())
        return;
    pauseInto(m_pauseLayer, m_dimLayer);
}

void GoalScene::menuPlayCallback(engine::Object*) {
    // Help also sets the paused state, so without the help flag this button could resume play
    // underneath the picture.
    if (m_gameState != STATE_PAUSED || m_isHelpShown || m_isLeaving) return;
    m_rateDimLayer->setVisible(false);
    resumeFrom(m_pauseLayer, m_dimLayer);
}

void GoalScene::showHelpLayer(float dt) {
    // If input is not accepted when the delay runs out, the picture is skipped; nothing here
    // schedules another try.
    if (!GoalHelpLayer::hasHelp(m_levelId) || !acceptsInput()) return;
    // A level that has ended keeps its result dialog, and one the poll has
    // not seen yet is not frozen under the picture.
    if (m_gameState == STATE_CLEARED || m_gameState == STATE_FAILED || levelHasEnded()) return;
    m_helpLayer->setVisible(true);
    m_helpLayer->runAction(engine::MoveTo::create(0.5f, {0.f, 0.f}));
    m_helpLayer->setTouchEnabled(true);
    pauseGameWaitHelpShow(dt);
}

void GoalScene::pauseGameWaitHelpShow(float) {
    engine::log("GoalScene pauseGameWaitHelpShow");
    if (m_gameState != STATE_PLAYING || m_gameLayer->getIsRollIn()) engine::log("GoalScene BallRollIn");
    m_isHelpShown = true;
    // Under the pause dialog the play is frozen already and stays so.
    m_helpFroze = m_gameState == STATE_PLAYING;
    if (m_helpFroze) freezePlay();
    m_gameState = STATE_PAUSED;
}

void GoalScene::menuHelpBackButtonCallBack(engine::Object*) {
    if (!m_isHelpShown || m_gameState != STATE_PAUSED || m_isLeaving) return;
    m_isHelpShown = false;
    // Play resumes only if the help picture was what froze it. Otherwise the state stays paused
    // and the pause dialog beneath keeps control.
    if (m_helpFroze) {
        m_gameState = STATE_PLAYING;
        thawPlay();
    }
    m_helpFroze = false;
    m_helpLayer->setTouchEnabled(false);
    // The slide in takes half a second; a back press within that time has to stop it, or two moves
    // would pull the layer in opposite directions. The layer is hidden once it is down.
    m_helpLayer->stopAllActions();
    m_helpLayer->runAction(engine::Sequence::create(engine::MoveTo::create(0.2f, {0.f, below()}), engine::Hide::create()));
}

// ---- switches -----------------------------------------------------------------------------------------

void GoalScene::menuDoubleCallback(engine::Object* sender) {
    // Speed can be switched only in open play: not while paused or ended, during the roll-in, with
    // the exit closed or during the fast feed.
    if (m_gameState != STATE_PLAYING || !acceptsInput() || m_gameLayer->getIsRollIn() ||
        m_gameLayer->getIsExitClosed() || m_gameLayer->isFastFeed())
        return;
    // A word is shown only when the switch returns a node for it; spriteMoveFinished then removes
    // that node after its animation.
    if (engine::Node* word = switchDoubleSpeed(sender, static_cast<float>(Layout::HALF_HEIGHT), kWordZ)) showWord(word);
}

void GoalScene::showWord(engine::Node* node) {
    popWord(node, 1.0f, engine::CallFuncN::create(this, &GoalScene::spriteMoveFinished));
}

void GoalScene::spriteMoveFinished(engine::Node* node) {
    if (node) node->removeFromParent(true);
}

// ---- leaving ---------------------------------------------------------------------------------------------

void GoalScene::menuHomeCallback(engine::Object*) {
    // The button acts while paused or after the end, not during play, and the leaving flag turns
    // down a further press.
    if (m_gameState == STATE_PLAYING || m_isLeaving) return;
    AudioManager::playButton();
    leaveTo(LoadingScene::scene(SCENE_MENU), 0.1f);
}

void GoalScene::menuReplayCallback(engine::Object*) {
    if (m_gameState == STATE_PLAYING || m_isLeaving) return;
    AudioManager::playButton();
    // The new scene takes its level from the settings, which still name this level unless
    // something has changed them since.
    leaveTo(GoalScene::scene(), 1.0f);
}

void GoalScene::menuSelectLevelCallback(engine::Object*) {
    // The mode is set before the state is tested, so it is written even when the press is then
    // refused.
    GameConfig::setCurrentGameMode(GAME_MODE_CHALLENGE);
    if (m_gameState == STATE_PLAYING) {
        engine::log("run here");
        return;
    }
    if (m_isLeaving) return;
    AudioManager::playButton();
    AudioManager::stopMusic();
    leaveTo(LoadingScene::scene(SCENE_GOAL_PACK_SELECT), 0.1f);
}

void GoalScene::menuNextLevelCallback(engine::Object*) {
    // Only the result dialogs show it; a level still in play goes nowhere.
    if ((m_gameState != STATE_CLEARED && m_gameState != STATE_FAILED) || m_isLeaving) return;
    AudioManager::playButton();
    // The id must be stored before GoalScene::scene() runs, because the new scene's init reads it
    // there. Level 42 leads to 43, while level 300 leads to itself.
    GameConfig::setClassicalCurrentLevel(GoalResult::nextLevelId(m_levelId));
    // The old level's textures go before the next scene is built, so that this cannot drop what
    // the new level has just loaded. Level 1 keeps its textures.
    if (m_levelId >= 2) dropLevelTextures(m_level.get(), FrameKey::FileName);
    leaveTo(GoalScene::scene(), 0.1f);
}

void GoalScene::menuRatemeCallback(engine::Object*) {
    // The prompt is closed first, so the cleared dialog is what the player finds on coming back
    // from rating.
    closeRatePrompt(m_rateLayer, m_rateDimLayer);
    GamePlatform::sharedInstance()->rateMe();
}

void GoalScene::menuNothanksCallback(engine::Object*) { closeRatePrompt(m_rateLayer, m_rateDimLayer); }
