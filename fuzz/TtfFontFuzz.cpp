// A TTF font file through the window backend's font calls: a font that
// cannot be opened or drawn with falls back to the built-in one, with at
// most one line, and every text still gives a picture.
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/Log.h"
#include "engine/resources/Image.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzWorld& world = FuzzWorld::get();
    const std::string path = world.write("fonts/fuzz.ttf", data, size);
    int lines = 0;
    engine::setLogSink([&lines](const std::string&) { ++lines; });
    {
        // A backend of its own per input: its font cache holds the open file.
        engine::SdlBackend backend(engine::SdlBackend::Mode::Software, engine::Size(64, 64));
        FUZZ_CHECK(backend.ok());
        for (const char* text : {"Kesh 1234", "", "\xe4\xbd\xa0\xe5\xa5\xbd\nW"}) {
            engine::Image out;
            FUZZ_CHECK(backend.renderText(path, 24, text, out));
            FUZZ_CHECK(!out.empty());
        }
        FUZZ_CHECK(backend.textLineHeight(path, 24) > 0);
        FUZZ_CHECK(backend.textLineHeight(path, 9) > 0);
    }
    engine::setLogSink([](const std::string&) {});
    FUZZ_CHECK(lines <= 1);
    world.endInput();
    return 0;
}
