#pragma once
// The one way into the side games: a table of each game's name, its first
// scene and the design area it was laid out for.
//
// Entering a game (SideGames::enter, which every factory of a game calls
// before it builds its layers) switches the view's design area to the
// game's area, show-all and letterboxed, and puts the game's own pack
// folder "sidegames/<name>/" first among the search roots, once, so the
// game opens its files by their plain names. Side games never return, so
// nothing restores the main game's area.
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Scene;
}

struct SideGame {
    const char* name;            // the desktop option's name and the pack folder's
    engine::Scene* (*scene)();   // null while the game is not in the game yet
    engine::Size area;           // design units
};

class SideGames {
public:
    static const std::vector<SideGame>& all();
    // Null for a name not in the table.
    static const SideGame* find(const std::string& name);
    // "blocks, chess, ..." in table order.
    static std::string names();
    static std::string packFolder(const std::string& name) { return "sidegames/" + name + "/"; }

    // Replaces the running scene with the game's first scene, at once.
    // A game not built yet, or an unknown name, logs a line and does
    // nothing; false then.
    static bool open(const std::string& name);
    // The game's area and pack folder; an unknown name changes nothing.
    static void enter(const std::string& name);
    // Show-all design area of the running view.
    static void applyArea(const engine::Size& area);
};
