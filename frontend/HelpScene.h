#pragma once
// The help picture and a back button to the main menu. The back key does
// nothing here.
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class HelpScene : public engine::Layer {
public:
    static engine::Scene* scene();

    ~HelpScene() override;
    bool init() override;
    void menuBackCallback(engine::Object* sender);

private:
    HelpScene() = default;
};
