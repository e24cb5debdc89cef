/*
 * Runs the frame and moves scenes through its slots: m_next waits for the scene phase,
 * m_transition is under way, m_running is the settled scene. With a scene running, a replace only
 * records the new one; processSceneChanges starts it after callbacks and actions, so a scene can
 * ask for its own replacement without being destroyed under its caller. startChange swaps at once
 * or hands over to a transition, which finishTransition settles.
 */
#include "engine/runtime/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/InputDispatcher.h"
#include "engine/runtime/Renderer.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/Transition.h"
#include "engine/runtime/View.h"
#include "engine/scene/Scene.h"
#include "engine/services/AudioEngine.h"

namespace engine {

Director::Director(Context& context)
    : m_context(context), m_renderer(std::make_unique<Renderer>(context.backend())) {}

Director::~Director() { purge(); }

Director* Director::instance() { return &Context::current().director(); }

void Director::setView(View* view) { m_view = view; }

Size Director::getVisibleSize() const {
    if (m_view) return m_view->getVisibleSize();
    return {640.f, 1136.f};
}

Vec2 Director::getVisibleOrigin() const { return m_view ? m_view->getVisibleOrigin() : Vec2(); }

Scene* Director::getRunningScene() const {
    if (m_transition) return m_transition.get();
    return m_running.get();
}

bool Director::hasPendingScene() const { return m_next || m_queued || m_transition; }

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (m_running || m_transition) {
        replaceScene(scene);
        return;
    }
    m_running = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (m_transition) {
        // A later replace during the same transition overwrites this one, so only the last scene
        // asked for is started.
        m_queued = scene;
        return;
    }
    if (!m_running) {
        runWithScene(scene);
        return;
    }
    m_next = scene;
    m_running->pause();
}

void Director::pause() {
    m_paused = true;
    m_context.scheduler().setPaused(true);
    m_context.actions().setPaused(true);
}

void Director::resume() {
    m_paused = false;
    m_context.scheduler().setPaused(false);
    m_context.actions().setPaused(false);
}

void Director::retire(Ptr<Scene> old) {
    if (!old) return;
    // The check keeps onExit from running again on a scene that has already left.
    if (old->isRunning()) old->onExit();
    old->cleanup();
    // The last reference usually goes here, so the destructor runs now.
}

void Director::startChange(Scene* next) {
    Ptr<Scene> hold(next);
    m_context.input().cancelAllTouches();
    if (auto* t = dynamic_cast<TransitionScene*>(next)) {
        t->begin(m_running.get());
        // The outgoing scene now lives on in the transition, until takeOutScene hands it back to
        // be retired. While m_transition is set, m_running stays empty.
        m_running = nullptr;
        m_transition = t;
        t->getInScene()->onEnter();
        if (t->isFinished()) finishTransition();
        return;
    }
    // Holding the old scene until the new one has entered makes its onExit come last, and keeps
    // what both scenes use referenced across the change.
    Ptr<Scene> old = std::move(m_running);
    m_running = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
    retire(std::move(old));
}

void Director::finishTransition() {
    // The slot is emptied before the hooks run, so a replaceScene made from one of them lands in
    // m_next instead of m_queued.
    Ptr<TransitionScene> t = std::move(m_transition);
    m_running = t->getInScene();
    m_running->onEnterTransitionDidFinish();
    retire(t->takeOutScene());
    if (m_queued) {
        Ptr<Scene> queued = std::move(m_queued);
        // The scene that has just arrived has had all its entry hooks; it is now frozen as the
        // outgoing one, and the queued change starts in this same frame.
        m_running->pause();
        startChange(queued.get());
    }
}

void Director::processSceneChanges(float dt) {
    if (m_transition) {
        m_transition->advance(dt);
        if (m_transition->isFinished()) finishTransition();
        // A transition started by the branch below therefore gets its first advance in the next
        // frame.
        return;
    }
    if (m_next) {
        Ptr<Scene> next = std::move(m_next);
        startChange(next.get());
    }
}

void Director::dispatchInput() {
    std::vector<InputEvent> events;
    // Taking the whole queue first means that events queued by a handler wait for the next frame
    // and cannot disturb this loop.
    events.swap(m_input);
    // Events skipped here are dropped, not kept. A handler that calls replaceScene also ends input
    // for the rest of the batch.
    for (const InputEvent& e : events) {
        // No scene takes input while a change is pending or running.
        if (m_transition || m_next || !m_running) continue;
        m_context.input().dispatch(e, m_running.get());
    }
}

void Director::drawFrame(float dt) {
    if (m_ended) return;
    ++m_frames;
    m_lastDt = dt;
    m_context.scheduler().beginFrame();
    dispatchInput();
    m_context.scheduler().tick(dt);
    m_context.actions().tick(dt);
    processSceneChanges(dt);

    if (m_drawsScenes) {
        const Transform2D toPixels = m_view ? m_view->designToPixels() : Transform2D{};
        m_renderer->beginFrame(Color4B::BLACK, toPixels);
        if (Scene* scene = getRunningScene()) scene->visit(*m_renderer, Transform2D{});
        m_renderer->endFrame();
    }
    // Sounds wait until a frame is on screen, and then load one a frame.
    m_context.audio().loadPreloaded(1);

    AutoreleasePool::current().drain();

    if (m_endRequested) {
        m_ended = true;
        Ptr<Scene> running = m_running;
        Ptr<TransitionScene> transition = std::move(m_transition);
        m_running = nullptr;
        m_next = nullptr;
        m_queued = nullptr;
        // In mid-transition m_running was empty, so both scenes come from the transition: the
        // outgoing one is retired first, then the incoming one below.
        if (transition) {
            retire(transition->takeOutScene());
            running = transition->getInScene();
        }
        retire(std::move(running));
        AutoreleasePool::current().drain();
    }
}

void Director::purge() {
    m_transition = nullptr;
    m_next = nullptr;
    m_queued = nullptr;
    m_running = nullptr;
}

}  // namespace engine
