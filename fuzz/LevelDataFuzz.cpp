// A level task file as shipped, from the zip archive inside it: scrambled
// as the pack scrambles it (so mutations work on the archive's own
// records), then read by the game's level reader for each mode.
#include <vector>

#include "core/GameModes.h"
#include "fuzz/FuzzWorld.h"
#include "model/DataWriteUtil.h"
#include "model/Level.h"
#include "model/LevelFactoryRapid.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzWorld& world = FuzzWorld::get();
    // The seed comes from the file name alone, the same in every mode.
    const std::vector<uint8_t> file = DataWriteUtil::scramble("7.dqv", std::vector<uint8_t>(data, data + size), 2);
    for (GameModes mode : {GAME_MODE_PUZZLE, GAME_MODE_ARCADE, GAME_MODE_CHALLENGE}) {
        world.write(LevelFactoryRapid::taskFileName(mode, 7), file.data(), file.size());
        Level* level = LevelFactoryRapid::createLevel(mode, 7);
        FUZZ_CHECK(level != nullptr);
    }
    world.endInput();
    return 0;
}
