/*
 * Drives the static steps of ArcadeRunStore against the real GameConfig keys and the records
 * table, with no scene running. One test writes the same starting state before each step and
 * compares the full state read back, so a key changed by mistake fails as surely as one left
 * unchanged. The other two follow level-up with its bonus lives, and game over with its ranking.
 * The keys and the two shared managers outlive a single case, so each case sets the keys it
 * depends on before it calls the store.
 */
#include "modes/arcade/ArcadeRunStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ArcadeAchivementManager.h"
#include "core/ArcadeRecord.h"
#include "core/Config.h"
#include "core/GameConfig.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "modes/arcade/ArcadeSessionManager.h"

namespace {

// The stored state an Arcade run carries from scene to scene.
struct Stored {
    // The order of these fields matters: read() and the rows of the step table fill them by
    // position, so a new field needs the same place in all of them.
    int mode, times, level;
    unsigned int score;
    int bar, levelScore, lives;
    std::string session;
    bool firstBonus, sevenBonus;

    static Stored read() {
        return {GameConfig::getGameMode(),
                GameConfig::getPlayLevelTimes(),
                GameConfig::getArcadeCurrentLevel(),
                GameConfig::getArcadeCurrentScore(),
                static_cast<int>(GameConfig::getArcadeCurrentBar()),
                GameConfig::getArcadeCurrentLevelScore(),
                GameConfig::getPlayLive(),
                GameConfig::getArcadeSession(),
                GameConfig::getFirstAddHP(),
                GameConfig::getSevenAddHP()};
    }
    // Puts the whole state in place through the setters, so nothing of a previous step's result is
    // left in these ten keys.
    void write() const {
        GameConfig::setGameMode(static_cast<GameModes>(mode));
        GameConfig::setPlayLevelTimes(times);
        GameConfig::setArcadeCurrentLevel(level);
        GameConfig::setArcadeCurrentScore(score);
        GameConfig::setArcadeCurrentBar(static_cast<float>(bar));
        GameConfig::setArcadeCurrentLevelScore(levelScore);
        GameConfig::setPlayLive(lives);
        GameConfig::setArcadeSession(session);
        GameConfig::setFirstAddHP(firstBonus);
        GameConfig::setSevenAddHP(sevenBonus);
    }
    // Compares all ten fields. One left out here would let a step change it unnoticed.
    bool operator==(const Stored& o) const {
        return mode == o.mode && times == o.times && level == o.level && score == o.score && bar == o.bar &&
               levelScore == o.levelScore && lives == o.lives && session == o.session && firstBonus == o.firstBonus &&
               sevenBonus == o.sevenBonus;
    }
};

// GoogleTest finds this by argument lookup and prints both states when a comparison fails. The two
// bonus flags come out side by side as digits, so "10" means that only the first is set.
std::ostream& operator<<(std::ostream& out, const Stored& s) {
    return out << "{mode " << s.mode << ", times " << s.times << ", level " << s.level << ", score " << s.score
               << ", bar " << s.bar << ", level score " << s.levelScore << ", lives " << s.lives << ", session \""
               << s.session << "\", bonus " << s.firstBonus << s.sevenBonus << "}";
}

class ArcadeRunStoreTest : public ::testing::Test {
protected:
    // The managers are shared instances, so one kept from an earlier test would carry its records
    // into this one. The driver is a member and so exists before this runs and until after
    // TearDown.
    void SetUp() override {
        ArcadeSessionManager::purgeArcadeSessionManager();
        ArcadeAchivementManager::purgeArcadeAchivementManager();
    }
    void TearDown() override {
        ArcadeSessionManager::purgeArcadeSessionManager();
        ArcadeAchivementManager::purgeArcadeAchivementManager();
    }
    // Reads 22 places although the table holds 20, so the two reads past its end are checked as
    // well.
    static std::vector<int> tableScores() {
        std::vector<int> out;
        for (int i = 0; i < 22; ++i) out.push_back(ArcadeAchivementManager::sharedArcadeAchivementManager()->getScore(i));
        return out;
    }

    engine::HeadlessDriver driver;
};

TEST_F(ArcadeRunStoreTest, EachStepOfTheRunStoresItsKeys) {
    // Picked so that a reset shows: the mode is not Arcade, the numbers are not zero, the session
    // is not empty and both bonus flags are set.
    const Stored before{GAME_MODE_PUZZLE, 3, 5, 1200, 40, 300, 1, "{}", true, true};
    struct Case {
        const char* step;
        std::function<void()> run;
        Stored after;
    };
    // Each row repeats the starting state except for the keys its step may touch. Scene start
    // raises the times played from 3 to 4. A lost life stores the score of 1500 but leaves the
    // lives at 1, since the count is not taken down in this step. Replay keeps the level score of
    // 300 and the session, while game over resets both.
    const Case cases[] = {
        {"scene start", [] { EXPECT_EQ(ArcadeRunStore::sceneStarted(), 5); },
         {GAME_MODE_ARCADE, 4, 5, 1200, 40, 300, 1, "{}", true, true}},
        {"level cleared", [] { ArcadeRunStore::levelCleared(); },
         {GAME_MODE_PUZZLE, 3, 5, 1200, 40, 300, 1, "", true, true}},
        {"next level", [] { ArcadeRunStore::nextLevel(); },
         {GAME_MODE_PUZZLE, 3, 5, 1200, 0, 0, 1, "{}", true, true}},
        {"life lost", [] { ArcadeRunStore::lifeLost(1500); },
         {GAME_MODE_PUZZLE, 3, 5, 1500, 0, 0, 1, "", true, true}},
        {"game over", [] { ArcadeRunStore::gameOver(5, 1500); },
         {GAME_MODE_PUZZLE, 3, 1, 0, 0, 0, 2, "", false, false}},
        {"replay", [] { ArcadeRunStore::replay(); },
         {GAME_MODE_PUZZLE, 3, 1, 0, 0, 300, 1, "{}", true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        before.write();
        c.run();
        EXPECT_EQ(Stored::read(), c.after);
    }
}

TEST_F(ArcadeRunStoreTest, LevelUpAdvancesStoresTheRunScoreAndPaysEachBonusLifeOnce) {
    // A livesBeforeBonus of -1 means that no life was added. At level 7 with 1 life the bonus
    // gives 2 and reports 1; with 3 lives the flag is set and bonusTaken is true, yet the lives
    // stay at 3 and -1 is reported. Level 100 is the last: it stays at 100 and advanced is false.
    struct Case {
        int level, lives;
        bool flagBefore;
        int storedLevel, livesAfter;
        bool flagAfter, advanced;
        int livesBeforeBonus;
    };
    // The bonus of level 7 is "first_add_hp", of level 90 "seven_add_hp".
    const Case cases[] = {
        {1, 2, false, 2, 2, false, true, -1},
        {7, 1, false, 8, 2, true, true, 1},
        {7, 1, true, 8, 1, true, true, -1},
        {7, 3, false, 8, 3, true, true, -1},
        {90, 0, false, 91, 1, true, true, 0},
        {99, 2, false, 100, 2, false, true, -1},
        {100, 2, false, 100, 2, false, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ", lives " << c.lives << ", taken " << c.flagBefore);
        GameConfig::setFirstAddHP(c.level == 7 && c.flagBefore);
        GameConfig::setSevenAddHP(c.level == 90 && c.flagBefore);
        GameConfig::setPlayLive(c.lives);
        // Differs from the score passed in, which shows that level-up replaces the stored 10 with
        // 4321 and does not add to it.
        GameConfig::setArcadeCurrentScore(10);
        const ArcadeRunStore::LevelUp up = ArcadeRunStore::levelUp(c.level, 4321);
        EXPECT_EQ(GameConfig::getArcadeCurrentLevel(), c.storedLevel);
        EXPECT_EQ(GameConfig::getPlayLive(), c.livesAfter);
        // Levels without a bonus read the first flag too, and expect it to stay false.
        EXPECT_EQ(c.level == 90 ? GameConfig::getSevenAddHP() : GameConfig::getFirstAddHP(), c.flagAfter);
        EXPECT_EQ(up.advanced, c.advanced);
        EXPECT_EQ(up.bonusTaken, c.flagAfter && !c.flagBefore);
        EXPECT_EQ(up.livesBeforeBonus, c.livesBeforeBonus);
        EXPECT_EQ(GameConfig::getArcadeCurrentScore(), 4321u);
    }

    // Every bonus level sets its own flag only.
    const int bonusLevels[] = {7, 15, 24, 35, 50, 70, 90};
    // Same order as bonusLevels, so index i names a level and its flag.
    bool (*const flags[])() = {GameConfig::getFirstAddHP, GameConfig::getSecondAddHP, GameConfig::getThirdAddHP,
                               GameConfig::getFourthAddHP, GameConfig::getFiveAddHP, GameConfig::getSixAddHP,
                               GameConfig::getSevenAddHP};
    ArcadeRunStore::gameOver(1, 0);  // clears them all
    for (int i = 0; i < 7; ++i) {
        ArcadeRunStore::levelUp(bonusLevels[i], 0);
        // Flags add up over the loop: after level 24 (i = 2) the first three are set and the other
        // four are still clear.
        for (int j = 0; j < 7; ++j) EXPECT_EQ(flags[j](), j <= i) << "after level " << bonusLevels[i];
    }
}

TEST_F(ArcadeRunStoreTest, GameOverRanksAgainstTheTableBeforeTheRecordGoesIn) {
    struct Case {
        const char* what;
        std::vector<int> table;  // best first, padded with zeros to 20
        unsigned int best, finalScore;
        int topPlace;
        int index;  // where the record lands
        unsigned int bestAfter;
        int bestLevelAfter;
    };
    // A place of 0 means outside the top three. Ranking needs a strictly better score, but a
    // record goes in ahead of its equals: 500 against a first of 500 ranks second and lands at
    // index 0, and 300 against a third of 300 ranks nowhere yet lands at index 2.
    const Case cases[] = {
        {"fresh table", {}, 0, 500, 1, 0, 500, 9},
        {"equal to the first is not first", {500, 400, 300}, 500, 500, 2, 0, 500, 1},
        {"third", {500, 400, 300}, 500, 350, 3, 2, 500, 1},
        {"equal to the third", {500, 400, 300}, 500, 300, 0, 2, 500, 1},
        {"below all three", {500, 400, 300}, 500, 20, 0, 3, 500, 1},
        {"nothing scored", {}, 0, 0, 0, 0, 0, 1},
        {"beyond the int range", {500}, 500, 3000000000u, 1, 0, 3000000000u, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ArcadeAchivementManager::purgeArcadeAchivementManager();
        GameConfig::setArcadeAchivement("");
        ArcadeAchivementManager* records = ArcadeAchivementManager::sharedArcadeAchivementManager();
        // Saves the worst score first, so each record is the best so far and the table ends up in
        // the order of the case.
        for (auto it = c.table.rbegin(); it != c.table.rend(); ++it) records->save(ArcadeRecord::make(1, *it));
        // Written after the table is filled, so the case's own best stands whatever the saves did
        // to it.
        Config::setIntegerForKey("arcade_best_score", static_cast<int>(c.best));
        Config::setIntegerForKey("arcade_best_level", 1);

        const ArcadeRunStore::GameOver over = ArcadeRunStore::gameOver(9, c.finalScore);
        EXPECT_EQ(over.topPlace, c.topPlace);
        EXPECT_EQ(GameConfig::getArcadeBestScore(), c.bestAfter);
        EXPECT_EQ(GameConfig::getArcadeBestLevel(), c.bestLevelAfter);
        std::vector<int> expected = c.table;
        // Pads to 20, inserts the record and cuts the entry pushed off the end. For "third" this
        // gives 500, 400, 350, 300 and then zeros. The score of 3000000000 is expected as the
        // negative int it converts to, still in first place.
        expected.resize(20, 0);
        expected.insert(expected.begin() + c.index, static_cast<int>(c.finalScore));
        expected.resize(20);
        expected.resize(22, 0);  // reads past the table give 0
        EXPECT_EQ(tableScores(), expected);
        // The earlier records were saved with level 1, so a 9 here tells the new record from an
        // old one with the same score.
        EXPECT_EQ(records->getLevel(c.index), 9);
        // Stored at once, so a restart reads the same table.
        ArcadeAchivementManager::purgeArcadeAchivementManager();
        EXPECT_EQ(tableScores(), expected);
    }
}

}  // namespace
