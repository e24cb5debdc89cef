#pragma once
// The colour sets of the track background lines ("level/pc.dqv"): per set
// a core colour for the control line and a fan that fades outwards over
// the 22 lines of each side.
#include <string>

class ColourSets {
public:
    static constexpr int COUNT = 7;
    // The file's JSON: {"bgs": [set0, set1, ...]}, 45 colour texts a set.
    static std::string fileJson();
};
