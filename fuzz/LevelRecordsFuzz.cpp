// The stored Puzzle and Challenge record texts. What loading cannot read is
// kept aside by the first rewrite, and a rewritten text reads back in full.
#include <string>

#include "core/AchivementManager.h"
#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/Record.h"
#include "engine/runtime/Context.h"
#include "engine/services/SettingsStore.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzWorld& world = FuzzWorld::get();
    engine::Context::current().settings().open("");  // in memory
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Both modes get the same text. It is stored before the manager is first asked for, so that
    // loading sees this input; the purge at the end lets the next input be loaded afresh.
    GameConfig::setPuzzleAchivement(text);
    GameConfig::setClassicalAchivement(text);

    AchivementManager* records = AchivementManager::sharedAchivementManager();
    for (GameModes mode : {GAME_MODE_PUZZLE, GAME_MODE_CHALLENGE}) {
        // The results are dropped: these reads only have to survive whatever the text holds.
        records->getAllStar(mode);
        records->getAllScore(mode);
        records->getSeasonStar(mode, 1);
        records->getStar(mode, 1);
        records->save(mode, 2, Record::make(2, 50));
        const bool puzzle = mode == GAME_MODE_PUZZLE;
        const std::string written = puzzle ? GameConfig::getPuzzleAchivement() : GameConfig::getClassicalAchivement();
        // Goes on to the next mode, not out of the function, so the purge and endInput still run.
        if (written == text) continue;  // nothing changed, nothing rewritten
        AchivementManager::RecordMap back;
        FUZZ_CHECK(AchivementManager::parse(written, back, AchivementManager::lastLevelId(mode)));
        AchivementManager::RecordMap first;
        // The input is parsed with the same level limit as the rewritten text. If it fails, the
        // entry set aside must equal it byte for byte; if it parses, that entry is not looked at.
        if (!AchivementManager::parse(text, first, AchivementManager::lastLevelId(mode))) {
            const char* aside = puzzle ? "achivement_puzzle_unreadable" : "achivement_classical_unreadable";
            FUZZ_CHECK(Config::getStringForKey(aside, "") == text);
        }
    }
    AchivementManager::purgeAchivementManager();
    world.endInput();
    return 0;
}
