#pragma once
// An audio engine that plays nothing but keeps the state a real one would,
// for headless runs and tests.
//
// Every call is recorded as one text line, whether or not it had an effect:
//   "preloadBackgroundMusic <path>"       "playBackgroundMusic <path> loop=<0|1>"
//   "pauseBackgroundMusic"                "resumeBackgroundMusic"
//   "stopBackgroundMusic"                 "preloadEffect <path>"
//   "playEffect <path> loop=<0|1> pitch=<p> pan=<p> gain=<g>"
//   "stopEffect <id>"                     "stopAllEffects"
//   "pauseAllEffects"                     "resumeAllEffects"
//   "setBackgroundMusicVolume <v>"        "setEffectsVolume <v>"
//   "end"
// Numbers print as with "%g", with the values the caller passed.
//
// Effects have no length here: one stays active until stopped or end().
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/services/AudioEngine.h"

namespace engine {

class NullAudioEngine : public AudioEngine {
public:
    struct EffectInstance {
        std::string path;
        bool loop = false;
        float pitch = 1.0f;  // > 0
        float pan = 0.0f;    // -1..1
        float gain = 1.0f;   // 0..1
        bool paused = false;
    };

    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void stopBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;

    void preloadEffect(const std::string& path) override;
    unsigned int playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                            float gain = 1.0f) override;
    void stopEffect(unsigned int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;

    void setBackgroundMusicVolume(float volume) override;
    float backgroundMusicVolume() const override { return m_musicVolume; }
    void setEffectsVolume(float volume) override;
    float effectsVolume() const override { return m_effectsVolume; }

    void end() override;

    // Observation for tests.
    const std::vector<std::string>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

    // The last track played; kept after stop.
    const std::string& backgroundMusicPath() const { return m_musicPath; }
    bool isBackgroundMusicPaused() const { return m_music == MusicState::Paused; }
    bool isBackgroundMusicLooping() const { return m_musicLoop; }
    bool isBackgroundMusicLoaded(const std::string& path) const { return m_loadedMusic.count(path) != 0; }
    bool isEffectLoaded(const std::string& path) const { return m_loadedEffects.count(path) != 0; }

    // Null for an id that was never played, was stopped, or after end().
    const EffectInstance* effect(unsigned int id) const;
    bool isEffectPlaying(unsigned int id) const;
    size_t activeEffectCount() const { return m_effects.size(); }
    bool hasEnded() const { return m_ended; }

private:
    enum class MusicState { Stopped, Playing, Paused };

    void record(const char* format, ...) __attribute__((format(printf, 2, 3)));

    std::vector<std::string> m_calls;
    bool m_ended = false;

    std::string m_musicPath;
    MusicState m_music = MusicState::Stopped;
    bool m_musicLoop = false;
    std::set<std::string> m_loadedMusic;
    float m_musicVolume = 1.0f;

    std::set<std::string> m_loadedEffects;
    std::map<unsigned int, EffectInstance> m_effects;
    unsigned int m_nextEffectId = 1;
    float m_effectsVolume = 1.0f;
};

}  // namespace engine
