/*
 * Passes the kit's sound requests to the current context's audio engine and keeps
 * DataManager::is_audio in step with it. The two play calls test that flag first, so a request
 * made while sound is off is dropped, not remembered.
 */
#include "sidegames/towerdefence/TdefAudioManager.h"

#include "engine/runtime/Context.h"
#include "engine/services/AudioEngine.h"
#include "sidegames/towerdefence/DataManager.h"

namespace {
engine::AudioEngine& audio() { return engine::Context::current().audio(); }

const char* const kMusic[] = {"Audio/space.wav", "Audio/battle.wav"};
const char* const kEffects[] = {"Audio/click.wav", "Audio/click1.wav", "Audio/zizi.wav", "Audio/zizi1.wav",
                                "Audio/fire.wav",  "Audio/wave.wav",   "Audio/monster.wav"};
}  // namespace

void TdefAudioManager::PreLoadAll() {
    for (const char* music : kMusic) audio().preloadBackgroundMusic(music);
    for (const char* effect : kEffects) audio().preloadEffect(effect);
}

void TdefAudioManager::PlayBGM(const std::string& name, float volume) {
    if (!DataManager::is_audio) return;
    // This sets the music volume of the engine as a whole, before the track starts.
    audio().setBackgroundMusicVolume(volume);
    audio().playBackgroundMusic(name, true);
}

void TdefAudioManager::PlayEffect(const std::string& name, float volume) {
    if (!DataManager::is_audio) return;
    audio().setEffectsVolume(volume);
    audio().playEffect(name, false, 1.0f, 0.0f, 1.0f);
}

void TdefAudioManager::StopEffectAll() { audio().stopAllEffects(); }

// Pausing, unlike stopping, leaves the music and effects in place for OpenAudio to resume.
void TdefAudioManager::CloseAudio() {
    audio().pauseBackgroundMusic();
    audio().pauseAllEffects();
    DataManager::is_audio = false;
}

void TdefAudioManager::OpenAudio() {
    audio().resumeBackgroundMusic();
    audio().resumeAllEffects();
    DataManager::is_audio = true;
}
