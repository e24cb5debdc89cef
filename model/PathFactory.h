#pragma once
// Reads a plain (unscrambled) path file "paths/<name>.json" with JsonCpp.
// The running game reads the scrambled files (PathFactoryRapid).
#include <string>

#include "model/PathManager.h"

class PathFactory {
public:
    // Always an autoreleased manager (no tracks on failure); its tracks
    // carry no control points.
    static PathManager* create(const std::string& name);
};
