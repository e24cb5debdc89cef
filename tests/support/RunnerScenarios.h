#pragma once
// The runner on plain pictures of the sizes its layout expects, in a
// headless 480 x 320 window: for its tests, its screenshots (on the pack's
// own pictures) and its benchmark.
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"

class GameMain;

namespace testing_support {

// Writes every picture the runner names into root.
void writeRunnerPictures(const std::string& root);

// A headless driver whose window is the runner's 480 x 320, searching
// assets (a pack) or, when empty, the driver's writable folder holding the
// plain pictures in the game's pack folder.
struct RunnerWorld {
    // A drawable other than 480 x 320 shows the runner's area scaled to it.
    explicit RunnerWorld(engine::HeadlessDriver::Drawing drawing = engine::HeadlessDriver::Drawing::None,
                         const std::string& assets = std::string(), engine::Size drawable = {480.f, 320.f});
    engine::HeadlessDriver driver;
    // Runs a new GameMain and returns its layer.
    GameMain* startRun();
};

// Times (seconds from the start) at which a touch makes the hero clear each
// gap of the first 25 seconds; each jump lasts 2.5 s.
const std::vector<float>& runnerJumpTimes();

}  // namespace testing_support
