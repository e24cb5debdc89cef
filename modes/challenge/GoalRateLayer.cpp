/*
 * Creates the rate prompt, passes the two callbacks on to the shared prompt builder and leaves the
 * layer hidden until the scene opens it.
 */
#include "modes/challenge/GoalRateLayer.h"

#include "engine/base/Object.h"
#include "modes/chain/RatePrompt.h"

GoalRateLayer* GoalRateLayer::create(Buttons buttons) {
    GoalRateLayer* layer = engine::makeAutoreleased<GoalRateLayer>();
    if (layer) layer->build(buttons);
    return layer;
}

void GoalRateLayer::build(const Buttons& buttons) {
    RatePrompt::build(this, buttons.rate, buttons.noThanks);
    setVisible(false);
}
