#pragma once
// Reads a level's path file ("paths/<name>.mhw", scrambled, one JSON
// object) into a PathManager: each track's control points, and the track
// sampled into points about 1.98 units apart with their drawing angles.
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "model/PathManager.h"

class PathFactoryRapid {
public:
    // Always an autoreleased manager; without tracks when the file is
    // missing or malformed or the name is no plain file name. Null only
    // when allocation fails.
    static PathManager* create(const std::string& name);
    // Builds the tracks of a parsed path file into manager (before the
    // reduction).
    static void readPaths(const rapidjson::Value& root, PathManager* manager);
    // The coordinate rule for one value.
    static int readInt(const rapidjson::Value& value);
    // "paths/<name>.mhw".
    static std::string pathFileName(const std::string& name);

    // Samples the control points into track and stores them as its key
    // points (when storeKeyPoints). Shared with the plain-JSON reader.
    static void sampleTrack(const std::vector<engine::Vec2>& control, Path* track, bool storeKeyPoints,
                            bool zeroAngleForRepeats);
};
