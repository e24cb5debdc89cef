#pragma once
// The host activity's platform version, asked once at start-up.
class PlatformUtils {
public:
    // -1 until init() has had an answer.
    static int mPlatformVersion;

    // Resets the version to -1, then asks the activity once.
    static void init();
    static int getPlatformVersion();
};
