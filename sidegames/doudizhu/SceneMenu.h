#pragma once
// The card game's start menu: Begin opens a new table, Exit ends the
// director and so the program.
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

// Loads the card sheet ("images/cards.plist") unless it is loaded.
void loadCardSheet();

class SceneMenu : public engine::Layer {
public:
    static engine::Scene* createScene();
    static SceneMenu* create();
    bool init() override;

    void menuBeginCallback(engine::Object* sender);
    void menuExitCallback(engine::Object* sender);
};
