#pragma once
// Reads a plain (unscrambled) level task file "level/<mode>/<n>.txt" with
// JsonCpp. The running game reads the scrambled files (LevelFactoryRapid).
#include <string>

#include "core/GameModes.h"
#include "model/Level.h"

class LevelFactory {
public:
    // Always an autoreleased Level (construction values when the file is
    // missing or malformed); null only when allocation fails.
    static Level* createLevel(GameModes mode, int n);
    static std::string taskFileName(GameModes mode, int n);
};
