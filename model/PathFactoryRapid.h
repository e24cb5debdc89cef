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

    // A track's most points before halving: a few screen heights of track
    // fit in far less, so a longer one is a broken file.
    static constexpr size_t MAX_TRACK_SAMPLES = 200000;
    // A whole file's points: the pack's files hold one or two tracks, so a
    // file of many tracks near the cap is a broken one too. The tracks that
    // would pass it are left out.
    static constexpr size_t MAX_FILE_SAMPLES = 4 * MAX_TRACK_SAMPLES;
    // How many points the control points sample into, counted no further
    // than one past limit.
    static size_t sampleCount(const std::vector<engine::Vec2>& control, size_t limit);

    // Samples the control points into track and stores them as its key
    // points (when storeKeyPoints). Shared with the plain-JSON reader. False,
    // with track unchanged, when the track is longer than MAX_TRACK_SAMPLES.
    static bool sampleTrack(const std::vector<engine::Vec2>& control, Path* track, bool storeKeyPoints,
                            bool zeroAngleForRepeats);

private:
    struct Sample {
        engine::Vec2 position;
        float angle = 0.f;
    };
    static bool sampleValues(const std::vector<engine::Vec2>& control, bool zeroAngleForRepeats,
                             std::vector<Sample>& out);
    static void storeKeys(const std::vector<engine::Vec2>& control, Path* track);
    // Reads every track; reduced halves them as PathManager::reducePath does.
    static void readTracks(const rapidjson::Value& root, PathManager* manager, bool reduced, const std::string& file);
};
