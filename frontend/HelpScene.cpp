/*
 * Shows one full help picture with a back button that replaces the scene with a new main menu at
 * once, without a slide or fade.
 */
#include "frontend/HelpScene.h"

#include "core/AssetsHelper.h"
#include "core/Layout.h"
#include "core/ScreenParts.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "frontend/MenuScene.h"

engine::Scene* HelpScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    auto* layer = new HelpScene();
    if (layer->init()) {
        layer->autorelease();
        scene->addChild(layer);
    } else {
        // A layer whose init failed was never handed to autorelease, so it is freed here, and the
        // caller gets a scene without a layer.
        delete layer;
    }
    return scene;
}

HelpScene::~HelpScene() { engine::log("~HelpScene"); }

bool HelpScene::init() {
    engine::log("HelpScene init");
    if (!engine::Layer::init()) return false;
    AssetsHelper::loadHelpScene();
    ScreenParts::addCentred(this, "help2.png");
    // The button's x is 15 units right of the screen's middle, its y 100.
    ScreenParts::addBackButton(this, static_cast<float>(Layout::HALF_WIDTH + 15), 100.f, this, &HelpScene::menuBackCallback);
    return true;
}

// The director takes no input while a replacement is pending, so a second
// tap cannot replace the scene again.
void HelpScene::menuBackCallback(engine::Object*) { engine::Director::instance()->replaceScene(MenuScene::scene()); }
