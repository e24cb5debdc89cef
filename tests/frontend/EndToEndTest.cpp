/*
 * Plays one whole round through the real screens: splash, menu, world selection, level grid, a
 * puzzle level, and back to the grid with the next level open. Unlike the other front-end tests it
 * puts the real play scenes back behind the loading hop, so it also writes a puzzle pack and a
 * level file. The level is not played out; the test sets the cleared state by hand and then checks
 * what was stored and drawn. Every step relies on the one before, hence the many ASSERT checks.
 */
#include <string>
#include <vector>

#include "core/Config.h"
#include "core/GameConfig.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Clock.h"
#include "frontend/LevelScene.h"
#include "frontend/MenuScene.h"
#include "frontend/SplashScene.h"
#include "frontend/TargetSceneBuilders.h"
#include "frontend/WorldSelectScene.h"
#include "modes/puzzle/PuzzleGameLayer.h"
#include "modes/puzzle/PuzzleScene.h"
#include "modes/puzzle/PuzzleSceneBridge.h"
#include "tests/frontend/FrontendFixture.h"
#include "tests/support/PuzzleFixtures.h"

namespace {

using frontend_testing::FrontendTest;
using frontend_testing::frameNameOf;

// The end of a level as the play layer reports it.
struct ClearPeek : PuzzleGameLayer {
    // Naming the members through ClearPeek satisfies the access check, while the resulting member
    // pointers work on a plain PuzzleGameLayer. No ClearPeek object is ever created and no cast is
    // needed.
    static void clear(PuzzleGameLayer* l, int score) {
        l->*(&ClearPeek::m_score) = score;
        l->*(&ClearPeek::m_isCleared) = true;
    }
};

class EndToEndTest : public FrontendTest {
protected:
    void SetUp() override {
        // The base set-up comes first: it fills in root, which the writers below need, and
        // installs the recording builders that restoreDefaults then replaces.
        FrontendTest::SetUp();
        engine::setWallClockOverride(1700000000);
        // The real play scene behind the hop, with its pack and level 1.
        TargetSceneBuilders::restoreDefaults();
        ASSERT_TRUE(testing_support::writePuzzleAssets(root));
        const testing_support::LevelPlan levelOne;
        ASSERT_TRUE(testing_support::writeLevelFile(root, levelOne));
        ASSERT_TRUE(testing_support::writePathFile(root, levelOne.pathId, {testing_support::straightTrack()}));
        // Starts the test without a bridge left over from an earlier one.
        PuzzleSceneBridge::purge();
    }
    void TearDown() override {
        // Pending call-backs hold their scene; stop them before the context goes.
        if (engine::Scene* scene = director().getRunningScene()) scene->cleanup();
        director().purge();
        PuzzleSceneBridge::purge();
        engine::clearWallClockOverride();
        // Comes last because the base resets the game services, which the clean-up above may still
        // use.
        FrontendTest::TearDown();
    }
    // The grid cell of level k in the running level selection.
    engine::Sprite* cell(LevelScene* levels, int level) {
        // Cells carry their level number as tag. Null means the level is not in the tap list, as
        // for level 2 before level 1 is cleared.
        for (engine::Sprite* block : levels->getTapList()) {
            if (block->getTag() == level) return block;
        }
        return nullptr;
    }
};

TEST_F(EndToEndTest, FromTheSplashThroughAClearedLevelBackToTheGrid) {
    driver.runScene(SplashScene::scene());
    driver.stepSeconds(1.1f);
    MenuScene* menu = running<MenuScene>();
    ASSERT_NE(menu, nullptr);

    tapAt(menu->getMainMenu()->getChildByTag(MenuScene::TAG_PUZZLE));
    driver.stepSeconds(1.1f);  // the menu leaves, the worlds slide in
    ASSERT_NE(running<WorldSelectScene>(), nullptr);
    driver.tap({320, 568});  // world 1
    driver.stepSeconds(0.6f);
    LevelScene* levels = running<LevelScene>();
    ASSERT_NE(levels, nullptr);
    // With fresh progress only level 1 can be tapped; the same list has two entries at the end.
    ASSERT_EQ(levels->getTapList().size(), 1u);
    driver.tap(LevelScene::gridPosition(1));
    driver.stepSeconds(0.5f);  // the hop and its two fades
    PuzzleScene* play = running<PuzzleScene>();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->getLevel()->getId(), 1);

    // Two map stars collected, then the level ends cleared.
    play->getGameLayer()->setStars(2);
    ClearPeek::clear(play->getGameLayer(), 6000);
    // Gives the running scene time to see the flag and change state before the bridge call.
    driver.stepSeconds(0.25f);
    ASSERT_EQ(play->getGameState(), PuzzleScene::STATE_CLEARED);
    // The test makes the bridge call itself, and the stored progress is checked only after a
    // further second.
    PuzzleSceneBridge::sharedInstance()->levelCleared();
    driver.stepSeconds(1.0f);
    EXPECT_EQ(GameConfig::getPuzzleSeasonMaxLevel(1), 2);

    // The way back leads to the world selection, not straight to the grid, so world 1 has to be
    // tapped again.
    play->menuSelectLevelCallback(nullptr);
    driver.stepSeconds(1.2f);
    WorldSelectScene* worlds = running<WorldSelectScene>();
    ASSERT_NE(worlds, nullptr);
    EXPECT_EQ(count("LoadingScene onEnter"), 2) << "into the level and back";
    driver.tap({320, 568});
    driver.stepSeconds(0.6f);
    // The grid was built anew, so the pointer must be fetched again before cell uses it.
    levels = running<LevelScene>();
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->getTapList().size(), 2u) << "level 2 is open";
    ASSERT_NE(cell(levels, 1), nullptr);
    ASSERT_EQ(cell(levels, 1)->getChildrenCount(), 1);
    // The frame number is the star count: 2 for the stars set above, 0 for the newly opened level.
    EXPECT_EQ(frameNameOf(dynamic_cast<engine::Sprite*>(cell(levels, 1)->getChildren()[0])), "level_star_002.png");
    ASSERT_NE(cell(levels, 2), nullptr);
    EXPECT_EQ(frameNameOf(dynamic_cast<engine::Sprite*>(cell(levels, 2)->getChildren()[0])), "level_star_000.png");
}

}  // namespace
