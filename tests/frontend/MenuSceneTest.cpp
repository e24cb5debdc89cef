/*
 * Drives the main menu through taps and keys on the headless driver and checks where its items
 * lead, how long leaving takes, what the exit dialog blocks and what the music and sound switches
 * change. A choice makes the items slide away for 0.5 s and only then opens its screen, directly
 * or through the loading hop, so tests step to just before and just after that moment. Stored
 * modes, session and switches are set before openMenu, and main items are found by tag.
 */
#include <string>
#include <vector>

#include "core/Config.h"
#include "core/GameConfig.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "engine/services/NullAudioEngine.h"
#include "frontend/AchivementScene.h"
#include "frontend/ArcadeAchivementScene.h"
#include "frontend/GoalPackSelectScene.h"
#include "frontend/HelpScene.h"
#include "frontend/MenuScene.h"
#include "frontend/SplashScene.h"
#include "frontend/WorldSelectScene.h"
#include "sidegames/SideGames.h"
#include "tests/frontend/FrontendFixture.h"

namespace {

using frontend_testing::FrontendTest;

class MenuSceneTest : public FrontendTest {
protected:
    MenuScene* openMenu() {
        driver.runScene(MenuScene::scene());
        return running<MenuScene>();
    }
    engine::Node* item(MenuScene* menu, int tag) { return menu->getMainMenu()->getChildByTag(tag); }
    // Taps a main item and plays the 0.5 s the menu takes to leave.
    void choose(MenuScene* menu, int tag) {
        tapAt(item(menu, tag));
        driver.stepSeconds(0.5f);
    }
    // Items are addressed by their order in the dialog's menu: 0 is yes, 1 is no and 2 is the rate
    // item. The index must be in range, since operator[] does not check it.
    engine::Node* exitItem(MenuScene* menu, int index) {
        engine::Node* exitMenu = nullptr;
        for (engine::Node* child : menu->getExitLayer()->getChildren()) {
            if (dynamic_cast<engine::Menu*>(child)) exitMenu = child;
        }
        return exitMenu ? exitMenu->getChildren()[static_cast<size_t>(index)] : nullptr;
    }
};

TEST_F(MenuSceneTest, SplashFadesIntoTheMenuAfterHalfASecond) {
    driver.runScene(SplashScene::scene());
    // The two steps enclose the half second: at 0.45 s the splash is still alone, at 0.55 s the
    // fade has begun.
    driver.stepSeconds(0.45f);
    EXPECT_NE(running<SplashScene>(), nullptr);
    EXPECT_EQ(runningFade(), nullptr);
    driver.stepSeconds(0.1f);
    ASSERT_NE(runningFade(), nullptr);
    EXPECT_FLOAT_EQ(runningFade()->getDuration(), 0.5f);
    // The menu is found although the fade is still the running scene, so running looks through a
    // fade at the incoming screen.
    EXPECT_NE(running<MenuScene>(), nullptr);
    driver.stepSeconds(0.6f);
    EXPECT_EQ(runningFade(), nullptr);
    EXPECT_NE(running<MenuScene>(), nullptr);
    EXPECT_EQ(count("MenuScene: transition did finish"), 1);
    EXPECT_EQ(count("~SplashScene"), 1);
}

TEST_F(MenuSceneTest, ItemsStandInOrderAndTheSideGamesStayHidden) {
    MenuScene* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // Four choices (1001 to 1004), four items along the bottom (1005 to 1008) and five hidden side
    // games (1011 to 1015) make 13.
    EXPECT_EQ(menu->getMainMenu()->getChildrenCount(), 13);
    EXPECT_EQ(menu->getMainMenu()->getLocalZOrder(), 10);
    // Continue on top, then puzzle, arcade and challenge, 20 apart (90 high).
    EXPECT_EQ(item(menu, 1001)->getPosition(), engine::Vec2(320, 578));
    EXPECT_EQ(item(menu, 1002)->getPosition(), engine::Vec2(320, 468));
    EXPECT_EQ(item(menu, 1004)->getPosition(), engine::Vec2(320, 358));
    EXPECT_EQ(item(menu, 1003)->getPosition(), engine::Vec2(320, 248));
    EXPECT_EQ(item(menu, 1005)->getPosition(), engine::Vec2(230, 45));
    EXPECT_EQ(item(menu, 1006)->getPosition(), engine::Vec2(416, 45));
    EXPECT_EQ(item(menu, 1008)->getPosition(), engine::Vec2(590, 45));
    EXPECT_EQ(item(menu, 1007)->getPosition(), engine::Vec2(50, 45));
    for (int tag = 1011; tag <= 1015; ++tag) {
        ASSERT_NE(item(menu, tag), nullptr) << tag;
        EXPECT_FALSE(item(menu, tag)->isVisible()) << tag;
    }
    EXPECT_EQ(item(menu, 1016), nullptr);
    EXPECT_FALSE(exitItem(menu, 2)->isVisible()) << "the rate item";
    EXPECT_FALSE(menu->getExitLayer()->isVisible());
    EXPECT_FLOAT_EQ(menu->getExitLayer()->getScale(), 0.2f);
    EXPECT_FALSE(menu->getDimLayer()->isVisible());
}

// The hidden side-game items take no tap; their callbacks open the game
// through the side-game table, which switches to the game's area first.
TEST_F(MenuSceneTest, SideGameCallbacksOpenTheirGameThroughTheTable) {
    struct Case {
        int tag;
        void (MenuScene::*callback)();
        const char* game;
    };
    const Case cases[] = {
        {1011, &MenuScene::menuRBubbleCallback, "bubbles"}, {1012, &MenuScene::menuRtovelCallback, "runner"},
        {1013, &MenuScene::menuRChessCallback, "chess"},    {1014, &MenuScene::menuRDizhuCallback, "cards"},
        {1015, &MenuScene::menuRVornCallback, "blocks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        // A side game opened in the round before leaves its own area behind, so each round returns
        // to 640 by 1136 before building the menu.
        SideGames::applyArea({640.f, 1136.f});
        MenuScene* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        // Sounds add up over the rounds, hence a comparison with the count before the tap and not
        // with 0.
        const int sounds = buttonSounds();
        tapAt(item(menu, c.tag));
        driver.stepSeconds(0.6f);
        EXPECT_EQ(running<MenuScene>(), menu) << "a hidden item takes no tap";
        EXPECT_EQ(buttonSounds(), sounds);

        (menu->*c.callback)();
        driver.step(2);
        const SideGame* game = SideGames::find(c.game);
        // A table entry without a scene leaves the menu running and logs one line; only entries
        // with a scene go on to the checks of replacement and area.
        if (!game->scene) {
            EXPECT_EQ(running<MenuScene>(), menu);
            EXPECT_EQ(count(std::string("[SideGames] the ") + c.game + " game is not in the game yet"), 1);
            continue;
        }
        EXPECT_EQ(running<MenuScene>(), nullptr);
        EXPECT_EQ(runningFade(), nullptr) << "replaced at once";
        EXPECT_EQ(director().getVisibleSize(), game->area);
    }
}

TEST_F(MenuSceneTest, EachItemOpensItsScreenHalfASecondAfterTheTap) {
    struct Case {
        const char* what;
        int tag;
        int storedMode;     // "game_mode"
        std::string session;
        int hop;            // id handed to the loading hop, 0 for a direct screen
        int currentMode;    // "current_game_mode" afterwards
    };
    // Continue picks its screen by the stored mode: 2 gives the arcade, 3 the challenge, and a
    // value with no match such as 9 falls back to the puzzle. The arcade item goes straight to
    // play when a session is saved and otherwise to the arcade screen, and only in the second case
    // does the current mode become 2.
    const Case cases[] = {
        {"continue, fresh", 1001, 0, "", SCENE_PUZZLE, 1},
        {"continue, Arcade", 1001, 2, "", SCENE_ARCADE, 1},
        {"continue, Challenge", 1001, 3, "", SCENE_GOAL, 1},
        {"continue, unknown mode", 1001, 9, "", SCENE_PUZZLE, 1},
        {"arcade with a saved run", 1004, 1, "{\"level\":3}", SCENE_ARCADE, 1},
        {"puzzle", 1002, 1, "", 0, 1},
        {"challenge", 1003, 1, "", 0, 3},
        {"arcade", 1004, 1, "", 0, 2},
        {"statistics", 1005, 1, "", 0, 1},
        {"help", 1006, 1, "", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 0 leaves the stored mode alone, so the fresh case has to stay first: the rounds after it
        // store modes that nothing in the loop resets. The check further down then expects the
        // default 1.
        if (c.storedMode) GameConfig::setGameMode(static_cast<GameModes>(c.storedMode));
        GameConfig::setArcadeSession(c.session);
        // Back to 1 in each round, so that a 2 or 3 afterwards can come only from this round's
        // tap.
        GameConfig::setCurrentGameMode(GAME_MODE_PUZZLE);
        MenuScene* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        // choose would step right past the moment before the 0.5 s are up, so the tap and the
        // steps are written out: 0.45 s and 0.55 s enclose it.
        tapAt(item(menu, c.tag));
        driver.stepSeconds(0.45f);
        EXPECT_EQ(running<MenuScene>(), menu) << "still leaving";
        driver.stepSeconds(0.1f);
        if (c.hop) {
            ASSERT_NE(runningFade(), nullptr);
            EXPECT_FLOAT_EQ(runningFade()->getDuration(), 0.1f);
            EXPECT_EQ(hopTarget(), c.hop);
        } else {
            EXPECT_EQ(runningFade(), nullptr) << "screens open without a transition";
            switch (c.tag) {
                case 1002: EXPECT_NE(running<WorldSelectScene>(), nullptr); break;
                case 1003: EXPECT_NE(running<GoalPackSelectScene>(), nullptr); break;
                case 1004: EXPECT_NE(running<ArcadeAchivementScene>(), nullptr); break;
                case 1005: EXPECT_NE(running<AchivementScene>(), nullptr); break;
                case 1006: EXPECT_NE(running<HelpScene>(), nullptr); break;
            }
        }
        EXPECT_EQ(GameConfig::getCurrentGameMode(), c.currentMode);
        EXPECT_EQ(GameConfig::getGameMode(), c.storedMode ? c.storedMode : 1) << "continue stores nothing";
        driver.stepSeconds(0.5f);  // any fade ends before the next case
    }
}

TEST_F(MenuSceneTest, ASecondTapWhileLeavingReplacesTheChoiceAndTheBackKeyIsIgnored) {
    MenuScene* menu = openMenu();
    // Kept past the menu's end to see where they went.
    std::vector<engine::Ptr<engine::Node>> items;
    for (int tag : {1001, 1002, 1008, 1007}) items.emplace_back(item(menu, tag));
    tapAt(item(menu, 1002));
    driver.stepSeconds(0.2f);
    // The item is part way from its place at x = 320 to -150, which shows that the second tap
    // lands while the first slide is running.
    EXPECT_GT(item(menu, 1002)->getPositionX(), -150.f);
    EXPECT_LT(item(menu, 1002)->getPositionX(), 320.f);
    tapAt(item(menu, 1003));  // challenge, still on screen
    driver.pressKey(engine::KeyCode::BACK);
    EXPECT_FALSE(menu->isExitDialogShown());
    // This is 0.6 s after the first tap but 0.4 s after the second, so a wait that had not been
    // restarted would already have opened a screen. The 0.15 s that follow bring it to 0.55.
    driver.stepSeconds(0.4f);
    EXPECT_EQ(running<MenuScene>(), menu) << "the wait starts again at the second tap";
    EXPECT_EQ(buttonSounds(), 2) << "each tap sounds";
    driver.stepSeconds(0.15f);
    EXPECT_NE(running<GoalPackSelectScene>(), nullptr) << "the last choice runs";
    EXPECT_EQ(count("WorldSelectScene onEnter"), 0);
    EXPECT_EQ(count("GoalPackSelectScene onEnter"), 1);
    EXPECT_EQ(GameConfig::getCurrentGameMode(), 3);
    // Off the screen: continue to the right, puzzle to the left, the
    // switches down.
    EXPECT_EQ(items[0]->getPosition(), engine::Vec2(640 + 150, 578));
    EXPECT_EQ(items[1]->getPosition(), engine::Vec2(-150, 468));
    EXPECT_EQ(items[2]->getPosition(), engine::Vec2(590, -40));
    EXPECT_EQ(items[3]->getPosition(), engine::Vec2(50, -40));
    driver.stepSeconds(1.0f);
    EXPECT_EQ(count("WorldSelectScene onEnter"), 0) << "the first choice never runs";
}

TEST_F(MenuSceneTest, BackKeyOpensAndClosesTheExitDialogWhichBlocksNavigationButNotTheSwitches) {
    Config::setMusic(false);
    MenuScene* menu = openMenu();
    // The press is sent without its release, to show that keyPressed alone does not open the
    // dialog.
    driver.keyPressed(engine::KeyCode::BACK);
    driver.step(1);
    EXPECT_FALSE(menu->isExitDialogShown()) << "a press alone does nothing";
    driver.keyReleased(engine::KeyCode::ENTER);
    driver.step(1);
    EXPECT_FALSE(menu->isExitDialogShown()) << "other keys do nothing";
    driver.pressKey(engine::KeyCode::BACK);
    driver.stepSeconds(0.5f);
    EXPECT_TRUE(menu->isExitDialogShown());
    EXPECT_TRUE(menu->getDimLayer()->isVisible());
    EXPECT_TRUE(menu->getExitLayer()->isVisible());
    EXPECT_FLOAT_EQ(menu->getExitLayer()->getScale(), 1.0f);

    audio().clearCalls();
    choose(menu, 1002);
    EXPECT_EQ(running<MenuScene>(), menu);
    EXPECT_EQ(buttonSounds(), 0);
    tapAt(item(menu, 1008));
    EXPECT_TRUE(Config::isMusicOn()) << "the music switch still acts";

    // Closing clears the dialog's state and the dimming at once, but the exit layer is checked
    // only after 0.35 s, when it has shrunk back to 0.2 and is hidden.
    driver.pressKey(engine::KeyCode::BACK);
    EXPECT_FALSE(menu->isExitDialogShown());
    EXPECT_FALSE(menu->getDimLayer()->isVisible());
    driver.stepSeconds(0.35f);
    EXPECT_FALSE(menu->getExitLayer()->isVisible());
    EXPECT_FLOAT_EQ(menu->getExitLayer()->getScale(), 0.2f);

    // Open, and close with the no item.
    driver.pressKey(engine::KeyCode::BACK);
    driver.stepSeconds(0.5f);
    tapAt(exitItem(menu, 1));
    EXPECT_FALSE(menu->isExitDialogShown());
    driver.stepSeconds(0.35f);
    EXPECT_FALSE(menu->getExitLayer()->isVisible());

    // Back twice in quick succession leaves the dialog shown and visible.
    driver.pressKey(engine::KeyCode::BACK);
    driver.pressKey(engine::KeyCode::BACK);
    driver.pressKey(engine::KeyCode::BACK);
    driver.stepSeconds(0.6f);
    EXPECT_TRUE(menu->isExitDialogShown());
    EXPECT_TRUE(menu->getExitLayer()->isVisible());
}

TEST_F(MenuSceneTest, YesEndsTheServicesAndTheDirector) {
    MenuScene* menu = openMenu();
    driver.pressKey(engine::KeyCode::BACK);
    driver.stepSeconds(0.5f);
    tapAt(exitItem(menu, 0));
    EXPECT_TRUE(audio().hasEnded()) << "GameModule::end ends the audio engine";
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(count("MenuScene onExit"), 1);
}

TEST_F(MenuSceneTest, SwitchesFlipTheStoredValueAndTheirPicture) {
    // The switches start at opposite values, so a mix-up of the two would show in the frames.
    Config::setMusic(false);
    Config::setSound(true);
    MenuScene* menu = openMenu();
    auto normalFrame = [](engine::MenuItemSprite* item) {
        return frontend_testing::frameNameOf(dynamic_cast<engine::Sprite*>(item->getNormalImage()));
    };
    EXPECT_EQ(normalFrame(menu->getMusicItem()), "music_disable.png");
    EXPECT_EQ(normalFrame(menu->getSoundItem()), "sound_normal.png");
    EXPECT_TRUE(audio().backgroundMusicPath().empty()) << "no music while switched off";

    audio().clearCalls();
    tapAt(menu->getMusicItem());
    EXPECT_TRUE(Config::isMusicOn());
    EXPECT_EQ(normalFrame(menu->getMusicItem()), "music_normal.png");
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().backgroundMusicPath(), "sounds/bgm_menu.mp3");
    EXPECT_EQ(buttonSounds(), 1);

    tapAt(menu->getMusicItem());
    EXPECT_FALSE(Config::isMusicOn());
    // Switching off pauses the track and does not stop it, which is what lets the next tap resume
    // it.
    EXPECT_TRUE(audio().isBackgroundMusicPaused());
    EXPECT_EQ(normalFrame(menu->getMusicItem()), "music_disable.png");
    tapAt(menu->getMusicItem());
    EXPECT_TRUE(audio().isBackgroundMusicPlaying()) << "the paused track resumes";

    audio().clearCalls();
    tapAt(menu->getSoundItem());
    EXPECT_FALSE(Config::isSoundOn());
    EXPECT_EQ(normalFrame(menu->getSoundItem()), "sound_disable.png");
    // The click follows the new value: switching sound off is silent and switching it on is heard,
    // which makes 0 and then 1.
    EXPECT_EQ(buttonSounds(), 0);
    tapAt(menu->getSoundItem());
    EXPECT_TRUE(Config::isSoundOn());
    EXPECT_EQ(normalFrame(menu->getSoundItem()), "sound_normal.png");
    EXPECT_EQ(buttonSounds(), 1);
    EXPECT_EQ(running<MenuScene>(), menu) << "switches do not leave the menu";
}

TEST_F(MenuSceneTest, EveryEntryRestartsTheMenuTrack) {
    Config::setMusic(true);
    openMenu();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    // Cleared between the two entries so that the list starts with the second one, whose stop has
    // to come before its play.
    audio().clearCalls();
    openMenu();
    const auto& calls = audio().calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "stopBackgroundMusic");
    EXPECT_EQ(calls[1], "playBackgroundMusic sounds/bgm_menu.mp3 loop=1");
}

TEST_F(MenuSceneTest, TheHopBuildsTheFrontEndScreensOfItsIds) {
    struct Case {
        TargetScenes id;
        bool (*is)(engine::Scene*);
    };
    const Case cases[] = {
        {SCENE_MENU, [](engine::Scene* s) { return layerOf<MenuScene>(s) != nullptr; }},
        {SCENE_ARCADE_ACHIVEMENT, [](engine::Scene* s) { return layerOf<ArcadeAchivementScene>(s) != nullptr; }},
        {SCENE_WORLD_SELECT, [](engine::Scene* s) { return layerOf<WorldSelectScene>(s) != nullptr; }},
        {SCENE_GOAL_PACK_SELECT, [](engine::Scene* s) { return layerOf<GoalPackSelectScene>(s) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        driver.runScene(LoadingScene::scene(c.id));
        // 0.2 s covers the hop's entry, its one frame of waiting and the 0.1 s fade, so the
        // running scene should be the target and no longer a transition.
        driver.stepSeconds(0.2f);
        EXPECT_TRUE(c.is(director().getRunningScene()));
    }
}

}  // namespace
