#pragma once
// The game's side of the application: the host creates one delegate and
// calls its hooks; launching sets up the view, starts the services and runs
// the splash.
#include "engine/runtime/Application.h"

class AppDelegate : public engine::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    // Red, green, blue and alpha 8 bits, depth 24, stencil 8, no multisampling.
    void setUpContextAttributes() override;
    bool didFinishLaunching() override;
    // Going to the background only stops the frame loop; coming back starts
    // it again. Nothing is saved or paused besides.
    void didEnterBackground() override;
    void willEnterForeground() override;
};
