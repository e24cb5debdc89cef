#pragma once
// Level selection of one Challenge pack: the Puzzle level grid read from the
// Challenge records and progress; an open level plays through the loading
// hop as a Challenge level, back slides out to the pack selection.
#include "frontend/LevelScene.h"

class GoalLevelScene : public LevelScene {
public:
    static engine::Scene* scene();

private:
    GoalLevelScene() : LevelScene(GAME_MODE_CHALLENGE, "GoalLevelScene") {}
};
