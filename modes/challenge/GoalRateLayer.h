#pragma once
// The rate prompt over the cleared dialog: its own background and the rate
// and no-thanks buttons.
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

class GoalRateLayer : public engine::Layer {
public:
    struct Buttons {
        engine::MenuItem::Callback rate, noThanks;
    };

    // Built and hidden; null when the layer cannot be made.
    static GoalRateLayer* create(Buttons buttons);

private:
    void build(const Buttons& buttons);
};
