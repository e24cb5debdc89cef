#pragma once
// Side-game boards in a known state, shared by tests and benchmarks. Each
// runs on the current driver, with the pack's folder already a search root.
class GameScene;
class SceneChess;

namespace testing_support {

// A falling-blocks board whose rows 0 to rows - 1 are filled but for a well
// in columns 6-9 (no row is full), with a piece falling down the well.
GameScene* blocksBoardFilledTo(int rows);
// A chess board (red on the near side) whose Start has just sent all 32
// stones sliding home over a second.
SceneChess* chessBoardStarted();

}  // namespace testing_support
