/*
 * Fills a layer with the rate prompt: a background at z 0 and, above it at z 2, a menu with two
 * buttons. The rate button is placed from the screen centre and the no-thanks button from the rate
 * button, so their order matters.
 */
#include "modes/chain/RatePrompt.h"

#include <utility>

#include "core/Layout.h"
#include "core/LayoutUtils.h"
#include "core/ScreenParts.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"

void RatePrompt::build(engine::Node* layer, engine::MenuItem::Callback rate, engine::MenuItem::Callback noThanks) {
    // With no layer nothing is built and neither call-back is kept.
    if (!layer) return;
    ScreenParts::addSprite(layer, "rate_bg.png", static_cast<float>(Layout::LEVEL_LAYER_BG_X),
                           static_cast<float>(Layout::LEVEL_LAYER_BG_Y), 0);
    engine::MenuItemSprite* rateButton = ScreenParts::button("rate_me.png", "rate_me_selected.png", std::move(rate));
    if (rateButton)
        rateButton->setPosition(static_cast<float>(Layout::HALF_WIDTH + 110),
                                static_cast<float>(Layout::HALF_HEIGHT - 140));
    engine::MenuItemSprite* noThanksButton =
        ScreenParts::button("no_thanks.png", "no_thanks_selected.png", std::move(noThanks));
    LayoutUtils::outCentreLeft(rateButton, noThanksButton, Layout::LAYER_PAUSE_WORD_GAP, 0);
    engine::Menu* menu = engine::Menu::create(rateButton, noThanksButton);
    // At the origin, so the buttons' positions count as positions on the layer.
    menu->setPosition(0.f, 0.f);
    layer->addChild(menu, 2);
}
