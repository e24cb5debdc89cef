/*
 * Builds the overlay that the board adds just before pausing the director. Its Continue item takes
 * the layer away and starts the director again, so the board goes on with the timers and piece it
 * had.
 */
#include "sidegames/blocks/Pause.h"

#include "engine/runtime/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemFont.h"
#include "engine/scene/Scene.h"

namespace {
const engine::Color3B kBlue(0, 0, 255);
}

engine::Scene* Pause::createScene() {
    engine::Scene* scene = engine::Scene::create();
    auto* layer = new Pause();
    if (layer->init()) {
        layer->autorelease();
        scene->addChild(layer);
    } else {
        // A failed layer was never autoreleased, so it is deleted here and the scene comes back
        // empty.
        delete layer;
    }
    return scene;
}

bool Pause::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size size = engine::Director::instance()->getVisibleSize();
    // One font path for every label of the game; the engine falls back to
    // its default font when a file is missing.
    if (engine::LabelTTF* label = engine::LabelTTF::create("Pause", "fonts/Marker Felt.ttf", 80)) {
        label->setColor(kBlue);
        label->setPosition(size.width / 2.f, size.height / 2.f);
        addChild(label);
    }
    engine::MenuItemFont* item = engine::MenuItemFont::create("Continue", this, &Pause::menuCallBack);
    item->setColor(kBlue);
    item->setPosition(size.width / 2.f, size.height / 4.f);
    engine::Menu* menu = engine::Menu::create(item);
    menu->setPosition(0.f, 0.f);
    addChild(menu);
    return true;
}

void Pause::menuCallBack(engine::Object*) {
    // This may drop the last reference to the layer, so the line after it uses the director
    // singleton and no member.
    removeFromParent();
    engine::Director::instance()->resume();
}
