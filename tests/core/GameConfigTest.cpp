/*
 * Exercises the stored game settings in Config and GameConfig through their static getters and
 * setters, then looks at the settings store underneath to see which key was written and how often
 * it was flushed. The tests cover the defaults, plain setters, values that can only rise, the
 * unlock checks built on them, and the folding of a level's statistics into the running totals.
 * The fixture owns a headless driver, and the store is found through the current context. Tests
 * about play time replace the wall clock before they create a StatisticsData, because time is
 * measured from its creation. Flush counts are compared with a count taken just before the call,
 * so earlier writes do not matter.
 */
#include "core/GameConfig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Config.h"
#include "core/StatisticsData.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/runtime/Context.h"
#include "engine/services/Clock.h"
#include "engine/services/SettingsStore.h"

namespace {

class GameConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogSink([this](const std::string& line) { m_log.push_back(line); });
    }
    void TearDown() override {
        // The sink captures this and must not outlive the fixture. The clock override is global
        // too and would carry over into the next test.
        engine::setLogSink({});
        engine::clearWallClockOverride();
    }
    engine::SettingsStore& store() { return engine::Context::current().settings(); }
    // A running count that tests read before and after a call, as the difference shows whether
    // that call flushed.
    int flushes() { return store().flushCount(); }

    engine::HeadlessDriver m_driver;
    std::vector<std::string> m_log;
};

TEST_F(GameConfigTest, FreshInstallDefaults) {
    struct Case {
        const char* what;
        int actual, expected;
    };
    // The getters run while this table is being filled, before any setter, so the values are true
    // defaults. Booleans and scores are converted to int to share one row type.
    const Case cases[] = {
        {"current level", Config::getCurrentLevel(), 1},
        {"max level", Config::getMaxLevel(), 1},
        {"music", Config::isMusicOn(), false},
        {"sound", Config::isSoundOn(), true},
        {"double", Config::isDoubleOn(), false},
        {"classical current level", GameConfig::getClassicalCurrentLevel(), 1},
        {"game mode", GameConfig::getGameMode(), GAME_MODE_PUZZLE},
        {"current game mode", GameConfig::getCurrentGameMode(), GAME_MODE_PUZZLE},
        {"current season", GameConfig::getCurrentSeason(), 1},
        {"puzzle world 1 level", GameConfig::getPuzzleSeasonMaxLevel(1), 1},
        {"puzzle world 6 level", GameConfig::getPuzzleSeasonMaxLevel(6), 1},
        {"puzzle max season", GameConfig::getPuzzleMaxSeason(), 1},
        {"challenge pack 3 level", GameConfig::getClassicalSeasonMaxLevel(3), 1},
        {"challenge max season", GameConfig::getGoalMaxSeason(), 1},
        {"arcade best score", static_cast<int>(GameConfig::getArcadeBestScore()), 0},
        {"arcade best level", GameConfig::getArcadeBestLevel(), 1},
        {"arcade current score", static_cast<int>(GameConfig::getArcadeCurrentScore()), 0},
        {"arcade current level", GameConfig::getArcadeCurrentLevel(), 1},
        {"arcade current bar", static_cast<int>(GameConfig::getArcadeCurrentBar()), 0},
        {"arcade current level score", GameConfig::getArcadeCurrentLevelScore(), 0},
        {"lives", GameConfig::getPlayLive(), 2},
        {"play level times", GameConfig::getPlayLevelTimes(), 0},
        {"best comb", GameConfig::getBestCombCount(), 0},
        {"best link", GameConfig::getBestLinkCount(), 0},
        {"shots", GameConfig::getShootBubbleCount(), 0},
        {"cleared", GameConfig::getClearBubbleCount(), 0},
        {"play time", GameConfig::getPlayGameTime(), 0},
        {"combs", GameConfig::getCombCount(), 0},
        {"links", GameConfig::getLinkCount(), 0},
        {"platform version", GameConfig::getPlatformVersion(), -1},
        {"hp 1", GameConfig::getFirstAddHP(), false},
        {"hp 2", GameConfig::getSecondAddHP(), false},
        {"hp 3", GameConfig::getThirdAddHP(), false},
        {"hp 4", GameConfig::getFourthAddHP(), false},
        {"hp 5", GameConfig::getFiveAddHP(), false},
        {"hp 6", GameConfig::getSixAddHP(), false},
        {"hp 7", GameConfig::getSevenAddHP(), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
    EXPECT_EQ(GameConfig::getPuzzleAchivement(), "");
    EXPECT_EQ(GameConfig::getClassicalAchivement(), "");
    EXPECT_EQ(GameConfig::getArcadeAchivement(), "");
    EXPECT_EQ(GameConfig::getArcadeSession(), "");
    // With the best level at 1, level 1 is open and level 2 is not.
    EXPECT_TRUE(GameConfig::isUnlockPuzzleLevel(1));
    EXPECT_FALSE(GameConfig::isUnlockPuzzleLevel(2));
    EXPECT_TRUE(GameConfig::isUnlockChallengeLevel(1));
    EXPECT_EQ(store().size(), 0u);  // reading stores nothing
}

// Each plain setter stores under its key and flushes once.
TEST_F(GameConfigTest, PlainSettersStoreTheirKeyAndFlush) {
    struct Case {
        const char* key;
        std::function<void()> set;
        int32_t stored;
    };
    // The key strings are the storage format: renaming one would lose the values players have
    // already saved under it. Scores are unsigned but stored as 32-bit signed, so 3000000000 is
    // kept as -1294967296 and is read back whole below.
    const std::vector<Case> cases = {
        {"current_level_id", [] { Config::setCurrentLevel(37); }, 37},
        {"max_level_id", [] { Config::setMaxLevel(9); }, 9},
        {"classical_current_level", [] { GameConfig::setClassicalCurrentLevel(212); }, 212},
        {"game_mode", [] { GameConfig::setGameMode(GAME_MODE_CHALLENGE); }, 3},
        {"current_game_mode", [] { GameConfig::setCurrentGameMode(GAME_MODE_ARCADE); }, 2},
        {"current_season", [] { GameConfig::setCurrentSeason(4); }, 4},
        {"arcade_current_level", [] { GameConfig::setArcadeCurrentLevel(12); }, 12},
        {"arcade_current_score", [] { GameConfig::setArcadeCurrentScore(3000000000u); },
         static_cast<int32_t>(3000000000u)},
        {"arcade_current_level_score", [] { GameConfig::setArcadeCurrentLevelScore(480); }, 480},
        {"arcade_current_bar", [] { GameConfig::setArcadeCurrentBar(57.9f); }, 57},
        {"play_live", [] { GameConfig::setPlayLive(-1); }, -1},
        {"play_level_times", [] { GameConfig::setPlayLevelTimes(8); }, 8},
        {"platformversion", [] { GameConfig::setPlatformVersion(23); }, 23},
    };
    for (const Case& c : cases) {
        const int before = flushes();
        c.set();
        // No row stores -999, so a missing key cannot pass for a stored value.
        EXPECT_EQ(store().getInt(c.key, -999), c.stored) << c.key;
        EXPECT_EQ(flushes(), before + 1) << c.key;
    }
    EXPECT_EQ(GameConfig::getArcadeCurrentScore(), 3000000000u);
    // The bar went in as 57.9 and was stored as an int, so the fraction is gone for good.
    EXPECT_FLOAT_EQ(GameConfig::getArcadeCurrentBar(), 57.0f);
    EXPECT_EQ(GameConfig::getGameMode(), GAME_MODE_CHALLENGE);
}

TEST_F(GameConfigTest, SwitchesTextsAndFlagsStoreAndFlush) {
    const std::vector<std::pair<const char*, std::function<void(bool)>>> flags = {
        {"music_switch", Config::setMusic},       {"sound_switch", Config::setSound},
        {"double_switch", Config::setDouble},     {"first_add_hp", GameConfig::setFirstAddHP},
        {"second_add_hp", GameConfig::setSecondAddHP}, {"third_add_hp", GameConfig::setThirdAddHP},
        {"fourth_add_hp", GameConfig::setFourthAddHP}, {"five_add_hp", GameConfig::setFiveAddHP},
        {"six_add_hp", GameConfig::setSixAddHP},  {"seven_add_hp", GameConfig::setSevenAddHP},
    };
    for (const auto& f : flags) {
        // Picks the opposite of the default, so the write makes a visible change: false for
        // sound_switch, which starts on, and true for the others.
        const bool flipped = !store().getBool(f.first, f.first == std::string("sound_switch"));
        const int before = flushes();
        f.second(flipped);
        // The fallback is the opposite of the expected value, so this fails if nothing was stored
        // under the key.
        EXPECT_EQ(store().getBool(f.first, !flipped), flipped) << f.first;
        EXPECT_EQ(flushes(), before + 1) << f.first;
    }

    const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> texts = {
        {"achivement_puzzle", GameConfig::setPuzzleAchivement},
        {"achivement_classical", GameConfig::setClassicalAchivement},
        {"achivement_arcade", GameConfig::setArcadeAchivement},
        {"arcade_session", GameConfig::setArcadeSession},
    };
    for (const auto& t : texts) {
        const int before = flushes();
        t.second("[1]");
        EXPECT_EQ(store().getString(t.first), "[1]") << t.first;
        EXPECT_EQ(flushes(), before + 1) << t.first;
    }
}

TEST_F(GameConfigTest, TogglesFlipAndGenericSettersLeaveTheFlush) {
    // The two start from different defaults, sound on and music off, so one toggle each covers
    // both directions.
    Config::toggleSound();
    EXPECT_FALSE(Config::isSoundOn());
    Config::toggleMusic();
    EXPECT_TRUE(Config::isMusicOn());

    // The setters that take a key write to the store without flushing, so several can be grouped;
    // the caller has to end with Config::flush.
    const int before = flushes();
    Config::setIntegerForKey("k_int", 5);
    Config::setBoolForKey("k_bool", true);
    Config::setStringForKey("k_text", "x");
    Config::setFloatForKey("k_float", 1.5f);
    Config::setDoubleForKey("k_double", 2.5);
    EXPECT_EQ(flushes(), before);
    EXPECT_EQ(Config::getIntegerForKey("k_int", 0), 5);
    EXPECT_TRUE(Config::getBoolForKey("k_bool", false));
    EXPECT_EQ(Config::getStringForKey("k_text", ""), "x");
    EXPECT_FLOAT_EQ(Config::getFloatForKey("k_float", 0.f), 1.5f);
    EXPECT_DOUBLE_EQ(Config::getDoubleForKey("k_double", 0.0), 2.5);
    Config::flush();
    EXPECT_EQ(flushes(), before + 1);
}

TEST_F(GameConfigTest, SeasonLevelsOnlyRise) {
    // An id counts through all seasons at 100 levels each: 205 is level 5 of season 3, and the
    // season forms the end of the key.
    GameConfig::setPuzzleSeasonMaxLevel(205);
    EXPECT_EQ(store().getInt("max_puzzle_level_3", 0), 5);
    int before = flushes();
    GameConfig::setPuzzleSeasonMaxLevel(203);
    EXPECT_EQ(GameConfig::getPuzzleSeasonMaxLevel(3), 5);
    EXPECT_EQ(flushes(), before + 1);  // flushes even when it keeps the value
    GameConfig::setPuzzleSeasonMaxLevel(300);
    // 300 is the last level of season 3, not level 0 of season 4; a plain division and remainder
    // by 100 would get this border wrong.
    EXPECT_EQ(GameConfig::getPuzzleSeasonMaxLevel(3), 100);

    GameConfig::setClassicalSeasonMaxLevel(117);
    EXPECT_EQ(store().getInt("max_classical_level_2", 0), 17);
    // Level 1 of season 2, below the stored 17, so the higher value stays.
    GameConfig::setClassicalSeasonMaxLevel(101);
    EXPECT_EQ(GameConfig::getClassicalSeasonMaxLevel(2), 17);

    // Ids past the last level or below the first are not stored anywhere.
    const size_t keys = store().size();
    before = flushes();
    // Puzzle ids end at 600, six seasons, and challenge ids at 300, three seasons. 601 would
    // otherwise land in a seventh season, and 0 or -5 in none.
    for (int id : {601, 0, -5}) GameConfig::setPuzzleSeasonMaxLevel(id);
    GameConfig::setClassicalSeasonMaxLevel(301);
    EXPECT_EQ(store().size(), keys);
    EXPECT_FALSE(store().hasKey("max_puzzle_level_7"));
    EXPECT_FALSE(store().hasKey("max_classical_level_4"));
    // A refused id does not even flush, unlike a valid id that is merely too low.
    EXPECT_EQ(flushes(), before);
}

TEST_F(GameConfigTest, MaxSeasonsRiseAndFlushOnlyWhenRaised) {
    int before = flushes();
    // Not above the current value, so neither a write nor a flush happens and the key stays
    // absent. The level setters differ here, as they flush even when the value is kept.
    GameConfig::setPuzzleMaxSeason(1);  // equal to the default
    EXPECT_EQ(flushes(), before);
    EXPECT_FALSE(store().hasKey("max_puzzle_season"));
    GameConfig::setPuzzleMaxSeason(3);
    EXPECT_EQ(GameConfig::getPuzzleMaxSeason(), 3);
    EXPECT_EQ(flushes(), before + 1);
    GameConfig::setPuzzleMaxSeason(2);
    EXPECT_EQ(GameConfig::getPuzzleMaxSeason(), 3);
    // Still one flush in total: the attempt to go from 3 back to 2 cost none.
    EXPECT_EQ(flushes(), before + 1);

    GameConfig::setGoalMaxSeason(2);
    GameConfig::setGoalMaxSeason(1);
    EXPECT_EQ(GameConfig::getGoalMaxSeason(), 2);
}

TEST_F(GameConfigTest, UnlockTestsCompareSeasonThenNumber) {
    // 101 is level 1 of season 2, closed while the highest season is 1.
    EXPECT_FALSE(GameConfig::isUnlockPuzzleLevel(101));
    // Raising the season alone opens its first level, since a season without a stored level counts
    // as 1; 102 stays closed.
    GameConfig::setPuzzleMaxSeason(2);
    EXPECT_TRUE(GameConfig::isUnlockPuzzleLevel(101));
    EXPECT_FALSE(GameConfig::isUnlockPuzzleLevel(102));
    // Level 50 of season 2, so 150 is the last open one. 201 stays closed whatever its level,
    // because season 3 has not been reached.
    GameConfig::setPuzzleSeasonMaxLevel(150);
    EXPECT_TRUE(GameConfig::isUnlockPuzzleLevel(150));
    EXPECT_FALSE(GameConfig::isUnlockPuzzleLevel(151));
    EXPECT_FALSE(GameConfig::isUnlockPuzzleLevel(201));

    // Challenge progress is kept apart: the puzzle season was raised to 2 above, and this is still
    // closed.
    EXPECT_FALSE(GameConfig::isUnlockChallengeLevel(101));
    GameConfig::setGoalMaxSeason(2);
    EXPECT_TRUE(GameConfig::isUnlockChallengeLevel(101));
    EXPECT_FALSE(GameConfig::isUnlockChallengeLevel(105));
}

TEST_F(GameConfigTest, ArcadeBestScoreAndLevelRiseApart) {
    GameConfig::setArcadeBestScore(500, 3);
    EXPECT_EQ(GameConfig::getArcadeBestScore(), 500u);
    EXPECT_EQ(GameConfig::getArcadeBestLevel(), 3);
    // Score and level are each compared with their own best, so the stored pair need not come from
    // one run.
    GameConfig::setArcadeBestScore(900, 2);  // higher score at a lower level
    EXPECT_EQ(GameConfig::getArcadeBestScore(), 900u);
    EXPECT_EQ(GameConfig::getArcadeBestLevel(), 3);
    GameConfig::setArcadeBestScore(100, 7);  // higher level with a lower score
    EXPECT_EQ(GameConfig::getArcadeBestScore(), 900u);
    EXPECT_EQ(GameConfig::getArcadeBestLevel(), 7);

    // Scores of 2^31 and more compare unsigned and keep their bits.
    GameConfig::setArcadeBestScore(0x80000000u, 1);
    // As a signed value this would be the lowest int, so a signed comparison would let the 5000
    // below replace it.
    EXPECT_EQ(GameConfig::getArcadeBestScore(), 0x80000000u);
    GameConfig::setArcadeBestScore(5000, 1);
    EXPECT_EQ(GameConfig::getArcadeBestScore(), 0x80000000u);
    GameConfig::setArcadeBestScore(0xFFFFFFFFu, 1);
    EXPECT_EQ(GameConfig::getArcadeBestScore(), 0xFFFFFFFFu);
}

TEST_F(GameConfigTest, ArcadeBarIsCutTowardZeroAndKeptInRange) {
    struct Case {
        float percent;
        int stored;
    };
    // Casting a float outside the int range is undefined in C++, so NaN has to become 0 and huge
    // values the nearest limit before the cast. The range meant is that of int, not 0 to 100: -3.7
    // is stored as -3.
    const Case cases[] = {{57.9f, 57},    {0.99f, 0},        {-3.7f, -3},  {100.f, 100},
                          {NAN, 0},       {1e20f, INT32_MAX}, {-1e20f, INT32_MIN}, {INFINITY, INT32_MAX}};
    for (const Case& c : cases) {
        GameConfig::setArcadeCurrentBar(c.percent);
        EXPECT_EQ(store().getInt("arcade_current_bar", -999), c.stored) << c.percent;
    }
}

TEST_F(GameConfigTest, FoldAddsTotalsRaisesBestsAndLogsThePlayTime) {
    // Fixed before make, so the level starts at a known second and the 75 added below is exactly
    // its play time.
    engine::setWallClockOverride(1000000);
    StatisticsData* data = StatisticsData::make();
    data->setBestCombCount(4);
    // A lower count is ignored, so the level's best stays at 4.
    data->setBestCombCount(2);  // only raises
    data->setBestLinkCount(3);
    data->shootBubbleCount = 20;
    data->clearBubbleCount = 45;
    data->combCount = 6;
    data->linkCount = 2;
    engine::advanceWallClock(75);
    EXPECT_EQ(data->getPlayTime(), 75);

    // Seeds one best and one total, to tell the two rules apart: the best takes the larger of 9
    // and 4, while the total adds 100 and 20.
    Config::setIntegerForKey("best_comb_count", 9);
    Config::setIntegerForKey("shoot_bubble_count", 100);
    const int before = flushes();
    // Emptied so the comparison below sees the one line that folding logs.
    m_log.clear();
    GameConfig::setStatisticsData(data);
    EXPECT_EQ(GameConfig::getBestCombCount(), 9);  // stored best was larger
    EXPECT_EQ(GameConfig::getBestLinkCount(), 3);
    EXPECT_EQ(GameConfig::getShootBubbleCount(), 120);
    EXPECT_EQ(GameConfig::getClearBubbleCount(), 45);
    EXPECT_EQ(GameConfig::getPlayGameTime(), 75);
    EXPECT_EQ(GameConfig::getCombCount(), 6);
    EXPECT_EQ(GameConfig::getLinkCount(), 2);
    // Seven values are updated but flushed together, once at the end.
    EXPECT_EQ(flushes(), before + 1);
    EXPECT_EQ(m_log, std::vector<std::string>{"Time is 75"});

    // The same level's counters never count twice.
    GameConfig::setStatisticsData(data);
    EXPECT_EQ(GameConfig::getShootBubbleCount(), 120);
    EXPECT_EQ(GameConfig::getPlayGameTime(), 75);

    // Created at second 1000075, so its own play time is 30 and the total goes from 75 to 105. A
    // new object is needed, as one that has been folded adds nothing more.
    StatisticsData* next = StatisticsData::make();
    engine::advanceWallClock(30);
    GameConfig::setStatisticsData(next);
    EXPECT_EQ(GameConfig::getPlayGameTime(), 105);
    GameConfig::setStatisticsData(nullptr);  // logs, changes nothing
    EXPECT_EQ(GameConfig::getPlayGameTime(), 105);
}

TEST_F(GameConfigTest, FoldTotalsStopAtTheIntRangeAndSettingTheClockAddsNoTime) {
    // Setting the override is a jump of the clock, as when a player changes the time, while
    // advanceWallClock lets time pass. Jumps must not count as play time in either direction.
    engine::setWallClockOverride(5000);
    StatisticsData* data = StatisticsData::make();
    data->shootBubbleCount = 10;
    data->clearBubbleCount = INT32_MAX;
    engine::setWallClockOverride(4000);  // the clock was set back
    EXPECT_EQ(data->getPlayTime(), 0);
    engine::setWallClockOverride(90000);  // and then far ahead
    EXPECT_EQ(data->getPlayTime(), 0);
    // A step backward takes nothing away: -20 followed by 12 reads as 12, not -8.
    engine::advanceWallClock(-20);
    engine::advanceWallClock(12);
    EXPECT_EQ(data->getPlayTime(), 12);
    // Time already counted is not lost either, so the fold below still adds 12 to the stored 300.
    engine::advanceWallClock(-12);

    // Only 5 below the limit, and the level adds 10. A plain int sum would overflow, which is
    // undefined, so the total has to stop at INT32_MAX.
    Config::setIntegerForKey("shoot_bubble_count", INT32_MAX - 5);
    // The reverse case, a small stored total with a level count already at the limit; it must stop
    // at the same value.
    Config::setIntegerForKey("clear_bubble_count", 7);
    Config::setIntegerForKey("play_game_time", 300);
    GameConfig::setStatisticsData(data);
    EXPECT_EQ(GameConfig::getShootBubbleCount(), INT32_MAX);
    EXPECT_EQ(GameConfig::getClearBubbleCount(), INT32_MAX);
    EXPECT_EQ(GameConfig::getPlayGameTime(), 312);
}

}  // namespace
