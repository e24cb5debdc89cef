// The desktop program plays the phone host's part: it starts the native side
// (one application delegate, created once), offers the host activity's static
// methods on the host bridge, and lets the desktop host call the delegate's
// hooks and drive the frame loop until the window closes. Minimising and
// restoring the window are the background and foreground hooks.
#include <cstdio>
#include <string>

#include "app/desktop/DesktopHost.h"
#include "core/AppDelegate.h"
#include "core/DesktopActivity.h"
#include "core/NativeStartUp.h"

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
    const std::string problem = DesktopHost::startProblem(options);
    if (!problem.empty()) {
        std::fprintf(stderr, "kesh: %s\n", problem.c_str());
        return 1;
    }
    DesktopActivity::registerMethods();
    NativeStartUp::start(nullptr);
    DesktopHost host;
    const int code = host.run(*NativeStartUp::delegate(), options);
    NativeStartUp::shutDown();
    return code;
}
