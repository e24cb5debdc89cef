/*
 * Opens the level grid of a world on a headless driver and checks what it shows and where taps,
 * swipes and the back key lead. Progress is written into Config and GameConfig before openGrid is
 * called, because the grid is built from what is stored by then. Blocks are looked up by the
 * position LevelScene::gridPosition gives, and the same positions serve as tap targets. Results
 * are read from the nodes, the log counts, the stored current level and playBuilt.
 */
#include <string>
#include <vector>

#include "core/Config.h"
#include "core/GameConfig.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "frontend/GoalLevelScene.h"
#include "frontend/GoalPackSelectScene.h"
#include "frontend/LevelScene.h"
#include "frontend/WorldSelectScene.h"
#include "tests/frontend/FrontendFixture.h"

namespace {

using frontend_testing::FrontendTest;
using frontend_testing::frameNameOf;

class LevelSceneTest : public FrontendTest {
protected:
    // Screen picks which scene() runs; the result stays a LevelScene pointer because
    // GoalLevelScene derives from it.
    template <class Screen>
    LevelScene* openGrid(int season) {
        // The season is stored first because scene() takes no argument that could say which world
        // to show.
        GameConfig::setCurrentSeason(season);
        driver.runScene(Screen::scene());
        driver.stepSeconds(0.5f);
        return running<LevelScene>();
    }
    // The grid node: the page layer's child at z 1.
    engine::Node* grid(LevelScene* levels) {
        for (engine::Node* child : levels->getPageLayer()->getChildren()) {
            if (child->getLocalZOrder() == 1) return child;
        }
        return nullptr;
    }
    // Matches the exact position, so null means that nothing stands on that level's place or that
    // it is not a sprite.
    engine::Sprite* cell(LevelScene* levels, int level) {
        const engine::Vec2 at = LevelScene::gridPosition(level);
        for (engine::Node* child : grid(levels)->getChildren()) {
            if (child->getPosition() == at) return dynamic_cast<engine::Sprite*>(child);
        }
        return nullptr;
    }
    // A null block gives an empty string, as does one with no child or several, so a match with a
    // star frame also proves that the star is the only child.
    std::string starOf(engine::Sprite* block) {
        return block && block->getChildrenCount() == 1
                   ? frameNameOf(dynamic_cast<engine::Sprite*>(block->getChildren()[0]))
                   : "";
    }
};

TEST_F(LevelSceneTest, GridPlacesLevelsFiveByFiveOnFourPages) {
    struct Case {
        int level;
        engine::Vec2 at;
    };
    // The cases pin the formula: with i = level - 1, x is 112 + 104 * (i % 5) + 640 * (i / 25) and
    // y is 770 - 104 * (i % 25 / 5). Level 100 has i = 99, so column 4, row 4, page 3: x = 112 +
    // 416 + 1920 = 2448 and y = 770 - 416 = 354.
    const Case cases[] = {{1, {112, 770}},   {5, {528, 770}},  {6, {112, 666}},   {25, {528, 354}},
                          {26, {752, 770}},  {51, {1392, 770}}, {76, {2032, 770}}, {100, {2448, 354}}};
    for (const Case& c : cases) EXPECT_EQ(LevelScene::gridPosition(c.level), c.at) << c.level;
}

TEST_F(LevelSceneTest, OpenLevelsShowNumberAndStoredStarsAndTheRestAreLocked) {
    // World 2: levels 1 to 7 open, 3 stars on level 1, 1 star on level 3.
    Config::setIntegerForKey("max_puzzle_level_2", 7);
    // Ids run on through the worlds, 100 to each, so 101 and 103 are levels 1 and 3 of world 2. Id
    // 3 belongs to world 1: counting it would turn the headline's 3 + 1 = 4 stars into 6.
    GameConfig::setPuzzleAchivement(
        "[{\"id\":101,\"stars\":3,\"score\":900},{\"id\":103,\"stars\":1,\"score\":100},"
        "{\"id\":3,\"stars\":2,\"score\":100}]");
    LevelScene* levels = openGrid<LevelScene>(2);
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->getSeason(), 2);
    EXPECT_EQ(levels->getTapList().size(), 7u);
    for (int level = 1; level <= 100; ++level) {
        engine::Sprite* sprite = cell(levels, level);
        ASSERT_NE(sprite, nullptr) << level;
        EXPECT_EQ(frameNameOf(sprite), level <= 7 ? "level_block.png" : "level_lock.png") << level;
    }
    EXPECT_EQ(starOf(cell(levels, 1)), "level_star_003.png");
    EXPECT_EQ(starOf(cell(levels, 2)), "level_star_000.png");
    EXPECT_EQ(starOf(cell(levels, 3)), "level_star_001.png") << "world 2's level 3 is id 103, not 3";
    EXPECT_EQ(cell(levels, 1)->getTag(), 1);
    EXPECT_EQ(cell(levels, 1)->getChildren()[0]->getPosition(), engine::Vec2(45, 15));

    std::vector<std::string> numbers;
    for (engine::Node* child : levels->getPageLayer()->getChildren()) {
        // The numbers are children of the page layer, not of the blocks, and z 2 draws them over
        // the grid at z 1. Locked levels have none, hence seven labels.
        if (auto* label = dynamic_cast<engine::LabelBMFont*>(child)) {
            numbers.push_back(label->getString());
            EXPECT_EQ(label->getLocalZOrder(), 2);
        }
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(levels->getPageLayer()->getChildByTag(-1), nullptr);
    bool headline = false;
    for (engine::Node* child : levels->getFrontLayer()->getChildren()) {
        if (auto* label = dynamic_cast<engine::LabelBMFont*>(child)) headline = label->getString() == "4/300";
    }
    EXPECT_TRUE(headline) << "world 2's stars over 300";
    EXPECT_EQ(levels->getDotLayer()->getPosition(), engine::Vec2(260, 0));
}

TEST_F(LevelSceneTest, AFreshWorldOpensOnlyLevelOneAndAFullOneOpensAll) {
    LevelScene* fresh = openGrid<LevelScene>(4);
    EXPECT_EQ(fresh->getTapList().size(), 1u);
    EXPECT_EQ(starOf(cell(fresh, 1)), "level_star_000.png");
    Config::setIntegerForKey("max_puzzle_level_4", 100);
    LevelScene* full = openGrid<LevelScene>(4);
    EXPECT_EQ(full->getTapList().size(), 100u);
    EXPECT_EQ(frameNameOf(cell(full, 100)), "level_block.png");
}

TEST_F(LevelSceneTest, ATapOnAnOpenLevelPlaysItThroughTheHop) {
    Config::setIntegerForKey("max_puzzle_level_3", 30);
    openGrid<LevelScene>(3);
    driver.tap({372, 510});  // in the gap between levels 13, 14, 18 and 19
    driver.stepSeconds(0.3f);
    EXPECT_EQ(hopTarget(), 0) << "a tap between blocks only snaps";
    driver.tap(LevelScene::gridPosition(7));
    // World 3 starts after 200 levels, so its level 7 is stored as 200 + 7 = 207.
    EXPECT_EQ(Config::getCurrentLevel(), 207);
    ASSERT_NE(runningFade(), nullptr);
    EXPECT_FLOAT_EQ(runningFade()->getDuration(), 0.1f);
    EXPECT_EQ(hopTarget(), SCENE_PUZZLE);
    driver.stepSeconds(0.5f);
    EXPECT_EQ(playBuilt, std::vector<int>{SCENE_PUZZLE});
}

TEST_F(LevelSceneTest, TapsCountOnThePageShownAndLocksTakeNone) {
    // With 26 levels open, page 1 has a single open block, level 26; the rest of that page is
    // locked.
    Config::setIntegerForKey("max_puzzle_level_1", 26);
    LevelScene* levels = openGrid<LevelScene>(1);
    drag({500, 300}, {300, 300});
    driver.stepSeconds(0.3f);
    ASSERT_EQ(levels->getCurrentPage(), 1);
    // Level 27 lies at x = 856 in the page layer; shifted by -640 for page 1 it appears at 216,
    // where level 2 stands on page 0.
    driver.tap(LevelScene::gridPosition(2));  // level 27's place on page 1: a lock
    driver.stepSeconds(0.3f);
    EXPECT_EQ(running<LevelScene>(), levels);
    EXPECT_EQ(Config::getCurrentLevel(), 1);
    EXPECT_EQ(levels->getPageLayer()->getPosition(), engine::Vec2(-640, 0)) << "snapped back";

    // From page 1 the first two swipes reach page 3 and the other two must be swallowed. Had they
    // counted, the page would be 5, and the two swipes back would end on 3 instead of 1.
    for (int i = 0; i < 4; ++i) drag({500, 300}, {300, 300});
    driver.stepSeconds(0.3f);
    EXPECT_EQ(levels->getCurrentPage(), 3) << "a swipe left on page 3 stays";
    drag({300, 300}, {500, 300});
    drag({300, 300}, {500, 300});
    driver.stepSeconds(0.3f);
    ASSERT_EQ(levels->getCurrentPage(), 1);
    driver.tap(LevelScene::gridPosition(1));  // level 26
    EXPECT_EQ(Config::getCurrentLevel(), 26);
    EXPECT_EQ(hopTarget(), SCENE_PUZZLE);
}

TEST_F(LevelSceneTest, BackSlidesOutToTheWorldSelectionOnceWhateverIsPressedDuringTheSlide) {
    Config::setIntegerForKey("max_puzzle_level_1", 30);
    LevelScene* levels = openGrid<LevelScene>(1);
    audio().clearCalls();
    driver.pressKey(engine::KeyCode::BACK);
    ASSERT_NE(levels->getNextScene(), nullptr) << "the next screen is built as the slide starts";
    driver.stepSeconds(0.2f);
    EXPECT_EQ(running<LevelScene>(), levels);
    EXPECT_GT(levels->getFrontLayer()->getPositionX(), 0.f);
    EXPECT_LT(levels->getBackLayer()->getPositionX(), 0.f);
    // These three inputs arrive mid-slide and must be dropped; the single button sound, the single
    // onEnter and the empty playBuilt below show it.
    driver.pressKey(engine::KeyCode::BACK);
    driver.tap({320, 248});                       // the back item
    driver.tap(LevelScene::gridPosition(1));      // a level
    driver.stepSeconds(0.4f);
    EXPECT_NE(running<WorldSelectScene>(), nullptr);
    EXPECT_EQ(runningFade(), nullptr);
    EXPECT_EQ(count("WorldSelectScene onEnter"), 1);
    EXPECT_EQ(count("LevelScene: onExit"), 1);
    EXPECT_EQ(buttonSounds(), 1);
    EXPECT_TRUE(playBuilt.empty());
    EXPECT_EQ(Config::getCurrentLevel(), 1);
}

TEST_F(LevelSceneTest, TheChallengeTwinReadsChallengeProgressAndPlaysChallengeLevels) {
    // The two counters differ so that reading the puzzle one would show up as 50 open levels
    // instead of 5.
    Config::setIntegerForKey("max_classical_level_2", 5);
    Config::setIntegerForKey("max_puzzle_level_2", 50);
    GameConfig::setClassicalAchivement("[{\"id\":102,\"stars\":2,\"score\":40}]");
    LevelScene* levels = openGrid<GoalLevelScene>(2);
    ASSERT_NE(dynamic_cast<GoalLevelScene*>(levels), nullptr);
    EXPECT_EQ(levels->getGameMode(), GAME_MODE_CHALLENGE);
    EXPECT_EQ(levels->getTapList().size(), 5u);
    EXPECT_EQ(starOf(cell(levels, 2)), "level_star_002.png");
    EXPECT_EQ(count("GoalLevelScene star:2"), 1);
    EXPECT_EQ(count("GoalLevelScene m_gameMode:3"), 5);
    EXPECT_EQ(count("GoalLevelScene: onEnter"), 1);

    driver.tap(LevelScene::gridPosition(5));
    EXPECT_EQ(GameConfig::getClassicalCurrentLevel(), 105);
    EXPECT_EQ(hopTarget(), SCENE_GOAL);
    driver.stepSeconds(0.5f);
    EXPECT_EQ(playBuilt, std::vector<int>{SCENE_GOAL});

    openGrid<GoalLevelScene>(2);
    driver.pressKey(engine::KeyCode::BACK);
    driver.stepSeconds(0.6f);
    EXPECT_NE(running<GoalPackSelectScene>(), nullptr);
    // Two grids were opened in this test, one left through the hop and one through the back key,
    // and both must be destroyed by now.
    EXPECT_EQ(count("GoalLevelScene deconstructor begin"), 2);
    EXPECT_EQ(count("LevelScene deconstructor begin"), 0);
}

}  // namespace
