/*
 * Builds the help layer in a hidden state and, on the levels that have a picture, adds the picture
 * and a back button that runs the caller's callback.
 */
#include "modes/challenge/GoalHelpLayer.h"

#include "core/Layout.h"
#include "core/ScreenParts.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"

bool GoalHelpLayer::hasHelp(int levelId) { return levelId == 1 || levelId == 20; }

GoalHelpLayer* GoalHelpLayer::create(int levelId, engine::MenuItem::Callback back) {
    auto* layer = new GoalHelpLayer();
    if (!layer->init()) {
        // The layer is not in the autorelease pool yet at this point, so a failed init has to
        // delete it by hand.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    layer->build(levelId, back);
    return layer;
}

void GoalHelpLayer::build(int levelId, const engine::MenuItem::Callback& back) {
    setVisible(false);
    if (!hasHelp(levelId)) return;
    ScreenParts::addCentred(this, levelId == 20 ? "help2.png" : "help1.png", 0);
    engine::MenuItemSprite* item = ScreenParts::button("back_normal.png", "back_selected.png", back);
    if (!item) return;
    item->setPosition(static_cast<float>(Layout::HALF_WIDTH + 15), 100.f);
    engine::Menu* menu = engine::Menu::create(item);
    menu->setPosition(0.f, 0.f);
    addChild(menu, 2);
}
