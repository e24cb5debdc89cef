// Pictures of Challenge levels of the generated pack, drawn by the software
// renderer at half size and compared with stored references: a level in
// play with four goals and its limit on the HUD, the cleared dialog after
// its star show, and the first level's help picture. KESH_UPDATE_SCREENS=1 writes missing references.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/GameConfig.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/resources/Image.h"
#include "model/LevelFactoryRapid.h"
#include "engine/scene/LabelBMFont.h"
#include "modes/challenge/GoalClearedLayer.h"
#include "modes/challenge/GoalFrameLayer.h"
#include "modes/challenge/GoalGameLayer.h"
#include "modes/challenge/GoalHelpLayer.h"
#include "modes/challenge/GoalScene.h"
#include "tests/support/GeneratedPack.h"
#include "tests/support/NodeQueries.h"
#include "tests/support/PuzzleFixtures.h"
#include "tests/support/ScriptedPlay.h"
#include "tests/support/Screenshot.h"

namespace {

using testing_support::ScriptedPlay;

class GoalScreensTest : public ::testing::Test {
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
    void expectMatches(const char* name) {
        const engine::Image frame = testing_support::grabFrame();
        const auto cmp = testing_support::compareWithReference(
            frame, std::string(KESH_FIXTURES) + "/screens/" + name + ".png", 8,
            testing_support::kPlayScreenSlack);
        EXPECT_TRUE(cmp.matched) << cmp.message;
    }
    // Level 6 of the pack (its track, map, shooter and shot limit) with
    // four goals: two colours, a chain and a combo.
    void writeFourGoalLevel() {
        engine::Ptr<Level> base = LevelFactoryRapid::createLevel(GAME_MODE_CHALLENGE, 6);
        ASSERT_TRUE(base);
        testing_support::LevelPlan plan;
        plan.id = 6;
        plan.modeFolder = "challenge";
        plan.pathId = base->getPathId();
        plan.speed = base->getSpeed();
        plan.textures = base->textures;
        plan.shooters = base->getShooter();
        plan.stars = base->getStarsPoint();
        plan.colours = {{1, 25}, {2, 25}, {3, 25}, {4, 25}};
        // A shot limit is read beside a time limit only.
        plan.extraJson = ",\"max_time\":0,\"max_shoots\":" + std::to_string(base->getMaxShoots()) +
                         ",\"comb_goal\":4,\"bubble_goals\":[{\"type\":1,\"nums\":20},{\"type\":3,\"nums\":20}]"
                         ",\"chain_goals\":[{\"type\":3,\"nums\":2}]";
        const std::string root = driver.writablePath() + "four_goals";
        ASSERT_TRUE(testing_support::writeLevelFile(root, plan));
        testing_support::useSearchRoot(root);
    }

    engine::HeadlessDriver driver{engine::Size(320.f, 568.f), engine::HeadlessDriver::Drawing::Software};
    std::string pack;
};

TEST_F(GoalScreensTest, LevelInPlayWithFourGoalsAndItsLimit) {
    writeFourGoalLevel();
    GameConfig::setClassicalCurrentLevel(6);
    ScriptedPlay::Options options;
    options.seed = 5;
    // The kept picture shows the shared aim's play.
    options.wantedFirst = false;
    ScriptedPlay player(driver, options, ScriptedPlay::challenge());
    ASSERT_TRUE(player.start());
    while (player.step() && player.result().frames < 60 * 8) {
    }
    auto* scene = dynamic_cast<GoalScene*>(player.playScene());
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getGameState(), GoalScene::STATE_PLAYING);
    EXPECT_EQ(scene->getGameLayer()->getGameGoalCount(), 4);
    // The level name grows about its centre yet stays on the screen, even a
    // pack's last; the count stands right of it.
    GoalFrameLayer* hud = scene->getGameLayer()->getFrameLayer();
    engine::LabelBMFont* name = hud->getLevelLabel();
    EXPECT_EQ(name->getString(), "Level 6");
    engine::LabelBMFont* count = hud->getLimitLabel();
    EXPECT_NE(count->getString(), "0");
    for (const char* text : {"Level 6", "Level 100"}) {
        name->setString(text);
        EXPECT_GE(name->getBoundingBox().minX(), 4.f) << text;
        EXPECT_LE(name->getBoundingBox().maxX(), count->getBoundingBox().minX()) << text;
    }
    name->setString("Level 6");
    driver.step(1);
    expectMatches("challenge_level_in_play");
}

TEST_F(GoalScreensTest, ClearedDialogWithItsStars) {
    GameConfig::setClassicalCurrentLevel(5);
    ScriptedPlay::Options options;
    options.seed = 7;
    // The kept picture shows the shared aim's play.
    options.wantedFirst = false;
    ScriptedPlay player(driver, options, ScriptedPlay::challenge());
    ASSERT_TRUE(player.start());
    const ScriptedPlay::Result result = player.playToEnd();
    ASSERT_EQ(result.outcome, ScriptedPlay::Outcome::Cleared);
    driver.stepSeconds(2.f);  // the new-record mark and its burst
    auto* scene = dynamic_cast<GoalScene*>(player.playScene());
    ASSERT_NE(scene, nullptr);
    GoalClearedLayer* dialog = scene->getClearedLayer();
    EXPECT_EQ(testing_support::labelTexts(dialog),
              (std::vector<std::string>{"Best score", "45", "Score", "45", "Time", "114"}));
    expectMatches("challenge_cleared_dialog");

    // Seven digits on the record and score lines keep clear of both
    // captions, inside the dialog.
    engine::LabelBMFont* values[] = {dialog->getHistoryScoreLabel(), dialog->getClearedScoreLabel()};
    for (engine::LabelBMFont* value : values) value->setString("1234567");
    driver.step(1);
    engine::Node* best = testing_support::labelReading(dialog, "Best score");
    engine::Node* score = testing_support::labelReading(dialog, "Score");
    ASSERT_TRUE(best && score);
    engine::Sprite* background = testing_support::spriteShowing(dialog, "level_layer_bg.png");
    ASSERT_NE(background, nullptr);
    const std::pair<engine::Node*, engine::Node*> lines[] = {{best, values[0]}, {score, values[1]}};
    for (const auto& [caption, value] : lines) {
        const engine::Rect box = value->getBoundingBox();
        EXPECT_GE(box.minX() - caption->getBoundingBox().maxX(), 10.f);
        EXPECT_LE(box.maxX(), background->getBoundingBox().maxX() - 40.f);
    }
    expectMatches("challenge_cleared_seven_digits");
}

// Level 1's help picture, slid in over the stopped level; it says, in a line
// of its own, that the balls left after the goals must still be cleared.
TEST_F(GoalScreensTest, HelpPictureOfTheFirstLevel) {
    GameConfig::setClassicalCurrentLevel(1);
    ScriptedPlay::Options options;
    options.seed = 3;
    ScriptedPlay player(driver, options, ScriptedPlay::challenge());
    ASSERT_TRUE(player.start());
    driver.stepSeconds(3.5f);  // shown 2.7 s in; a 0.5 s slide
    auto* scene = dynamic_cast<GoalScene*>(player.playScene());
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->getHelpLayer()->isVisible());
    EXPECT_EQ(scene->getHelpLayer()->getPosition(), engine::Vec2(0.f, 0.f));
    expectMatches("challenge_help");
}

}  // namespace
