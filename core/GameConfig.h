#pragma once
// Named access to every stored setting of the game, each with its default
// and its rule (plain store, raise-only, or fold). Every setter flushes the
// store before it returns, except the raise-only season setters when they
// do not raise.
#include <string>

#include "core/GameModes.h"

class StatisticsData;

class GameConfig {
public:
    GameConfig() = delete;

    // Challenge level id to play ("classical_current_level", 1).
    static void setClassicalCurrentLevel(int levelId);
    static int getClassicalCurrentLevel();
    // Mode of the last play scene entered ("game_mode", Puzzle).
    static void setGameMode(GameModes mode);
    static GameModes getGameMode();
    // Mode chosen last ("current_game_mode", Puzzle).
    static void setCurrentGameMode(GameModes mode);
    static GameModes getCurrentGameMode();
    // World or pack chosen on a selection screen ("current_season", 1).
    static void setCurrentSeason(int season);
    static int getCurrentSeason();

    // Highest open level number of a Puzzle world ("max_puzzle_level_%d",
    // 1). The setter takes a level id and only raises; ids outside 1..600
    // are ignored.
    static void setPuzzleSeasonMaxLevel(int levelId);
    static int getPuzzleSeasonMaxLevel(int season);
    // Highest open Puzzle world ("max_puzzle_season", 1); raise-only.
    static void setPuzzleMaxSeason(int season);
    static int getPuzzleMaxSeason();
    // Same for Challenge ("max_classical_level_%d", ids 1..300;
    // "max_classical_season").
    static void setClassicalSeasonMaxLevel(int levelId);
    static int getClassicalSeasonMaxLevel(int season);
    static void setGoalMaxSeason(int season);
    static int getGoalMaxSeason();
    static bool isUnlockPuzzleLevel(int levelId);
    static bool isUnlockChallengeLevel(int levelId);

    // Record lists as JSON text.
    static void setPuzzleAchivement(const std::string& text);
    static std::string getPuzzleAchivement();
    static void setClassicalAchivement(const std::string& text);
    static std::string getClassicalAchivement();
    static void setArcadeAchivement(const std::string& text);
    static std::string getArcadeAchivement();

    // The running Arcade game.
    static void setArcadeSession(const std::string& text);
    static std::string getArcadeSession();
    static void setArcadeCurrentScore(unsigned int score);
    static unsigned int getArcadeCurrentScore();
    static void setArcadeCurrentLevel(int levelId);
    static int getArcadeCurrentLevel();
    // Stored as an int, cut toward zero (NaN as 0, out of range clamped).
    static void setArcadeCurrentBar(float percent);
    static float getArcadeCurrentBar();
    static void setArcadeCurrentLevelScore(int score);
    static int getArcadeCurrentLevelScore();
    static void setPlayLive(int lives);
    static int getPlayLive();

    // Best Arcade result: score (unsigned) and level rise independently.
    static void setArcadeBestScore(unsigned int score, int level);
    static unsigned int getArcadeBestScore();
    static int getArcadeBestLevel();

    static void setPlayLevelTimes(int times);
    static int getPlayLevelTimes();

    // Lifetime totals.
    static int getBestCombCount();
    static int getBestLinkCount();
    static int getShootBubbleCount();
    static int getClearBubbleCount();
    static int getPlayGameTime();
    static int getCombCount();
    static int getLinkCount();
    // Folds one level's counters into the totals: bests raised, the rest
    // added (clamped to the int range). A record is folded once only.
    static void setStatisticsData(StatisticsData* data);

    static void setPlatformVersion(int version);
    static int getPlatformVersion();

    // Arcade bonus-life flags.
    static void setFirstAddHP(bool on);
    static bool getFirstAddHP();
    static void setSecondAddHP(bool on);
    static bool getSecondAddHP();
    static void setThirdAddHP(bool on);
    static bool getThirdAddHP();
    static void setFourthAddHP(bool on);
    static bool getFourthAddHP();
    static void setFiveAddHP(bool on);
    static bool getFiveAddHP();
    static void setSixAddHP(bool on);
    static bool getSixAddHP();
    static void setSevenAddHP(bool on);
    static bool getSevenAddHP();
};
