/*
 * Builds the dialog for a lost level as a hidden layer: create allocates and initialises it, then
 * build lays the background, title, text and one menu of buttons on it. Whether there is a third
 * button depends on GoalResult's answer for the level id, and a null stands in for it when the
 * answer is no.
 */
#include "modes/challenge/GoalFailedLayer.h"

#include <vector>

#include "core/AssetsHelper.h"
#include "core/LayoutUtils.h"
#include "core/ScreenParts.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "modes/challenge/GoalResult.h"

GoalFailedLayer* GoalFailedLayer::create(int levelId, Buttons buttons) {
    auto* layer = new GoalFailedLayer();
    if (!layer->init()) {
        // Until autorelease is called nothing else owns the layer, so a failed init has to delete
        // it here.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    layer->build(levelId, buttons);
    return layer;
}

void GoalFailedLayer::build(int levelId, const Buttons& buttons) {
    engine::Sprite* background = makeBackground();
    addPiece(background, 0);
    addTitle(background, "level_failed.png");

    engine::LabelBMFont* again = ScreenParts::label("Try it again !", AssetsHelper::getPauseFont());
    again->setScale(1.3f);
    LayoutUtils::inCentre(background, again, 0, 0);
    addChild(again, 0);

    engine::MenuItemSprite* select =
        ScreenParts::button("select_level_normal.png", "select_level_selected.png", buttons.selectLevel);
    engine::MenuItemSprite* replay = ScreenParts::button("replay_normal.png", "replay_selected.png", buttons.replay);
    engine::MenuItemSprite* next =
        GoalResult::hasNextAfterFailed(levelId)
            ? ScreenParts::button("next_level_normal.png", "next_level_selected.png", buttons.nextLevel)
            : nullptr;
    placeBottomRow(background, select, replay, next);
    std::vector<engine::MenuItem*> items;
    // next may be null, so the list is filtered: the menu gets two or three items and never a null
    // one.
    for (engine::MenuItemSprite* item : {select, replay, next}) {
        if (item) items.push_back(item);
    }
    engine::Menu* menu = engine::Menu::createWithArray(items);
    // With the menu at the origin, an item's position inside it is also its position in this
    // layer.
    menu->setPosition(0.f, 0.f);
    addChild(menu, 1);
    setVisible(false);
}
