// A particle description file, made into a system that runs a few frames.
#include "engine/scene/ParticleSystem.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzWorld& world = FuzzWorld::get();
    world.texture("effects/fuzz.png", 16, 16);
    world.write("effects/fuzz.plist", data, size);
    if (engine::ParticleSystem* system = engine::ParticleSystem::create("effects/fuzz.plist")) {
        for (int i = 0; i < 4; ++i) system->update(1.0f / 60.0f);
    }
    world.endInput();
    return 0;
}
