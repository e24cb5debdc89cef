/*
 * Tracks what music and effects would be doing, without making a sound. The public calls that act
 * on the engine first record their text line, then stop if the engine has ended, and only then
 * change state, so the list of calls shows ignored ones too. Music is a small state machine of
 * stopped, playing and paused; effects live in a map by id until they are stopped. Once end() has
 * set m_ended nothing here resets it.
 */
#include "engine/services/NullAudioEngine.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "engine/base/Log.h"

namespace engine {

namespace {

// NaN fails both comparisons and would come back unchanged, so it is replaced first: playEffect()
// turns a NaN pan into 0 and a NaN gain into 1.
float clampTo(float v, float lo, float hi, float fallback) {
    if (std::isnan(v)) return fallback;
    return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace

void NullAudioEngine::record(const char* format, ...) {
    va_list args;
    va_start(args, format);
    char buf[512];
    int n = std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    if (n < 0) return;
    // vsnprintf returns the length the whole text needs, without its terminator: 511 characters
    // fit in the buffer, 512 do not.
    if (static_cast<size_t>(n) < sizeof buf) {
        m_calls.emplace_back(buf, static_cast<size_t>(n));
        return;
    }
    // Long asset paths: format again into a buffer of the exact size.
    std::string line(static_cast<size_t>(n), '\0');
    // The first pass used up args, so it has to be started again before it is read a second time.
    va_start(args, format);
    // The extra 1 is for the terminator, which lands on the string's own closing zero.
    std::vsnprintf(&line[0], line.size() + 1, format, args);
    va_end(args);
    m_calls.push_back(std::move(line));
}

void NullAudioEngine::preloadBackgroundMusic(const std::string& path) {
    record("preloadBackgroundMusic %s", path.c_str());
    if (m_ended) return;
    if (path.empty()) {
        log("AudioEngine: preloadBackgroundMusic with an empty path");
        return;
    }
    m_loadedMusic.insert(path);
}

void NullAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    record("playBackgroundMusic %s loop=%d", path.c_str(), loop ? 1 : 0);
    if (m_ended) return;
    if (path.empty()) {
        log("AudioEngine: playBackgroundMusic with an empty path");
        return;
    }
    // Playing also marks the track as loaded. The current state is not looked at, so a paused or
    // playing track is simply replaced.
    m_loadedMusic.insert(path);
    m_musicPath = path;
    m_musicLoop = loop;
    m_music = MusicState::Playing;
}

void NullAudioEngine::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    // Only a playing track can become paused; otherwise a resume after a stop would bring the
    // music back.
    if (!m_ended && m_music == MusicState::Playing) m_music = MusicState::Paused;
}

void NullAudioEngine::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    if (!m_ended && m_music == MusicState::Paused) m_music = MusicState::Playing;
}

void NullAudioEngine::stopBackgroundMusic() {
    record("stopBackgroundMusic");
    // The path, loop flag and loaded set are left as they are.
    if (!m_ended) m_music = MusicState::Stopped;
}

bool NullAudioEngine::isBackgroundMusicPlaying() const { return !m_ended && m_music == MusicState::Playing; }

void NullAudioEngine::preloadEffect(const std::string& path) {
    record("preloadEffect %s", path.c_str());
    if (m_ended) return;
    if (path.empty()) {
        log("AudioEngine: preloadEffect with an empty path");
        return;
    }
    m_loadedEffects.insert(path);
}

unsigned int NullAudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    // Records the values as passed, before they are corrected below.
    record("playEffect %s loop=%d pitch=%g pan=%g gain=%g", path.c_str(), loop ? 1 : 0, static_cast<double>(pitch),
           static_cast<double>(pan), static_cast<double>(gain));
    if (m_ended) return 0;
    if (path.empty()) {
        log("AudioEngine: playEffect with an empty path");
        return 0;
    }
    m_loadedEffects.insert(path);
    EffectInstance e;
    e.path = path;
    e.loop = loop;
    // Zero, negative and NaN pitches fail the first test and infinity the second; they all become
    // 1.
    e.pitch = (pitch > 0.0f && std::isfinite(pitch)) ? pitch : 1.0f;
    e.pan = clampTo(pan, -1.0f, 1.0f, 0.0f);
    e.gain = clampTo(gain, 0.0f, 1.0f, 1.0f);
    // Taken after the checks, so a refused call uses up no id.
    const unsigned int id = m_nextEffectId++;
    m_effects.emplace(id, std::move(e));
    return id;
}

void NullAudioEngine::stopEffect(unsigned int id) {
    record("stopEffect %u", id);
    if (!m_ended) m_effects.erase(id);
}

void NullAudioEngine::stopAllEffects() {
    record("stopAllEffects");
    if (!m_ended) m_effects.clear();
}

void NullAudioEngine::pauseAllEffects() {
    record("pauseAllEffects");
    if (m_ended) return;
    // Marks only the effects active now; one started later begins unpaused.
    for (auto& entry : m_effects) entry.second.paused = true;
}

void NullAudioEngine::resumeAllEffects() {
    record("resumeAllEffects");
    if (m_ended) return;
    for (auto& entry : m_effects) entry.second.paused = false;
}

void NullAudioEngine::setBackgroundMusicVolume(float volume) {
    record("setBackgroundMusicVolume %g", static_cast<double>(volume));
    // The current volume goes in as the value to keep for NaN. After end() the volume no longer
    // changes.
    if (!m_ended) m_musicVolume = clampVolume(volume, m_musicVolume, "background music volume");
}

void NullAudioEngine::setEffectsVolume(float volume) {
    record("setEffectsVolume %g", static_cast<double>(volume));
    if (!m_ended) m_effectsVolume = clampVolume(volume, m_effectsVolume, "effects volume");
}

void NullAudioEngine::end() {
    record("end");
    // A second end() is recorded but changes nothing. The last path, loop flag, volumes and
    // recorded calls survive the first.
    if (m_ended) return;
    m_ended = true;
    m_music = MusicState::Stopped;
    m_effects.clear();
    m_loadedMusic.clear();
    m_loadedEffects.clear();
}

// The pointer stays valid while other effects start or stop, since map nodes do not move, but not
// once this effect is erased.
const NullAudioEngine::EffectInstance* NullAudioEngine::effect(unsigned int id) const {
    auto it = m_effects.find(id);
    return it == m_effects.end() ? nullptr : &it->second;
}

bool NullAudioEngine::isEffectPlaying(unsigned int id) const {
    const EffectInstance* e = effect(id);
    return e && !e->paused;
}

}  // namespace engine
