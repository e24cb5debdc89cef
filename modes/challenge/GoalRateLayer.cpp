#include "modes/challenge/GoalRateLayer.h"

#include "modes/chain/RatePrompt.h"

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
    RatePrompt::build(this, buttons.rate, buttons.noThanks);
    setVisible(false);
}
