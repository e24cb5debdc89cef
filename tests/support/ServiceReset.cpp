/*
 * Clears state in two ways: the managers, text dictionary and scene bridges are purged or
 * destroyed, while audio, platform, host bridge, clock and scene builders have their static
 * settings put back. The calls run in one straight pass with no condition, so it can run before a
 * fixture's set-up as well as after its tear-down.
 */
#include "tests/support/ServiceReset.h"

#include <cstdlib>

#include "core/AchivementManager.h"
#include "core/ArcadeAchivementManager.h"
#include "core/AudioManager.h"
#include "core/GamePlatform.h"
#include "core/PlatformUtils.h"
#include "core/TextFactory.h"
#include "engine/services/Clock.h"
#include "engine/services/HostBridge.h"
#include "frontend/TargetSceneBuilders.h"
#include "model/PathBgColorManager.h"
#include "modes/arcade/ArcadeSceneBridge.h"
#include "modes/arcade/ArcadeSessionManager.h"
#include "modes/challenge/GoalSceneBridge.h"
#include "modes/puzzle/PuzzleSceneBridge.h"

namespace testing_support {

// The closing srand(1) gives the sequence the C standard promises a program that never seeds.
void resetGameServices() {
    AchivementManager::purgeAchivementManager();
    ArcadeAchivementManager::purgeArcadeAchivementManager();
    TextFactory::purge();
    PuzzleSceneBridge::purge();
    ArcadeSceneBridge::purge();
    GoalSceneBridge::purge();
    ArcadeSessionManager::purgeArcadeSessionManager();
    PathBgColorManager::destroyInstance();
    AudioManager::reset();
    GamePlatform::setRandomSource(nullptr);
    GamePlatform::sharedInstance()->init();
    PlatformUtils::mPlatformVersion = -1;
    engine::HostBridge::unregisterAll();
    engine::clearWallClockOverride();
    TargetSceneBuilders::restoreDefaults();
    // The colours a level deals come from the C library's generator.
    std::srand(1);
}

}  // namespace testing_support
