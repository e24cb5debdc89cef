/*
 * Runs Arcade play scenes headless and checks which state each reaches, what it stores of the run
 * and which scene follows. Run values go into GameConfig first, then the scene starts on a small
 * written level, and most tests wait for the chain to roll in. A test then sets a flag on the
 * chain layer or calls a scene callback directly, and steps the driver so that the scene's poll
 * and timed actions can run. Results are read from three places: the scene itself, the stored run
 * in GameConfig, and the shared bridge, session and record managers. The time steps add up, so
 * changing one moves the moment at which every later check in that test looks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/ArcadeRecord.h"
#include "core/Config.h"
#include "core/Layout.h"
#include "core/StatisticsData.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/runtime/Context.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "modes/arcade/ArcadeClearedLayer.h"
#include "modes/arcade/ArcadeFailedLayer.h"
#include "modes/arcade/ArcadeFrameLayer.h"
#include "modes/arcade/ArcadeLevelUpLayer.h"
#include "modes/arcade/ArcadePauseLayer.h"
#include "tests/modes/arcade/ArcadeSceneFixture.h"
#include "tests/support/NodeQueries.h"

namespace {

using testing_support::childrenOf;
using testing_support::showsFrame;

// Adds lookups to the fixture that fail softly: a missing sprite gives an empty list and a missing
// HUD gives a marker text, so a test reports a mismatch instead of crashing.
class ArcadeSceneTest : public ArcadeSceneFixture {
protected:
    // The sprites of the scene itself showing frame.
    std::vector<engine::Sprite*> spritesOf(ArcadeScene* scene, const char* frame) {
        std::vector<engine::Sprite*> out;
        for (engine::Sprite* s : childrenOf<engine::Sprite>(scene))
            if (showsFrame(s, frame)) out.push_back(s);
        return out;
    }
    // Reads the HUD through the bridge rather than through a scene pointer. After a scene change
    // it therefore shows the score of the scene the bridge points to now, which is how tests check
    // that a score was carried over.
    std::string hudScore() {
        ArcadeFrameLayer* hud = ArcadeSceneBridge::sharedInstance()->m_frameLayer;
        return hud && hud->getLbScore() ? hud->getLbScore()->getString() : std::string("(no HUD)");
    }
    // Compares whole lines and wants exactly the given count, so with the default a line logged
    // twice fails just as a line never logged does.
    bool isLogged(const std::string& line, int times = 1) const {
        int n = 0;
        for (const std::string& l : log) n += l == line;
        return n == times;
    }
};

// Level 3 is started over a stored score of 820 and a play count of 4. The HUD must take up the
// stored score, and the count must go to 5, one more per scene set up.
TEST_F(ArcadeSceneTest, SetUpStoresTheStartBuildsHiddenDialogsAndPointsTheRelayHere) {
    GameConfig::setPlayLevelTimes(4);
    GameConfig::setArcadeCurrentScore(820);
    ArcadeScene* scene = start(3);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getGameState(), ArcadeScene::STATE_PLAYING);
    EXPECT_EQ(scene->getLevelId(), 3);
    EXPECT_EQ(GameConfig::getGameMode(), GAME_MODE_ARCADE);
    EXPECT_EQ(GameConfig::getPlayLevelTimes(), 5);
    ArcadeSceneBridge* bridge = ArcadeSceneBridge::sharedInstance();
    EXPECT_EQ(bridge->m_scene, scene);
    EXPECT_EQ(bridge->m_gameLayer, scene->getGameLayer());
    EXPECT_EQ(ArcadeSessionManager::sharedArcadeSessionManager()->m_sessionScene, scene);
    EXPECT_EQ(hudScore(), "820");
    for (const char* line : {"ArcadeScene init...", "finish init", "ArcadeScene onEnter", "ArcadeScene onEnter 2"})
        EXPECT_TRUE(isLogged(line)) << line;

    EXPECT_EQ(scene->getGameLayer()->getParent(), scene);
    EXPECT_EQ(scene->getGameLayer()->getLocalZOrder(), 1);
    EXPECT_EQ(scene->getDimLayer()->getLocalZOrder(), 11);
    EXPECT_FALSE(scene->getDimLayer()->isVisible());
    // Collects the children at order 12, one above the dim layer's 11. Comparing the whole list
    // checks the number of dialogs and their child order together, so adding another child at 12
    // breaks this test too.
    std::vector<engine::Node*> dialogs;
    for (engine::Node* child : scene->getChildren())
        if (child->getLocalZOrder() == 12) dialogs.push_back(child);
    const std::vector<engine::Node*> expected{scene->getPauseLayer(), scene->getLevelUpLayer(), scene->getClearedLayer(),
                                              scene->getFailedLayer()};
    EXPECT_EQ(dialogs, expected);
    for (engine::Node* dialog : dialogs) EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(scene->getPauseLayer()->getPosition(), engine::Vec2(0, -568));
    EXPECT_FLOAT_EQ(scene->getLevelUpLayer()->getScale(), 1.f);
    EXPECT_FLOAT_EQ(scene->getClearedLayer()->getScale(), 0.2f);
    EXPECT_FLOAT_EQ(scene->getFailedLayer()->getScale(), 0.2f);
    EXPECT_EQ(scene->getPauseLayer()->getLevelLine()->getString(), "Level 3");

    // 80-wide fixture buttons.
    EXPECT_EQ(scene->getPauseButton()->getPosition(), engine::Vec2(640 - 40 - 2, 112));
    ASSERT_NE(scene->getDoubleButton(), nullptr);
    EXPECT_FALSE(scene->getDoubleButton()->isVisible());
    EXPECT_EQ(scene->getDoubleButton()->getPosition(), engine::Vec2(45, 119));
    EXPECT_TRUE(showsFrame(scene->getDoubleButton()->getNormalImage(), "x2_disable.png"));
    // Order 8 falls between the chain layer's 1 and the dim layer's 11.
    EXPECT_EQ(scene->getPauseButton()->getParent()->getLocalZOrder(), 8);
}

// A failed set-up has to leave the stored run as it found it, so the player can come back to it.
// Each case stores values that differ from a fresh run and expects the same ones after the hop to
// the menu.
TEST_F(ArcadeSceneTest, AnUnplayableLevelGoesBackToTheMenuAndStoresNothingOfTheRun) {
    struct Case {
        const char* what;
        int level;
        bool pauseButton;
    };
    // The first set-up fails after the level, at the pause button (the
    // menu's loading hop would bring the picture back).
    const Case cases[] = {{"no pause button", 6, false}, {"no such level file", 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.pauseButton) {
            writeLevel(c.level);
            engine::Context::current().spriteFrames().removeSpriteFrameByName("pause_normal.png");
        }
        hops.clear();
        log.clear();
        GameConfig::setArcadeCurrentLevel(c.level);
        GameConfig::setArcadeCurrentScore(700);
        GameConfig::setPlayLive(1);
        GameConfig::setPlayLevelTimes(2);
        GameConfig::setArcadeSession("{}");
        // The scene is run directly because start() would write the level file first, and the
        // second case needs level 5 to have none.
        driver.runScene(ArcadeScene::scene());
        driver.stepSeconds(0.5f);
        EXPECT_EQ(hops, (std::vector<int>{SCENE_MENU}));
        EXPECT_TRUE(isLogged("ArcadeScene: the level cannot be played, back to the menu"));
        EXPECT_EQ(GameConfig::getArcadeCurrentLevel(), c.level);
        EXPECT_EQ(GameConfig::getArcadeCurrentScore(), 700u);
        EXPECT_EQ(GameConfig::getPlayLive(), 1);
        EXPECT_EQ(GameConfig::getPlayLevelTimes(), 2);
        // A set-up that succeeds stores GAME_MODE_ARCADE, so finding the puzzle mode here shows
        // that the failed one stopped before that step.
        EXPECT_EQ(GameConfig::getGameMode(), GAME_MODE_PUZZLE);
        EXPECT_EQ(GameConfig::getArcadeSession(), "{}");
    }
}

// Tries each of the eight presses in each of the four states, 32 fresh scenes in all. A press must
// have its effect in the states listed for it and none in the others, so both a refused press and
// one wrongly let through are caught.
TEST_F(ArcadeSceneTest, TouchesAndButtonsActOnlyInTheirStates) {
    struct Press {
        const char* what;
        // The scene states as numbers: 0 playing, 1 paused, 2 level up, 3 game over.
        std::set<int> actsIn;
        std::function<void(ArcadeScene*)> press;
        // Whether it acted, given the state before.
        std::function<bool(ArcadeScene*, int)> acted;
    };
    const Press presses[] = {
        {"touch", {0},
         [this](ArcadeScene*) {
             driver.tap({320, 900});
             driver.step(3);
         },
         [](ArcadeScene* s, int) {
             return s->getGameLayer()->getStatisticsData()->shootBubbleCount > 0;
         }},
        {"pause", {0}, [](ArcadeScene* s) { s->menuPauseCallback(nullptr); },
         [](ArcadeScene* s, int before) {
             // The state before matters here. Pressing pause in a paused scene leaves it paused,
             // which would look like an effect although the press did nothing.
             return before != 1 && s->getGameState() == 1 && s->getGameLayer()->isPlayPaused();
         }},
        {"play", {1}, [](ArcadeScene* s) { s->menuPlayCallback(nullptr); },
         [](ArcadeScene* s, int before) {
             // The same holds the other way round: a playing scene is already in state 0 and
             // unpaused, so only a change from 1 counts as an effect.
             return before == 1 && s->getGameState() == 0 && !s->getGameLayer()->isPlayPaused();
         }},
        {"sound", {1, 2, 3},
         [](ArcadeScene* s) { s->menuSoundCallback(s->getPauseLayer()->getSoundItem()); },
         [](ArcadeScene* s, int) {
             return !Config::isSoundOn() &&
                    showsFrame(s->getPauseLayer()->getSoundItem()->getNormalImage(), "sound_disable.png");
         }},
        {"music", {1, 2, 3},
         [](ArcadeScene* s) { s->menuMusicCallback(s->getPauseLayer()->getMusicItem()); },
         [](ArcadeScene*, int) { return Config::isMusicOn(); }},
        {"home", {1, 2, 3},
         [this](ArcadeScene* s) {
             // The hop is recorded when the target scene is built, some time after the callback,
             // so the driver has to run on before hops is looked at.
             s->menuHomeCallback(nullptr);
             driver.stepSeconds(0.4f);
         },
         [this](ArcadeScene*, int) { return hops == std::vector<int>{SCENE_MENU}; }},
        {"rank", {0, 1, 2, 3},
         [this](ArcadeScene* s) {
             s->menuRankCallback(nullptr);
             driver.stepSeconds(0.4f);
         },
         [this](ArcadeScene*, int) { return hops == std::vector<int>{SCENE_ARCADE_ACHIVEMENT}; }},
        {"replay", {1, 2, 3}, [](ArcadeScene* s) { s->menuReplayCallback(nullptr); },
         [](ArcadeScene* s, int) {
             // Checked straight after the press with no step between, so the reset of the run
             // belongs to the callback itself and not to the scene that follows.
             return s->isLeaving() && GameConfig::getArcadeCurrentLevel() == 1 && GameConfig::getArcadeCurrentScore() == 0;
         }},
    };
    // Replay stores level 1 as the current level, while start(3) below writes only level 3, so
    // level 1 needs a file of its own.
    writeLevel(1);
    for (const Press& p : presses) {
        for (int state = 0; state <= 3; ++state) {
            SCOPED_TRACE(::testing::Message() << p.what << " in state " << state);
            // Sound starts on and music off, so one press must turn the first off and the second
            // on. A press that is ignored leaves both as set here.
            Config::setSound(true);
            Config::setMusic(false);
            GameConfig::setArcadeCurrentScore(300);
            hops.clear();
            ArcadeScene* scene = start(3);
            ASSERT_NE(scene, nullptr);
            finishRollIn(scene);
            ArcadeGameLayer* layer = scene->getGameLayer();
            // Only the pause is reached by a callback. The level-up and game-over states come from
            // flags on the chain layer, which the scene notices when its poll runs, hence the
            // quarter second below before the state is asserted.
            if (state == 1) scene->menuPauseCallback(nullptr);
            if (state == 2) ArcadePeek::setCleared(layer, true);
            if (state == 3) layer->m_isGameOver = true;
            driver.stepSeconds(0.25f);
            ASSERT_EQ(scene->getGameState(), state);
            if (state == 3) GameConfig::setArcadeCurrentScore(300);  // the run's reset, undone for the test
            p.press(scene);
            EXPECT_EQ(p.acted(scene, state), p.actsIn.count(state) == 1);
        }
    }
}

// Level 7 cleared with one life stored gives a second life and one flying live.png. Level 15 with
// three lives stays at three and shows none. Level 100 is followed by level 100 again, without the
// banner.
TEST_F(ArcadeSceneTest, AClearedLevelLevelsUpIntoAFreshSceneOfTheNextLevel) {
    struct Case {
        int level, lives;
        int nextLevel, livesAfter;
        bool banner, flyingLife;
    };
    const Case cases[] = {
        {7, 1, 8, 2, true, true},
        {15, 3, 16, 3, true, false},
        {100, 2, 100, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // start() writes only the level being played. The next scene needs its file too, or it
        // would fall back to the menu.
        writeLevel(c.nextLevel);
        GameConfig::setPlayLive(c.lives);
        GameConfig::setArcadeCurrentScore(1000);
        GameConfig::setArcadeSession("{}");
        // Both flags are stored values that outlast a scene, so they are set back for each case to
        // begin alike.
        GameConfig::setFirstAddHP(false);
        GameConfig::setSecondAddHP(false);
        ArcadeScene* scene = start(c.level);
        ASSERT_NE(scene, nullptr);
        finishRollIn(scene);
        ArcadeGameLayer* layer = scene->getGameLayer();
        // The chain layer's 1500 differs from the stored 1000 on purpose: finding 1500 in
        // GameConfig later shows that the score came from the layer.
        ArcadePeek::setAllScore(layer, 1500);
        ArcadePeek::setCleared(layer, true);
        driver.stepSeconds(0.25f);
        EXPECT_EQ(scene->getGameState(), ArcadeScene::STATE_LEVEL_UP);
        EXPECT_EQ(GameConfig::getArcadeSession(), "");

        // The end is reported twice in a row. If the second report counted, level 7 would move on
        // to 9 instead of 8.
        ArcadeSceneBridge::sharedInstance()->levelCleared();
        ArcadeSceneBridge::sharedInstance()->levelCleared();  // a second end changes nothing
        EXPECT_EQ(GameConfig::getArcadeCurrentLevel(), c.nextLevel);
        EXPECT_EQ(GameConfig::getArcadeCurrentScore(), 1500u);
        EXPECT_EQ(GameConfig::getPlayLive(), c.livesAfter);
        EXPECT_TRUE(scene->getDimLayer()->isVisible());
        ArcadeLevelUpLayer* up = scene->getLevelUpLayer();
        EXPECT_TRUE(up->isVisible());
        EXPECT_EQ(up->getLevelUpBanner()->isVisible(), c.banner);
        EXPECT_EQ(spritesOf(scene, "live.png").size(), c.flyingLife ? 1u : 0u);
        EXPECT_EQ(hudScore(), "1500");
        driver.stepSeconds(0.6f);
        EXPECT_EQ(up->getLevelUpScoreLabel()->getString(), "1500");

        // The bar is filled only now, after the level-up has begun, so the 0 found below must come
        // from the end of the animation and not from levelCleared().
        GameConfig::setArcadeCurrentBar(60);
        driver.stepSeconds(1.0f);  // the level-up animation ends
        EXPECT_EQ(GameConfig::getArcadeCurrentBar(), 0.f);
        EXPECT_EQ(GameConfig::getArcadeCurrentLevelScore(), 0);
        EXPECT_TRUE(scene->isLeaving());
        // The old scene may be gone by now and its address taken again:
        // scenes are told apart by serial.
        const uint64_t before = scene->serial();
        driver.stepSeconds(1.1f);  // the fade
        ArcadeScene* next = running();
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next->serial(), before);
        EXPECT_EQ(next->getLevelId(), c.nextLevel);
        EXPECT_EQ(next->getGameState(), ArcadeScene::STATE_PLAYING);
        EXPECT_EQ(hudScore(), "1500");
    }
}

// Sets the flag by hand to test the poll's part alone: it stores the score, empties the bar, the
// level score and the session, and later replaces the scene with a new one on the same level.
TEST_F(ArcadeSceneTest, ALostLifeStoresTheRunAndStartsTheLevelAgain) {
    GameConfig::setPlayLive(1);
    GameConfig::setArcadeCurrentScore(900);
    ArcadeScene* scene = start(4);
    ASSERT_NE(scene, nullptr);
    finishRollIn(scene);
    ArcadeGameLayer* layer = scene->getGameLayer();
    // As the chain layer leaves it after a roll-out.
    GameConfig::setPlayLive(0);
    ArcadePeek::setAllScore(layer, 2300);
    layer->m_isLifeLost = true;
    GameConfig::setArcadeCurrentBar(40);
    GameConfig::setArcadeCurrentLevelScore(120);
    GameConfig::setArcadeSession("{}");
    driver.stepSeconds(0.25f);
    // The poll takes the flag back once it has acted on it, so the same loss is not handled again
    // on its next run.
    EXPECT_FALSE(layer->m_isLifeLost);
    EXPECT_EQ(scene->getGameState(), ArcadeScene::STATE_PLAYING);
    EXPECT_EQ(GameConfig::getArcadeCurrentScore(), 2300u);
    EXPECT_EQ(GameConfig::getArcadeCurrentBar(), 0.f);
    EXPECT_EQ(GameConfig::getArcadeCurrentLevelScore(), 0);
    EXPECT_EQ(GameConfig::getArcadeSession(), "");
    // The life was already taken before the flag was set, so the poll must not take another.
    EXPECT_EQ(GameConfig::getPlayLive(), 0);
    // The lost life's slot (none left: the first) goes grey.
    std::vector<engine::Sprite*> grey = spritesOf(scene, "live_black.png");
    ASSERT_EQ(grey.size(), 1u);
    EXPECT_EQ(grey[0]->getPosition(), engine::Vec2(Layout::FIRST_STAR_BLACK_X, Layout::SECOND_STAR_BLACK_Y));

    // The old scene is still running 1.95 seconds after the flag was set, and a new one has taken
    // over by 3.05. A longer step here would run into the change of scenes.
    driver.stepSeconds(1.7f);
    EXPECT_EQ(running(), scene) << "the life is still breaking";
    const uint64_t before = scene->serial();
    driver.stepSeconds(1.1f);
    ArcadeScene* again = running();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->serial(), before);
    EXPECT_EQ(again->getLevelId(), 4);
    EXPECT_EQ(hudScore(), "2300");
}

// A record of 5000 at level 9 is beaten by 7000 at level 12. The test follows the result from the
// poll, through the wait and the pop, to the end of the count.
TEST_F(ArcadeSceneTest, GameOverStoresTheRecordAtOnceAndTheDialogCountsUpFromTheOldBest) {
    ArcadeAchivementManager::sharedArcadeAchivementManager()->save(ArcadeRecord::make(9, 5000));
    GameConfig::setArcadeBestScore(5000, 9);
    // Set to true so that the reset of the run, which puts it back to false, can be seen.
    GameConfig::setFirstAddHP(true);
    ArcadeScene* scene = start(12);
    ASSERT_NE(scene, nullptr);
    finishRollIn(scene);
    ArcadeGameLayer* layer = scene->getGameLayer();
    GameConfig::setPlayLive(-1);
    ArcadePeek::setAllScore(layer, 7000);
    layer->m_isGameOver = true;
    driver.stepSeconds(0.25f);
    EXPECT_EQ(scene->getGameState(), ArcadeScene::STATE_GAME_OVER);
    // Stored before the dialog shows.
    EXPECT_FALSE(scene->getFailedLayer()->isVisible());
    EXPECT_EQ(ArcadeAchivementManager::sharedArcadeAchivementManager()->getScore(0), 7000);
    EXPECT_EQ(ArcadeAchivementManager::sharedArcadeAchivementManager()->getLevel(0), 12);
    EXPECT_EQ(GameConfig::getArcadeBestScore(), 7000u);
    EXPECT_EQ(GameConfig::getArcadeBestLevel(), 12);
    // The stored run is already a new one here: level 1, no points and two lives. Leaving the game
    // while the dialog is still to come therefore cannot bring the lost run back.
    EXPECT_EQ(GameConfig::getArcadeCurrentLevel(), 1);
    EXPECT_EQ(GameConfig::getArcadeCurrentScore(), 0u);
    EXPECT_EQ(GameConfig::getPlayLive(), 2);
    EXPECT_FALSE(GameConfig::getFirstAddHP());
    EXPECT_TRUE(scene->isNewRecord());
    EXPECT_EQ(scene->topPlace(), 1);
    // The scene keeps the final score itself, because the stored score has just been reset to 0
    // and the dialog still has to show 7000.
    EXPECT_EQ(scene->getFinalScore(), 7000);

    ArcadeFailedLayer* dialog = scene->getFailedLayer();
    driver.stepSeconds(1.0f);  // the wait
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(scene->getDimLayer()->isVisible());
    driver.stepSeconds(0.55f);  // the pop
    EXPECT_FLOAT_EQ(dialog->getScale(), 1.f);
    EXPECT_EQ(dialog->getBestNumber()->getString(), "5000");
    driver.stepSeconds(0.25f);
    // A quarter second into the count the label must lie strictly between the old best and the new
    // score, which shows that it starts from 5000 and does not jump to the end.
    const int midway = std::stoi(dialog->getFinalScoreLabel()->getString());
    EXPECT_GT(midway, 5000);
    EXPECT_LT(midway, 7000);
    driver.stepSeconds(0.3f);
    EXPECT_EQ(dialog->getFinalScoreLabel()->getString(), "7000");
    EXPECT_TRUE(dialog->getChildByTag(ArcadeFailedLayer::kTopOneTag)->isVisible());
    EXPECT_FALSE(dialog->getChildByTag(ArcadeFailedLayer::kTopTwoTag)->isVisible());
    EXPECT_EQ(ArcadeAchivementManager::sharedArcadeAchivementManager()->getScore(1), 5000) << "saved once";
}

// Calls the chain layer's own exitFinished() instead of setting flags. What is stored must be
// complete when that call returns, and the poll that follows may only show it, without storing a
// second time.
TEST_F(ArcadeSceneTest, ALifeTheChainLayerTakesIsStoredInItsTickAndThePollShowsIt) {
    struct Case {
        const char* what;
        int lives;
        // Stored right after the life goes.
        int livesStored, levelStored;
        unsigned int scoreStored;
        int state;  // after the poll
    };
    const Case cases[] = {
        {"a life left", 1, 0, 12, 7000u, ArcadeScene::STATE_PLAYING},
        {"the last life", 0, 2, 1, 0u, ArcadeScene::STATE_GAME_OVER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The manager is dropped, the stored table emptied and only then a new manager fetched, so
        // records of the case before cannot carry over. The pointer is good until the next purge.
        ArcadeAchivementManager::purgeArcadeAchivementManager();
        GameConfig::setArcadeAchivement("");
        ArcadeAchivementManager* table = ArcadeAchivementManager::sharedArcadeAchivementManager();
        table->save(ArcadeRecord::make(9, 8000));
        table->save(ArcadeRecord::make(8, 5000));
        GameConfig::setArcadeBestScore(8000, 9);
        GameConfig::setPlayLive(c.lives);
        GameConfig::setArcadeCurrentScore(900);
        ArcadeScene* scene = start(12);
        ASSERT_NE(scene, nullptr);
        finishRollIn(scene);
        ArcadeGameLayer* layer = scene->getGameLayer();
        ArcadePeek::setAllScore(layer, 7000);
        GameConfig::setArcadeCurrentBar(40);
        GameConfig::setArcadeSession("{}");
        // No step is made between this call and the checks on storage. With one life left the run
        // goes on at level 12 with 7000 points; with none left it is already reset to level 1, two
        // lives and no points.
        layer->exitFinished(nullptr);  // the chain has rolled out
        EXPECT_EQ(GameConfig::getPlayLive(), c.livesStored);
        EXPECT_EQ(GameConfig::getArcadeCurrentLevel(), c.levelStored);
        EXPECT_EQ(GameConfig::getArcadeCurrentScore(), c.scoreStored);
        EXPECT_EQ(GameConfig::getArcadeCurrentBar(), 0.f);
        EXPECT_EQ(GameConfig::getArcadeSession(), "");
        const bool over = c.lives == 0;
        EXPECT_EQ(table->getScore(1), over ? 7000 : 5000) << "the record goes in with the game over";
        EXPECT_EQ(scene->getGameState(), ArcadeScene::STATE_PLAYING) << "the poll has not looked yet";

        driver.stepSeconds(0.25f);
        EXPECT_EQ(scene->getGameState(), c.state);
        // The 7000 goes between 8000 and 5000 and pushes 5000 to index 2. With a life left nothing
        // is saved, so that index stays empty and reads 0.
        EXPECT_EQ(table->getScore(2), over ? 5000 : 0) << "stored once";
        EXPECT_EQ(GameConfig::getPlayLive(), c.livesStored);
        // Second place against the table as it was before the save.
        EXPECT_EQ(scene->topPlace(), over ? 2 : 0);
        if (over) {
            // Long enough for the wait of about a second that comes before the dialog.
            driver.stepSeconds(1.6f);
            EXPECT_TRUE(scene->getFailedLayer()->isVisible());
        } else {
            EXPECT_EQ(spritesOf(scene, "live_black.png").size(), 1u) << "the life breaks";
        }
    }
}

// Leaving from the pause must not count as the end of the run: level, score and lives stay stored,
// and a scene started later takes them up again.
TEST_F(ArcadeSceneTest, HomeAndRankFromThePauseLeaveTheRunAsItWasStored) {
    for (int target : {SCENE_MENU, SCENE_ARCADE_ACHIVEMENT}) {
        SCOPED_TRACE(target);
        hops.clear();
        GameConfig::setArcadeCurrentScore(900);
        GameConfig::setPlayLive(1);
        GameConfig::setArcadeCurrentBar(30);
        ArcadeScene* scene = start(4);
        ASSERT_NE(scene, nullptr);
        finishRollIn(scene);
        // Moves the overridden wall clock by hand. The time spent is checked as at least 25, so
        // seconds added elsewhere do no harm.
        engine::advanceWallClock(25);
        scene->menuPauseCallback(nullptr);
        ASSERT_EQ(scene->getGameState(), ArcadeScene::STATE_PAUSED);
        if (target == SCENE_MENU) {
            scene->menuHomeCallback(nullptr);
        } else {
            scene->menuRankCallback(nullptr);
        }
        // In the rank round a second leave that got through would add the menu to hops, so the
        // list compared below would no longer hold just the one target.
        scene->menuHomeCallback(nullptr);  // a second leave is ignored
        driver.stepSeconds(0.4f);
        EXPECT_EQ(hops, std::vector<int>{target});
        EXPECT_GE(ArcadeSessionManager::sharedArcadeSessionManager()->m_expendTime, 25);
        EXPECT_EQ(GameConfig::getArcadeCurrentLevel(), 4);
        EXPECT_EQ(GameConfig::getArcadeCurrentScore(), 900u);
        EXPECT_EQ(GameConfig::getPlayLive(), 1);

        // Run without start(), which would store the level itself and so hide a lost one.
        driver.runScene(ArcadeScene::scene());
        ArcadeScene* again = running();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->getLevelId(), 4);
        EXPECT_EQ(hudScore(), "900");
    }
}

// The item is not visible, so its callback is called directly. The callback has to check the state
// itself, during the roll-in as well as in the pause.
TEST_F(ArcadeSceneTest, TheHiddenDoubleSpeedItemSwitchesInPlayOnly) {
    ArcadeScene* scene = start(3);
    ASSERT_NE(scene, nullptr);
    scene->menuDoubleCallback(scene->getDoubleButton());
    EXPECT_FALSE(scene->isDoubleSpeed()) << "not while the chain rolls in";
    finishRollIn(scene);
    // The first press turns double speed on and shows the x2 word, the second turns it off and
    // shows the plain one. Their order follows the switch and cannot be swapped.
    for (const char* word : {"standard_speedx2.png", "standard_speed.png"}) {
        SCOPED_TRACE(word);
        scene->menuDoubleCallback(scene->getDoubleButton());
        std::vector<engine::Sprite*> shown = spritesOf(scene, word);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->getLocalZOrder(), 12);
        driver.stepSeconds(2.3f);
        EXPECT_TRUE(spritesOf(scene, word).empty()) << "the word goes after its show";
    }
    // Two presses have brought the speed back to normal, so if the press in the pause below were
    // let through, it would show as true.
    EXPECT_FALSE(scene->isDoubleSpeed());
    scene->menuPauseCallback(nullptr);
    scene->menuDoubleCallback(scene->getDoubleButton());
    EXPECT_FALSE(scene->isDoubleSpeed()) << "not while paused";
}

}  // namespace
