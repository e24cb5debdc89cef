#pragma once
// The one-frame hop between a menu screen and the scene after it: it shows
// the loading picture, and on the first frame after its own entering
// transition drops the sprite frames and textures nothing uses any more and
// fades over 0.1 s to the scene of its target id. An invalid id (or a
// screen not in the game yet) is logged and the hop stays.
#include "engine/scene/Layer.h"
#include "frontend/TargetScenes.h"

namespace engine {
class Scene;
}

class LoadingScene : public engine::Layer {
public:
    // A new scene holding a loading layer for target.
    static engine::Scene* scene(TargetScenes target);
    static LoadingScene* create();

    ~LoadingScene() override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    // The hop itself; runs once.
    void update(float dt) override;

    TargetScenes getTarget() const { return m_target; }
    void setTarget(TargetScenes target) { m_target = target; }

private:
    TargetScenes m_target = static_cast<TargetScenes>(0);
};
