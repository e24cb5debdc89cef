// The road a newcomer takes, on the generated pack, with a level really
// played: splash, menu, world 1, level 1 cleared by the scripted player,
// select level, world 1 again, the grid with level 2 open and level 1's
// stars; and the same road through the Challenge packs, the first level's
// help picture included.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/AchivementManager.h"
#include "core/GameConfig.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Clock.h"
#include "frontend/GoalLevelScene.h"
#include "frontend/GoalPackSelectScene.h"
#include "frontend/LevelScene.h"
#include "frontend/MenuScene.h"
#include "frontend/SplashScene.h"
#include "frontend/TargetSceneBuilders.h"
#include "frontend/WorldSelectScene.h"
#include "modes/challenge/GoalGameLayer.h"
#include "modes/challenge/GoalScene.h"
#include "modes/puzzle/PuzzleGameLayer.h"
#include "modes/puzzle/PuzzleScene.h"
#include "tests/frontend/FrontendFixture.h"
#include "tests/support/GeneratedPack.h"
#include "tests/support/ScriptedPlay.h"

namespace {

using testing_support::ScriptedPlay;

class PlayerRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        pack = testing_support::GeneratedPack::root();
        KESH_NEEDS_GENERATED_PACK(false);
        engine::setLogSink([](const std::string&) {});
        ScriptedPlay::prepareServices(driver, pack);
        TargetSceneBuilders::restoreDefaults();
    }
    void TearDown() override {
        ScriptedPlay::releaseServices(driver);
        engine::setLogSink({});
    }
    template <class T>
    T* running() {
        engine::Scene* scene = driver.director().getRunningScene();
        if (!scene || scene->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<T*>(scene->getChildren()[0]);
    }
    engine::Sprite* cell(LevelScene* levels, int level) {
        for (engine::Sprite* block : levels->getTapList())
            if (block->getTag() == level) return block;
        return nullptr;
    }

    // From the splash to the main menu, and on through its item with tag.
    void fromTheSplashThroughTheMenuItem(int tag) {
        driver.runScene(SplashScene::scene());
        driver.stepSeconds(1.5f);
        MenuScene* menu = running<MenuScene>();
        ASSERT_NE(menu, nullptr);
        driver.tap(frontend_testing::worldPositionOf(menu->getMainMenu()->getChildByTag(tag)));
        driver.stepSeconds(1.2f);
    }
    // The first card of the running selection screen Cards tapped: the grid
    // it slides to, or null.
    template <class Cards>
    LevelScene* firstGridOf(engine::Vec2 card) {
        if (!running<Cards>()) return nullptr;
        driver.tap(card);
        driver.stepSeconds(0.8f);
        return running<LevelScene>();
    }
    // The grid after level 1 was cleared with stars: level 2 open, level 1
    // showing its stars.
    void expectFirstLevelCleared(LevelScene* levels, int stars) {
        ASSERT_NE(cell(levels, 2), nullptr) << "level 2 is open";
        ASSERT_NE(cell(levels, 1), nullptr);
        ASSERT_EQ(cell(levels, 1)->getChildrenCount(), 1);
        EXPECT_EQ(frontend_testing::frameNameOf(dynamic_cast<engine::Sprite*>(cell(levels, 1)->getChildren()[0])),
                  "level_star_00" + std::to_string(stars) + ".png");
    }

    engine::HeadlessDriver driver;
    std::string pack;
};

// The first cards of the world and the pack selection.
const engine::Vec2 kWorldOne(320, 568);
const engine::Vec2 kBeginnerPack(320, 498);

TEST_F(PlayerRoadTest, FromTheSplashThroughAPlayedLevelBackToTheGrid) {
    ScriptedPlay::Options options;
    options.seed = 3;
    // The level is built by the hop: chance is pinned before it.
    std::srand(options.seed);
    engine::setWallClockOverride(options.clockStart);

    fromTheSplashThroughTheMenuItem(MenuScene::TAG_PUZZLE);
    LevelScene* levels = firstGridOf<WorldSelectScene>(kWorldOne);
    ASSERT_NE(levels, nullptr);
    ASSERT_NE(cell(levels, 1), nullptr);
    EXPECT_EQ(cell(levels, 2), nullptr) << "level 2 starts locked";
    driver.tap(LevelScene::gridPosition(1));
    driver.stepSeconds(0.6f);  // the hop and its fades
    ASSERT_NE(running<PuzzleScene>(), nullptr);

    ScriptedPlay player(driver, options);
    ASSERT_TRUE(player.attach());
    const ScriptedPlay::Result result = player.playToEnd();
    ASSERT_EQ(result.outcome, ScriptedPlay::Outcome::Cleared) << "score " << result.score;
    PuzzleScene* play = running<PuzzleScene>();
    ASSERT_NE(play, nullptr);
    const int stars = play->getGameLayer()->getStars();
    EXPECT_EQ(GameConfig::getPuzzleSeasonMaxLevel(1), 2);

    play->menuSelectLevelCallback(nullptr);  // the cleared dialog's grid button
    driver.stepSeconds(1.2f);
    levels = firstGridOf<WorldSelectScene>(kWorldOne);
    ASSERT_NE(levels, nullptr);
    expectFirstLevelCleared(levels, stars);
}

TEST_F(PlayerRoadTest, ChallengeFromTheMenuThroughThePackAndItsGridIntoAPlayedLevel) {
    ScriptedPlay::Options options;
    options.seed = 3;
    options.framesPerShot = 48;
    std::srand(options.seed);
    engine::setWallClockOverride(options.clockStart);

    fromTheSplashThroughTheMenuItem(MenuScene::TAG_CHALLENGE);
    LevelScene* levels = firstGridOf<GoalPackSelectScene>(kBeginnerPack);
    ASSERT_NE(dynamic_cast<GoalLevelScene*>(levels), nullptr);
    ASSERT_NE(cell(levels, 1), nullptr);
    EXPECT_EQ(cell(levels, 2), nullptr) << "level 2 starts locked";
    driver.tap(LevelScene::gridPosition(1));
    driver.stepSeconds(0.6f);  // the hop and its fades
    GoalScene* play = running<GoalScene>();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->getLevelId(), 1);

    ScriptedPlay player(driver, options, ScriptedPlay::challenge());
    ASSERT_TRUE(player.attach());
    ASSERT_TRUE(player.playUntil([play] { return play->isHelpShown(); })) << "level 1 explains its goals";
    const ScriptedPlay::Result result = player.playToEnd();
    ASSERT_EQ(result.outcome, ScriptedPlay::Outcome::Cleared) << "shots " << result.shots;
    ASSERT_EQ(running<GoalScene>(), play);
    EXPECT_FALSE(play->isHelpShown()) << "its back button let the level go on";
    EXPECT_TRUE(play->getGameLayer()->isGoalCompleted());
    EXPECT_GE(result.score, 1);
    EXPECT_LE(result.score, play->getLevel()->getMaxTime()) << "the result is the seconds within the limit";
    AchivementManager* records = AchivementManager::sharedAchivementManager();
    EXPECT_EQ(records->getScore(GAME_MODE_CHALLENGE, 1), result.score);
    const int stars = play->getGameLayer()->getStars();
    EXPECT_EQ(records->getStar(GAME_MODE_CHALLENGE, 1), stars);
    EXPECT_EQ(GameConfig::getClassicalSeasonMaxLevel(1), 2);

    play->menuSelectLevelCallback(nullptr);  // the cleared dialog's grid button
    driver.stepSeconds(1.2f);
    levels = firstGridOf<GoalPackSelectScene>(kBeginnerPack);
    ASSERT_NE(dynamic_cast<GoalLevelScene*>(levels), nullptr);
    expectFirstLevelCleared(levels, stars);
}

}  // namespace
