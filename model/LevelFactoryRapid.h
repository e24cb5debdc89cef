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
    // Fills level from a parsed task file object.
    static void readLevel(const rapidjson::Value& root, Level* level);
    // The coordinate rule for one value.
    static int readInt(const rapidjson::Value& value);
    // "level/puzzle/%d.dqv", "level/arcade/%d.dqv", "level/challenge/%d.dqv";
    // empty for another mode.
    static std::string taskFileName(GameModes mode, int n);
};
