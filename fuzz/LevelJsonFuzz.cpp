// A level task file's JSON text: packed the way the content pack packs it
// and read by the game's level reader, and read as a plain file by the
// JsonCpp reader.
#include <string>

#include "core/GameModes.h"
#include "fuzz/FuzzWorld.h"
#include "model/DataWriteUtil.h"
#include "model/Level.h"
#include "model/LevelFactory.h"
#include "model/LevelFactoryRapid.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzWorld& world = FuzzWorld::get();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string packed = LevelFactoryRapid::taskFileName(GAME_MODE_CHALLENGE, 12);
    const std::vector<uint8_t> bytes = DataWriteUtil::encode(world.root() + packed, text, 2);
    world.write(packed, bytes.data(), bytes.size());
    FUZZ_CHECK(LevelFactoryRapid::createLevel(GAME_MODE_CHALLENGE, 12) != nullptr);

    world.write(LevelFactory::taskFileName(GAME_MODE_PUZZLE, 12), text);
    FUZZ_CHECK(LevelFactory::createLevel(GAME_MODE_PUZZLE, 12) != nullptr);
    world.endInput();
    return 0;
}
