/*
 * Builds the title screen: a scene with one layer that holds a picture, a title and a single menu
 * item. scene() gets the layer from create(), whose constructor call starts the looping music
 * before init() lays out the children. Choosing the item replaces this scene with the game's
 * scene.
 */
#include "sidegames/bubblegrid/StartLayer.h"

#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemLabel.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "sidegames/bubblegrid/RBubbleGameScene.h"
#include "sidegames/SideGames.h"

using namespace engine;

Scene* StartLayer::scene() {
    SideGames::enter("bubbles");
    Scene* scene = Scene::create();
    if (StartLayer* layer = create()) scene->addChild(layer);
    return scene;
}

StartLayer* StartLayer::create() {
    auto* layer = new StartLayer();
    // Until autorelease() the layer belongs to this function, so a failed init has to be undone
    // with delete here.
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

StartLayer::StartLayer() { Context::current().audio().playBackgroundMusic("main_music.mp3", true); }

bool StartLayer::init() {
    if (!Layer::init()) return false;
    const Size win = Director::instance()->getWinSize();
    LabelTTF* label = LabelTTF::createWithSystemFont("New Game", "Arial", 48.f, Size::ZERO, LabelTTF::HAlign::Center);
    MenuItemLabel* item = MenuItemLabel::create(label, this, &StartLayer::menuNewGameCallback);
    item->setPosition(win.width / 2.f, win.height / 2.f);
    item->setTag(1);
    Menu* menu = Menu::create(item);
    // With the menu at zero, the item's centred position is not shifted by an offset of the menu.
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 1);

    LabelTTF* title = LabelTTF::createWithSystemFont("Orbit Fox 2014", "Arial", 72.f);
    if (!title) return false;
    title->setPosition(win.width / 2.f, win.height - 50.f);
    addChild(title, 1);

    Sprite* picture = Sprite::create("StartScene_CN.jpg");
    if (!picture) return false;
    picture->setPosition(win.width / 2.f, win.height / 2.f);
    // Order 0 keeps the picture behind the title and the menu at order 1, although it is added
    // last.
    addChild(picture, 0);
    return true;
}

void StartLayer::menuNewGameCallback(Object*) { Director::instance()->replaceScene(RBubbleGameScene::scene()); }

void StartLayer::menuCloseCallback(Object*) { Director::instance()->end(); }
