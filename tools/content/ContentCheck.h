#pragma once
// Reads what the generator wrote back through the game's own readers and
// says what is wrong, with numbers: a file that does not parse, or a level
// that cannot be played (no shooter point, no "path1", a track too short
// for 30 touching balls between its entrance and its exit, star points off
// screen, Challenge goals out of reach, tracks that leave the play area or
// cross outside a map cover).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameModes.h"
#include "tools/content/TrackAnalysis.h"

class ContentCheck {
public:
    // Problems of one level file (empty when it is fine).
    std::vector<std::string> checkLevel(GameModes mode, int id);
    // Problems of the path colour file.
    std::vector<std::string> checkColourFile();

    // Track index where a chain enters and the exit hole of each mode.
    static int entranceIndex() { return 3; }
    static int exitIndex(GameModes mode, int pointCount);

private:
    struct PathFile {
        explicit PathFile(PathManager* manager) : analysis(manager) {}
        TrackAnalysis analysis;
        std::vector<ClosePair> pairs;  // in the file's own index order
    };
    const PathFile* pathFile(const std::string& pathId);
    std::map<std::string, std::unique_ptr<PathFile>> m_paths;
};
