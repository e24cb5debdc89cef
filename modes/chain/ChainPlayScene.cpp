/*
 * Runs what surrounds a chain layer during play: buttons, touches, pausing, dialogs, the speed
 * switch and the way out. m_gameState steers it: moved and ended touches go to PlaySceneControls
 * while takesTouches() holds, and the sound and music switches act in the other states. pauseInto
 * freezes the chain layer and resumeFrom thaws it, while leavePauseFor ends a pause for a level
 * that is over. The freezing and thawing methods use chainLayer() unchecked, so the deriving scene
 * must have made it before they are called.
 */
#include "modes/chain/ChainPlayScene.h"

#include <algorithm>

#include "core/AssetsHelper.h"
#include "core/AudioManager.h"
#include "core/GameConfig.h"
#include "core/Layout.h"
#include "core/ScreenParts.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Transition.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Clock.h"
#include "frontend/LoadingScene.h"
#include "modes/chain/ChainGameLayer.h"
#include "modes/chain/PlaySceneControls.h"

namespace {

// The y at which a closed pause dialog rests. Both ways of closing it end here, so the next slide
// up starts from the same place.
float below() { return static_cast<float>(-Layout::HALF_HEIGHT); }

}  // namespace

// ---- creation and clock -----------------------------------------------------------------

engine::Scene* ChainPlayScene::newScene() { return engine::Scene::create(); }

engine::Scene* ChainPlayScene::menuInstead(const char* why) {
    engine::log("%s", why);
    return LoadingScene::scene(SCENE_MENU);
}

int64_t ChainPlayScene::now() { return engine::steadySeconds(); }

int ChainPlayScene::secondsSince(int64_t start) {
    // The steady clock never goes back; the clamp keeps a bad start harmless.
    const int64_t played = std::max<int64_t>(0, now() - start);
    // The upper clamp keeps the narrowing to int from overflowing. A start of 100 read at 160
    // gives 60; a start of 200 read at 160 gives -40, which the line above has already turned into
    // 0.
    return static_cast<int>(std::min<int64_t>(played, 0x7fffffff));
}

// opacity is narrowed to 8 bits, so it has to stay within 0 to 255; 256 would wrap to 0 and leave
// the dim invisible.
engine::ColorLayer* ChainPlayScene::addDim(int opacity, int z) {
    engine::ColorLayer* dim = engine::ColorLayer::create(engine::Color4B(0, 0, 0, static_cast<uint8_t>(opacity)));
    dim->setPosition(0.f, 0.f);
    dim->setVisible(false);
    addChild(dim, z);
    return dim;
}

bool ChainPlayScene::addPlayButtons(engine::MenuItem::Callback pause, engine::MenuItem::Callback doubleSpeed,
                                    float pauseInset, float doubleScale, int z) {
    m_pauseButton = ScreenParts::button("pause_normal.png", "pause_selected.png", std::move(pause));
    if (!m_pauseButton) return false;
    // Subtracting half the width leaves pauseInset free at the right edge: a button 80 wide with
    // an inset of 5 is centred 45 from the edge.
    m_pauseButton->setPosition(Layout::WIDTH - m_pauseButton->getContentSize().width / 2.f - pauseInset, 112.f);
    // The normal face tells the current speed, so a scene that starts at double speed must set
    // m_isDoubleSpeed before this call.
    m_doubleButton = ScreenParts::button(m_isDoubleSpeed ? "x2_normal.png" : "x2_disable.png", "x2_selected.png",
                                         std::move(doubleSpeed));
    if (m_doubleButton) {
        m_doubleButton->setPosition(m_doubleButton->getContentSize().width / 2.f + 5.f, 119.f);
        m_doubleButton->setScale(doubleScale);
        m_doubleButton->setVisible(false);
    }
    engine::Menu* menu = engine::Menu::create(m_pauseButton, m_doubleButton);
    menu->setPosition(0.f, 0.f);
    addChild(menu, z);
    return true;
}

// ---- scene hooks ------------------------------------------------------------------------

void ChainPlayScene::onEnter() {
    engine::log("%s onEnter", m_name);
    Layer::onEnter();
}

void ChainPlayScene::onEnterTransitionDidFinish() {
    engine::log("%s: transition did finish", m_name);
    Layer::onEnterTransitionDidFinish();
}

void ChainPlayScene::onExit() {
    engine::log("%s onExit", m_name);
    // The counters are saved before the base class and the relays let go. The check covers a scene
    // whose chain layer was not made.
    if (ChainGameLayer* layer = chainLayer()) layer->saveStatisticsData();
    Layer::onExit();
    forgetRelays();
}

// ---- input ------------------------------------------------------------------------------

bool ChainPlayScene::takesTouches() const { return m_gameState == STATE_PLAYING; }

// Claims every touch whatever the state, since the moved and ended handlers check for themselves.
// A touch begun outside play therefore still counts if play is running when it ends.
bool ChainPlayScene::onTouchBegan(engine::Touch*) { return true; }

void ChainPlayScene::onTouchMoved(engine::Touch* touch) {
    if (!takesTouches()) return;
    PlaySceneControls::aim(chainLayer(), touch);
}

void ChainPlayScene::onTouchEnded(engine::Touch* touch) {
    if (!takesTouches()) return;
    // The lambda reads m_gameState at the moment tap calls it, not when the touch arrived. It asks
    // for STATE_PLAYING directly, so a mode's override of takesTouches() does not change its
    // answer.
    PlaySceneControls::tap(chainLayer(), touch, [this] { return m_gameState == STATE_PLAYING; });
}

void ChainPlayScene::onKeyReleased(int) {}

void ChainPlayScene::menuSoundCallback(engine::Object* sender) {
    if (m_gameState == STATE_PLAYING) return;
    PlaySceneControls::toggleSound(sender);
}

void ChainPlayScene::menuMusicCallback(engine::Object* sender) {
    if (m_gameState == STATE_PLAYING) return;
    PlaySceneControls::toggleMusic(sender);
}

// ---- dialogs ----------------------------------------------------------------------------

void ChainPlayScene::freezeChains() {
    ChainGameLayer* layer = chainLayer();
    layer->pausePlay();
    // Both tracks are stopped without asking whether the level uses the second one.
    for (const char* track : {ChainGameLayer::PATH_ONE, ChainGameLayer::PATH_TWO}) {
        layer->stopSagaRollDriver(track);
        layer->stopAllBallActions(track);
    }
}

void ChainPlayScene::freezePlay() { freezeChains(); }

// resumePlay has to bring back all that freezeChains stopped, roll drivers included. A mode whose
// freezePlay stops more should restart that in its own thawPlay.
void ChainPlayScene::thawPlay() { chainLayer()->resumePlay(); }

// The state changes last, so a mode's freezePlay still sees the state from before the pause.
// resumeFrom mirrors this by setting STATE_PLAYING before thawPlay.
void ChainPlayScene::pauseInto(engine::Layer* pause, engine::Node* dim) {
    AudioManager::playButton();
    freezePlay();
    openPauseDialog(pause, dim);
    m_gameState = STATE_PAUSED;
}

void ChainPlayScene::resumeFrom(engine::Layer* pause, engine::Node* dim) {
    AudioManager::playButton();
    m_gameState = STATE_PLAYING;
    thawPlay();
    dim->setVisible(false);
    closePauseDialog(pause);
}

void ChainPlayScene::openPauseDialog(engine::Layer* pause, engine::Node* dim) {
    dim->setVisible(true);
    pause->setVisible(true);
    pause->setTouchEnabled(true);
    // Reopened within 0.2 s of closing, the dialog still has its closing sequence running; left
    // alone, that would pull against the new move and hide the dialog at its end.
    pause->stopAllActions();
    pause->runAction(engine::MoveTo::create(0.2f, {0.f, 0.f}));
}

void ChainPlayScene::closePauseDialog(engine::Layer* pause) {
    // Touches go off before the slide, so a dialog on its way out cannot be pressed. Hide comes
    // after the move in the sequence to keep the slide visible.
    pause->setTouchEnabled(false);
    pause->stopAllActions();
    pause->runAction(engine::Sequence::create(engine::MoveTo::create(0.2f, {0.f, below()}), engine::Hide::create()));
}

// Does nothing outside a pause. The dialog jumps to its resting place without a slide, and
// m_gameState stays STATE_PAUSED, so the caller has to set the state that follows.
void ChainPlayScene::leavePauseFor(engine::Layer* pause, engine::Node* dim) {
    if (m_gameState != STATE_PAUSED) return;
    // The pause dialog must not resume a level that has ended.
    pause->stopAllActions();
    pause->setTouchEnabled(false);
    pause->setVisible(false);
    pause->setPosition(0.f, below());
    dim->setVisible(false);
    // Calls the chain layer directly and not through thawPlay, so whatever a mode adds to its
    // thawPlay does not run here.
    chainLayer()->resumePlay();
}

void ChainPlayScene::showResultDialog(engine::Node* dim, engine::Node* dialog, engine::FiniteTimeAction* then) {
    dim->setVisible(true);
    dialog->setVisible(true);
    popIn(dialog, then);
}

// Grows from whatever scale the dialog has now, so the caller sets the starting size. then begins
// after 0.3 + 0.2 = 0.5 s.
void ChainPlayScene::popIn(engine::Node* dialog, engine::FiniteTimeAction* then) {
    dialog->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3f, 1.2f), engine::ScaleTo::create(0.2f, 1.0f),
                                               then));
}

void ChainPlayScene::openRatePrompt(engine::Layer* prompt, engine::Node* dim) {
    dim->setVisible(true);
    prompt->setVisible(true);
    prompt->setTouchEnabled(true);
    prompt->runAction(engine::MoveTo::create(1.0f, {0.f, 0.f}));
}

// Hides at once, without a slide; the prompt's position and touch setting stay as they are.
void ChainPlayScene::closeRatePrompt(engine::Node* prompt, engine::Node* dim) {
    dim->setVisible(false);
    prompt->setVisible(false);
}

// ---- double speed -----------------------------------------------------------------------

engine::Node* ChainPlayScene::switchDoubleSpeed(engine::Object* sender, float wordY, int wordZ) {
    AudioManager::playButton();
    const bool doubled = !m_isDoubleSpeed;
    // The speed changes before the word is made, so a null return means that there is no word to
    // show, not that the switch failed.
    PlaySceneControls::setDoubleSpeed(chainLayer(), sender, doubled);
    m_isDoubleSpeed = doubled;
    engine::Sprite* word = ScreenParts::sprite(doubled ? "standard_speedx2.png" : "standard_speed.png");
    if (!word) return nullptr;
    word->setPosition(static_cast<float>(Layout::HALF_WIDTH), wordY);
    addChild(word, wordZ);
    return word;
}

// Accepts the null that switchDoubleSpeed may return. Three actions run side by side: with seconds
// at 1.0 the word is fully visible at 0.2 s, has risen 70 at 1.0 s and is faded out at 1.2 s, when
// remove runs. The scale dips to 0.8 and is back by 0.4 s.
void ChainPlayScene::popWord(engine::Node* node, float seconds, engine::FiniteTimeAction* remove) {
    if (!node) return;
    node->setOpacity(0);
    node->runAction(engine::Sequence::create(engine::FadeIn::create(0.2f), engine::FadeOut::create(seconds), remove));
    engine::ScaleBy* pop = engine::ScaleBy::create(0.2f, 0.8f);
    node->runAction(engine::Sequence::create(pop, pop->reverse()));
    node->runAction(engine::MoveBy::create(seconds, {0.f, 70.f}));
}

// ---- leaving ----------------------------------------------------------------------------

void ChainPlayScene::leaveTo(engine::Scene* next, float fadeSeconds) {
    // The flag is set here but not tested, so keeping to one departure per scene is up to callers,
    // who can ask isLeaving().
    m_isLeaving = true;
    if (!next) return;
    engine::Director::instance()->replaceScene(engine::FadeTransition::create(fadeSeconds, next));
}

void ChainPlayScene::dropLevelTextures(const Level* level, FrameKey key) {
    if (!level) return;
    engine::Context& ctx = engine::Context::current();
    for (const std::string& name : level->textures) {
        const std::string file = AssetsHelper::getImageFileName(name);
        if (file.empty()) continue;
        // Only the caches let go: the map on screen keeps its textures
        // through the fade.
        if (engine::Sprite* sprite = engine::Sprite::create(file)) {
            // The key must match the one the frames were cached under: FileName uses the resolved
            // file, TextureName the level's own name for it. The sprite is made just to reach the
            // texture behind that file and is never added to a scene.
            ctx.spriteFrames().removeSpriteFrameByName(key == FrameKey::FileName ? file : name);
            ctx.textures().removeTexture(sprite->getTexture());
        }
    }
}
