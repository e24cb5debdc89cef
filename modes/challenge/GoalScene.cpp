#include "modes/challenge/GoalScene.h"

#include "modes/challenge/GoalSceneBridge.h"

GoalScene::~GoalScene() { GoalSceneBridge::forgetScene(this); }
