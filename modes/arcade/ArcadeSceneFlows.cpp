// The Arcade scene's level-up, life and game-over flows, and the parts no
// flow of the game calls.
#include "core/AnimationFactory.h"
#include "core/AudioManager.h"
#include "core/GameConfig.h"
#include "core/GameModule.h"
#include "core/GameUtils.h"
#include "core/Layout.h"
#include "core/ScreenParts.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "model/LevelFactoryRapid.h"
#include "modes/arcade/ArcadeDialogLayer.h"
#include "modes/arcade/ArcadeFailedLayer.h"
#include "modes/arcade/ArcadeGameLayer.h"
#include "modes/arcade/ArcadeLevelUpLayer.h"
#include "modes/arcade/ArcadeRunStore.h"
#include "modes/arcade/ArcadeScene.h"
#include "modes/arcade/ArcadeSceneBridge.h"
#include "modes/arcade/ArcadeSessionManager.h"

namespace {

// Links liveAddAction, which gives the fire this tag, with removeEmitter, which looks it up among
// the life's children.
constexpr int kEmitterTag = 110;
constexpr int kFlyingLifeZ = 22;

// The x of the HUD's life slot for a count of lives (0, 1, 2).
float lifeSlotX(int lives) {
    // Counts other than 0 and 1, negative ones included, fall through to the third slot, so a
    // caller with an unchecked count must test the range first, as liveSubAction does.
    if (lives == 0) return static_cast<float>(Layout::FIRST_STAR_BLACK_X);
    if (lives == 1) return static_cast<float>(Layout::SECOND_STAR_BLACK_X);
    return static_cast<float>(Layout::THIRD_STAR_BLACK_X);
}

}  // namespace

// ---- level up ----------------------------------------------------------------------------

void ArcadeScene::levelCleared() {
    // The remaining-score show ends once; a second call changes nothing.
    if (m_isClearedShown) return;
    // Set before the flow starts, so a call that comes back in while levelUp runs is already
    // turned away.
    m_isClearedShown = true;
    m_dimLayer->setVisible(true);
    levelUp();
}

// Plays the win show and hands over to goToNextLevel when it ends. The fade lasts 1.5 s and the
// sequence beside it 0.3 + 0.2 + 1.0 = 1.5 s, so the layer has just faded out when the next level
// is asked for. Changing one duration means changing the other.
void ArcadeScene::levelUp() {
    m_gameState = STATE_LEVEL_UP;
    // Comes before playWin, so that it cannot stop the win sound as well.
    AudioManager::stopSounds();
    m_levelUpLayer->setVisible(true);
    AudioManager::playWin();
    showLbScore();
    // Starts small so that the sequence below can grow it past full size to 1.2 and settle it at
    // 1.0.
    m_levelUpLayer->setScale(0.2f);
    m_levelUpLayer->runAction(engine::FadeOut::create(1.5f));
    m_levelUpLayer->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.3f, 1.2f), engine::ScaleTo::create(0.2f, 1.0f),
        engine::MoveBy::create(1.0f, {0.f, 60.f}), engine::CallFuncN::create(this, &ArcadeScene::goToNextLevel)));
    // Also reached when showLbScore returned early for want of a level, in which case its own save
    // call did not run.
    m_gameLayer->save();
}

// Settles the finished level in a fixed order: playing time, flying scores, run score, stored
// progress, then the display. The answer of ArcadeRunStore::levelUp decides whether the banner
// stays and whether a bonus life flies in.
void ArcadeScene::showLbScore() {
    if (!m_level) {
        engine::log("some error occurs");
        return;
    }
    m_playTime = secondsSince(m_startTime);
    engine::log("gamePlayTime:%d", m_playTime);
    // Score texts still flying count before the run score is read.
    m_gameLayer->save();
    const unsigned int allScore = m_gameLayer->getAllScore();
    engine::log("finalScore:%u", allScore);
    const ArcadeRunStore::LevelUp up = ArcadeRunStore::levelUp(m_levelId, allScore);
    if (!up.advanced) m_levelUpLayer->hideBanner();
    // The count before the bonus is also the index of the slot to fill: with 1 life the new one
    // flies to the second slot. A negative count means that no life is shown.
    if (up.livesBeforeBonus >= 0) liveAddAction(up.livesBeforeBonus);
    m_levelUpLayer->countTo(allScore);
    ArcadeSceneBridge::sharedInstance()->updateFrameScore(static_cast<int>(allScore));
}

// Runs as the last step of the level-up layer's sequence, so node is normally that layer.
void ArcadeScene::goToNextLevel(engine::Node* node) {
    // The stored run moves on before ArcadeScene::scene() builds the next scene below.
    ArcadeRunStore::nextLevel();
    if (node) {
        // Cleared before the removal, which may destroy the layer, so the member is not left
        // pointing at a dead node.
        if (node == m_levelUpLayer) m_levelUpLayer = nullptr;
        node->removeFromParent();
    }
    // Textures are dropped from level 2 on; those of level 1 stay loaded.
    if (m_levelId >= 2) dropLevelTextures(m_level.get());
    // A scene that is already being left starts no second transition.
    if (!m_isLeaving) leaveTo(ArcadeScene::scene(), 1.0f);
}

// ---- lives --------------------------------------------------------------------------------

void ArcadeScene::liveAddAction(int lives) {
    const engine::Vec2 target(lifeSlotX(lives), static_cast<float>(Layout::SECOND_STAR_BLACK_Y));
    // 0 starts at x -30 and 1 at WIDTH + 30, both 30 points outside the screen; the log line shows
    // them as 1 and 2.
    const int r = GameUtils::random(0, 1);
    engine::log("r:%d", r + 1);
    engine::Sprite* life = ScreenParts::sprite("live.png");
    // Without the picture the bonus life is simply not shown; the rest of the level-up show goes
    // on.
    if (!life) return;
    const float x = r == 0 ? -30.f : static_cast<float>(Layout::WIDTH + 30);
    life->setPosition(x, static_cast<float>(Layout::HEIGHT + 30));
    // Stays hidden until the first step of the sequence below makes it visible.
    life->setVisible(false);
    addChild(life, kFlyingLifeZ);
    m_liveEmitter = engine::ParticleSystem::createSun("effects/fire.webp");
    if (m_liveEmitter) {
        m_liveEmitter->setStartSize(80.f);
        // Half the life's content size is its centre in its own coordinates. As a child of the
        // life, the fire travels along with it.
        m_liveEmitter->setPosition(life->getContentSize().width / 2.f, life->getContentSize().height / 2.f);
        life->addChild(m_liveEmitter.get(), 1, kEmitterTag);
    }
    // The flight takes 1.0 s and the four scale steps 0.6 s, 1.6 s in all, a tenth longer than the
    // banner's sequence in levelUp. The emitter goes before the scaling begins, otherwise the fire
    // would pulse with its parent.
    life->runAction(engine::Sequence::create(
        engine::CallFuncN::create(this, &ArcadeScene::spriteBrokenFinished),
        engine::EaseSineOut::create(engine::MoveTo::create(1.0f, target)),
        engine::CallFuncN::create(this, &ArcadeScene::removeEmitter), engine::ScaleTo::create(0.15f, 0.4f),
        engine::ScaleTo::create(0.15f, 1.0f), engine::ScaleTo::create(0.15f, 0.4f), engine::ScaleTo::create(0.15f, 1.0f)));
}

// Shows a life being lost: it leaves its slot, grows on the way to the centre and is replaced
// there by the breaking picture, after which the level restarts. The steps are timed against each
// other: the flight ends at 0.2 + 1.5 = 1.7 s, exactly when the broken picture appears.
void ArcadeScene::liveSubAction(int lives) {
    float x = 0.f;
    // Outside 0 to 2 the life starts at x 0, instead of taking the third slot as lifeSlotX alone
    // would give.
    if (lives >= 0 && lives <= 2) x = lifeSlotX(lives);
    const engine::Vec2 slot(x, static_cast<float>(Layout::SECOND_STAR_BLACK_Y));
    const engine::Vec2 centre(static_cast<float>(Layout::HALF_WIDTH), static_cast<float>(Layout::HALF_HEIGHT));

    if (engine::Sprite* life = ScreenParts::addSprite(this, "live.png", slot.x, slot.y, 3)) {
        life->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 0.4f),
                                                 engine::EaseSineOut::create(engine::MoveTo::create(1.5f, centre)),
                                                 engine::CallFuncN::create(this, &ArcadeScene::spriteMoveFinished)));
        // A second sequence on the same sprite, so that it grows while it moves; its 0.2 s wait
        // lets the shrink of the first one finish before this one touches the scale.
        life->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f), engine::ScaleTo::create(1.5f, 1.5f)));
    }
    engine::Sprite* broken = ScreenParts::addSprite(this, "live_broken_001.png", centre.x, centre.y, 3);
    if (broken) {
        // Waits unseen at the centre until the whole life has arrived.
        broken->setVisible(false);
        broken->runAction(engine::Sequence::create(
            engine::DelayTime::create(1.7f), engine::CallFuncN::create(this, &ArcadeScene::spriteBrokenFinished),
            engine::Animate::create(AnimationFactory::createLiveBrokenAnimation()),
            // Removes the broken life, then the level starts again: one
            // step, since a removed node runs no further actions.
            engine::CallFuncN::create(this, &ArcadeScene::liveparticleCallback)));
        // Runs beside the animation. The fade starts at 1.6 s, 0.1 s before the picture is shown,
        // and would last until 2.6 s; it ends sooner if the animation finishes first and the node
        // is removed.
        broken->runAction(engine::Sequence::create(engine::DelayTime::create(1.6f), engine::FadeOut::create(1.0f)));
    } else {
        // Without the picture the level still starts again.
        runAction(engine::Sequence::create(engine::DelayTime::create(2.2f),
                                           engine::CallFuncN::create(this, &ArcadeScene::liveparticleCallback)));
    }
    // The empty slot lies at z 2, under the life at z 3, and so comes into view as the life moves
    // away.
    ScreenParts::addSprite(this, "live_black.png", slot.x, slot.y, 2);
}

// The node is the broken picture, or the scene itself when that picture was missing; the test
// keeps the scene from removing itself. Unlike goToNextLevel, this does not advance the stored
// run.
void ArcadeScene::liveparticleCallback(engine::Node* node) {
    if (node && node != this) node->removeFromParent();
    if (!m_isLeaving) leaveTo(ArcadeScene::scene(), 0.5f);
}

// ---- game over -------------------------------------------------------------------------------

void ArcadeScene::levelFailed() {
    AudioManager::stopSounds();
    m_gameState = STATE_GAME_OVER;
    m_playTime = secondsSince(m_startTime);
    engine::log("gamePlayTime:%d", m_playTime);
    // Refills the stored lives now, so the next run does not begin with the used-up count.
    GameConfig::setPlayLive(ArcadeRunStore::kFreshLives);
    // Turning by 0 degrees changes nothing to see; it serves as a one-second wait.
    m_failedLayer->runAction(engine::Sequence::create(
        engine::RotateBy::create(1.0f, 0.f), engine::CallFunc::create(this, &ArcadeScene::levelFailedCallback)));
    AudioManager::playLose();
}

void ArcadeScene::levelFailedCallback() {
    showResultDialog(m_dimLayer, m_failedLayer,
                     engine::CallFunc::create(this, &ArcadeScene::levelFailedFinalCallback));
}

void ArcadeScene::levelFailedFinalCallback() {
    // The record, the best score and the run's reset were stored when the
    // game ended; the dialog shows them against the table as it was.
    m_failedLayer->countTo(static_cast<unsigned int>(m_finalScore));
    // The badge comes after the count has been started, and only for a new record.
    if (m_isNewRecord) countTotalScore();
}

void ArcadeScene::countTotalScore() {
    // Tested here as well, so a direct call without a record shows no badge.
    if (!m_isNewRecord) return;
    m_failedLayer->showBadge(topPlace());
}

void ArcadeScene::showStarExploading(const engine::Vec2& position) { m_failedLayer->showStarExploading(position); }

// ---- action call-backs ---------------------------------------------------------------------------

void ArcadeScene::spriteMoveFinished(engine::Node* node) {
    if (node) node->removeFromParent();
}

// Despite its name this makes a node visible. It is the first step of a bonus life's flight and
// the moment the broken life appears.
void ArcadeScene::spriteBrokenFinished(engine::Node* node) {
    if (node) node->setVisible(true);
}

// The fire is held twice, as a child of the life and by m_liveEmitter, and both must let go. The
// member is cleared even without a node.
void ArcadeScene::removeEmitter(engine::Node* node) {
    if (node) node->removeChildByTag(kEmitterTag);
    m_liveEmitter.reset();
}

// ---- not called by the game --------------------------------------------------------------------------

void ArcadeScene::debugAtuoNextLevel(float) { levelUp(); }

// Not a plain getter: it also overwrites m_playTime.
int ArcadeScene::calcPlayTime() {
    m_playTime = secondsSince(m_startTime);
    return m_playTime;
}

void ArcadeScene::switchBubbleCallback(engine::Object*) {}

void ArcadeScene::menuCloseCallback(engine::Object*) {
    // Replaces the session's elapsed seconds with this scene's time; nothing is added to the
    // earlier value.
    ArcadeSessionManager::sharedArcadeSessionManager()->m_expendTime = secondsSince(m_startTime);
    GameModule::end();
    engine::Director::instance()->end();
    AudioManager::playButton();
}

void ArcadeScene::deleOldLevel(float) {
    // Removes itself first, so it runs a single time however it was scheduled.
    unschedule(&ArcadeScene::deleOldLevel);
    const int id = GameConfig::getArcadeCurrentLevel();
    // Level 1 has no level before it. For level 4 the textures of level 3 are dropped.
    if (id == 1) return;
    // The level is built just to learn which textures it names; the Ptr lets go of it at the end
    // of the function.
    engine::Ptr<Level> old(LevelFactoryRapid::createLevel(GAME_MODE_ARCADE, id - 1));
    dropLevelTextures(old.get());
}

engine::LabelBMFont* ArcadeScene::createWordLabel(const char* text) { return ArcadeDialogLayer::createWordLabel(text); }
