#pragma once
// Leaderboards, achievements and the more-games page of the host activity.
// Nothing is remembered here: every call sends what the stored totals say
// at that moment.
class GameCenterUtils {
public:
    // Board 1 total Puzzle stars, board 2 total Puzzle score, board 3 best
    // Arcade score, in that order.
    static void submitAllScore();
    static void openLeaderboard();
    // Sends every achievement id (4..22) whose rule holds, in id order.
    static void unlockAllAchievements();
    static void openAchievement();
    static void doMoreGames();
    static void submitScore(int board, unsigned score);
    static void unlockAchievement(int id);
};
