#pragma once
// Simple audio: one background music track and any number of short effects.
//
// Rules every implementation keeps:
//  - pause does nothing unless something plays; resume does nothing unless
//    paused; playing music while paused starts the new track from the top;
//  - stopping music keeps its loaded data so it can start again quickly;
//  - volumes are clamped to 0..1 (a NaN volume is ignored with a log line);
//  - effect ids count up from 1 and are never reused; 0 means "not played";
//  - after end() every call does nothing and nothing reports as playing.
#include <string>

namespace engine {

class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    virtual void preloadBackgroundMusic(const std::string& path) = 0;
    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;

    virtual void preloadEffect(const std::string& path) = 0;
    // pitch is a playback rate (1 = as recorded), pan -1..1 (left..right),
    // gain 0..1 on top of the effects volume.
    virtual unsigned int playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                                    float gain = 1.0f) = 0;
    virtual void stopEffect(unsigned int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;

    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float backgroundMusicVolume() const = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float effectsVolume() const = 0;

    // Preloading may only note a sound; the director calls this after each
    // frame it has shown, to load up to count of the noted ones. A sound
    // played before its turn loads at once. The default has nothing noted.
    virtual void loadPreloaded(int count) {}

    // Stops everything and frees the device; the engine stays inert after.
    virtual void end() = 0;

protected:
    // The volume rule shared by implementations: requested clamped to 0..1,
    // or current kept (with a log line naming what) when requested is NaN.
    static float clampVolume(float requested, float current, const char* what);
};

}  // namespace engine
