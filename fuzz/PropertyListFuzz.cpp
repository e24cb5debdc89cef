// A property list file, read as a dict and as an array.
#include "engine/resources/PropertyList.h"
#include "engine/runtime/Context.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzWorld& world = FuzzWorld::get();
    world.write("fuzz.plist", data, size);
    engine::Files& files = engine::Context::current().files();
    engine::PropertyList::readFile(files, "fuzz.plist");
    engine::PropertyList::readArrayFile(files, "fuzz.plist");
    world.endInput();
    return 0;
}
