#pragma once
// The content pack the build generates (data files and art) in
// <build>/assets, found beside the running test or benchmark program
// (<build>/tests or <build>/bench).
#include <string>

namespace testing_support {

class GeneratedPack {
public:
    GeneratedPack() = delete;

    // The pack's folder, or "" when the build has not made it (no Puzzle
    // level 1 there).
    static std::string root();
    // Whether the pack holds the art as well (the game's sprite sheets).
    static bool hasArt();
};

}  // namespace testing_support
