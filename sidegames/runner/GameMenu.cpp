/*
 * Builds the runner's main menu and moves to its other pages. init creates the items from a table,
 * disabled; onEnter grows the menu from nothing and, at the end of that action, calls menuEnter to
 * enable them. The page callbacks each build a new scene and pass it to RunnerPages, while the
 * sound callback flips a flag held by this layer.
 */
#include "sidegames/runner/GameMenu.h"

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "sidegames/runner/GameAbout.h"
#include "sidegames/runner/GameMain.h"
#include "sidegames/runner/RunnerPages.h"
#include "sidegames/SideGames.h"

using namespace engine;

Scene* GameMenu::scene() {
    SideGames::enter("runner");
    Scene* scene = Scene::create();
    if (GameMenu* layer = create()) scene->addChild(layer);
    return scene;
}

GameMenu* GameMenu::create() {
    auto* layer = new GameMenu();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GameMenu::init() {
    if (!Layer::init()) return false;
    const Size win = Director::instance()->getWinSize();
    if (Sprite* bg = Sprite::create("MainMenu.png")) {
        bg->setScale(0.5f);
        bg->setPosition(win.width / 2.f, win.height / 2.f);
        addChild(bg, 0);
    }
    // One row for each menu item, pairing its pictures with the member function it calls and its
    // place. In a 480 x 320 window the three page items stand at x 280, y 140, 100 and 60.
    struct Item {
        const char* normal;
        const char* selected;
        void (GameMenu::*callback)(Object*);
        Vec2 at;
    };
    const Item items[] = {
        {"newGameA.png", "newGameB.png", &GameMenu::menuNewGameCallback, {win.width / 2.f + 40.f, win.height / 2.f - 20.f}},
        {"continueA.png", "continueB.png", &GameMenu::menuContinueCallback, {win.width / 2.f + 40.f, win.height / 2.f - 60.f}},
        {"aboutA.png", "aboutB.png", &GameMenu::menuAboutCallback, {win.width / 2.f + 40.f, win.height / 2.f - 100.f}},
        {"sound-on-A.png", "sound-on-B.png", &GameMenu::menuSoundCallback, {40.f, 40.f}},
    };
    Menu* menu = Menu::create();
    for (const Item& it : items) {
        MenuItemImage* item = MenuItemImage::create(it.normal, it.selected, this, it.callback);
        // An item that cannot be made is left out and the others still work.
        if (!item) continue;
        item->setScale(0.5f);
        item->setPosition(it.at);
        item->setEnabled(false);
        menu->addChild(item);
        // The sound item is recognised by its callback, so reordering the table does no harm. The
        // pointer is kept because its pictures change later.
        if (it.callback == &GameMenu::menuSoundCallback) m_soundItem = item;
    }
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 1, MENU_TAG);
    // A newly built menu starts with the switch on, whatever an earlier one was set to.
    m_issound = true;
    return true;
}

Menu* GameMenu::getMenu() const { return dynamic_cast<Menu*>(getChildByTag(MENU_TAG)); }

void GameMenu::onEnter() {
    Layer::onEnter();
    if (Menu* menu = getMenu()) {
        menu->setScale(0.f);
        // The sequence holds menuEnter back until the 0.5 s growth is over, so the items cannot be
        // chosen while they are still moving.
        menu->runAction(Sequence::create(ScaleTo::create(0.5f, 1.f), CallFunc::create(this, &GameMenu::menuEnter)));
    }
}

void GameMenu::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    Director::instance()->setDepthTest(false);
}

void GameMenu::menuEnter() {
    Menu* menu = getMenu();
    if (!menu) return;
    // The cast skips children that are not menu items.
    for (Node* child : menu->getChildren())
        if (auto* item = dynamic_cast<MenuItem*>(child)) item->setEnabled(true);
}

void GameMenu::menuNewGameCallback(Object*) { RunnerPages::turnTo(GameMain::scene(), false); }
void GameMenu::menuContinueCallback(Object*) { RunnerPages::turnTo(GameMain::scene(), false); }
void GameMenu::menuAboutCallback(Object*) { RunnerPages::turnTo(GameAbout::scene(), false); }

void GameMenu::menuSoundCallback(Object*) {
    if (!m_soundItem) return;
    // Holds the state before the press: when sound was on, this press turns it off, so the "off"
    // pictures are chosen and the flag ends up false.
    const bool off = m_issound;
    m_soundItem->setNormalImage(Sprite::create(off ? "sound-off-A.png" : "sound-on-A.png"));
    m_soundItem->setDisabledImage(Sprite::create(off ? "sound-off-B.png" : "sound-on-B.png"));
    if (off) Context::current().audio().stopBackgroundMusic();
    m_issound = !off;
}
