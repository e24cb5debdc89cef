#pragma once
// The simple audio engine on SDL2_mixer: one music track, effects on as many
// channels as they need (channels are added when all are busy). Asset paths
// are looked up through the context's files; a missing or undecodable file
// logs one line and plays nothing. Preloading only notes a sound: the first
// frames load them (loadPreloaded), so start-up shows its first frame sooner.
#include <deque>
#include <map>
#include <string>
#include <utility>

#include "engine/services/AudioEngine.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace engine {

class SdlMixerAudio : public AudioEngine {
public:
    SdlMixerAudio();
    ~SdlMixerAudio() override;
    bool ok() const { return m_open; }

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

    // Preloads are noted and loaded here, first noted first.
    void loadPreloaded(int count) override;
    void end() override;

    // For tests: the channel an effect id plays on, or -1.
    int channelOf(unsigned int id) const;

private:
    _Mix_Music* music(const std::string& path);
    Mix_Chunk* chunk(const std::string& path);
    int freeChannel();

    bool m_open = false;
    bool m_ended = false;
    enum class MusicState { Stopped, Playing, Paused } m_music = MusicState::Stopped;
    std::map<std::string, _Mix_Music*> m_musicCache;
    std::map<std::string, Mix_Chunk*> m_chunks;
    // Noted preloads: (path, is music), in the order asked.
    std::deque<std::pair<std::string, bool>> m_preloads;
    std::map<unsigned int, int> m_channelOf;  // effect id → channel
    std::map<int, unsigned int> m_idOn;       // channel → effect id
    std::map<unsigned int, float> m_gainOf;
    unsigned int m_nextId = 1;
    float m_musicVolume = 1.f;
    float m_effectsVolume = 1.f;
};

}  // namespace engine
