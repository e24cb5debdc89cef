// The card game's "strings.xml": every text and list the game asks for.
#include "fuzz/FuzzWorld.h"
#include "sidegames/doudizhu/CardStrings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzWorld& world = FuzzWorld::get();
    world.write("strings.xml", data, size);
    for (const char* key : {"name", "score", "tipinfo"}) CardStrings::text(key);
    CardStrings::list("name_list");
    world.endInput();
    return 0;
}
