// Pictures of a Puzzle level of the generated pack, drawn by the software
// renderer at half size and compared with stored references: the level in
// play, the pause dialog over it, and the cleared dialog after its star
// show. KESH_UPDATE_SCREENS=1 writes missing references.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/Config.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/resources/Image.h"
#include "modes/puzzle/PuzzleGameLayer.h"
#include "modes/puzzle/PuzzleScene.h"
#include "modes/puzzle/PuzzleSceneBridge.h"
#include "tests/support/GeneratedPack.h"
#include "tests/support/NodeQueries.h"
#include "tests/support/ScriptedPlay.h"
#include "tests/support/Screenshot.h"

namespace {

using testing_support::ScriptedPlay;

struct ScreenPeek : PuzzleGameLayer {
    static void endCleared(PuzzleGameLayer* l, int score, std::map<int, bool> stars) {
        l->*(&ScreenPeek::m_score) = score;
        l->*(&ScreenPeek::m_collectStarMap) = std::move(stars);
        l->setStars(static_cast<int>(2));
        l->*(&ScreenPeek::m_isCleared) = true;
    }
    static void endFailed(PuzzleGameLayer* l, int score) {
        l->*(&ScreenPeek::m_score) = score;
        l->*(&ScreenPeek::m_isFailed) = true;
    }
};

class PuzzleScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        pack = testing_support::GeneratedPack::root();
        KESH_NEEDS_GENERATED_PACK(true);
        engine::setLogSink([](const std::string&) {});
        ScriptedPlay::prepareServices(driver, pack);
    }
    void TearDown() override {
        ScriptedPlay::releaseServices(driver);
        engine::setLogSink({});
    }

    // Level 1 after its chains have rolled in and the player has had a few
    // seconds of shots.
    PuzzleScene* playAWhile(ScriptedPlay& player) {
        Config::setCurrentLevel(1);
        EXPECT_TRUE(player.start());
        while (player.step() && player.result().frames < 60 * 8) {
        }
        return player.scene();
    }
    // Level 1 played a while, then cleared with this score and stars 1 and
    // 3; its remaining-score show and its star show over. Null when the
    // scene did not reach its cleared state.
    PuzzleScene* clearedAfterItsShow(ScriptedPlay& player, int score) {
        PuzzleScene* scene = playAWhile(player);
        if (!scene) return nullptr;
        ScreenPeek::endCleared(scene->getGameLayer(), score, {{1, true}, {2, false}, {3, true}});
        driver.stepSeconds(0.25f);
        if (scene->getGameState() != PuzzleScene::STATE_CLEARED) return nullptr;
        PuzzleSceneBridge::sharedInstance()->levelCleared();
        driver.stepSeconds(4.f);
        return scene;
    }
    void expectMatches(const char* name) {
        const engine::Image frame = testing_support::grabFrame();
        const auto cmp = testing_support::compareWithReference(
            frame, std::string(KESH_FIXTURES) + "/screens/" + name + ".png", 8,
            testing_support::kPlayScreenSlack);
        EXPECT_TRUE(cmp.matched) << cmp.message;
    }

    engine::HeadlessDriver driver{engine::Size(320.f, 568.f), engine::HeadlessDriver::Drawing::Software};
    std::string pack;
};

TEST_F(PuzzleScreensTest, LevelInPlayAndPaused) {
    ScriptedPlay::Options options;
    options.seed = 5;
    ScriptedPlay player(driver, options);
    PuzzleScene* scene = playAWhile(player);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getGameState(), PuzzleScene::STATE_PLAYING);
    driver.step(1);
    expectMatches("puzzle_level_in_play");

    scene->menuPauseCallback(nullptr);
    driver.stepSeconds(0.4f);
    ASSERT_EQ(scene->getGameState(), PuzzleScene::STATE_PAUSED);
    expectMatches("puzzle_pause_dialog");
}

TEST_F(PuzzleScreensTest, ClearedDialogAfterItsStarShow) {
    ScriptedPlay::Options options;
    options.seed = 5;
    ScriptedPlay player(driver, options);
    PuzzleScene* scene = clearedAfterItsShow(player, 4280);
    ASSERT_NE(scene, nullptr);
    // The time bonus has been added to the score and to the new best.
    EXPECT_EQ(testing_support::labelTexts(scene->getLevelClearedLayer()),
              (std::vector<std::string>{"Best score", "8680", "Score", "8680", "Time bonus", "4400"}));
    expectMatches("puzzle_cleared_dialog");
}

// Seven digits on the best and score lines grow about their centres and
// keep clear of both captions, inside the dialog.
TEST_F(PuzzleScreensTest, ClearedDialogWithSevenDigitScores) {
    ScriptedPlay::Options options;
    options.seed = 5;
    ScriptedPlay player(driver, options);
    PuzzleScene* scene = clearedAfterItsShow(player, 1234567);
    ASSERT_NE(scene, nullptr);
    engine::Node* dialog = scene->getLevelClearedLayer();
    engine::Node* best = testing_support::labelReading(dialog, "Best score");
    engine::Node* score = testing_support::labelReading(dialog, "Score");
    const std::vector<engine::LabelBMFont*> values = testing_support::labelsReading(dialog, "1238967");
    ASSERT_TRUE(best && score);
    ASSERT_EQ(values.size(), 2u) << "the best and the final score";
    engine::Sprite* background = testing_support::spriteShowing(dialog, "level_layer_bg.png");
    ASSERT_NE(background, nullptr);
    const engine::Rect frame = background->getBoundingBox();
    const std::pair<engine::Node*, engine::Node*> lines[] = {{best, values[0]}, {score, values[1]}};
    for (const auto& [caption, value] : lines) {
        const engine::Rect box = value->getBoundingBox();
        EXPECT_GE(box.minX() - caption->getBoundingBox().maxX(), 10.f);
        EXPECT_LE(box.maxX(), frame.maxX() - 40.f);
    }
    expectMatches("puzzle_cleared_seven_digits");
}

// The failed dialog keeps its buttons and score low; its picture fills the
// band between them and the title.
TEST_F(PuzzleScreensTest, FailedDialog) {
    ScriptedPlay::Options options;
    options.seed = 5;
    ScriptedPlay player(driver, options);
    PuzzleScene* scene = playAWhile(player);
    ASSERT_NE(scene, nullptr);
    ScreenPeek::endFailed(scene->getGameLayer(), 1240);
    driver.stepSeconds(2.f);
    ASSERT_EQ(scene->getGameState(), PuzzleScene::STATE_FAILED);
    expectMatches("puzzle_failed_dialog");
}

// Each world's first map with its chain rolled in and no shot fired: the
// coloured band follows every turn of the track without a crease or spike.
TEST_F(PuzzleScreensTest, FirstMapOfEachWorld) {
    for (int world = 1; world <= 6; ++world) {
        const int id = (world - 1) * 100 + 1;
        SCOPED_TRACE(id);
        Config::setCurrentLevel(id);
        ScriptedPlay::Options options;
        options.seed = 5;
        options.shoot = false;
        ScriptedPlay player(driver, options);
        ASSERT_TRUE(player.start());
        while (player.step() && player.result().frames < 60 * 4) {
        }
        ASSERT_EQ(player.scene()->getGameState(), PuzzleScene::STATE_PLAYING);
        expectMatches(("puzzle_world_" + std::to_string(world) + "_first_map").c_str());
    }
}

}  // namespace
