/*
 * Builds the start screen of the card game and handles its two choices. createScene enters the
 * "cards" side game before create runs init, which loads the card sheet, starts the table music
 * and lays out pictures and menu. Both callbacks stop that music first, then either replace the
 * scene or end the director.
 */
#include "sidegames/doudizhu/SceneMenu.h"

#include "engine/resources/SpriteFrameCache.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "sidegames/SideGames.h"
#include "sidegames/doudizhu/CardMenuItems.h"
#include "sidegames/doudizhu/SceneGame.h"

void loadCardSheet() {
    engine::SpriteFrameCache& frames = engine::Context::current().spriteFrames();
    // The frame cache belongs to the shared context, so the sheet may already be there from an
    // earlier call.
    if (!frames.isSheetLoaded("images/cards.plist")) frames.addSpriteFramesWithFile("images/cards.plist");
}

engine::Scene* SceneMenu::createScene() {
    SideGames::enter("cards");
    engine::Scene* scene = engine::Scene::create();
    // If the layer cannot be made, the caller still gets a scene, just an empty one.
    if (SceneMenu* layer = create()) scene->addChild(layer);
    return scene;
}

SceneMenu* SceneMenu::create() { return engine::makeAutoreleased<SceneMenu>(); }

bool SceneMenu::init() {
    if (!Layer::init()) return false;
    loadCardSheet();
    engine::Context::current().audio().playBackgroundMusic("sound/table_background_music.mp3", true);
    engine::Director* director = engine::Director::instance();
    const engine::Size size = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    // Positions start from the visible origin, which need not be 0. With origin (0, 0) and size
    // 1280 x 720 the background centres on (640, 360) and the logo on (640, 480).
    const float cx = origin.x + size.width / 2.f;
    if (engine::Sprite* bg = engine::Sprite::create("beijing.png")) {
        bg->setPosition(cx, origin.y + size.height / 2.f);
        addChild(bg, 0);
    }
    if (engine::Sprite* logo = engine::Sprite::create("game_logo.png")) {
        logo->setPosition(cx, origin.y + 2.f * size.height / 3.f);
        addChild(logo, 0);
    }
    engine::MenuItem* begin =
        customMenuItem("item_begin.png", "item_begin.png", engine::MenuItem::bind(this, &SceneMenu::menuBeginCallback));
    // Item positions are offsets from the menu node, hence the negative values.
    begin->setPosition(-320.f, -320.f);
    engine::MenuItem* exit =
        customMenuItem("item_exit.png", "item_exit.png", engine::MenuItem::bind(this, &SceneMenu::menuExitCallback));
    exit->setPosition(320.f, -320.f);
    addChild(engine::Menu::create(begin, exit), 1);
    return true;
}

void SceneMenu::menuBeginCallback(engine::Object*) {
    engine::Context::current().audio().stopBackgroundMusic();
    engine::Director::instance()->replaceScene(SceneGame::createScene());
}

void SceneMenu::menuExitCallback(engine::Object*) {
    engine::Context::current().audio().stopBackgroundMusic();
    engine::Director::instance()->end();
}
