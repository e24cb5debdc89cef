#pragma once
// The falling-blocks pause layer. Its scene node is added to the board
// while the director is paused; Continue removes the layer (the empty
// scene node stays on the board) and resumes the director.
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class Pause : public engine::Layer {
public:
    static engine::Scene* createScene();
    bool init() override;
    void menuCallBack(engine::Object* sender);

private:
    Pause() = default;
};
