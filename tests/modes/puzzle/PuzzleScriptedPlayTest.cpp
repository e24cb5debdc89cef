// Whole levels of the generated pack, played headless by the scripted
// player.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/AchivementManager.h"
#include "core/Config.h"
#include "core/GameConfig.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "modes/puzzle/PuzzleGameLayer.h"
#include "modes/puzzle/PuzzleScene.h"
#include "tests/support/GeneratedPack.h"
#include "tests/support/ScriptedPlay.h"

namespace {

using testing_support::ScriptedPlay;

// Plays levels from start to outcome on one headless driver and checks how they end, what gets
// stored and whether a run repeats. The services are prepared in SetUp before any level runs and
// released in TearDown, and they hold the records that the tests read back. Each call of play()
// picks the level through Config first, then builds a fresh player with the given options and runs
// it to its end. Two plays in one test therefore share the driver and the services, but not the
// player.
class PuzzleScriptedPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        pack = testing_support::GeneratedPack::root();
        KESH_NEEDS_GENERATED_PACK(false);
        // Whole levels log thousands of lines.
        engine::setLogSink([](const std::string&) {});
        ScriptedPlay::prepareServices(driver, pack);
    }
    void TearDown() override {
        ScriptedPlay::releaseServices(driver);
        engine::setLogSink({});
    }

    ScriptedPlay::Result play(int level, ScriptedPlay::Options options) {
        Config::setCurrentLevel(level);
        ScriptedPlay player(driver, options);
        EXPECT_TRUE(player.start());
        return player.playToEnd();
    }

    engine::HeadlessDriver driver;
    std::string pack;
};

TEST_F(PuzzleScriptedPlayTest, WithoutShotsTheChainReachesTheExit) {
    ScriptedPlay::Options options;
    options.shoot = false;
    const ScriptedPlay::Result result = play(3, options);
    EXPECT_EQ(result.outcome, ScriptedPlay::Outcome::Failed);
    EXPECT_EQ(result.shots, 0);
    // Nothing is stored for a failed level.
    EXPECT_EQ(AchivementManager::sharedAchivementManager()->getScore(GAME_MODE_PUZZLE, 3), 0);
    // Level 1 is open from the start, so a furthest level of 1 means that the failure on level 3
    // moved nothing.
    EXPECT_EQ(GameConfig::getPuzzleSeasonMaxLevel(1), 1);
}

TEST_F(PuzzleScriptedPlayTest, AWorldOneLevelIsClearedAndStored) {
    ScriptedPlay::Options options;
    options.seed = 3;
    const ScriptedPlay::Result result = play(1, options);
    ASSERT_EQ(result.outcome, ScriptedPlay::Outcome::Cleared);
    // The player inside play() is gone by now. This second one is never started; it serves to
    // reach the scene that the finished game left behind.
    PuzzleScene* scene = ScriptedPlay(driver, options).scene();
    ASSERT_NE(scene, nullptr);
    PuzzleGameLayer* layer = scene->getGameLayer();
    EXPECT_GE(result.score, scene->getLevel()->getLevelScore());
    AchivementManager* records = AchivementManager::sharedAchivementManager();
    // The stored best is the total: the score and the time bonus.
    const int bonus = 50 * std::max(0, scene->getLevel()->getNormalTime() - scene->getPlayTime());
    // The result holds the score without the bonus. Finishing 88 seconds under the normal time
    // would add 50 * 88 = 4400, while a slower clear adds 0 through the max.
    EXPECT_EQ(records->getScore(GAME_MODE_PUZZLE, 1), result.score + bonus);
    EXPECT_EQ(records->getStar(GAME_MODE_PUZZLE, 1), layer->getStars());
    EXPECT_TRUE(scene->isNewHighScore());
    EXPECT_EQ(GameConfig::getPuzzleSeasonMaxLevel(1), 2);
    EXPECT_TRUE(GameConfig::isUnlockPuzzleLevel(2));
    EXPECT_EQ(Config::getCurrentLevel(), 1);
}

TEST_F(PuzzleScriptedPlayTest, TheSameSeedPlaysTheSameGame) {
    // The plain player, and the patient one that throws balls off the screen.
    for (const bool patient : {false, true}) {
        SCOPED_TRACE(patient);
        ScriptedPlay::Options options;
        options.seed = 7;
        options.maxSeconds = 240.f;
        options.patient = patient;
        const ScriptedPlay::Result first = play(2, options);
        const ScriptedPlay::Result second = play(2, options);
        // Two runs without a shot would agree trivially, so the comparison needs at least one.
        EXPECT_GT(first.shots, 0);
        EXPECT_EQ(second.outcome, first.outcome);
        EXPECT_EQ(second.score, first.score);
        EXPECT_EQ(second.shots, first.shots);
        EXPECT_EQ(second.swaps, first.swaps);
        EXPECT_EQ(second.frames, first.frames);
    }
}

}  // namespace
