#pragma once
// Side-game boards in a known state, shared by tests and benchmarks. Each
// runs on the current driver, with the pack's folder already a search root.
class GameScene;

namespace testing_support {

// A falling-blocks board whose rows 0 to rows - 1 are filled but for a well
// in columns 6-9 (no row is full), with a piece falling down the well.
GameScene* blocksBoardFilledTo(int rows);

}  // namespace testing_support
