#pragma once
// The contents of the rate prompt that opens over a cleared dialog: its
// own background at the dialog position and the rate and no-thanks
// buttons in one menu. A frame the pack lacks leaves its piece out.
#include "engine/scene/MenuItem.h"

namespace engine {
class Node;
}

class RatePrompt {
public:
    RatePrompt() = delete;

    // Fills layer (a plain layer at the origin).
    static void build(engine::Node* layer, engine::MenuItem::Callback rate, engine::MenuItem::Callback noThanks);
};
