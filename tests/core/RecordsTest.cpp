/*
 * Checks how puzzle, challenge and arcade results are merged, stored as JSON text and read back. A
 * save goes through a shared manager, which loads its list from the settings store on first use,
 * merges the new record and writes the text back. The tests look at both ends: the manager's
 * answers, and the text and flush count of the store. Because the managers keep their lists in
 * memory, a test that plants its own text does so before the first read or after a reload.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AchivementManager.h"
#include "core/ArcadeAchivementManager.h"
#include "core/GameConfig.h"
#include "core/Record.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/runtime/Context.h"
#include "engine/services/SettingsStore.h"

namespace {

class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogSink([this](const std::string& line) { m_log.push_back(line); });
    }
    // The managers are shared objects that would carry their lists into the next test, so they are
    // dropped here, while the driver and its store still exist. The log sink captures the fixture
    // and must go too.
    void TearDown() override {
        AchivementManager::purgeAchivementManager();
        ArcadeAchivementManager::purgeArcadeAchivementManager();
        engine::setLogSink({});
    }
    engine::SettingsStore& store() { return engine::Context::current().settings(); }
    // A save that changes something adds exactly one flush, so the difference around a call tells
    // whether it was written.
    int flushes() { return store().flushCount(); }
    AchivementManager* records() { return AchivementManager::sharedAchivementManager(); }
    ArcadeAchivementManager* arcade() { return ArcadeAchivementManager::sharedArcadeAchivementManager(); }
    // Forgets the in-memory lists so the next use reads the store again.
    void reload() {
        AchivementManager::purgeAchivementManager();
        ArcadeAchivementManager::purgeArcadeAchivementManager();
    }

    engine::HeadlessDriver m_driver;
    std::vector<std::string> m_log;
};

TEST_F(RecordsTest, PuzzleRecordKeepsMostStarsAndHighestScore) {
    struct Step {
        int stars, score;
        int keptStars, keptScore;
        bool written;
    };
    // Stars and score are kept apart, each at its best: after 3 stars with 900, a result of 1 star
    // with 1200 leaves 3 stars and 1200. A result that improves neither is not written.
    const Step steps[] = {
        {2, 900, 2, 900, true}, {3, 700, 3, 900, true}, {1, 1200, 3, 1200, true}, {3, 1200, 3, 1200, false},
        {0, 0, 3, 1200, false},
    };
    for (const Step& s : steps) {
        const int before = flushes();
        records()->save(GAME_MODE_PUZZLE, 5, Record::make(s.stars, s.score));
        EXPECT_EQ(records()->getStar(GAME_MODE_PUZZLE, 5), s.keptStars);
        EXPECT_EQ(records()->getScore(GAME_MODE_PUZZLE, 5), s.keptScore);
        EXPECT_EQ(flushes(), before + (s.written ? 1 : 0)) << s.stars << "," << s.score;
    }
    EXPECT_EQ(GameConfig::getPuzzleAchivement(), R"([{"id":5,"stars":3,"score":1200}])");
    // Scores compare unsigned: a score past 2^31 is higher, not negative.
    records()->save(GAME_MODE_PUZZLE, 5, Record::make(0, static_cast<int>(0x90000000u)));
    EXPECT_EQ(static_cast<unsigned>(records()->getScore(GAME_MODE_PUZZLE, 5)), 0x90000000u);
}

TEST_F(RecordsTest, ChallengeRecordKeepsMostStarsAndLowestResult) {
    struct Step {
        int stars, score;
        int keptStars, keptScore;
        bool written;
    };
    // Here a lower score is better, but stars still only rise. 3 stars with 120 after 2 stars with
    // 80 is written for its stars alone, and the 80 stays.
    const Step steps[] = {
        {2, 95, 2, 95, true},   {1, 80, 2, 80, true},  {2, 95, 2, 80, false},
        {3, 120, 3, 80, true},  {0, 0, 3, 80, false},  // a level that could not start changes nothing
    };
    for (const Step& s : steps) {
        const int before = flushes();
        records()->save(GAME_MODE_CHALLENGE, 7, Record::make(s.stars, s.score));
        EXPECT_EQ(records()->getStar(GAME_MODE_CHALLENGE, 7), s.keptStars);
        EXPECT_EQ(records()->getScore(GAME_MODE_CHALLENGE, 7), s.keptScore);
        EXPECT_EQ(flushes(), before + (s.written ? 1 : 0)) << s.stars << "," << s.score;
    }
    EXPECT_EQ(GameConfig::getClassicalAchivement(), R"([{"id":7,"stars":3,"score":80}])");
    EXPECT_EQ(records()->getStar(GAME_MODE_PUZZLE, 7), 0);  // the modes keep apart
}

// A first record is stored even when it is empty. Its 0 must not count as a lowest result, or no
// real score could ever replace it; so 95 takes its place.
TEST_F(RecordsTest, EmptyChallengeResultNeverPinsTheBest) {
    records()->save(GAME_MODE_CHALLENGE, 12, Record::make(0, 0));
    EXPECT_EQ(GameConfig::getClassicalAchivement(), R"([{"id":12,"stars":0,"score":0}])");
    records()->save(GAME_MODE_CHALLENGE, 12, Record::make(2, 95));
    EXPECT_EQ(records()->getScore(GAME_MODE_CHALLENGE, 12), 95);
    EXPECT_EQ(records()->getStar(GAME_MODE_CHALLENGE, 12), 2);
}

// This manager holds only the puzzle and challenge lists. Saving for another mode or with a null
// record writes nothing, and the getters answer 0 instead of failing.
TEST_F(RecordsTest, OtherModesAndNullRecordsAreIgnored) {
    const int before = flushes();
    records()->save(GAME_MODE_ARCADE, 1, Record::make(3, 100));
    records()->save(GAME_MODE_PUZZLE, 1, nullptr);
    EXPECT_EQ(flushes(), before);
    EXPECT_EQ(records()->getStar(GAME_MODE_ARCADE, 1), 0);
    EXPECT_EQ(records()->getAllStar(GAME_MODE_ARCADE), 0);
    EXPECT_EQ(records()->getSeasonStar(GAME_MODE_ARCADE, 1), 0);
}

TEST_F(RecordsTest, TextsAreCompactInAscendingIdAndReadBack) {
    records()->save(GAME_MODE_PUZZLE, 2, Record::make(1, 80));
    records()->save(GAME_MODE_PUZZLE, 1, Record::make(3, 520));
    EXPECT_EQ(GameConfig::getPuzzleAchivement(),
              R"([{"id":1,"stars":3,"score":520},{"id":2,"stars":1,"score":80}])");
    // From here on the answers come from the stored text, not from the list the saves built up.
    // The totals are 3 + 1 stars and 520 + 80 points.
    reload();
    EXPECT_EQ(records()->getStar(GAME_MODE_PUZZLE, 1), 3);
    EXPECT_EQ(records()->getScore(GAME_MODE_PUZZLE, 2), 80);
    EXPECT_EQ(records()->getAllStar(GAME_MODE_PUZZLE), 4);
    EXPECT_EQ(records()->getAllScore(GAME_MODE_PUZZLE), 600);
}

TEST_F(RecordsTest, LoadingTakesLaterDuplicatesAndMissingMembersAsZero) {
    // Id 3 appears twice and the second entry counts. Id 4 has no stars member, which reads as 0,
    // and the last entry has no id and so belongs to no level.
    GameConfig::setPuzzleAchivement(
        R"([{"id":3,"stars":1,"score":10},{"id":3,"stars":2,"score":20},{"id":4,"score":7},{"stars":3}])");
    EXPECT_EQ(records()->getStar(GAME_MODE_PUZZLE, 3), 2);
    EXPECT_EQ(records()->getScore(GAME_MODE_PUZZLE, 3), 20);
    EXPECT_EQ(records()->getStar(GAME_MODE_PUZZLE, 4), 0);
    EXPECT_EQ(records()->getScore(GAME_MODE_PUZZLE, 4), 7);
}

// An id outside the mode's levels names no level: it is left out (so its
// stars unlock nothing) and the text is kept aside before the first rewrite.
TEST_F(RecordsTest, RecordsOutsideTheModesLevelsAreLeftOut) {
    struct Case {
        GameModes mode;
        const char* text;
        int keptId;
    };
    // Puzzle ids run from 1 to 600 and challenge ids from 1 to 300. In each row the kept record
    // has 1 star and the ones left out have 3, so a total of 1 proves that none slipped in.
    const Case cases[] = {
        {GAME_MODE_PUZZLE, R"([{"stars":3},{"id":600,"stars":1,"score":5}])", 600},
        {GAME_MODE_PUZZLE, R"([{"id":601,"stars":3},{"id":-4,"stars":3},{"id":1,"stars":1,"score":5}])", 1},
        {GAME_MODE_CHALLENGE, R"([{"id":0,"stars":3,"score":9},{"id":300,"stars":1,"score":5}])", 300},
        {GAME_MODE_CHALLENGE, R"([{"id":301,"stars":3,"score":9},{"id":7,"stars":1,"score":5}])", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        reload();
        const bool puzzle = c.mode == GAME_MODE_PUZZLE;
        if (puzzle) {
            GameConfig::setPuzzleAchivement(c.text);
        } else {
            GameConfig::setClassicalAchivement(c.text);
        }
        EXPECT_EQ(records()->getAllStar(c.mode), 1);
        EXPECT_EQ(records()->getScore(c.mode, c.keptId), 5);
        // Loading alone does not rewrite the text; this save does, and the whole original is
        // copied aside before it. The copy is not removed between rows, so the second row of a
        // mode also shows that a newer text replaces an older copy.
        records()->save(c.mode, 2, Record::make(1, 1));
        EXPECT_EQ(store().getString(puzzle ? "achivement_puzzle_unreadable" : "achivement_classical_unreadable"),
                  c.text);
    }
}

TEST_F(RecordsTest, SeasonStarsSumOnlyTheSeasonsHundredLevels) {
    // Levels 100 and 201 lie just outside season 2, which covers 101 to 200, so three of the five
    // stars belong to it.
    for (int id : {100, 101, 150, 200, 201}) records()->save(GAME_MODE_PUZZLE, id, Record::make(1, 0));
    EXPECT_EQ(records()->getSeasonStar(GAME_MODE_PUZZLE, 2), 3);
    EXPECT_EQ(records()->getSeasonStar(GAME_MODE_PUZZLE, 1), 1);
    EXPECT_EQ(records()->getSeasonStar(GAME_MODE_PUZZLE, 3), 1);
    EXPECT_EQ(records()->getAllStar(GAME_MODE_PUZZLE), 5);
}

// Adding 5 to 2147483647 would overflow a 32-bit int. The sums stop at INT32_MAX instead of
// wrapping to a negative total.
TEST_F(RecordsTest, SumsOfDamagedRecordsStayInRange) {
    GameConfig::setPuzzleAchivement(R"([{"id":1,"stars":2147483647,"score":2147483647},)"
                                    R"({"id":2,"stars":5,"score":2147483647}])");
    EXPECT_EQ(records()->getAllStar(GAME_MODE_PUZZLE), INT32_MAX);
    EXPECT_EQ(records()->getAllScore(GAME_MODE_PUZZLE), INT32_MAX);
}

// A stored text that cannot be read is kept aside before the first rewrite.
TEST_F(RecordsTest, UnreadableTextIsKeptAsideBeforeTheFirstRewrite) {
    struct Case {
        const char* text;
    };
    // The texts are one cut off in the middle, an object in place of the list, a list with a bare
    // number in it, and a record whose id is a string. One bad entry is enough to have the whole
    // text kept.
    const Case cases[] = {{R"([{"id":1,"stars":3,"sco)"}, {R"({"id":1})"}, {R"([{"id":1,"stars":2},7])"},
                          {R"([{"id":"one","stars":2,"score":5}])"}};
    for (const Case& c : cases) {
        reload();
        // Without this a copy left by the previous text could be mistaken for this one's.
        store().removeKey("achivement_puzzle_unreadable");
        GameConfig::setPuzzleAchivement(c.text);
        m_log.clear();
        records()->save(GAME_MODE_PUZZLE, 9, Record::make(1, 10));
        EXPECT_EQ(store().getString("achivement_puzzle_unreadable"), c.text);
        EXPECT_EQ(m_log.size(), 1u) << c.text;
        // The first save has already replaced the text with a readable one, so a second save must
        // neither copy again nor log again.
        records()->save(GAME_MODE_PUZZLE, 10, Record::make(1, 10));
        EXPECT_EQ(m_log.size(), 1u) << "one copy, one line";
        EXPECT_EQ(store().getString("achivement_puzzle_unreadable"), c.text);
    }
    // A broken text reads as no records at all.
    reload();
    GameConfig::setClassicalAchivement("not json");
    EXPECT_EQ(records()->getAllStar(GAME_MODE_CHALLENGE), 0);
    records()->save(GAME_MODE_CHALLENGE, 1, Record::make(1, 30));
    EXPECT_EQ(store().getString("achivement_classical_unreadable"), "not json");
    EXPECT_EQ(GameConfig::getClassicalAchivement(), R"([{"id":1,"stars":1,"score":30}])");
}

TEST_F(RecordsTest, ReadableTextsAreNotCopied) {
    GameConfig::setPuzzleAchivement("[]");
    records()->save(GAME_MODE_PUZZLE, 1, Record::make(1, 1));
    EXPECT_FALSE(store().hasKey("achivement_puzzle_unreadable"));
    EXPECT_TRUE(m_log.empty());
}

// Copies the rows out as (level, score), the reverse of the order in the stored text. The copy is
// independent of the list, so later saves do not change it.
std::vector<std::pair<int, int>> table(ArcadeAchivementManager* manager) {
    std::vector<std::pair<int, int>> out;
    engine::RefArray<ArcadeRecord>* records = manager->getRecords();
    for (int i = 0; i < records->count(); ++i) out.emplace_back(records->at(i)->level, records->at(i)->score);
    return out;
}

TEST_F(RecordsTest, ArcadeFreshTableIsTwentyDefaults) {
    const auto t = table(arcade());
    ASSERT_EQ(t.size(), 20u);
    for (const auto& e : t) EXPECT_EQ(e, std::make_pair(1, 0));
    EXPECT_FALSE(store().hasKey("achivement_arcade"));  // nothing written until a save

    // A first game over with score 0 goes on top and pushes out the last default.
    ArcadeRecord* first = ArcadeRecord::make(1, 0);
    // The 0 ties with the defaults and a tie goes in front, so even this result takes the top row.
    // The list holds the very object passed in, not a copy, and stays at 20 rows.
    arcade()->save(first);
    engine::RefArray<ArcadeRecord>* records = arcade()->getRecords();
    ASSERT_EQ(records->count(), 20);
    EXPECT_EQ(records->at(0), first);
    std::string expected = "[";
    for (int i = 0; i < 20; ++i) expected += std::string(i ? "," : "") + R"({"score":0,"level":1})";
    EXPECT_EQ(GameConfig::getArcadeAchivement(), expected + "]");
}

TEST_F(RecordsTest, ArcadeSaveInsertsBeforeTheFirstNotGreaterScore) {
    GameConfig::setArcadeAchivement(R"([{"score":480,"level":12},{"score":300,"level":9},{"score":0,"level":1}])");
    arcade()->save(ArcadeRecord::make(10, 300));  // a tie goes in front
    // The 300 went in at index 1, ahead of the older 300; this 500 then goes above 480. Neither
    // pushes a row out, because the table is still shorter than 20.
    arcade()->save(ArcadeRecord::make(20, 500));
    // Stored order is kept as it is and the short table still takes a low score.
    arcade()->save(ArcadeRecord::make(30, static_cast<int>(0x80000000u)));  // unsigned: the best
    const auto t = table(arcade());
    const std::vector<std::pair<int, int>> expected = {
        {30, static_cast<int>(0x80000000u)}, {20, 500}, {12, 480}, {10, 300}, {9, 300}, {1, 0}};
    EXPECT_EQ(t, expected);
    EXPECT_EQ(GameConfig::getArcadeAchivement(),
              R"([{"score":-2147483648,"level":30},{"score":500,"level":20},{"score":480,"level":12},)"
              R"({"score":300,"level":10},{"score":300,"level":9},{"score":0,"level":1}])");
    EXPECT_EQ(arcade()->getScore(0), static_cast<int>(0x80000000u));
    EXPECT_EQ(arcade()->getLevel(5), 1);
    // Six rows use the indexes 0 to 5. Both an index past the end and a negative one give 0.
    EXPECT_EQ(arcade()->getScore(6), 0);
    EXPECT_EQ(arcade()->getLevel(-1), 0);
}

TEST_F(RecordsTest, ArcadeFullTableDropsTheTwentyFirstAndAlwaysRewrites) {
    std::string text = "[";
    // Builds scores from 2200 down to 300 in steps of 100, with levels from 20 down to 1.
    for (int i = 0; i < 20; ++i)
        text += (i ? "," : "") + std::string(R"({"score":)") + std::to_string(2200 - 100 * i) + R"(,"level":)" +
                std::to_string(20 - i) + "}";
    text += "]";
    GameConfig::setArcadeAchivement(text);  // lowest score 300
    int before = flushes();
    // A score of 299 ranks 21st and is dropped at once, so the text stays the same. The table is
    // written all the same, which the extra flush shows.
    arcade()->save(ArcadeRecord::make(1, 299));
    EXPECT_EQ(flushes(), before + 1);
    EXPECT_EQ(GameConfig::getArcadeAchivement(), text);
    EXPECT_EQ(table(arcade()).back(), std::make_pair(1, 300));

    arcade()->save(ArcadeRecord::make(5, 1000));
    const auto t = table(arcade());
    ASSERT_EQ(t.size(), 20u);
    // Index 12 held 2200 - 12 * 100 = 1000 at level 8. The new 1000 takes its place and moves it
    // to index 13, and the row with 300 falls off the end, leaving 400 last.
    EXPECT_EQ(t[12], std::make_pair(5, 1000));
    EXPECT_EQ(t[13], std::make_pair(8, 1000));
    EXPECT_EQ(t.back(), std::make_pair(2, 400));
}

TEST_F(RecordsTest, ArcadeUnreadableTextIsKeptAsideAndTheTableRefills) {
    for (const char* text : {R"([{"score":480,"level":1)", R"({"score":480})", "7"}) {
        SCOPED_TRACE(text);
        reload();
        store().removeKey("achivement_arcade_unreadable");
        // Cleared before the first read, so a line logged by either the load or the save is
        // counted; together they may give just one.
        m_log.clear();
        GameConfig::setArcadeAchivement(text);
        // Read as no text at all: twenty default rows.
        const std::vector<std::pair<int, int>> defaults(20, {1, 0});
        EXPECT_EQ(table(arcade()), defaults);
        arcade()->save(ArcadeRecord::make(4, 50));
        EXPECT_EQ(store().getString("achivement_arcade_unreadable"), text);
        std::vector<std::pair<int, int>> expected(20, {1, 0});
        expected[0] = {4, 50};
        EXPECT_EQ(table(arcade()), expected);
        EXPECT_EQ(m_log.size(), 1u);
    }
    // An empty list is readable: it stays empty, not twenty defaults.
    reload();
    GameConfig::setArcadeAchivement("[]");
    EXPECT_TRUE(table(arcade()).empty());
}

}  // namespace
