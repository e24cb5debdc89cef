// The stored Arcade table text. A text that cannot be read gives the twenty
// default rows and is kept aside before the first rewrite; the table never
// grows past twenty and the rewritten text reads back.
#include <string>

#include "core/ArcadeAchivementManager.h"
#include "core/ArcadeRecord.h"
#include "core/Config.h"
#include "core/GameConfig.h"
#include "engine/runtime/Context.h"
#include "engine/services/SettingsStore.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzWorld& world = FuzzWorld::get();
    engine::Context::current().settings().open("");  // in memory
    const std::string text(reinterpret_cast<const char*>(data), size);
    GameConfig::setArcadeAchivement(text);

    ArcadeAchivementManager* table = ArcadeAchivementManager::sharedArcadeAchivementManager();
    const int before = table->getRecords()->count();
    table->save(ArcadeRecord::make(3, 700));
    const int after = table->getRecords()->count();
    FUZZ_CHECK(after <= ArcadeAchivementManager::kTableSize || after == before);
    const std::string written = GameConfig::getArcadeAchivement();
    ArcadeAchivementManager::purgeArcadeAchivementManager();

    GameConfig::setArcadeAchivement(written);
    FUZZ_CHECK(ArcadeAchivementManager::sharedArcadeAchivementManager()->getRecords()->count() == after);
    const std::string aside = Config::getStringForKey("achivement_arcade_unreadable", "");
    FUZZ_CHECK(aside.empty() || aside == text);
    ArcadeAchivementManager::purgeArcadeAchivementManager();
    world.endInput();
    return 0;
}
