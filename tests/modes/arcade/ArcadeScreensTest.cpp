// Pictures of an Arcade level of the generated pack, drawn by the software
// renderer at half size and compared with stored references: the level in
// play with its HUD, the pause dialog over it, and the game-over dialog of
// a run that took the first place. KESH_UPDATE_SCREENS=1 writes missing
// references.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ArcadeAchivementManager.h"
#include "core/ArcadeRecord.h"
#include "core/GameConfig.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/resources/Image.h"
#include "modes/arcade/ArcadeFailedLayer.h"
#include "modes/arcade/ArcadeGameLayer.h"
#include "modes/arcade/ArcadeScene.h"
#include "tests/support/GeneratedPack.h"
#include "tests/support/NodeQueries.h"
#include "tests/support/ScriptedPlay.h"
#include "tests/support/Screenshot.h"

namespace {

using testing_support::ScriptedPlay;

class ArcadeScreensTest : public ::testing::Test {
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
    // Level 3 of a run with 1250 points, after some seconds of shots.
    ArcadeScene* playAWhile(ScriptedPlay& player) {
        GameConfig::setArcadeCurrentLevel(3);
        GameConfig::setArcadeCurrentScore(1250);
        EXPECT_TRUE(player.start());
        while (player.step() && player.result().frames < 60 * 8) {
        }
        return dynamic_cast<ArcadeScene*>(player.playScene());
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

TEST_F(ArcadeScreensTest, LevelInPlayAndPaused) {
    ScriptedPlay::Options options;
    options.seed = 5;
    ScriptedPlay player(driver, options, ScriptedPlay::arcade());
    ArcadeScene* scene = playAWhile(player);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getGameState(), ArcadeScene::STATE_PLAYING);
    driver.step(1);
    expectMatches("arcade_level_in_play");

    scene->menuPauseCallback(nullptr);
    driver.stepSeconds(0.4f);
    ASSERT_EQ(scene->getGameState(), ArcadeScene::STATE_PAUSED);
    expectMatches("arcade_pause_dialog");
}

TEST_F(ArcadeScreensTest, GameOverDialogWithTheFirstPlace) {
    // The run's 1250 points beat the best of 1000.
    ArcadeAchivementManager::sharedArcadeAchivementManager()->save(ArcadeRecord::make(5, 1000));
    GameConfig::setArcadeBestScore(1000, 5);
    ScriptedPlay::Options options;
    options.seed = 5;
    options.shoot = false;
    GameConfig::setPlayLive(0);
    ScriptedPlay player(driver, options, ScriptedPlay::arcade());
    ArcadeScene* scene = playAWhile(player);
    ASSERT_NE(scene, nullptr);
    const ScriptedPlay::Result result = player.playToEnd();
    ASSERT_EQ(result.outcome, ScriptedPlay::Outcome::Failed);
    scene = dynamic_cast<ArcadeScene*>(player.playScene());
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->topPlace(), 1);
    driver.stepSeconds(1.5f);  // the badge and its burst
    EXPECT_EQ(testing_support::labelTexts(scene->getFailedLayer()),
              (std::vector<std::string>{"Score", "1250", "Best", "1000"}));
    expectMatches("arcade_game_over_dialog");
}

}  // namespace
