/*
 * Plays sounds through SDL_mixer, and turns almost every call into a no-op while the device is not
 * open or after end(). Paths lead to decoded sounds through two caches, filled on first use or by
 * the preload queue that loadPreloaded drains. Each started effect gets an id, and three maps tie
 * that id to its channel and gain so it can be stopped or rescaled later. Those maps are corrected
 * when a channel is reused, not when a sound runs out.
 */
#include "engine/backend/sdl/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"

namespace engine {

namespace {
constexpr int kFirstChannels = 16;
constexpr int kMoreChannels = 8;

// A path the files cannot find is passed on as given, so the loader fails on it and the caller
// logs that.
std::string resolve(const std::string& path) {
    const std::string full = Context::current().files().fullPath(path);
    return full.empty() ? path : full;
}
}  // namespace

SdlMixerAudio::SdlMixerAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("Audio: no audio device (%s); playing nothing", SDL_GetError());
        return;
    }
    // From here on, m_open is set only once the mixer is open; a failed open gives the audio
    // subsystem back first.
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("Audio: cannot open the mixer (%s); playing nothing", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kFirstChannels);
    m_open = true;
}

SdlMixerAudio::~SdlMixerAudio() { end(); }

// A failed load is cached as null too, so a bad file is logged once and not tried again. The key
// is the path as asked for, not the resolved one.
_Mix_Music* SdlMixerAudio::music(const std::string& path) {
    auto it = m_musicCache.find(path);
    if (it != m_musicCache.end()) return it->second;
    Mix_Music* m = Mix_LoadMUS(resolve(path).c_str());
    if (!m) log("Audio: cannot load music %s: %s", path.c_str(), Mix_GetError());
    m_musicCache[path] = m;
    return m;
}

Mix_Chunk* SdlMixerAudio::chunk(const std::string& path) {
    auto it = m_chunks.find(path);
    if (it != m_chunks.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(resolve(path).c_str());
    if (!c) log("Audio: cannot load effect %s: %s", path.c_str(), Mix_GetError());
    m_chunks[path] = c;
    return c;
}

void SdlMixerAudio::preloadBackgroundMusic(const std::string& path) {
    if (m_open && !m_ended && !path.empty() && !m_musicCache.count(path)) m_preloads.emplace_back(path, true);
}

void SdlMixerAudio::loadPreloaded(int count) {
    while (count-- > 0 && !m_preloads.empty()) {
        // The entry is copied out, so path stays valid after the pop. A path noted twice just hits
        // the cache the second time.
        const auto [path, isMusic] = m_preloads.front();
        m_preloads.pop_front();
        if (!m_open || m_ended) continue;
        if (isMusic) {
            music(path);
        } else {
            chunk(path);
        }
    }
}

void SdlMixerAudio::playBackgroundMusic(const std::string& path, bool loop) {
    if (!m_open || m_ended || path.empty()) return;
    Mix_Music* m = music(path);
    if (!m) return;
    Mix_VolumeMusic(static_cast<int>(std::lround(m_musicVolume * MIX_MAX_VOLUME)));
    // -1 loops without end, 1 plays the track once. The state changes only if the start succeeded.
    if (Mix_PlayMusic(m, loop ? -1 : 1) == 0) m_music = MusicState::Playing;
}

void SdlMixerAudio::pauseBackgroundMusic() {
    if (!m_open || m_ended || m_music != MusicState::Playing) return;
    Mix_PauseMusic();
    m_music = MusicState::Paused;
}

void SdlMixerAudio::resumeBackgroundMusic() {
    if (!m_open || m_ended || m_music != MusicState::Paused) return;
    Mix_ResumeMusic();
    m_music = MusicState::Playing;
}

void SdlMixerAudio::stopBackgroundMusic() {
    if (!m_open || m_ended) return;
    Mix_HaltMusic();
    m_music = MusicState::Stopped;
}

bool SdlMixerAudio::isBackgroundMusicPlaying() const {
    // A track that ran out (no loop) is no longer playing.
    return m_open && !m_ended && m_music == MusicState::Playing && Mix_PlayingMusic() != 0;
}

void SdlMixerAudio::preloadEffect(const std::string& path) {
    if (m_open && !m_ended && !path.empty() && !m_chunks.count(path)) m_preloads.emplace_back(path, false);
}

// Paused channels count as busy. With all 16 taken, the mixer grows to 24 and 16, the first new
// index, is returned.
int SdlMixerAudio::freeChannel() {
    const int channels = Mix_AllocateChannels(-1);
    for (int ch = 0; ch < channels; ++ch)
        if (!Mix_Playing(ch) && !Mix_Paused(ch)) return ch;
    Mix_AllocateChannels(channels + kMoreChannels);
    return channels;
}

unsigned int SdlMixerAudio::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    if (!m_open || m_ended || path.empty()) return 0;
    Mix_Chunk* c = chunk(path);
    if (!c) return 0;
    // For effects the count is of extra repeats, so 0 plays once.
    const int ch = Mix_PlayChannel(freeChannel(), c, loop ? -1 : 0);
    if (ch < 0) {
        log("Audio: cannot play %s: %s", path.c_str(), Mix_GetError());
        return 0;
    }
    // The mixer has no playback rate: the pitch is not applied.
    const unsigned int id = m_nextId++;
    // The channel's previous effect has finished, but its id is still mapped. Without this,
    // stopping that old id would halt the new sound.
    auto old = m_idOn.find(ch);
    if (old != m_idOn.end()) {
        m_channelOf.erase(old->second);
        m_gainOf.erase(old->second);
    }
    m_channelOf[id] = ch;
    m_idOn[ch] = id;
    // NaN would pass through clamp, so it is replaced first. The gain is kept because
    // setEffectsVolume needs it again.
    const float g = std::isnan(gain) ? 1.f : std::clamp(gain, 0.f, 1.f);
    m_gainOf[id] = g;
    Mix_Volume(ch, static_cast<int>(std::lround(m_effectsVolume * g * MIX_MAX_VOLUME)));
    const float p = std::isnan(pan) ? 0.f : std::clamp(pan, -1.f, 1.f);
    // Only the side panned away from gets quieter: pan -0.5 gives left 255 and right 128.
    Mix_SetPanning(ch, static_cast<Uint8>(std::lround(255 * std::min(1.f, 1.f - p))),
                   static_cast<Uint8>(std::lround(255 * std::min(1.f, 1.f + p))));
    return id;
}

int SdlMixerAudio::channelOf(unsigned int id) const {
    auto it = m_channelOf.find(id);
    return it == m_channelOf.end() ? -1 : it->second;
}

void SdlMixerAudio::stopEffect(unsigned int id) {
    if (!m_open || m_ended) return;
    auto it = m_channelOf.find(id);
    if (it == m_channelOf.end()) return;
    // Halting comes first, while the iterator still holds the channel; the id's map entry is
    // erased last for the same reason.
    Mix_HaltChannel(it->second);
    m_idOn.erase(it->second);
    m_gainOf.erase(id);
    m_channelOf.erase(it);
}

void SdlMixerAudio::stopAllEffects() {
    if (!m_open || m_ended) return;
    Mix_HaltChannel(-1);
    m_channelOf.clear();
    m_idOn.clear();
    m_gainOf.clear();
}

void SdlMixerAudio::pauseAllEffects() {
    if (m_open && !m_ended) Mix_Pause(-1);
}

void SdlMixerAudio::resumeAllEffects() {
    if (m_open && !m_ended) Mix_Resume(-1);
}

void SdlMixerAudio::setBackgroundMusicVolume(float volume) {
    // Stored even with no device open, and applied again when a track starts.
    m_musicVolume = clampVolume(volume, m_musicVolume, "music");
    if (m_open && !m_ended) Mix_VolumeMusic(static_cast<int>(std::lround(m_musicVolume * MIX_MAX_VOLUME)));
}

void SdlMixerAudio::setEffectsVolume(float volume) {
    m_effectsVolume = clampVolume(volume, m_effectsVolume, "effects");
    if (!m_open || m_ended) return;
    for (const auto& [id, ch] : m_channelOf)
        Mix_Volume(ch, static_cast<int>(std::lround(m_effectsVolume * m_gainOf[id] * MIX_MAX_VOLUME)));
}

void SdlMixerAudio::end() {
    if (m_ended) return;
    // Set before anything else, so a second call, such as the destructor's after an explicit
    // end(), does nothing.
    m_ended = true;
    if (!m_open) return;
    // Everything is halted before its data is freed, and freed before the mixer closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [p, c] : m_chunks)
        if (c) Mix_FreeChunk(c);
    for (auto& [p, m] : m_musicCache)
        if (m) Mix_FreeMusic(m);
    m_chunks.clear();
    m_musicCache.clear();
    m_preloads.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_open = false;
}

}  // namespace engine
