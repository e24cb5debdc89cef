#pragma once
// Plain-JSON (JsonCpp) readers of the track background: colour sets from
// "level/pc.json" and midpoint lines from "paths/<name>.json". Nothing in
// the running game calls them.
#include <string>

#include "model/PathBgManager.h"

class PathBgFactory {
public:
    // All 45 colour fields of each set, and "linewidth".
    static void createPathBgParamsFull(PathBgManager* manager);
    // Only "pathM", "pathR1".."pathR10", "pathL1".."pathL10", and
    // "linewidth"; the other fields stay empty.
    static void createPathBgParams(PathBgManager* manager);
    // The midpoint line set of the first two tracks, then the 21-field
    // colour sets.
    static PathBgManager* create(const std::string& name);
};
