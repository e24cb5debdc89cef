#include "modes/challenge/GoalRateLayer.h"

#include "core/Layout.h"
#include "core/LayoutUtils.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "frontend/ScreenParts.h"

GoalRateLayer* GoalRateLayer::create(Buttons buttons) {
    auto* layer = new GoalRateLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    layer->build(buttons);
    return layer;
}

void GoalRateLayer::build(const Buttons& buttons) {
    ScreenParts::addSprite(this, "rate_bg.png", static_cast<float>(Layout::LEVEL_LAYER_BG_X),
                           static_cast<float>(Layout::LEVEL_LAYER_BG_Y), 0);
    engine::MenuItemSprite* rate = ScreenParts::button("rate_me.png", "rate_me_selected.png", buttons.rate);
    if (rate)
        rate->setPosition(static_cast<float>(Layout::HALF_WIDTH + 110), static_cast<float>(Layout::HALF_HEIGHT - 140));
    engine::MenuItemSprite* noThanks = ScreenParts::button("no_thanks.png", "no_thanks_selected.png", buttons.noThanks);
    LayoutUtils::outCentreLeft(rate, noThanks, Layout::LAYER_PAUSE_WORD_GAP, 0);
    engine::Menu* menu = engine::Menu::create(rate, noThanks);
    menu->setPosition(0.f, 0.f);
    addChild(menu, 2);
    setVisible(false);
}
