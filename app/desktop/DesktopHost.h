#pragma once
// The desktop host: makes the engine context on the backend the options
// ask for, hands start-up to the application delegate, and drives the frame
// loop until the window closes, the director ends or the frame count runs
// out.
//
// With --side-game NAME the window opens at that game's aspect and the
// game replaces the splash right after launch. With --open-level N the host
// opens Puzzle level N once the main menu shows, through the loading scene
// as a tap on the level grid does (for measuring a level in a window);
// --open-mode arcade or challenge opens that mode's level N instead.
//
// Backends: a window by default; --headless runs with no window and no
// sound at a fixed frame time (with --screenshot it draws off-screen so the
// picture still exists).
#include <string>

#include "core/GameModes.h"
#include "engine/base/Geometry.h"

namespace engine {
class Application;
}

struct HostOptions {
    bool headless = false;
    long frames = -1;          // -1: until the window closes
    std::string screenshot;    // PNG of the last frame
    std::string dataDir;       // writable path
    std::string assetsDir;     // first search root
    std::string sideGame;      // a side game opened in place of the splash
    long openLevel = 0;        // > 0: this level, opened from the main menu (measuring)
    GameModes openMode = GAME_MODE_PUZZLE;  // the mode of openLevel
    bool help = false;
};

class DesktopHost {
public:
    // False with a message for a bad command line.
    static bool parse(int argc, char** argv, HostOptions& out, std::string& error);
    static const char* usage();
    // The first window: most of the usable screen at the aspect of area.
    static engine::Size windowSizeFor(const engine::Size& area, const engine::Size& usable);
    // Empty when a start can work, else the one line that says why not:
    // an assets folder without a usable pack, or no display to open.
    static std::string startProblem(const HostOptions& options);

    // Runs app to the end; the process exit code.
    int run(engine::Application& app, const HostOptions& options);
};
