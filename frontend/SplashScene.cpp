/*
 * Shows a loading picture and, on a single timer tick, fades to whatever scene the builder table
 * gives for SCENE_MENU. init loads the picture and starts the timer, and step does the hand-over;
 * when no menu can be had, step logs that and the splash remains on screen.
 */
#include "frontend/SplashScene.h"

#include "core/AssetsHelper.h"
#include "core/Layout.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Transition.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frontend/TargetSceneBuilders.h"

engine::Scene* SplashScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    auto* layer = new SplashScene();
    if (layer->init()) {
        layer->autorelease();
        scene->addChild(layer);
    } else {
        delete layer;
    }
    return scene;
}

SplashScene::~SplashScene() { engine::log("~SplashScene"); }

bool SplashScene::init() {
    engine::log("SplashScene init");
    if (!engine::Layer::init()) return false;
    AssetsHelper::loadSplashScene();
    if (engine::Sprite* picture = AssetsHelper::getLoadingSprite()) {
        picture->setPosition(static_cast<float>(Layout::HALF_WIDTH), static_cast<float>(Layout::HALF_HEIGHT));
        addChild(picture);
    }
    schedule(&SplashScene::step, 0.5f);
    return true;
}

void SplashScene::step(float) {
    // Stopped before anything else, so the hand-over is tried once: after either failure below
    // there is no second attempt, and no later tick can start another fade.
    unscheduleAllCallbacks();
    // The main menu is the scene the hop builds for SCENE_MENU.
    TargetSceneBuilders::Builder menu = TargetSceneBuilders::builderFor(SCENE_MENU);
    if (!menu) {
        engine::log("[SplashScene] no main menu yet; the splash stays");
        return;
    }
    if (engine::Scene* next = menu()) {
        engine::Director::instance()->replaceScene(engine::FadeTransition::create(0.5f, next));
    } else {
        engine::log("[SplashScene] the main menu could not be made; the splash stays");
    }
}
