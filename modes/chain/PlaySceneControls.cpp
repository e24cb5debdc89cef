/*
 * Passes touches and switch presses on to the chain layer, the settings and the audio. It keeps no
 * state: the layer holds the shooter and the roll drivers, Config holds the switches, and the
 * button faces are set from these after each press.
 */
#include "modes/chain/PlaySceneControls.h"

#include "core/AudioManager.h"
#include "core/Config.h"
#include "core/ScreenParts.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/MenuItemSprite.h"
#include "modes/chain/ChainGameLayer.h"

namespace {

constexpr const char* kPathOne = "path1";
constexpr const char* kPathTwo = "path2";

}  // namespace

void PlaySceneControls::aim(ChainGameLayer* layer, engine::Touch* touch) {
    const engine::Vec2& at = touch->getLocation();
    layer->rotateShooter(at.x, at.y);
}

void PlaySceneControls::tap(ChainGameLayer* layer, engine::Touch* touch, const std::function<bool()>& playing) {
    const engine::Vec2& at = touch->getLocation();
    // Hit tests use whole pixels, with 120.7 cut to 120, while the shot keeps the exact touch
    // point.
    const int x = static_cast<int>(at.x);
    const int y = static_cast<int>(at.y);
    if (layer->isClickShooterBottom(x, y)) layer->swapBall();
    // playing() is asked afresh here and again before the shot, so a step that ends the play also
    // holds back the next one.
    if (playing()) layer->clickOtherShooter(x, y);
    // After a shooter move the shooter stands under the touch: no shot then.
    if (playing() && !layer->isClickShooterBottom(x, y)) layer->shoot(at.x, at.y);
}

void PlaySceneControls::toggleSound(engine::Object* sender) {
    AudioManager::playButton();
    // Flipped before the face is chosen, so isSoundOn() below already gives the new state.
    Config::toggleSound();
    ScreenParts::setButtonImages(dynamic_cast<engine::MenuItemSprite*>(sender),
                                 Config::isSoundOn() ? "sound_normal.png" : "sound_disable.png", "sound_selected.png");
}

void PlaySceneControls::toggleMusic(engine::Object* sender) {
    AudioManager::playButton();
    // The state before the flip. Unlike in toggleSound, the choices below read it the other way
    // round: on means the music has just been switched off.
    const bool on = Config::isMusicOn();
    Config::setMusic(!on);
    if (on) {
        AudioManager::pauseMusic();
    } else {
        AudioManager::playGameMusic();
    }
    ScreenParts::setButtonImages(dynamic_cast<engine::MenuItemSprite*>(sender),
                                 on ? "music_disable.png" : "music_normal.png", "music_selected.png");
}

void PlaySceneControls::setDoubleSpeed(ChainGameLayer* layer, engine::Object* sender, bool doubled) {
    ScreenParts::setButtonImages(dynamic_cast<engine::MenuItemSprite*>(sender),
                                 doubled ? "x2_normal.png" : "x2_disable.png", "x2_selected.png");
    // Both drivers are stopped before they are scheduled again under the same names with the new
    // interval.
    layer->stopSagaRollDriver(kPathOne);
    layer->stopSagaRollDriver(kPathTwo);
    // Integer halving of the milliseconds for the doubled speed.
    const int one = doubled ? layer->getSpeedOne() / 2 : layer->getSpeedOne();
    const int two = doubled ? layer->getSpeedTwo() / 2 : layer->getSpeedTwo();
    layer->scheduleRollDriver(kPathOne, static_cast<float>(one) / 1000.f, true);
    layer->scheduleRollDriver(kPathTwo, static_cast<float>(two) / 1000.f, true);
}
