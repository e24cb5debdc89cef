// Writes the records a cleared level and an Arcade game over leave, in a
// loop until it is killed, telling each committed count on file
// descriptor 3 once both writes have returned:
//   records_write_loop <writable folder>
// Write n stores a Puzzle record of score n for level 1 + n % 600, then an
// Arcade row of score n, so a reader can tell what was committed.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/AchivementManager.h"
#include "core/ArcadeAchivementManager.h"
#include "core/ArcadeRecord.h"
#include "core/GameModes.h"
#include "core/Record.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <writable folder>\n", argv[0]);
        return 2;
    }
    engine::HeadlessDriver driver;
    driver.context().files().setWritablePath(argv[1]);
    driver.context().resetSettings();
    AchivementManager* records = AchivementManager::sharedAchivementManager();
    ArcadeAchivementManager* table = ArcadeAchivementManager::sharedArcadeAchivementManager();
    int32_t n = table->getScore(0);
    for (;;) {
        ++n;
        records->save(GAME_MODE_PUZZLE, 1 + n % 600, Record::make(1 + n % 3, n));
        table->save(ArcadeRecord::make(1 + n % 50, n));
        engine::AutoreleasePool::current().drain();
        if (::write(3, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) return 1;
    }
}
