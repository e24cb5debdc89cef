#pragma once
// A scene that stands for a change from the running scene to its inner
// scene. The director drives it: the outgoing scene stays drawn but frozen,
// the inner scene enters at the start and finishes its entering transition
// at the end.
#include "engine/base/Ptr.h"
#include "engine/scene/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    Scene* getInScene() const { return m_in.get(); }
    Scene* getOutScene() const { return m_out.get(); }
    float getDuration() const { return m_duration; }
    float getElapsed() const { return m_elapsed; }
    bool isFinished() const { return m_elapsed >= m_duration; }

    // Director's side.
    void begin(Scene* outgoing);
    void advance(float dt);
    Ptr<Scene> takeOutScene();

    void visit(Renderer& renderer, const Transform2D& parent) override;

protected:
    bool initWithDuration(float duration, Scene* inScene);
    // Draws the two scenes for progress p (0..1).
    virtual void drawTransition(Renderer& renderer, const Transform2D& parent, float p);

    Ptr<Scene> m_in;
    Ptr<Scene> m_out;
    float m_duration = 0.f;
    float m_elapsed = 0.f;
};

// Fades the outgoing scene into a colour, then the colour into the new scene.
class FadeTransition : public TransitionScene {
public:
    static FadeTransition* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);

protected:
    void drawTransition(Renderer& renderer, const Transform2D& parent, float p) override;

private:
    Color3B m_color;
};

// Turns the outgoing scene away like a page over the new one: forwards the
// page folds towards the left edge, backwards the new scene unfolds from it
// over the old one. Drawn flat: the turn is a squeeze along x with a shade.
class PageTurnTransition : public TransitionScene {
public:
    static PageTurnTransition* create(float duration, Scene* scene, bool backwards);
    bool isBackwards() const { return m_backwards; }

protected:
    void drawTransition(Renderer& renderer, const Transform2D& parent, float p) override;

private:
    bool m_backwards = false;
};

}  // namespace engine
