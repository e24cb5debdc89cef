#include "engine/runtime/Context.h"

#include "engine/actions/ActionManager.h"
#include "engine/backend/Backend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/resources/AnimationCache.h"
#include "engine/resources/Files.h"
#include "engine/resources/FontCache.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/InputDispatcher.h"
#include "engine/runtime/Scheduler.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/HostBridge.h"
#include "engine/services/SettingsStore.h"

namespace engine {

namespace {
// Raw on purpose: a context stays current while it is being destroyed, so
// the destructors of its nodes still find their scheduler.
Context* g_current = nullptr;
}  // namespace

Context::Context(std::unique_ptr<Backend> backend) : m_backend(std::move(backend)) {
    m_scheduler = std::make_unique<Scheduler>();
    m_actions = std::make_unique<ActionManager>();
    m_input = std::make_unique<InputDispatcher>();
    m_files = std::make_unique<Files>();
    m_textures = std::make_unique<TextureCache>(*m_backend, *m_files);
    m_spriteFrames = std::make_unique<SpriteFrameCache>(*m_textures, *m_files);
    m_animations = std::make_unique<AnimationCache>();
    m_fonts = std::make_unique<FontCache>(*m_textures, *m_files);
    m_audio = m_backend->createAudio();
    m_bridge = std::make_unique<HostBridge>();
    m_director = std::make_unique<Director>(*this);
}

Context::~Context() {
    // Scenes first, while the caches and services they use still exist.
    m_director->purge();
    AutoreleasePool::current().drain();
    // Actions may hold the last reference to nodes (a call-back's target);
    // those die here, while the dispatcher and scheduler they leave still exist.
    m_actions->removeAllActions();
    AutoreleasePool::current().drain();
    m_animations->removeAll();
    m_spriteFrames->removeAll();
    m_fonts->removeAll();
    m_textures->removeAll();
    AutoreleasePool::current().drain();
}

Context& Context::current() {
    if (!g_current) g_current = new Context(makeBackend(BackendKind::Headless, {640.f, 1136.f}));
    return *g_current;
}

bool Context::hasCurrent() { return g_current != nullptr; }

void Context::install(std::unique_ptr<Context> ctx) {
    delete g_current;  // still current while it dies
    g_current = ctx.release();
}

SettingsStore& Context::settings() {
    if (!m_settings) {
        const std::string dir = m_files->writablePath();
        if (dir.empty() || dir == "/") {
            log("Settings: no writable path; keeping settings in memory");
            m_settings = std::make_unique<SettingsStore>();
        } else {
            m_settings = std::make_unique<SettingsStore>(dir + "settings.json");
        }
    }
    return *m_settings;
}

void Context::setAudio(std::unique_ptr<AudioEngine> audio) {
    if (audio) m_audio = std::move(audio);
}

void Context::resetSettings() { m_settings.reset(); }

}  // namespace engine
