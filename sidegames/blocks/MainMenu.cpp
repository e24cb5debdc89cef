/*
 * Builds the start screen and, on Start, replaces it with a newly made board. The board's Back
 * item leads here, after GameScene::createScene has set the design area and pack folder; nothing
 * here sets them.
 */
#include "sidegames/blocks/MainMenu.h"

#include "engine/runtime/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemFont.h"
#include "engine/scene/Scene.h"
#include "sidegames/blocks/GameScene.h"

engine::Scene* MainMenu::createScene() {
    engine::Scene* scene = engine::Scene::create();
    auto* layer = new MainMenu();
    if (layer->init()) {
        layer->autorelease();
        scene->addChild(layer);
    } else {
        // The layer isn't autoreleased yet, so it is deleted directly, and the caller gets a scene
        // without it.
        delete layer;
    }
    return scene;
}

bool MainMenu::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size size = engine::Director::instance()->getVisibleSize();
    const float w = size.width, h = size.height;
    if (engine::LabelTTF* title = engine::LabelTTF::create("Lodra", "fonts/Marker Felt.ttf", 100)) {
        title->setPosition(w / 2.f, 0.6f * h);
        addChild(title);
    }
    if (engine::LabelTTF* credit = engine::LabelTTF::create("GAME BY Quillmaker", "fonts/Marker Felt.ttf", 100)) {
        // Made at size 100 and shown at a fifth of it, about 20 units, well below the title.
        credit->setScale(0.2f);
        credit->setPosition(w / 2.f, h / 2.f);
        addChild(credit);
    }
    engine::MenuItemFont* start = engine::MenuItemFont::create("Start", this, &MainMenu::menuCallBack);
    start->setPosition(w / 2.f, 0.3f * h);
    engine::Menu* menu = engine::Menu::create(start);
    // With the menu at the origin, item positions are plain layer coordinates.
    menu->setPosition(0.f, 0.f);
    addChild(menu);
    return true;
}

void MainMenu::menuCallBack(engine::Object*) { engine::Director::instance()->replaceScene(GameScene::createScene()); }
