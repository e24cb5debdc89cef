#pragma once
// The desktop's stand-in for the phone's host activity: it offers every
// static method the game calls on the host bridge. The platform version is
// a fixed number; every other method writes one line to the log, e.g.
// "[MainActivity] showSpotAd" or "[MainActivity] submitScore 1 250".
class DesktopActivity {
public:
    static constexpr int PLATFORM_VERSION = 1;

    // Registers the methods (again, harmlessly, on a second call).
    static void registerMethods();
};
