#include "core/GameModule.h"

#include "core/AchivementManager.h"
#include "core/ArcadeAchivementManager.h"
#include "core/AssetsHelper.h"
#include "core/AudioManager.h"
#include "core/GameUtils.h"
#include "core/Layout.h"
#include "core/PlatformUtils.h"
#include "engine/base/Log.h"
#include "modes/arcade/ArcadeSceneBridge.h"
#include "modes/arcade/ArcadeSessionManager.h"
#include "modes/puzzle/PuzzleSceneBridge.h"

namespace {
// The build's debug level, reported once at start.
const int kDebugLevel = 1;
}  // namespace

void GameModule::initLoad() {
    // Layout reads the view's scale, so the design resolution must be set.
    Layout::init();
    PlatformUtils::init();
    AssetsHelper::init();
    engine::log("[GameModule] Debug level: %d", kDebugLevel);
    engine::log("[GameModule] View width,height: %d, %d", Layout::WIDTH, Layout::HEIGHT);
    GameUtils::init();
    AudioManager::init();
}

void GameModule::end() {
    ArcadeSceneBridge::purge();
    PuzzleSceneBridge::purge();
    ArcadeSessionManager::purgeArcadeSessionManager();
    AchivementManager::purgeAchivementManager();
    ArcadeAchivementManager::purgeArcadeAchivementManager();
    AudioManager::end();
}
