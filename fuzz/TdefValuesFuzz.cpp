// A tower-defence value-list file, read as integers and as strings under
// the names its lists usually carry. Whatever the file holds, each list
// comes back with elements of the asked kind only.
#include <string>

#include "engine/base/Value.h"
#include "fuzz/FuzzWorld.h"
#include "sidegames/towerdefence/ReaderJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzWorld& world = FuzzWorld::get();
    const std::string path = world.write("td/values.json", data, size);
    for (const char* key : {"speed", "names", "mixed", ""}) {
        for (const engine::Value& v : ReaderJson::LoadJsonIntFromFile(path, key))
            FUZZ_CHECK(v.type() == engine::Value::Type::Integer);
        for (const engine::Value& v : ReaderJson::LoadJsonStringFromFile(path, key))
            FUZZ_CHECK(v.isString());
    }
    world.endInput();
    return 0;
}
