#pragma once
// The help picture of the two levels that explain the goals (1 and 20),
// with a back button; for any other level the layer stays empty.
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

class GoalHelpLayer : public engine::Layer {
public:
    // The levels that show a help picture; the scene loads the "help" sheet
    // for them and shows the picture on them alone.
    static bool hasHelp(int levelId);

    // Built and hidden; null when the layer cannot be made.
    static GoalHelpLayer* create(int levelId, engine::MenuItem::Callback back);

    bool isEmpty() const { return getChildren().empty(); }

private:
    void build(int levelId, const engine::MenuItem::Callback& back);
};
