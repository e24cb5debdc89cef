#pragma once
// The three ways to play. The values are stored in the settings ("game_mode")
// and passed between scenes, so they must not change.
enum GameModes : int {
    GAME_MODE_PUZZLE = 1,
    GAME_MODE_ARCADE = 2,
    GAME_MODE_CHALLENGE = 3,  // stored keys call it "classical"
};
