/*
 * Checks the two level readers and the Level record they fill. The reader tests write a JSON text,
 * load it by mode and number, and compare the fields: LevelFactoryRapid reads scrambled files,
 * LevelFactory plain text. A load hands back a Level even when the file cannot be read or parsed,
 * so failures show as empty fields, and with LevelFactoryRapid as a log line, rather than as a
 * null pointer. Both readers turn percentages into consecutive number ranges, but they differ in
 * how they treat absent keys and in what they log.
 */
#include <gtest/gtest.h>

#include <climits>

#include "model/Level.h"
#include "model/LevelFactory.h"
#include "model/LevelFactoryRapid.h"
#include "tests/model/ModelFixture.h"

namespace {

class LevelReaderTest : public ModelFixture {
protected:
    Level* readPuzzle(const std::string& json, int n = 1) {
        // The name comes from the factory itself, because the scrambling seed depends on it and
        // the loader has to find the same file. Type 2 is the table for level files.
        writeData(LevelFactoryRapid::taskFileName(GAME_MODE_PUZZLE, n), json, 2);
        return LevelFactoryRapid::createLevel(GAME_MODE_PUZZLE, n);
    }
    static void expectEmpty(Level* level) {
        // A null level ends this helper before it is dereferenced, but not the test that called
        // it.
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->getId(), 0);
        EXPECT_EQ(level->getSpeed(), 0);
        EXPECT_EQ(level->getPathId(), "");
        EXPECT_EQ(level->getLevelScore(), 0);
        EXPECT_TRUE(level->textures.empty());
        EXPECT_TRUE(level->getShooter().empty());
        EXPECT_EQ(level->getBubbleProbability()->count(), 0);
        EXPECT_EQ(level->getMapNPC()->count(), 0);
    }
};

TEST(LevelRecord, NewLevelAndRanges) {
    // This test has no fixture, so it brings its own driver and drains the pool itself at the end,
    // while the driver is still alive.
    engine::HeadlessDriver driver;
    Level* level = engine::makeAutoreleased<Level>();
    ASSERT_NE(level, nullptr);
    for (auto* array : std::vector<engine::Object*>{level->getMapNPC(), level->getMapWidget(),
                                                    level->getBubbleProbability(), level->getSkillProbability(),
                                                    level->getChainGoals(), level->getBubbleGoals()}) {
        ASSERT_NE(array, nullptr);
    }
    EXPECT_EQ(level->getChainGoals()->count(), 0);
    EXPECT_TRUE(level->getShooter().empty());
    EXPECT_TRUE(level->getStarsPoint().empty());

    level->addShooter({1, 2});
    std::vector<engine::Vec2> copy = level->getShooter();
    copy.push_back({3, 4});
    copy[0] = {9, 9};
    ASSERT_EQ(level->getShooter().size(), 1u);
    EXPECT_EQ(level->getShooter()[0], engine::Vec2(1, 2));

    // Ranges include both ends: 1 and 30 match, 0 and 31 do not. A start above the end, such as 10
    // to 5, matches nothing.
    BubbleProbability* r = BubbleProbability::make(BUBBLE_TYPE_C, 1, 30);
    EXPECT_TRUE(r->isInRange(1));
    EXPECT_TRUE(r->isInRange(30));
    EXPECT_FALSE(r->isInRange(31));
    EXPECT_FALSE(r->isInRange(0));
    EXPECT_FALSE(SkillProbability::make(SKILL_BOMB, 10, 5)->isInRange(7));
    EXPECT_EQ(r->getBubbleType(), BUBBLE_TYPE_C);
    engine::AutoreleasePool::current().drain();
}

TEST_F(LevelReaderTest, ReadsEveryKeyOfAChallengeLevel) {
    Level* level = readPuzzle(R"({
        "id": 42, "speed": 25, "reverse": 1, "path_id": 7, "level_score": 3000, "normal_time": 90,
        "textures": [{"name": "map_texture_2"}],
        "npc": [{"name": "npc_bridge.png", "x": 100, "y": 500, "z": 3, "npc_up": 300, "npc_down": 250,
                 "angle": 15, "beCoveredPathName": "path1"}],
        "widget": [{"name": "w.png", "x": 10.5, "y": 20, "angle": 30, "flipX": 1}],
        "shooter": [{"x": 270, "y": 600}, {"x": 100, "y": 700}],
        "star": [{"x": 1, "y": 2}, {"x": 3, "y": 4}, {"x": 5, "y": 6}],
        "props": [{"type": 1, "percent": 30}, {"type": 2, "percent": 0}, {"type": 3, "percent": 70}],
        "skills": [{"skill_type": 2, "percent": 5}],
        "max_time": 0, "max_shoots": 30, "comb_goal": 4,
        "chain_goals": [{"type": 3, "nums": 2}],
        "bubble_goals": [{"type": 1, "nums": 20}, {"type": 3, "nums": 15}],
        "id": 99
    })");
    EXPECT_EQ(level->getId(), 42);  // the first of two members counts
    EXPECT_EQ(level->getSpeed(), 25);
    EXPECT_EQ(level->getReverse(), 1);
    // A whole number is accepted as path_id and kept as text.
    EXPECT_EQ(level->getPathId(), "7");
    EXPECT_EQ(level->getLevelScore(), 3000);
    EXPECT_EQ(level->getNormalTime(), 90);
    ASSERT_EQ(level->textures, std::vector<std::string>{"map_texture_2"});
    ASSERT_EQ(level->getMapNPC()->count(), 1);
    MapNPC* npc = level->getMapNPC()->at(0);
    EXPECT_EQ(npc->name, "npc_bridge.png");
    EXPECT_EQ(npc->position, engine::Vec2(100, 500));
    EXPECT_EQ(npc->z, 3);
    EXPECT_EQ(npc->npc_up, 300);
    EXPECT_EQ(npc->npc_down, 250);
    EXPECT_EQ(npc->angle, 15);
    EXPECT_EQ(npc->beCoveredPathName, "path1");
    MapWidget* w = level->getMapWidget()->at(0);
    ASSERT_NE(w, nullptr);
    // 10.5 loses its fraction, as coordinates are read as ints.
    EXPECT_EQ(w->position, engine::Vec2(10, 20));
    EXPECT_EQ(w->flipX, 1);
    EXPECT_EQ(w->angle, 30);
    EXPECT_EQ(level->getShooter().size(), 2u);
    EXPECT_EQ(level->getStarsPoint()[2], engine::Vec2(5, 6));

    // Percentages are laid end to end from 1: 30 gives 1 to 30, 0 adds no entry, and 70 gives 31
    // to 100. Type 2 is therefore missing from the list, and type 3 sits at index 1.
    auto* props = level->getBubbleProbability();
    ASSERT_EQ(props->count(), 2);
    EXPECT_EQ(props->at(0)->getStart(), 1);
    EXPECT_EQ(props->at(0)->getEnd(), 30);
    EXPECT_EQ(props->at(1)->getBubbleType(), BUBBLE_TYPE_C);
    EXPECT_EQ(props->at(1)->getStart(), 31);
    EXPECT_EQ(props->at(1)->getEnd(), 100);
    // Skills count from a total of their own: 5 percent ends at 5, not at 105.
    auto* skills = level->getSkillProbability();
    ASSERT_EQ(skills->count(), 1);
    EXPECT_EQ(skills->at(0)->getSkill(), SKILL_BOMB);
    EXPECT_EQ(skills->at(0)->getEnd(), 5);

    // max_time is 0 but present, and its presence is what lets max_shoots be read.
    EXPECT_EQ(level->getMaxTime(), 0);
    EXPECT_EQ(level->getMaxShoots(), 30);
    EXPECT_EQ(level->getCombGoal(), 4);
    ASSERT_EQ(level->getChainGoals()->count(), 1);
    EXPECT_EQ(level->getChainGoals()->at(0)->getType(), 3);
    EXPECT_EQ(level->getChainGoals()->at(0)->getNums(), 2);
    EXPECT_EQ(level->getBubbleGoals()->at(1)->getNums(), 15);
    EXPECT_TRUE(logged("LevelFactoryRapid read task file begin..."));
    EXPECT_TRUE(logged("LevelFactoryRapid read task file end"));
}

TEST_F(LevelReaderTest, PresenceRulesAndTypes) {
    struct Case {
        const char* json;
        std::string pathId;
        int maxTime, maxShoots, reverse, combGoal;
    };
    // The columns after the JSON are path id, max time, max shoots, reverse and comb goal. A path
    // id may be a whole number or a plain name, so 7.5 and an array give an empty one. For the
    // other keys a quoted "1" and 2.5 are not ints and read 0.
    const Case cases[] = {
        {R"({"path_id": "7", "max_shoots": 30})", "7", 0, 0, 0, 0},  // no limit without max_time
        {R"({"path_id": 7.5, "max_time": 90})", "", 90, 0, 0, 0},
        {R"({"path_id": "../etc/x"})", "", 0, 0, 0, 0},               // not a plain file name
        {R"({"path_id": [1], "reverse": "1", "comb_goal": 2.5})", "", 0, 0, 0, 0},  // wrong types read 0
        {R"({"path_id": "a_b-3", "reverse": 1, "comb_goal": 3})", "a_b-3", 0, 0, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Level* level = readPuzzle(c.json);
        EXPECT_EQ(level->getPathId(), c.pathId);
        EXPECT_EQ(level->getMaxTime(), c.maxTime);
        EXPECT_EQ(level->getMaxShoots(), c.maxShoots);
        EXPECT_EQ(level->getReverse(), c.reverse);
        EXPECT_EQ(level->getCombGoal(), c.combGoal);
    }
}

TEST_F(LevelReaderTest, CoordinateRule) {
    struct Case {
        const char* value;
        int expect;
    };
    // Fractions are cut towards zero, so 12.9 gives 12 and -3.7 gives -3. 3e9 and -3e9 stop at the
    // int limits, but 1e40 and the integer 4294967296 read 0, so being out of range does not by
    // itself mean clamping. Text, true and null read 0 as well.
    const Case cases[] = {{"12", 12},        {"12.9", 12},     {"-3.7", -3},        {"\"12\"", 0},
                          {"1e40", 0},       {"true", 0},      {"null", 0},         {"3e9", INT_MAX},
                          {"-3e9", INT_MIN}, {"4294967296", 0}, {"1.5e1", 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Level* level = readPuzzle(std::string(R"({"shooter": [{"x": )") + c.value + R"(, "y": 1}]})");
        // A bad x does not drop the point; it stays, with 0 in that place.
        ASSERT_EQ(level->getShooter().size(), 1u);
        // A float cannot hold INT_MAX exactly, so the expected value is rounded the same way
        // before comparing.
        EXPECT_EQ(level->getShooter()[0].x, static_cast<float>(c.expect));
    }
}

TEST_F(LevelReaderTest, RangesAndEntriesThatAreMalformed) {
    Level* level = readPuzzle(R"({
        "props": [{"type": 1, "percent": 50}, {"type": 2, "percent": -10}, {"type": 3, "percent": 2147483647},
                  {"type": 4, "percent": 2147483647}, 5],
        "npc": [{"x": 1, "y": 2, "beCoveredPathName": "path1"}, {"name": "n.png", "beCoveredPathName": 3}, []],
        "widget": [{"x": 1}],
        "textures": [{"name": 5}, {"name": "ok"}],
        "shooter": [7, {"x": 1, "y": 1}],
        "npc_extra": 1
    })");
    auto* props = level->getBubbleProbability();
    // The running total goes 50, then 50 - 10 = 40, then 40 + 2147483647 held at INT_MAX. Each
    // start is the previous total plus 1, held at the same limit. The bare 5 at the end of the
    // list is skipped, which leaves four.
    ASSERT_EQ(props->count(), 4);
    // A negative percent gives a range that matches nothing and lowers the total.
    EXPECT_EQ(props->at(1)->getStart(), 51);
    EXPECT_EQ(props->at(1)->getEnd(), 40);
    EXPECT_EQ(props->at(2)->getStart(), 41);
    EXPECT_EQ(props->at(2)->getEnd(), INT_MAX);
    // The running total does not wrap.
    EXPECT_EQ(props->at(3)->getStart(), INT_MAX);
    EXPECT_EQ(props->at(3)->getEnd(), INT_MAX);
    // None of the three npc entries counts: one has no name, one has a number for
    // beCoveredPathName, one is an array. The widget has no name either.
    EXPECT_EQ(level->getMapNPC()->count(), 0);
    EXPECT_EQ(level->getMapWidget()->count(), 0);
    EXPECT_EQ(level->textures, std::vector<std::string>{"ok"});
    EXPECT_EQ(level->getShooter().size(), 1u);
}

TEST_F(LevelReaderTest, UnreadableFilesGiveAnEmptyLevel) {
    struct Case {
        const char* name;
        std::string json;
        bool write;
        std::string line;
    };
    // In the zero byte case the length 11 keeps the zero and the brace after it in the written
    // text. Reading stops at the zero, so the brace is not trailing text and id 4 is found.
    const Case cases[] = {
        {"missing file", "", false, "GetParseError 1 in level/puzzle/5.dqv"},
        {"malformed JSON", "{\"id\": ", true, "GetParseError 3 in level/puzzle/5.dqv"},
        {"trailing text", "{\"id\": 4} x", true, "GetParseError 2 in level/puzzle/5.dqv"},
        {"root is an array", "[1, 2]", true, "[LevelFactoryRapid] level/puzzle/5.dqv holds no JSON object"},
        {"text ends at a zero byte", std::string("{\"id\": 4}\0{", 11), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A line logged by an earlier case must not satisfy this one.
        m_log.clear();
        std::string rel = LevelFactoryRapid::taskFileName(GAME_MODE_PUZZLE, 5);
        // With write false the file exists but holds no bytes; it reads as empty text, which is
        // parse error 1.
        writeRaw(rel, c.write ? DataWriteUtil::encode(rel, c.json, 2) : std::vector<uint8_t>{});
        ::testing::internal::CaptureStderr();
        Level* level = LevelFactoryRapid::createLevel(GAME_MODE_PUZZLE, 5);
        ::testing::internal::GetCapturedStderr();
        if (c.line.empty()) {
            EXPECT_EQ(level->getId(), 4);
        } else {
            expectEmpty(level);
            EXPECT_TRUE(logged(c.line)) << (m_log.empty() ? "" : m_log.back());
        }
    }
    // Another mode has no file name at all.
    ::testing::internal::CaptureStderr();
    expectEmpty(LevelFactoryRapid::createLevel(static_cast<GameModes>(4), 1));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Cannot open zip file: no such file\n");
}

TEST_F(LevelReaderTest, EachModeReadsItsOwnFolder) {
    // The same number is used in three folders with different ids, so a mixed-up folder shows as a
    // wrong id.
    writeData("level/puzzle/5.dqv", R"({"id": 1})", 2);
    writeData("level/arcade/5.dqv", R"({"id": 2})", 2);
    writeData("level/challenge/5.dqv", R"({"id": 3})", 2);
    EXPECT_EQ(LevelFactoryRapid::createLevel(GAME_MODE_PUZZLE, 5)->getId(), 1);
    EXPECT_EQ(LevelFactoryRapid::createLevel(GAME_MODE_ARCADE, 5)->getId(), 2);
    EXPECT_EQ(LevelFactoryRapid::createLevel(GAME_MODE_CHALLENGE, 5)->getId(), 3);
}

TEST_F(LevelReaderTest, PlainJsonReader) {
    writeText("level/arcade/3.txt", R"({
        "id": 3, "speed": 20, "path_id": "12", "level_score": 500,
        "shooter": [{"x": 12.9, "y": "4"}],
        "widget": [{"name": "w.png", "x": 1, "y": 2, "angle": 33.8, "flipX": 0}],
        "props": [{"type": 5, "percent": 60}, {"type": 6, "percent": 40}],
        "max_shoots": 12
    })");
    Level* level = LevelFactory::createLevel(GAME_MODE_ARCADE, 3);
    EXPECT_EQ(level->getId(), 3);
    EXPECT_EQ(level->getPathId(), "12");
    // 12.9 is cut to 12 and the quoted "4" reads 0, as in CoordinateRule.
    EXPECT_EQ(level->getShooter()[0], engine::Vec2(12, 0));
    EXPECT_EQ(level->getMapWidget()->at(0)->angle, 33);
    EXPECT_EQ(level->getBubbleProbability()->at(1)->getStart(), 61);
    // Every scalar is read without a presence test.
    EXPECT_EQ(level->getMaxShoots(), 12);
    EXPECT_EQ(level->getReverse(), 0);
    EXPECT_TRUE(logged("read task file begin..."));
    EXPECT_TRUE(logged("read task file end"));

    m_log.clear();
    writeText("level/arcade/4.txt", "{ broken");
    Level* broken = LevelFactory::createLevel(GAME_MODE_ARCADE, 4);
    expectEmpty(broken);
    // This reader logs nothing for a text it cannot parse, not even the begin line.
    EXPECT_TRUE(m_log.empty());
    expectEmpty(LevelFactory::createLevel(GAME_MODE_ARCADE, 77));
}

}  // namespace
