/*
 * Keeps the game's progress, running Arcade state, records and totals as single entries in the
 * settings store, reached through Config. Plain setters write and flush in one step, while the
 * raise-only ones first compare with the stored value. Level ids are split into a season and a
 * number within it, and the unlock checks read the same keys that the raise-only setters write.
 * Counters of a finished level arrive as a StatisticsData record and are folded into the lifetime
 * totals under one flush.
 */
#include "core/GameConfig.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/Config.h"
#include "core/Season.h"
#include "core/StatisticsData.h"
#include "engine/base/Log.h"

namespace {

// Write and flush belong together here, so the one-line setters built on this need no flush of
// their own.
void storeInt(const char* key, int value) {
    Config::setIntegerForKey(key, value);
    Config::flush();
}

void storeBool(const char* key, bool value) {
    Config::setBoolForKey(key, value);
    Config::flush();
}

void storeString(const char* key, const std::string& value) {
    Config::setStringForKey(key, value);
    Config::flush();
}

// The pattern must hold exactly one %d: "max_puzzle_level_%d" with season 3 gives
// "max_puzzle_level_3". Both patterns fit the buffer with any int.
std::string seasonKey(const char* pattern, int season) {
    char key[64];
    std::snprintf(key, sizeof key, pattern, season);
    return key;
}

// Raises the season's highest open level number to the level's number.
void raiseSeasonMaxLevel(const char* pattern, int levelId, int lastId) {
    // Checked first, because the season and the key are derived from the id; a bad id must not
    // create an entry.
    if (levelId < 1 || levelId > lastId) {
        engine::log("[GameConfig] Level id %d is outside 1..%d; not stored", levelId, lastId);
        return;
    }
    const int season = Season::getSeasonId(levelId);
    // The id counts through all seasons, the stored number only within one: with a base of 100, id
    // 150 becomes 50.
    const int number = levelId - Season::getBaseNumber(season);
    const std::string key = seasonKey(pattern, season);
    // A missing entry reads as 1, so the first level of a season is open without ever being
    // stored.
    if (Config::getIntegerForKey(key, 1) < number) Config::setIntegerForKey(key, number);
    // Reached even when nothing was raised; only an id out of range returns before it.
    Config::flush();
}

void raiseMaxSeason(const char* key, int season) {
    // An equal or lower season leaves before the write and the flush.
    if (Config::getIntegerForKey(key, 1) >= season) return;
    storeInt(key, season);
}

bool isUnlocked(const char* maxSeasonKey, const char* pattern, int levelId) {
    const int season = Season::getSeasonId(levelId);
    // The season is tested first because a closed season usually has no level entry, and the
    // default of 1 below would then open its first level.
    if (season > Config::getIntegerForKey(maxSeasonKey, 1)) return false;
    return levelId - Season::getBaseNumber(season) <= Config::getIntegerForKey(seasonKey(pattern, season), 1);
}

// Totals are 32-bit: a sum past the int range stays at its end.
int clampedSum(int total, int add) {
    // Added in 64 bits, since the int sum could overflow before it is compared: 2147483600 + 100
    // gives 2147483647.
    const int64_t sum = static_cast<int64_t>(total) + add;
    if (sum > INT32_MAX) return INT32_MAX;
    if (sum < INT32_MIN) return INT32_MIN;
    return static_cast<int>(sum);
}

// Leaves the flush to the caller, as raiseTotal does, so that a whole record can be folded before
// one flush.
void addToTotal(const char* key, int add) {
    Config::setIntegerForKey(key, clampedSum(Config::getIntegerForKey(key, 0), add));
}

// Writes only on a real rise; an equal value leaves the entry alone.
void raiseTotal(const char* key, int value) {
    if (value > Config::getIntegerForKey(key, 0)) Config::setIntegerForKey(key, value);
}

// Setter, getter and unlock check share each pattern, so they cannot drift apart and read
// different entries.
const char* const kPuzzleLevelKey = "max_puzzle_level_%d";
const char* const kClassicalLevelKey = "max_classical_level_%d";

}  // namespace

void GameConfig::setClassicalCurrentLevel(int levelId) { storeInt("classical_current_level", levelId); }
int GameConfig::getClassicalCurrentLevel() { return Config::getIntegerForKey("classical_current_level", 1); }

void GameConfig::setGameMode(GameModes mode) { storeInt("game_mode", mode); }
GameModes GameConfig::getGameMode() {
    // The stored number is cast without a check, so a value outside the three modes would come
    // back as it is.
    return static_cast<GameModes>(Config::getIntegerForKey("game_mode", GAME_MODE_PUZZLE));
}

// A separate entry from "game_mode": writing one leaves the other unchanged.
void GameConfig::setCurrentGameMode(GameModes mode) { storeInt("current_game_mode", mode); }
GameModes GameConfig::getCurrentGameMode() {
    return static_cast<GameModes>(Config::getIntegerForKey("current_game_mode", GAME_MODE_PUZZLE));
}

void GameConfig::setCurrentSeason(int season) { storeInt("current_season", season); }
int GameConfig::getCurrentSeason() { return Config::getIntegerForKey("current_season", 1); }

void GameConfig::setPuzzleSeasonMaxLevel(int levelId) { raiseSeasonMaxLevel(kPuzzleLevelKey, levelId, 600); }
int GameConfig::getPuzzleSeasonMaxLevel(int season) {
    return Config::getIntegerForKey(seasonKey(kPuzzleLevelKey, season), 1);
}
void GameConfig::setPuzzleMaxSeason(int season) { raiseMaxSeason("max_puzzle_season", season); }
int GameConfig::getPuzzleMaxSeason() { return Config::getIntegerForKey("max_puzzle_season", 1); }

void GameConfig::setClassicalSeasonMaxLevel(int levelId) { raiseSeasonMaxLevel(kClassicalLevelKey, levelId, 300); }
int GameConfig::getClassicalSeasonMaxLevel(int season) {
    return Config::getIntegerForKey(seasonKey(kClassicalLevelKey, season), 1);
}
// Despite the name this works on the Challenge entry that isUnlockChallengeLevel reads, so raising
// it opens packs there.
void GameConfig::setGoalMaxSeason(int season) { raiseMaxSeason("max_classical_season", season); }
int GameConfig::getGoalMaxSeason() { return Config::getIntegerForKey("max_classical_season", 1); }

bool GameConfig::isUnlockPuzzleLevel(int levelId) { return isUnlocked("max_puzzle_season", kPuzzleLevelKey, levelId); }
bool GameConfig::isUnlockChallengeLevel(int levelId) {
    return isUnlocked("max_classical_season", kClassicalLevelKey, levelId);
}

// The text is stored as given; nothing here parses it or checks that it is valid JSON.
void GameConfig::setPuzzleAchivement(const std::string& text) { storeString("achivement_puzzle", text); }
std::string GameConfig::getPuzzleAchivement() { return Config::getStringForKey("achivement_puzzle", ""); }
void GameConfig::setClassicalAchivement(const std::string& text) { storeString("achivement_classical", text); }
std::string GameConfig::getClassicalAchivement() { return Config::getStringForKey("achivement_classical", ""); }
void GameConfig::setArcadeAchivement(const std::string& text) { storeString("achivement_arcade", text); }
std::string GameConfig::getArcadeAchivement() { return Config::getStringForKey("achivement_arcade", ""); }

void GameConfig::setArcadeSession(const std::string& text) { storeString("arcade_session", text); }
std::string GameConfig::getArcadeSession() { return Config::getStringForKey("arcade_session", ""); }

void GameConfig::setArcadeCurrentScore(unsigned int score) {
    // The store holds signed ints, so the bits are kept and the getter casts them back: 3000000000
    // is stored as -1294967296 and read as 3000000000.
    storeInt("arcade_current_score", static_cast<int>(score));
}
unsigned int GameConfig::getArcadeCurrentScore() {
    return static_cast<unsigned int>(Config::getIntegerForKey("arcade_current_score", 0));
}

void GameConfig::setArcadeCurrentLevel(int levelId) { storeInt("arcade_current_level", levelId); }
int GameConfig::getArcadeCurrentLevel() { return Config::getIntegerForKey("arcade_current_level", 1); }

void GameConfig::setArcadeCurrentBar(float percent) {
    int value = 0;
    // NaN and values outside the int range are sorted out before the cast, which would be
    // undefined for them.
    if (std::isnan(percent)) {
        value = 0;
    } else if (percent >= 2147483648.0f) {
        value = INT32_MAX;
    } else if (percent <= -2147483648.0f) {
        value = INT32_MIN;
    } else {
        // The fraction is lost for good: 37.9 is stored as 37 and the getter returns 37.0.
        value = static_cast<int>(percent);
    }
    storeInt("arcade_current_bar", value);
}
float GameConfig::getArcadeCurrentBar() {
    return static_cast<float>(Config::getIntegerForKey("arcade_current_bar", 0));
}

void GameConfig::setArcadeCurrentLevelScore(int score) { storeInt("arcade_current_level_score", score); }
int GameConfig::getArcadeCurrentLevelScore() { return Config::getIntegerForKey("arcade_current_level_score", 0); }

void GameConfig::setPlayLive(int lives) { storeInt("play_live", lives); }
int GameConfig::getPlayLive() { return Config::getIntegerForKey("play_live", 2); }

void GameConfig::setArcadeBestScore(unsigned int score, int level) {
    // Compared as unsigned, so a best score above INT32_MAX still ranks highest.
    if (getArcadeBestScore() < score) Config::setIntegerForKey("arcade_best_score", static_cast<int>(score));
    // The two bests may come from different games: after 5000 points at level 8, a game with 4000
    // at level 10 leaves 5000 and 10.
    if (getArcadeBestLevel() < level) Config::setIntegerForKey("arcade_best_level", level);
    Config::flush();
}
unsigned int GameConfig::getArcadeBestScore() {
    return static_cast<unsigned int>(Config::getIntegerForKey("arcade_best_score", 0));
}
int GameConfig::getArcadeBestLevel() { return Config::getIntegerForKey("arcade_best_level", 1); }

void GameConfig::setPlayLevelTimes(int times) { storeInt("play_level_times", times); }
int GameConfig::getPlayLevelTimes() { return Config::getIntegerForKey("play_level_times", 0); }

int GameConfig::getBestCombCount() { return Config::getIntegerForKey("best_comb_count", 0); }
int GameConfig::getBestLinkCount() { return Config::getIntegerForKey("best_link_count", 0); }
int GameConfig::getShootBubbleCount() { return Config::getIntegerForKey("shoot_bubble_count", 0); }
int GameConfig::getClearBubbleCount() { return Config::getIntegerForKey("clear_bubble_count", 0); }
int GameConfig::getPlayGameTime() { return Config::getIntegerForKey("play_game_time", 0); }
int GameConfig::getCombCount() { return Config::getIntegerForKey("comb_count", 0); }
int GameConfig::getLinkCount() { return Config::getIntegerForKey("link_count", 0); }

// Accepts null and an already folded record, logging and changing nothing in both cases.
void GameConfig::setStatisticsData(StatisticsData* data) {
    if (!data) {
        engine::log("[GameConfig] No statistics to fold");
        return;
    }
    if (data->isFolded()) {
        engine::log("[GameConfig] Statistics of this level were folded already");
        return;
    }
    // Marked before the totals change, so passing the same record again stops at the check above
    // and cannot count it twice.
    data->markFolded();
    // Bests are compared with the lifetime value; the counters below are summed instead.
    raiseTotal("best_comb_count", data->bestCombCount);
    raiseTotal("best_link_count", data->bestLinkCount);
    addToTotal("shoot_bubble_count", data->shootBubbleCount);
    addToTotal("clear_bubble_count", data->clearBubbleCount);
    addToTotal("play_game_time", data->getPlayTime());
    // Shows the lifetime total after the addition, not the time of this level.
    engine::log("Time is %u", static_cast<unsigned>(getPlayGameTime()));
    addToTotal("comb_count", data->combCount);
    addToTotal("link_count", data->linkCount);
    // One flush covers all the writes above, which skip it themselves.
    Config::flush();
}

void GameConfig::setPlatformVersion(int version) { storeInt("platformversion", version); }
// The default of -1 tells "never stored" apart from a real version such as the 1 reported by
// DesktopActivity.
int GameConfig::getPlatformVersion() { return Config::getIntegerForKey("platformversion", -1); }

// The seven flags are independent entries that start false; setting one does not touch the others,
// and passing false clears it again.
void GameConfig::setFirstAddHP(bool on) { storeBool("first_add_hp", on); }
bool GameConfig::getFirstAddHP() { return Config::getBoolForKey("first_add_hp", false); }
void GameConfig::setSecondAddHP(bool on) { storeBool("second_add_hp", on); }
bool GameConfig::getSecondAddHP() { return Config::getBoolForKey("second_add_hp", false); }
void GameConfig::setThirdAddHP(bool on) { storeBool("third_add_hp", on); }
bool GameConfig::getThirdAddHP() { return Config::getBoolForKey("third_add_hp", false); }
void GameConfig::setFourthAddHP(bool on) { storeBool("fourth_add_hp", on); }
bool GameConfig::getFourthAddHP() { return Config::getBoolForKey("fourth_add_hp", false); }
void GameConfig::setFiveAddHP(bool on) { storeBool("five_add_hp", on); }
bool GameConfig::getFiveAddHP() { return Config::getBoolForKey("five_add_hp", false); }
void GameConfig::setSixAddHP(bool on) { storeBool("six_add_hp", on); }
bool GameConfig::getSixAddHP() { return Config::getBoolForKey("six_add_hp", false); }
void GameConfig::setSevenAddHP(bool on) { storeBool("seven_add_hp", on); }
bool GameConfig::getSevenAddHP() { return Config::getBoolForKey("seven_add_hp", false); }
