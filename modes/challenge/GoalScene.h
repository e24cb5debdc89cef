#pragma once
// The play scene of a Challenge level, as far as the play layer and the
// relay know it: it hears the level's clear through the relay.
#include "engine/scene/Scene.h"

class GoalScene : public engine::Scene {
public:
    // Empties the relay's scene slot when it still points here.
    ~GoalScene() override;
    // The cleared level's results and dialog.
    virtual void levelCleared() {}
};
