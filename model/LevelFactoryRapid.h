#pragma once
// Reads a level task file ("level/<mode>/<n>.dqv", scrambled, one JSON
// object) into a Level.
#include <string>

#include <rapidjson/document.h>

#include "core/GameModes.h"
#include "model/Level.h"

class LevelFactoryRapid {
public:
    // Always an autoreleased Level; a missing or malformed file gives one
    // with its construction values. Null only when allocation fails.
    static Level* createLevel(GameModes mode, int n);
    // Fills level from a parsed task file object; file names it in the
    // log lines.
    static void readLevel(const rapidjson::Value& root, Level* level, const std::string& file = "the task file");
    // The coordinate rule for one value.
    static int readInt(const rapidjson::Value& value);
    // "level/puzzle/%d.dqv", "level/arcade/%d.dqv", "level/challenge/%d.dqv";
    // empty for another mode.
    static std::string taskFileName(GameModes mode, int n);

    // The most entries a level keeps of its lists; the rest are left out
    // with one line. Each texture is a full-screen sprite, and a map drawn
    // differently from two textures on draws the same with more, so a few
    // are all a map can show. Each shooter point is a base sprite and a
    // touch box a shooter wide: far fewer fit apart on the screen.
    static constexpr int MAX_TEXTURES = 4;
    static constexpr int MAX_SHOOTERS = 16;
};
