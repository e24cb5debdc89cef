#pragma once
// The Challenge level-failed dialog: the title, "Try it again !" and select
// level, replay and, when the next level is already open, next level.
#include "modes/arcade/ArcadeDialogLayer.h"

class GoalFailedLayer : public ArcadeDialogLayer {
public:
    struct Buttons {
        Callback selectLevel, replay, nextLevel;
    };

    // Built and hidden; null when the layer cannot be made.
    static GoalFailedLayer* create(int levelId, Buttons buttons);

private:
    void build(int levelId, const Buttons& buttons);
};
