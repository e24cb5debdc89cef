#pragma once
// A screen whose content layer slides in from the right and whose control
// layer slides in from the left, and that slides both out again when it is
// left. The screen is left once: the first leave (a back press, a tap that
// opens the next screen) marks it leaving, and every later leave, tap and
// back press is ignored, so the running scene is replaced only once.
#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class SlidingScreen : public engine::Layer {
public:
    // The end of the slide-out: replaces the running scene with the held
    // next scene, without a transition.
    virtual void leaveSceneCallback();

    bool isLeaving() const { return m_leaving; }
    engine::Layer* getFrontLayer() const { return m_frontLayer; }
    engine::Layer* getBackLayer() const { return m_backLayer; }
    engine::Scene* getNextScene() const { return m_nextScene.get(); }

protected:
    static constexpr float kSlideTime = 0.5f;

    // "black.png", and "game_dialog.png" when asked, centred behind the layers.
    void addBackdrop(bool withDialog);
    // The front layer at (WIDTH, 0) and the back layer at (-WIDTH, 0), z 5.
    void createSideLayers();
    // Both layers to (0, 0) in 0.5 s.
    void slideIn();
    // The front layer to frontTarget and the back layer to (-WIDTH, 0) in
    // 0.5 s, then leaveSceneCallback.
    void slideOut(const engine::Vec2& frontTarget);
    // False when the screen is already leaving; else marks it leaving.
    bool beginLeave();
    // Kept until it is handed to the director.
    void holdNextScene(engine::Scene* scene) { m_nextScene = scene; }
    // Hands the held scene to the director, without a transition.
    void replaceWithHeldScene();

    engine::Layer* m_frontLayer = nullptr;
    engine::Layer* m_backLayer = nullptr;
    engine::Ptr<engine::Scene> m_nextScene;

private:
    bool m_leaving = false;
};
