// A level task file as shipped: scrambled zip bytes, read by the game's
// level reader for each mode.
#include "core/GameModes.h"
#include "fuzz/FuzzWorld.h"
#include "model/Level.h"
#include "model/LevelFactoryRapid.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzWorld& world = FuzzWorld::get();
    for (GameModes mode : {GAME_MODE_PUZZLE, GAME_MODE_ARCADE, GAME_MODE_CHALLENGE}) {
        world.write(LevelFactoryRapid::taskFileName(mode, 7), data, size);
        Level* level = LevelFactoryRapid::createLevel(mode, 7);
        FUZZ_CHECK(level != nullptr);
    }
    world.endInput();
    return 0;
}
