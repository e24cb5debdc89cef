#pragma once
// A title picture with a "New Game" item that starts the bubble grid.
// Nothing shows it.
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class StartLayer : public engine::Layer {
public:
    static engine::Scene* scene();
    static StartLayer* create();

    bool init() override;
    void menuNewGameCallback(engine::Object* sender);
    void menuCloseCallback(engine::Object* sender);

protected:
    StartLayer();
};
