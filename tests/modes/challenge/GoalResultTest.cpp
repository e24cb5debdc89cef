/*
 * Checks the rules applied when a level ends, without a scene: which number is the result, when it
 * replaces the record, what it unlocks and what the player is asked afterwards. Most cases are
 * rows of a table, run in order against the stored settings and records. Some tables let that
 * state build up from row to row, while others use a new level or reset the records. A smaller
 * result is the better one, and stars are compared apart from it.
 */
#include <gtest/gtest.h>

#include "core/Config.h"
#include "core/GameConfig.h"
#include "modes/challenge/GoalResult.h"
#include "tests/modes/challenge/GoalDialogFixture.h"

namespace {

using GoalResultTest = GoalDialogFixture;

TEST_F(GoalResultTest, ResultIsSecondsUnderATimeLimitElseShots) {
    struct Case {
        int maxTime, maxShoots, seconds, shots, result;
        bool warned;
    };
    const Case cases[] = {
        {60, 0, 42, 7, 42, false},   // time limit
        {0, 30, 42, 7, 7, false},    // shot limit
        {60, 30, 42, 7, 42, false},  // both: the time
        {0, 0, 42, 0, 0, true},      // neither: shots, which are not counted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxTime * 100 + c.maxShoots);
        // Without this, the warning of an earlier row would count for a later one.
        log.clear();
        EXPECT_EQ(GoalResult::resultValue(c.maxTime, c.maxShoots, c.seconds, c.shots), c.result);
        EXPECT_EQ(logged("GoalScene: level has neither a time nor a shot limit"), c.warned);
    }
}

// Stars and result are kept separately, each at its best. A level with 2 stars and 40 that is
// cleared with 1 star and 30 ends at 2 stars and 30. A stored result of 0 beside a real one does
// not count as better.
TEST_F(GoalResultTest, ClearedLevelStoresTheBetterRecord) {
    struct Case {
        const char* name;
        int oldStars, oldResult;  // 0, 0: no record
        int stars, result;
        bool isNew;
        int storedStars, storedResult, history;
    };
    const Case cases[] = {
        {"first clear", 0, 0, 2, 40, true, 2, 40, 40},
        {"equal is not new", 1, 40, 3, 40, false, 3, 40, 40},
        {"smaller, stars kept", 2, 40, 1, 30, true, 2, 30, 30},
        {"larger keeps the old", 3, 40, 1, 50, false, 3, 40, 40},
        {"first clear with 0", 0, 0, 1, 0, true, 1, 0, 0},
        {"0 over a stored result is not new", 1, 40, 3, 0, false, 3, 40, 40},
    };
    int id = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A level of its own for each row, so that no row finds the record of another.
        ++id;
        if (c.oldResult != 0 || c.oldStars != 0) storeRecord(id, c.oldStars, c.oldResult);
        const GoalResult::Cleared out = GoalResult::storeCleared(id, c.stars, c.result);
        EXPECT_EQ(out.isNewRecord, c.isNew);
        EXPECT_EQ(out.history, c.history);
        EXPECT_EQ(records()->getStar(GAME_MODE_CHALLENGE, id), c.storedStars);
        EXPECT_EQ(records()->getScore(GAME_MODE_CHALLENGE, id), c.storedResult);
        // The cleared level becomes the current one, new record or not.
        EXPECT_EQ(GameConfig::getClassicalCurrentLevel(), id);
    }
    // The stored result comes first, the new one second. A stored 0 means no record, so 99 is new
    // against it; a new 0 does not beat 25.
    EXPECT_FALSE(GoalResult::isNewRecord(25, 25));
    EXPECT_TRUE(GoalResult::isNewRecord(25, 24));
    EXPECT_TRUE(GoalResult::isNewRecord(0, 99));
    EXPECT_FALSE(GoalResult::isNewRecord(25, 0));
}

// A counter holds the highest open level within its pack, counted from 1. Clearing 299 opens 300,
// which is level 100 of the third pack, as 300 - 200 = 100. The rows share their state: the 100 of
// the first pack comes from the first row and stays.
TEST_F(GoalResultTest, ClearingUnlocksTheNextLevelOfItsPackOnly) {
    struct Case {
        int id;
        int pack1, pack2, pack3;  // stored counters after the clear
        int current;
    };
    // Counters start at 1; clearing a pack's last level only touches the
    // next pack's counter with its default, and 300 opens nothing.
    const Case cases[] = {{99, 100, 1, 1, 99}, {100, 100, 1, 1, 100}, {299, 100, 1, 100, 299}, {300, 100, 1, 100, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        GoalResult::storeCleared(c.id, 1, 20);
        EXPECT_EQ(GameConfig::getClassicalSeasonMaxLevel(1), c.pack1);
        EXPECT_EQ(GameConfig::getClassicalSeasonMaxLevel(2), c.pack2);
        EXPECT_EQ(GameConfig::getClassicalSeasonMaxLevel(3), c.pack3);
        EXPECT_EQ(GameConfig::getClassicalCurrentLevel(), c.current);
        // The default of -1 comes back only if nothing was written under this key.
        EXPECT_EQ(Config::getIntegerForKey("max_classical_level_4", -1), -1) << "no level 301";
    }
    EXPECT_EQ(GoalResult::nextLevelId(299), 300);
    EXPECT_EQ(GoalResult::nextLevelId(300), 300);
}

TEST_F(GoalResultTest, PackCountRisesWithTheStarTotalAndNeverFalls) {
    struct Case {
        int storedStars;  // on other levels before the clear
        int stars;        // of the clear
        int before, packs, after;
    };
    // The total decides: 45 + 3 = 48 stars still give one pack, 47 + 3 = 50 give two and 97 + 3 =
    // 100 give three. In the last row one star gives one pack, but the stored 3 stays.
    const Case cases[] = {{45, 3, 1, 1, 1}, {47, 3, 1, 2, 2}, {97, 3, 2, 3, 3}, {0, 1, 3, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedStars);
        // Stars from an earlier row would add to this total, so the records are reset before new
        // ones are stored.
        AchivementManager::purgeAchivementManager();
        Config::setStringForKey("achivement_classical", "");
        Config::setIntegerForKey("max_classical_season", c.before);
        // Full levels of three stars first, then one level for the remainder: 47 becomes fifteen
        // levels from 150 on and two stars on level 149. The clear below uses level 2, so its
        // stars come on top.
        for (int i = 0; i < c.storedStars / 3; ++i) storeRecord(150 + i, 3, 10);
        if (c.storedStars % 3) storeRecord(149, c.storedStars % 3, 10);
        log.clear();
        const GoalResult::Cleared out = GoalResult::storeCleared(2, c.stars, 30);
        EXPECT_EQ(out.packs, c.packs);
        EXPECT_TRUE(logged("Current Max Season : " + std::to_string(c.packs)));
        EXPECT_EQ(GameConfig::getGoalMaxSeason(), c.after);
    }
}

// The two are exclusive: a true return means the rate prompt is due and no advertisement was
// shown. Level 31 has the prompt, its neighbours do not. A failed level asks for the advertisement
// whatever its id.
TEST_F(GoalResultTest, RatePromptOnItsLevelAdvertisementOtherwise) {
    struct Case {
        int id;
        bool rate;
        std::vector<std::string> calls;
    };
    const Case cases[] = {{31, true, {}}, {30, false, {"ad"}}, {32, false, {"ad"}}, {300, false, {"ad"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        calls.clear();
        GamePlatform::sharedInstance()->addPlayTimes(GAME_MODE_CHALLENGE);
        EXPECT_EQ(GoalResult::askAfterCleared(c.id), c.rate);
        EXPECT_EQ(calls, c.calls);
    }
    calls.clear();
    GamePlatform::sharedInstance()->addPlayTimes(GAME_MODE_CHALLENGE);
    GoalResult::askAfterFailed();
    EXPECT_EQ(calls, std::vector<std::string>{"ad"});
}

// After a clear the button depends on the id alone: levels 100, 200 and 300 end their packs. After
// a failure the next level must already be open.
TEST_F(GoalResultTest, NextLevelButtonStaysInsideThePackWhenClearedAndOpenWhenFailed) {
    for (int id : {1, 99, 101, 299}) EXPECT_TRUE(GoalResult::hasNextAfterCleared(id)) << id;
    for (int id : {100, 200, 300}) EXPECT_FALSE(GoalResult::hasNextAfterCleared(id)) << id;

    EXPECT_FALSE(GoalResult::hasNextAfterFailed(4)) << "level 5 still locked";
    GameConfig::setClassicalSeasonMaxLevel(5);
    EXPECT_TRUE(GoalResult::hasNextAfterFailed(4));
    Config::setIntegerForKey("max_classical_season", 3);
    // Level 300 is level 100 of the third pack, so both the pack and this counter must reach it.
    Config::setIntegerForKey("max_classical_level_3", 100);
    EXPECT_TRUE(GoalResult::hasNextAfterFailed(299));
    EXPECT_FALSE(GoalResult::hasNextAfterFailed(300)) << "no level past the last";
}

}  // namespace
