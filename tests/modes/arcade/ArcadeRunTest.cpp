// Arcade runs on the generated pack, played by the scripted player from
// scene to scene: in through the main menu and the records screen, level
// ups, lives lost to a chain that rolls out, game over and its record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/ArcadeAchivementManager.h"
#include "core/GameConfig.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/services/Clock.h"
#include "frontend/ArcadeAchivementScene.h"
#include "frontend/MenuScene.h"
#include "frontend/TargetSceneBuilders.h"
#include "modes/arcade/ArcadeFrameLayer.h"
#include "modes/arcade/ArcadeGameLayer.h"
#include "modes/arcade/ArcadeScene.h"
#include "modes/arcade/ArcadeSceneBridge.h"
#include "tests/support/GeneratedPack.h"
#include "tests/support/ScriptedPlay.h"

namespace {

using testing_support::ScriptedPlay;

// Sets up the services and the default scene builders for each run and silences the log, which
// TearDown hands back.
class ArcadeRunTest : public ::testing::Test {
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
    // Gives the first child of the running scene as a T, or null when there is no scene, no child
    // or a child of another type. The tests use it to check which screen they have reached.
    template <class T>
    T* running() {
        engine::Scene* scene = driver.director().getRunningScene();
        if (!scene || scene->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<T*>(scene->getChildren()[0]);
    }
    // Taps the middle of the node, converted from its own space to the world. The assertion leaves
    // only this helper, so after a null node the calling test goes on and fails at its next check.
    void tapOn(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size& s = node->getContentSize();
        driver.tap(node->convertToWorldSpace({s.width / 2.f, s.height / 2.f}));
    }
    // The fallback text can't equal a number, so a missing HUD shows up as a readable mismatch and
    // not as a crash.
    std::string hudScore() {
        ArcadeFrameLayer* hud = ArcadeSceneBridge::sharedInstance()->m_frameLayer;
        return hud && hud->getLbScore() ? hud->getLbScore()->getString() : std::string("(no HUD)");
    }
    // Plays until a new play scene of the given level runs in play.
    bool playUntilLevel(ScriptedPlay& player, int level) {
        // Remembers the scene playing at the time of the call, so that one never counts, even if
        // it already has the wanted level.
        const engine::Node* from = player.playScene();
        return player.playUntil([&] {
            auto* scene = dynamic_cast<ArcadeScene*>(player.playScene());
            return scene && scene != from && scene->getLevelId() == level &&
                   scene->getGameState() == ArcadeScene::STATE_PLAYING;
        });
    }
    ScriptedPlay::Options options(unsigned seed) {
        ScriptedPlay::Options o;
        o.seed = seed;
        // An upper limit of 40 minutes, so a run that never reaches its goal still ends.
        o.maxSeconds = 2400.f;
        return o;
    }

    engine::HeadlessDriver driver;
    std::string pack;
};

TEST_F(ArcadeRunTest, FromTheMenuThroughTheRecordsScreenALevelIsClearedAndTheNextStarts) {
    const ScriptedPlay::Options o = options(5);
    // The level is built by the hop: chance is pinned before it.
    std::srand(o.seed);
    // The clock is pinned here for the same reason as chance: the menu and the records screen run
    // before the player is attached.
    engine::setWallClockOverride(o.clockStart);
    driver.runScene(MenuScene::scene());
    driver.stepSeconds(1.0f);
    MenuScene* menu = running<MenuScene>();
    ASSERT_NE(menu, nullptr);
    tapOn(menu->getMainMenu()->getChildByTag(MenuScene::TAG_ARCADE));
    driver.stepSeconds(1.2f);
    ArcadeAchivementScene* records = running<ArcadeAchivementScene>();
    ASSERT_NE(records, nullptr);
    engine::Node* play = nullptr;
    // The play button is the last item of the last menu in the front layer. Without a menu it
    // stays null, and tapOn reports that.
    for (engine::Node* child : records->getFrontLayer()->getChildren())
        if (dynamic_cast<engine::Menu*>(child)) play = child->getChildren().back();
    tapOn(play);
    driver.stepSeconds(1.2f);  // the slide, the hop and its fades
    ASSERT_NE(running<ArcadeScene>(), nullptr);
    EXPECT_EQ(running<ArcadeScene>()->getLevelId(), 1);

    ScriptedPlay player(driver, o, ScriptedPlay::arcade());
    // Attaches to the scene the taps have opened, where the other tests let the player start one
    // itself.
    ASSERT_TRUE(player.attach());
    ASSERT_TRUE(playUntilLevel(player, 2));
    const unsigned int runScore = GameConfig::getArcadeCurrentScore();
    EXPECT_GT(runScore, 0u);
    EXPECT_EQ(GameConfig::getArcadeCurrentLevel(), 2);
    EXPECT_EQ(GameConfig::getArcadeCurrentBar(), 0.f);
    // Level 1 and level 2, and a restart of level 1 for each life it cost.
    EXPECT_EQ(player.result().scenes, 2 + (2 - GameConfig::getPlayLive()));
    // The new scene's HUD has to open with the score carried over from level 1, not with 0.
    EXPECT_EQ(hudScore(), std::to_string(runScore));
}

TEST_F(ArcadeRunTest, WithoutShotsTheLivesGoOneByOneToGameOverAndItsRecord) {
    const ScriptedPlay::Options o = options(9);
    ScriptedPlay player(driver, o, ScriptedPlay::arcade());
    ASSERT_TRUE(player.start());
    ASSERT_TRUE(playUntilLevel(player, 2));
    const unsigned int runScore = GameConfig::getArcadeCurrentScore();
    ASSERT_GT(runScore, 0u);
    // Relies on the assertion above: with a score of 0 the unsigned subtraction would wrap to a
    // huge best that no run could beat. The level of 1 lets the later check see it replaced by 2.
    GameConfig::setArcadeBestScore(runScore - 1, 1);  // just below: the run beats it
    // Two lives to lose, whatever level 1 cost (the chain layer counts from
    // the stored lives).
    GameConfig::setPlayLive(2);

    // With no shots the chain rolls out each time and nothing is scored, so the run score can be
    // compared exactly from here on.
    player.setShoot(false);
    // Two passes take the lives from 2 to 1 and from 1 to 0, each with a new scene of the same
    // level. The roll-out at 0 lives is left to playToEnd below, because that one ends the run.
    for (int lives = 2; lives > 0; --lives) {
        SCOPED_TRACE(lives);
        ASSERT_EQ(GameConfig::getPlayLive(), lives);
        const engine::Node* before = player.playScene();
        // The first half of the condition keeps a moment without a play scene from passing as a
        // new one.
        ASSERT_TRUE(player.playUntil([&] { return player.playScene() && player.playScene() != before; }));
        EXPECT_EQ(GameConfig::getPlayLive(), lives - 1);
        EXPECT_EQ(GameConfig::getArcadeCurrentLevel(), 2) << "the same level again";
        EXPECT_EQ(GameConfig::getArcadeCurrentScore(), runScore) << "the run score stays";
        EXPECT_EQ(hudScore(), std::to_string(runScore));
    }
    const ScriptedPlay::Result result = player.playToEnd();
    ASSERT_EQ(result.outcome, ScriptedPlay::Outcome::Failed);
    EXPECT_EQ(result.score, static_cast<int>(runScore));
    EXPECT_EQ(ArcadeAchivementManager::sharedArcadeAchivementManager()->getScore(0), static_cast<int>(runScore));
    EXPECT_EQ(ArcadeAchivementManager::sharedArcadeAchivementManager()->getLevel(0), 2);
    EXPECT_EQ(GameConfig::getArcadeBestScore(), runScore);
    EXPECT_EQ(GameConfig::getArcadeBestLevel(), 2);
    // Game over has already put the stored run back to its start, before replay is chosen.
    EXPECT_EQ(GameConfig::getArcadeCurrentLevel(), 1);
    EXPECT_EQ(GameConfig::getArcadeCurrentScore(), 0u);
    EXPECT_EQ(GameConfig::getPlayLive(), 2);

    // Replay: the next run starts at level 1 with nothing.
    auto* over = dynamic_cast<ArcadeScene*>(player.playScene());
    ASSERT_NE(over, nullptr);
    // Called directly on the scene that ended; the step after it gives the scene change time to
    // finish.
    over->menuReplayCallback(nullptr);
    driver.stepSeconds(0.7f);
    auto* fresh = running<ArcadeScene>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getLevelId(), 1);
    EXPECT_EQ(hudScore(), "0");
}

TEST_F(ArcadeRunTest, TheSameSeedPlaysTheSameRun) {
    ScriptedPlay::Result results[2];
    for (ScriptedPlay::Result& result : results) {
        // SetUp has already prepared the services, so they are released first. Preparing them
        // again for each pass keeps the first run's state from reaching the second.
        ScriptedPlay::releaseServices(driver);
        ScriptedPlay::prepareServices(driver, pack);
        GameConfig::setArcadeCurrentLevel(1);
        GameConfig::setArcadeCurrentScore(0);
        GameConfig::setPlayLive(0);  // one life: the first roll-out ends the run
        ScriptedPlay player(driver, options(21), ScriptedPlay::arcade());
        ASSERT_TRUE(player.start());
        // With 0 lives stored, level 1 must be cleared at the first try, since a roll-out there
        // would end the run and fail this assertion.
        ASSERT_TRUE(playUntilLevel(player, 2));
        player.setShoot(false);
        result = player.playToEnd();
        ASSERT_EQ(result.outcome, ScriptedPlay::Outcome::Failed);
    }
    EXPECT_EQ(results[0].score, results[1].score);
    // Equal scores alone could hide a drift in timing; equal frame and shot counts show that both
    // runs took the same course.
    EXPECT_EQ(results[0].frames, results[1].frames);
    EXPECT_EQ(results[0].shots, results[1].shots);
    EXPECT_EQ(results[0].scenes, results[1].scenes);
}

}  // namespace
