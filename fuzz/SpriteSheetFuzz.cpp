// A sprite sheet's frame list over a real texture: frames added to the
// cache, looked up and made into sprites.
#include <string>

#include "engine/resources/SpriteFrameCache.h"
#include "engine/runtime/Context.h"
#include "engine/scene/Sprite.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzWorld& world = FuzzWorld::get();
    world.texture("images/sheet.webp", 64, 64);
    world.write("images/sheet.plist", data, size);
    engine::SpriteFrameCache& cache = engine::Context::current().spriteFrames();
    if (cache.addSpriteFramesWithFile("images/sheet.plist")) {
        for (const char* name : {"a.png", "ball_1.png", "b.png"}) {
            if (engine::SpriteFrame* frame = cache.spriteFrameByName(name)) engine::Sprite::createWithSpriteFrame(frame);
        }
    }
    cache.addSpriteFramesWithFile("images/sheet.plist", "images/sheet.webp");
    cache.removeAll();
    world.endInput();
    return 0;
}
