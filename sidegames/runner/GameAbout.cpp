/*
 * Shows the runner's credits page and leads back to the menu. scene enters the "runner" side game,
 * then create runs init, which stacks background, panel, text, title and back button. The button
 * starts disabled and onEnter switches it on; pressing it builds a new menu scene and hands it to
 * RunnerPages.
 */
#include "sidegames/runner/GameAbout.h"

#include "engine/runtime/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "sidegames/runner/GameMenu.h"
#include "sidegames/runner/RunnerPages.h"
#include "sidegames/SideGames.h"

using namespace engine;

Scene* GameAbout::scene() {
    SideGames::enter("runner");
    Scene* scene = Scene::create();
    if (GameAbout* layer = create()) scene->addChild(layer);
    return scene;
}

GameAbout* GameAbout::create() {
    auto* layer = new GameAbout();
    // A layer whose init fails is deleted here, before autorelease, so it has a single owner at
    // any time and the caller gets null.
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

const char* GameAbout::credits() {
    return "name:tiny dash\n\n program:arlo venn\n\n art design:mira solt\n\n company:kv press\n\n"
           "    built on a 2-D engine";
}

bool GameAbout::init() {
    if (!Layer::init()) return false;
    const Size win = Director::instance()->getWinSize();
    const Vec2 centre(win.width / 2.f, win.height / 2.f);
    if (Sprite* bg = Sprite::create("back_1.png")) {
        bg->setScale(0.6f);
        bg->setPosition(centre);
        addChild(bg, 0, 0);
    }
    if (Sprite* panel = Sprite::create("tb.png")) {
        panel->setScale(0.5f);
        panel->setRotation(90.f);
        panel->setPosition(centre);
        addChild(panel, 2, 2);
    }
    LabelTTF* text = LabelTTF::createWithSystemFont(credits(), "Marker Felt", 20.f, Size(400.f, 400.f),
                                                    LabelTTF::HAlign::Left, LabelTTF::VAlign::Top);
    text->setColor(Color3B::BLACK);
    // Anchoring the top left corner makes the position the start of the text: the 400 x 400 box
    // runs right from x 100 and down from y 260.
    text->setAnchorPoint({0.f, 1.f});
    text->setPosition(100.f, 260.f);
    // The tag must differ from those of the other children (0, 2, 3 and 4), since getCredits finds
    // the label by it.
    addChild(text, 2, CREDITS_TAG);
    if (Sprite* title = Sprite::create("about.png")) {
        title->setScale(0.5f);
        title->setPosition(win.width / 2.f, win.height - 20.f);
        addChild(title, 3, 3);
    }
    Menu* menu = Menu::create();
    m_back = MenuItemImage::create("backA.png", "backB.png", this, &GameAbout::menuBackCallback);
    // The button is optional: without it m_back stays null, which onEnter checks for.
    if (m_back) {
        m_back->setScale(0.5f);
        m_back->setPosition(win.width - 20.f, win.height - 20.f);
        m_back->setEnabled(false);
        menu->addChild(m_back);
    }
    // With the menu at the origin, the button's position counts from the window's corner.
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 3, MENU_TAG);
    return true;
}

LabelTTF* GameAbout::getCredits() const { return dynamic_cast<LabelTTF*>(getChildByTag(CREDITS_TAG)); }

void GameAbout::onEnter() {
    Layer::onEnter();
    if (m_back) m_back->setEnabled(true);
}

void GameAbout::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // Done after the transition has finished, so the depth setting stays untouched while it runs.
    Director::instance()->setDepthTest(false);
}

void GameAbout::menuBackCallback(Object*) {
    // The flag is true on the way back to the menu; the menu's own page turns pass false.
    RunnerPages::turnTo(GameMenu::scene(), true);
}
