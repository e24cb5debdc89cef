#pragma once
// The falling-blocks start screen: title, credit and a Start item that
// begins a fresh board.
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class MainMenu : public engine::Layer {
public:
    static engine::Scene* createScene();
    bool init() override;
    void menuCallBack(engine::Object* sender);

private:
    MainMenu() = default;
};
