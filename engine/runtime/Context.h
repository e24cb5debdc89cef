#pragma once
// The engine context: the one owner of the backend, the director, the
// scheduler, the action manager, input, caches and services. There is one
// current context; tests make a fresh one per test (HeadlessDriver does).
#include <memory>

namespace engine {

class Backend;
class Director;
class Scheduler;
class ActionManager;
class InputDispatcher;
class Files;
class TextureCache;
class SpriteFrameCache;
class AnimationCache;
class FontCache;
class SettingsStore;
class AudioEngine;
class HostBridge;

class Context {
public:
    explicit Context(std::unique_ptr<Backend> backend);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // The current context; a headless one is made on first use when none
    // was installed, so plain object tests need no set-up.
    static Context& current();
    static bool hasCurrent();
    // Makes ctx current (destroying the previous one); null destroys it.
    static void install(std::unique_ptr<Context> ctx);

    Backend& backend() { return *m_backend; }
    Director& director() { return *m_director; }
    Scheduler& scheduler() { return *m_scheduler; }
    ActionManager& actions() { return *m_actions; }
    InputDispatcher& input() { return *m_input; }
    Files& files() { return *m_files; }
    TextureCache& textures() { return *m_textures; }
    SpriteFrameCache& spriteFrames() { return *m_spriteFrames; }
    AnimationCache& animations() { return *m_animations; }
    FontCache& fonts() { return *m_fonts; }
    SettingsStore& settings();  // opened lazily under the writable path
    bool hasOpenSettings() const { return m_settings != nullptr; }
    AudioEngine& audio() { return *m_audio; }
    HostBridge& bridge() { return *m_bridge; }

    // Replaces the audio engine (the desktop host installs the mixer one).
    void setAudio(std::unique_ptr<AudioEngine> audio);
    // Drops the settings store so the next settings() reopens it (tests that
    // change the writable path).
    void resetSettings();

private:
    std::unique_ptr<Backend> m_backend;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<ActionManager> m_actions;
    std::unique_ptr<InputDispatcher> m_input;
    std::unique_ptr<Files> m_files;
    std::unique_ptr<TextureCache> m_textures;
    std::unique_ptr<SpriteFrameCache> m_spriteFrames;
    std::unique_ptr<AnimationCache> m_animations;
    std::unique_ptr<FontCache> m_fonts;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<AudioEngine> m_audio;
    std::unique_ptr<HostBridge> m_bridge;
    std::unique_ptr<Director> m_director;  // last: scenes die before the caches
};

}  // namespace engine
