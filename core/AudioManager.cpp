/*
 * Routes the game's sounds to the audio engine of the current context through two helpers:
 * playTrack for looping music and playEffect for the rest. Each asks Config for its switch at the
 * moment of the call. Two variables carry state between calls: the type playMusic acts on, and the
 * paused mark that makes playTrack resume instead of start. A change of track therefore needs
 * stopMusic first.
 */
#include "core/AudioManager.h"

#include "core/Config.h"
#include "core/MusicTypes.h"
#include "engine/base/Log.h"
#include "engine/runtime/Context.h"
#include "engine/services/AudioEngine.h"

namespace {

// Both variables outlive an engine context. Without reset(), a paused mark left from the old
// context would make playTrack resume music the new one never started.
int music_type = 0;
bool isMusicPause = false;

const char* const kMenuMusic = "sounds/bgm_menu.mp3";
const char* const kGameMusic = "sounds/bgm_game.mp3";

// Looked up at every call, so a replaced context is picked up at once.
engine::AudioEngine& audio() { return engine::Context::current().audio(); }

void playTrack(const char* file) {
    if (!Config::isMusicOn()) return;
    engine::AudioEngine& player = audio();
    // The file argument plays no part here: after playMenuMusic and pauseMusic, playGameMusic
    // resumes the menu track. Calling stopMusic in between clears the mark and lets the game track
    // start.
    if (isMusicPause) {
        player.resumeBackgroundMusic();
        return;
    }
    if (player.isBackgroundMusicPlaying()) return;
    player.playBackgroundMusic(file, true);
}

void playEffect(const char* file, bool loop) {
    // The "%s" format keeps a percent sign in a file name from being read as a conversion.
    engine::log("%s", file);
    if (!Config::isSoundOn()) return;
    audio().playEffect(file, loop, 1.0f, 0.0f, 1.0f);
}

}  // namespace

// Preloading ignores the switches, so sounds turned on later are covered too. Each name must equal
// the one used in its play method for the preload to serve it.
void AudioManager::init() {
    engine::AudioEngine& player = audio();
    player.preloadEffect("sounds/button.ogg");
    player.preloadEffect("sounds/shoot.ogg");
    player.preloadEffect("sounds/bomb.ogg");
    player.preloadEffect("sounds/prop_stop.ogg");
    player.preloadEffect("sounds/prop_back.ogg");
    player.preloadEffect("sounds/win.ogg");
    player.preloadEffect("sounds/lose.ogg");
    player.preloadEffect("sounds/star.ogg");
    player.preloadBackgroundMusic(kMenuMusic);
    player.preloadBackgroundMusic(kGameMusic);
    player.preloadEffect("sounds/collision.ogg");
    player.preloadEffect("sounds/rolling.ogg");
    player.preloadEffect("sounds/comb0.ogg");
    player.preloadEffect("sounds/comb1.ogg");
    player.preloadEffect("sounds/comb2.ogg");
    player.preloadEffect("sounds/comb3.ogg");
    player.preloadEffect("sounds/comb4.ogg");
    player.preloadEffect("sounds/path_point.ogg");
}

void AudioManager::playMenuMusic() { playTrack(kMenuMusic); }

void AudioManager::playGameMusic() { playTrack(kGameMusic); }

void AudioManager::playMusic() {
    if (music_type == MUSIC_TYPE_GAME) {
        playTrack(kGameMusic);
    } else if (music_type == MUSIC_TYPE_MENU) {
        playTrack(kMenuMusic);
    }
}

void AudioManager::pauseMusic() {
    engine::AudioEngine& player = audio();
    // Without this test, pausing silence would set the mark, and the next playTrack would try to
    // resume nothing instead of starting its file.
    if (!player.isBackgroundMusicPlaying()) return;
    player.pauseBackgroundMusic();
    isMusicPause = true;
}

void AudioManager::stopMusic() {
    audio().stopBackgroundMusic();
    isMusicPause = false;
}

void AudioManager::setMusicType(int type) { music_type = type; }

void AudioManager::playButton() { playEffect("sounds/button.ogg", false); }
void AudioManager::playShoot() { playEffect("sounds/shoot.ogg", false); }
void AudioManager::playBomb() { playEffect("sounds/bomb.ogg", false); }
void AudioManager::playBomb(bool loop) { playEffect("sounds/bomb.ogg", loop); }
void AudioManager::playPropStop() { playEffect("sounds/prop_stop.ogg", false); }
void AudioManager::playPropBack() { playEffect("sounds/prop_back.ogg", false); }
void AudioManager::playWin() { playEffect("sounds/win.ogg", false); }
void AudioManager::playLose() { playEffect("sounds/lose.ogg", false); }
void AudioManager::playStar() { playEffect("sounds/star.ogg", false); }
void AudioManager::playCollision() { playEffect("sounds/collision.ogg", false); }
void AudioManager::playRolling() { playEffect("sounds/rolling.ogg", false); }
void AudioManager::playComb0() { playEffect("sounds/comb0.ogg", false); }
void AudioManager::playComb1() { playEffect("sounds/comb1.ogg", false); }
void AudioManager::playComb2() { playEffect("sounds/comb2.ogg", false); }
void AudioManager::playComb3() { playEffect("sounds/comb3.ogg", false); }
void AudioManager::playComb4() { playEffect("sounds/comb4.ogg", false); }
// Loops, unlike the other effects with a fixed setting, and goes on until the effects are stopped.
void AudioManager::playPathPoint() { playEffect("sounds/path_point.ogg", true); }

void AudioManager::playSound(const char* file, bool loop) {
    // A null name would crash the log and the engine; there is nothing to play.
    if (!file) {
        engine::log("AudioManager: playSound without a file");
        return;
    }
    playEffect(file, loop);
}

// playEffect keeps no handle, so a single looping effect cannot be ended alone; this ends them
// together.
void AudioManager::stopSounds() { audio().stopAllEffects(); }

void AudioManager::end() { audio().end(); }

// Only the variables change; the engine is told nothing, so music already playing goes on.
void AudioManager::reset() {
    music_type = 0;
    isMusicPause = false;
}
