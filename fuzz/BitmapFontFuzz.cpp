// A bitmap font file with its page image beside it, loaded through the font
// cache and used to lay out text.
#include "engine/resources/BitmapFont.h"
#include "engine/resources/FontCache.h"
#include "engine/runtime/Context.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzWorld& world = FuzzWorld::get();
    world.texture("fonts/page.png", 64, 64);
    world.write("fonts/fuzz.fnt", data, size);
    engine::FontCache& fonts = engine::Context::current().fonts();
    if (engine::BitmapFont* font = fonts.bitmapFont("fonts/fuzz.fnt")) {
        for (auto align : {engine::BitmapFont::Align::Left, engine::BitmapFont::Align::Right})
            font->layout("Score 1230\nAV \xc3\xa9!", align);
    }
    fonts.removeAll();
    world.endInput();
    return 0;
}
