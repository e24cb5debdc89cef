/*
 * Wraps the Challenge grid layer in a scene; if init fails, the layer is deleted and the scene
 * returns empty.
 */
#include "frontend/GoalLevelScene.h"

#include "engine/scene/Scene.h"

engine::Scene* GoalLevelScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    auto* layer = new GoalLevelScene();
    if (layer->init()) {
        layer->autorelease();
        scene->addChild(layer);
    } else {
        delete layer;
    }
    return scene;
}
