// The desktop program: one application delegate, created once, run by the
// desktop host until the window closes.
#include <cstdio>
#include <string>

#include "app/desktop/DemoScene.h"
#include "app/desktop/DesktopHost.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Context.h"

namespace {

class DemoApp : public engine::Application {
public:
    bool didFinishLaunching() override {
        engine::Context::current().director().runWithScene(DemoLayer::scene());
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    HostOptions options;
    std::string error;
    if (!DesktopHost::parse(argc, argv, options, error)) {
        std::fprintf(stderr, "kesh: %s\n%s", error.c_str(), DesktopHost::usage());
        return 2;
    }
    if (options.help) {
        std::fputs(DesktopHost::usage(), stdout);
        return 0;
    }
    DemoApp app;
    DesktopHost host;
    return host.run(app, options);
}
