// A tile map file with a tileset image beside it.
#include "engine/scene/TileMap.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzWorld& world = FuzzWorld::get();
    world.texture("maps/tiles.png", 32, 32);
    world.write("maps/fuzz.tmx", data, size);
    engine::TileMap::create("maps/fuzz.tmx");
    world.endInput();
    return 0;
}
