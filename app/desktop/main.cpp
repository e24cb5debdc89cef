// The desktop host. For now it runs the demo scene on the headless backend
// for a number of frames and reports what it did.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/desktop/DemoScene.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"

namespace {

struct Options {
    int frames = 600;
    bool help = false;
    bool bad = false;
};

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--headless") {
            // Only the headless backend exists so far; the flag is accepted
            // so scripts keep working once the window arrives.
        } else if (a == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            const long n = std::strtol(argv[++i], &end, 10);
            if (!end || *end != '\0' || n < 0 || n > 10000000) o.bad = true;
            else o.frames = static_cast<int>(n);
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else {
            std::fprintf(stderr, "kesh: unknown option %s\n", a.c_str());
            o.bad = true;
        }
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    const Options opts = parse(argc, argv);
    if (opts.help || opts.bad) {
        std::fprintf(opts.bad ? stderr : stdout, "usage: kesh [--headless] [--frames N]\n");
        return opts.bad ? 2 : 0;
    }
    engine::HeadlessDriver driver;
    driver.runScene(DemoLayer::scene());
    driver.step(opts.frames > 0 ? opts.frames - 1 : 0);
    const auto stats = driver.backend().stats();
    std::printf("kesh: played %llu frames headless (%.1f s of game time), last frame %llu draw calls, %llu triangles\n",
                static_cast<unsigned long long>(driver.director().getFrameCount()),
                driver.director().getFrameCount() * static_cast<double>(driver.frameTime()),
                static_cast<unsigned long long>(stats.drawCalls), static_cast<unsigned long long>(stats.triangles));
    driver.director().end();
    driver.step(1);
    return 0;
}
