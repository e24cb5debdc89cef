#pragma once
// Runs the scenes and the frame.
//
// One frame, in order: input → scheduled callbacks → actions → scene
// changes and transitions → drawing → autorelease pool drain.
//
// Scene changes: from the replace call on, the outgoing scene is frozen
// (no callbacks, actions or input) and, under a transition, still drawn;
// touches go to neither scene until the transition ends; a replace asked
// for during a transition is carried out when it ends. Hooks run: new
// scene onEnter, then (at the transition's end, or at once)
// onEnterTransitionDidFinish, then the old scene's onExit, once; the old
// scene is released before the next frame's callbacks. end() runs the
// running scene's onExit once, after the current frame.
#include <cstdint>
#include <memory>

#include <vector>

#include "engine/backend/Backend.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"

namespace engine {

class Scene;
class TransitionScene;
class View;
class Renderer;
class Context;

class Director {
public:
    explicit Director(Context& context);
    ~Director();

    static Director* instance();

    View* getView() const { return m_view.get(); }
    void setView(View* view);

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const;
    bool isInTransition() const { return m_transition.get() != nullptr; }
    bool hasPendingScene() const;

    // Pauses callbacks and actions; drawing and key input go on.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }

    // The host stops calling frames while the loop is stopped.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }

    void end() { m_endRequested = true; }
    bool hasEnded() const { return m_ended; }

    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double getAnimationInterval() const { return m_animationInterval; }
    // The depth-test switch of the drawing state. Everything here is drawn
    // in tree order, so it changes nothing drawn; scenes that turn it on
    // around a page turn can read it back.
    void setDepthTest(bool on) { m_depthTest = on; }
    bool isDepthTest() const { return m_depthTest; }
    void setDisplayStats(bool on) { m_displayStats = on; }
    bool isDisplayStats() const { return m_displayStats; }
    // Off: frames leave the scene graph undrawn (input, timers, actions and
    // scene changes run as ever), for headless play that nothing looks at,
    // such as a long table of scripted plays. On by default.
    void setDrawsScenes(bool on) { m_drawsScenes = on; }
    bool drawsScenes() const { return m_drawsScenes; }

    // The design area (the view's visible size; 640 × 1136 without a view).
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Size getWinSize() const { return getVisibleSize(); }

    // Input for the next frame's input phase (design units).
    void queueInput(const InputEvent& event) { m_input.push_back(event); }
    // One whole frame with the given frame time.
    void drawFrame(float dt);
    uint64_t getFrameCount() const { return m_frames; }
    float getFrameTime() const { return m_lastDt; }
    Renderer& renderer() { return *m_renderer; }

    // Drops every scene without running hooks (context teardown).
    void purge();

private:
    void processSceneChanges(float dt);
    void startChange(Scene* next);
    void finishTransition();
    void retire(Ptr<Scene> old);
    void dispatchInput();

    Context& m_context;
    Ptr<View> m_view;
    std::unique_ptr<Renderer> m_renderer;
    Ptr<Scene> m_running;
    Ptr<Scene> m_next;     // asked for, not started yet
    Ptr<Scene> m_queued;   // asked for during a transition
    Ptr<TransitionScene> m_transition;
    bool m_paused = false;
    bool m_animating = true;
    bool m_endRequested = false;
    bool m_ended = false;
    bool m_displayStats = false;
    bool m_drawsScenes = true;
    bool m_depthTest = false;
    double m_animationInterval = 1.0 / 60.0;
    std::vector<InputEvent> m_input;
    uint64_t m_frames = 0;
    float m_lastDt = 0.f;
};

}  // namespace engine
