#include "modes/arcade/ArcadeScene.h"

#include "modes/arcade/ArcadeSceneBridge.h"

ArcadeScene::~ArcadeScene() { ArcadeSceneBridge::forgetScene(this); }

void ArcadeScene::levelCleared() {}
