#pragma once
// Compares a frame with a stored reference picture.
//
// Two pixels match when no channel differs by more than the tolerance; the
// pictures match when at most maxDifferent pixels do not. On a mismatch the
// actual picture and a diff (differing pixels red) are written beside the
// test output as <name>.actual.png and <name>.diff.png. A missing reference
// fails, unless KESH_UPDATE_SCREENS=1 is set, which writes it.
#include <string>

#include "engine/resources/Image.h"

namespace testing_support {

struct ScreenCompare {
    bool matched = false;
    int differing = 0;
    std::string message;
};

// The pixels a play screen may differ by from its reference. The software
// renderer draws a frame alike in every build (Debug with the sanitizers
// and Release both match exactly), so this only leaves room for a stray
// edge pixel; one wrong digit of a score changes hundreds.
constexpr int kPlayScreenSlack = 40;

ScreenCompare compareWithReference(const engine::Image& actual, const std::string& referencePath,
                                   int tolerance = 8, int maxDifferent = 200);

// Plays frames on the running drawing driver and returns the last frame.
engine::Image grabFrame();

}  // namespace testing_support
