// A Puzzle level's end inside its play scene: a cleared level runs its
// remaining-score show and then the scene's cleared flow, a failed one the
// scene's failed flow, and the score the scene stores or shows holds every
// point the layer had under way.
#include "tests/modes/puzzle/PuzzleLayerTestKit.h"
#include "tests/modes/puzzle/PuzzleSceneFixture.h"

#include "core/Record.h"
#include "modes/puzzle/PuzzleScene.h"

namespace {

const char* P1 = PuzzleGameLayer::PATH_ONE;

class PuzzleLevelEndTest : public PuzzleSceneFixture {
protected:
    PuzzleScene* start(int id, testing_support::LevelPlan plan = {}) {
        writeLevel(id, plan);
        driver.runScene(PuzzleScene::scene());
        engine::Scene* scene = driver.director().getRunningScene();
        auto* play = scene && scene->getChildrenCount() > 0 ? dynamic_cast<PuzzleScene*>(scene->getChildren()[0]) : nullptr;
        if (!play) return nullptr;
        for (int i = 0; i < 2000 && play->getGameLayer()->getIsRollIn(); ++i) driver.step();
        return play;
    }
};

}  // namespace

TEST_F(PuzzleLevelEndTest, AnEmptiedBoardAtTheTargetShowsTheBonusThenTheClearedDialogWithEveryPoint) {
    testing_support::LevelPlan plan;
    plan.levelScore = 200;
    PuzzleScene* scene = start(40, plan);
    ASSERT_NE(scene, nullptr);
    PuzzleGameLayer* layer = scene->getGameLayer();
    // The last run goes near the track start, far from the score label: its
    // jump score is still flying when the dialog reads the score.
    Access::score(layer) = 200;
    Access::setChain(layer, P1, {{1, 20}, {1, 44}, {1, 68}});
    layer->clearCheack(P1, 1, true);
    ASSERT_TRUE(Access::chain(layer, P1)->empty());
    EXPECT_EQ(layer->getPendingScore(), 60);

    // Labels every 40 points from the last ball removed (index 20) on.
    const int labels = (Access::trackLength(layer, P1) - 20 + 39) / 40;
    for (int i = 0; i < 60 && scene->getGameState() != PuzzleScene::STATE_CLEARED; ++i) driver.step();
    ASSERT_TRUE(layer->isCleared());
    ASSERT_EQ(scene->getGameState(), PuzzleScene::STATE_CLEARED);
    // The dialog opens 0.5 s after the last label has come up.
    int frames = 0;
    for (; frames < 300 && !scene->getLevelClearedLayer()->isVisible(); ++frames) driver.step();
    ASSERT_TRUE(scene->getLevelClearedLayer()->isVisible());
    EXPECT_NEAR(frames, (0.1f * static_cast<float>(labels) + 0.5f) * 60.f, 1.5f);
    EXPECT_EQ(layer->getPendingScore(), 0);
    driver.stepSeconds(0.6f);
    // The record: score, jump score, bonus labels and 50 a second of the 120.
    const int total = 200 + 60 + 100 * labels + 50 * 120;
    EXPECT_EQ(AchivementManager::sharedAchivementManager()->getScore(GAME_MODE_PUZZLE, 40), total);
    EXPECT_EQ(calls, std::vector<std::string>{"ad"});
}

TEST_F(PuzzleLevelEndTest, ALevelClearedWithNoBonusLabelGoesStraightToItsDialog) {
    testing_support::LevelPlan plan;
    plan.levelScore = 100;
    PuzzleScene* scene = start(41, plan);
    ASSERT_NE(scene, nullptr);
    // Nothing was ever removed by a run (a laser shot, say): no bonus labels.
    Access::score(scene->getGameLayer()) = 100;
    Access::setChain(scene->getGameLayer(), P1, {});
    driver.stepSeconds(0.3f);
    ASSERT_EQ(scene->getGameState(), PuzzleScene::STATE_CLEARED);
    driver.stepSeconds(0.6f);
    EXPECT_TRUE(scene->getLevelClearedLayer()->isVisible());
    EXPECT_EQ(AchivementManager::sharedAchivementManager()->getScore(GAME_MODE_PUZZLE, 41), 100 + 50 * 120);
}

TEST_F(PuzzleLevelEndTest, AChainThatRunsIntoItsExitFailsTheLevelWithItsFlyingScore) {
    PuzzleScene* scene = start(42);
    ASSERT_NE(scene, nullptr);
    PuzzleGameLayer* layer = scene->getGameLayer();
    layer->showScore(300, engine::Vec2(100.f, 1000.f));
    // The lead ball a step before the exit zone.
    const int n = Access::trackLength(layer, P1);
    Access::setChain(layer, P1, {{1, n - 60}, {2, n - 36}});
    for (int i = 0; i < 600 && scene->getGameState() != PuzzleScene::STATE_FAILED; ++i) driver.step();
    ASSERT_EQ(scene->getGameState(), PuzzleScene::STATE_FAILED);
    EXPECT_TRUE(layer->isFailed());
    EXPECT_TRUE(layer->getIsExitClosed());
    EXPECT_EQ(layer->getScore(), 300);
    EXPECT_EQ(layer->getPendingScore(), 0);
    // The failed dialog, and then the advert.
    driver.stepSeconds(2.5f);
    EXPECT_TRUE(scene->getLevelFailedLayer()->isVisible());
    EXPECT_EQ(calls, std::vector<std::string>{"ad"});
    EXPECT_EQ(layer->getScore(), 300);
}
