#pragma once
// The first scene: the loading picture for half a second, then a 0.5 s fade
// into the main menu. It takes no touches and no keys.
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class SplashScene : public engine::Layer {
public:
    // A new scene with a splash layer; without the layer when its set-up
    // fails.
    static engine::Scene* scene();

    ~SplashScene() override;
    bool init() override;
    // Hands over to the main menu, once.
    void step(float dt);
};
