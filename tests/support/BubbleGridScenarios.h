#pragma once
// The bubble grid on plain pictures in a headless 720 x 1280 window, the
// C library generator seeded through the engine clock: for its tests, its
// screenshots (on the pack's own pictures) and its benchmark.
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "sidegames/bubblegrid/BubbleGrid.h"

class RBubbleGameScene;

namespace testing_support {

// Writes "background1.jpg", "StartScene_CN.jpg" and "bubble_0.png" to
// "bubble_7.png" (64 x 64) into root; colours listed in `without` are left out.
void writeBubblePictures(const std::string& root, const std::vector<int>& without = {});

struct BubbleWorld {
    explicit BubbleWorld(engine::HeadlessDriver::Drawing drawing = engine::HeadlessDriver::Drawing::None,
                         const std::string& assets = std::string(), const std::vector<int>& without = {});
    ~BubbleWorld();
    engine::HeadlessDriver driver;
    // Runs a new game whose bubbles are drawn after srand(seed); null when
    // its set-up failed.
    RBubbleGameScene* startGame(unsigned seed);
    // Empties the board (its bubbles leave the layer) and fills the given
    // cells with bubbles of the given colours.
    struct Cell {
        RowCol at;
        int colour;
    };
    void fillBoard(RBubbleGameScene* game, const std::vector<Cell>& cells);
    // Plays frames until the flying shot has landed (at most frames).
    void playShot(RBubbleGameScene* game, int frames = 600);
};

}  // namespace testing_support
