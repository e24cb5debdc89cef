// A tile map file with a tileset image beside it.
#include "engine/scene/TileMap.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzWorld& world = FuzzWorld::get();
    static const bool ready = (world.texture("maps/tiles.png", 32, 32), true);
    (void)ready;
    world.write("maps/fuzz.tmx", data, size);
    engine::TileMap::create("maps/fuzz.tmx");
    world.endInput();
    return 0;
}
