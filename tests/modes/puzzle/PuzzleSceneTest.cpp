/*
 * Drives the play scene in a headless context from building to leaving: roll-in, pause, both level
 * ends, stored records, unlocks, music and the buttons. A test writes a level file, makes it the
 * current level and runs the scene. It then plays frames or moves the clock and sets the layer's
 * cleared, failed and score fields directly instead of playing the level out. The scene sees those
 * flags only in its own poll, so frames must pass before its state changes. What goes outward is
 * read back from the log, the recorded host calls, the stored records and a list of the screens
 * asked for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/GameConfig.h"
#include "core/Record.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/runtime/Transition.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/services/NullAudioEngine.h"
#include "frontend/LoadingScene.h"
#include "frontend/TargetSceneBuilders.h"
#include "model/Ball.h"
#include "modes/puzzle/PuzzleScene.h"
#include "modes/puzzle/SagaFrameLayer.h"
#include "tests/modes/puzzle/PuzzleSceneFixture.h"

namespace {

// Reads protected fields without a cast. Naming a field through the derived type passes the access
// check, while the member pointer's class is still PuzzleGameLayer, so it works on a plain layer
// object.
struct ShotPeek : PuzzleGameLayer {
    static Ball* current(PuzzleGameLayer* l) { return l->*(&ShotPeek::m_currentBall); }
    static Ball* next(PuzzleGameLayer* l) { return l->*(&ShotPeek::m_nextBall); }
    static engine::Sprite* shooter(PuzzleGameLayer* l) { return l->*(&ShotPeek::m_shooter); }
    static int flying(PuzzleGameLayer* l) { return (l->*(&ShotPeek::m_shootBalls))->count(); }
    // Looks the track up with find, because operator[] would add an empty entry for a track that
    // has no chain. The map goes on owning the chain, so the result must not be kept past the
    // layer's life.
    static BallArray* chain(PuzzleGameLayer* l) {
        auto& balls = l->*(&ShotPeek::m_pathBalls);
        auto it = balls.find(PATH_ONE);
        return it == balls.end() ? nullptr : it->second.get();
    }
};

class PuzzleSceneTest : public PuzzleSceneFixture {
protected:
    void SetUp() override {
        PuzzleSceneFixture::SetUp();
        // The screens behind the hop record who was asked for.
        for (int id : {SCENE_MENU, SCENE_WORLD_SELECT}) {
            // The id is captured by value because the loop variable is gone when the builder runs.
            // The captured this ties the builder to the fixture's lifetime.
            TargetSceneBuilders::setBuilder(id, [this, id] {
                hops.push_back(id);
                return engine::Scene::create();
            });
        }
    }
    void TearDown() override {
        // The builders hold a pointer to this fixture, so they must be gone before it is
        // destroyed.
        TargetSceneBuilders::restoreDefaults();
        PuzzleSceneFixture::TearDown();
    }

    // Runs the play scene of level id (written with plan).
    PuzzleScene* start(int id, testing_support::LevelPlan plan = {}) {
        // Overwrites the plan's id and path id, writes both files and makes id the current level.
        // It has to come first, because scene() takes the level from that stored setting.
        writeLevel(id, plan);
        driver.runScene(PuzzleScene::scene());
        return running();
    }
    // Gives null when no scene runs, when the scene is empty or when its first child is something
    // else, such as the empty scenes that the recording builders make. After a scene change,
    // pointers from an earlier call must not be used.
    PuzzleScene* running() {
        engine::Scene* scene = driver.director().getRunningScene();
        if (!scene || scene->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<PuzzleScene*>(scene->getChildren()[0]);
    }
    // Plays until the chains have rolled in.
    void finishRollIn(PuzzleScene* scene) {
        // The limit of 2000 frames turns a chain that never finishes rolling in into a failed
        // assertion instead of an endless loop.
        for (int i = 0; i < 2000 && scene->getGameLayer()->getIsRollIn(); ++i) driver.step(1);
        // A failed ASSERT leaves only this helper; the test that called it runs on.
        ASSERT_FALSE(scene->getGameLayer()->getIsRollIn());
    }
    // The level ends cleared: the poll sees it, and the rest-score show's
    // end calls back through the relay.
    void clearLevel(PuzzleScene* scene, int score) {
        // Score and flag are both set before the next frame, so the poll that sees the level
        // cleared also finds the final score.
        LayerPeek::setScore(scene->getGameLayer(), score);
        LayerPeek::setCleared(scene->getGameLayer(), true);
        driver.stepSeconds(0.25f);
        ASSERT_EQ(scene->getGameState(), PuzzleScene::STATE_CLEARED);
        // Stands in for the end of the rest-score show. Without this call the scene would have the
        // cleared state but would not have been told to finish the level.
        PuzzleSceneBridge::sharedInstance()->levelCleared();
        driver.stepSeconds(0.6f);  // the dialog pops in, then the record
    }
    // Unlike clearLevel, this needs no call through the relay. It returns once the state has
    // changed, which is before the failed dialog shows.
    void fail(PuzzleScene* scene) {
        LayerPeek::setFailed(scene->getGameLayer(), true);
        driver.stepSeconds(0.25f);
        ASSERT_EQ(scene->getGameState(), PuzzleScene::STATE_FAILED);
    }
    // Returns copies of the positions, so a later call can be compared with an earlier one.
    // Without a chain the list is empty, and two empty lists compare equal, so a caller should
    // first check that there is something in it.
    std::vector<engine::Vec2> chainPositions(PuzzleScene* scene) {
        std::vector<engine::Vec2> at;
        if (PuzzleGameLayer::BallArray* chain = ShotPeek::chain(scene->getGameLayer())) {
            for (Ball* ball : *chain) at.push_back(ball->getPosition());
        }
        return at;
    }
    engine::MenuItemSprite* button(const char* normal) {
        return engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrameName(normal),
                                              engine::Sprite::createWithSpriteFrameName(normal));
    }
    // Compares the frame by identity with the cache's entry, so the item must show that very frame
    // and not just an equal picture.
    bool showsFrame(engine::MenuItemSprite* item, const char* frame) {
        auto* sprite = dynamic_cast<engine::Sprite*>(item->getNormalImage());
        return sprite && sprite->getSpriteFrame() == engine::Context::current().spriteFrames().spriteFrameByName(frame);
    }

    std::vector<int> hops;
};

TEST_F(PuzzleSceneTest, BuildsTheStoredLevel) {
    // Starting from 4 shows that building the scene adds one to the stored count instead of
    // setting it to 1.
    GameConfig::setPlayLevelTimes(4);
    // Worlds hold 100 levels each, so 115 is level 15 of world 2. The HUD must show that number
    // and not the id.
    PuzzleScene* scene = start(115);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getLevel()->getId(), 115);
    EXPECT_EQ(scene->getGameState(), PuzzleScene::STATE_PLAYING);
    EXPECT_EQ(GameConfig::getPlayLevelTimes(), 5);
    EXPECT_EQ(GameConfig::getGameMode(), GAME_MODE_PUZZLE);
    EXPECT_EQ(GamePlatform::sharedInstance()->getPlayTimes(), 1);

    PuzzleSceneBridge* relay = PuzzleSceneBridge::sharedInstance();
    EXPECT_EQ(relay->m_scene, scene);
    EXPECT_EQ(relay->m_gameLayer, scene->getGameLayer());
    ASSERT_NE(relay->m_frameLayer, nullptr);
    EXPECT_EQ(relay->m_frameLayer->getLbLevel()->getString(), "Level 15");  // the number within world 2

    EXPECT_EQ(scene->getGameLayer()->getLocalZOrder(), 1);
    for (engine::Layer* mask : {scene->getMaskLayer(), scene->getRateMaskLayer()}) {
        EXPECT_EQ(mask->getLocalZOrder(), 11);
        EXPECT_FALSE(mask->isVisible());
    }
    EXPECT_EQ(scene->getMaskLayer()->getOpacity(), 100);
    EXPECT_EQ(scene->getRateMaskLayer()->getOpacity(), 220);
    for (engine::Layer* dialog : {scene->getPauseLayer(), scene->getLevelClearedLayer(), scene->getLevelFailedLayer(),
                                  scene->getRateMeLayer()}) {
        EXPECT_EQ(dialog->getLocalZOrder(), 12);
        EXPECT_FALSE(dialog->isVisible());
    }
    // The pause dialog waits 568 units below its shown place, (0, 0), and slides in. The two end
    // dialogs wait at a fifth of their size and pop up to full scale.
    EXPECT_EQ(scene->getPauseLayer()->getPosition(), engine::Vec2(0, -568));
    EXPECT_FLOAT_EQ(scene->getLevelClearedLayer()->getScale(), 0.2f);
    EXPECT_FLOAT_EQ(scene->getLevelFailedLayer()->getScale(), 0.2f);
    ASSERT_NE(scene->getPauseButton(), nullptr);
    EXPECT_EQ(scene->getPauseButton()->getPosition(), engine::Vec2(640 - 40 - 5, 112));

    // The last two lines show that the scene was really entered and its transition completed, not
    // merely constructed.
    for (const char* line : {"PuzzleScene init start...", "PuzzleScene init end!!!", "PuzzleScene onEnter",
                             "PuzzleScene: transition did finish"}) {
        EXPECT_TRUE(logged(line)) << line;
    }
}

TEST_F(PuzzleSceneTest, AStoredIdOutsideTheWorldsPlaysLevelOne) {
    writeLevel(1);
    // Ids run from 1 to 600, six worlds of 100. The cases are the two neighbours of that range, 0
    // and 601, and a negative id. Only level 1 has a file, which is enough because each case must
    // fall back to it.
    for (int stored : {0, -7, 601}) {
        Config::setCurrentLevel(stored);
        driver.runScene(PuzzleScene::scene());
        ASSERT_NE(running(), nullptr) << stored;
        EXPECT_EQ(running()->getLevel()->getId(), 1) << stored;
    }
}

TEST_F(PuzzleSceneTest, TheLoadingHopBuildsIt) {
    writeLevel(3);
    TargetSceneBuilders::restoreDefaults();
    TargetSceneBuilders::Builder build = TargetSceneBuilders::builderFor(SCENE_PUZZLE);
    ASSERT_TRUE(build);
    // The scene is built but not run, so its child is looked up directly; running() would not find
    // it.
    engine::Scene* scene = build();
    ASSERT_EQ(scene->getChildrenCount(), 1);
    auto* puzzle = dynamic_cast<PuzzleScene*>(scene->getChildren()[0]);
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(puzzle->getLevel()->getId(), 3);
}

TEST_F(PuzzleSceneTest, WithoutAPauseButtonItGoesBackToTheMenu) {
    writeLevel(2);
    // The frames are loaded first so that there is an entry to remove. The test relies on scene()
    // not putting the removed frame back.
    AssetsHelper::loadGameScene();
    engine::Context::current().spriteFrames().removeSpriteFrameByName("pause_normal.png");
    engine::Scene* scene = PuzzleScene::scene();
    ASSERT_EQ(scene->getChildrenCount(), 1);
    auto* hop = dynamic_cast<LoadingScene*>(scene->getChildren()[0]);
    ASSERT_NE(hop, nullptr);
    EXPECT_EQ(hop->getTarget(), SCENE_MENU);
    // The play scene that could not be built must not stay registered in the relay, where later
    // calls would reach it.
    EXPECT_EQ(PuzzleSceneBridge::sharedInstance()->m_scene, nullptr);
}

TEST_F(PuzzleSceneTest, ClearedLevelsTable) {
    struct Case {
        int id;
        int playSeconds;
        int priorStars, priorScore;  // 0, 0: no record yet
        int total;                   // 700 + 50 × seconds left of 120
        bool newHigh;
        int storedStars, storedScore;
        bool rate;
        int world, maxLevel;  // the unlock that follows (maxLevel 1: none)
    };
    // For level 5, 30 s played leave 90 s, so 700 + 50 × 90 = 5200. Level 51 has one second left:
    // 700 + 50 = 750. Score and stars are kept separately: level 31 keeps its 9000 against 5200,
    // while level 51 takes the new score yet keeps its one star, although these clears earn none.
    const Case cases[] = {
        {5, 30, 0, 0, 5200, true, 0, 5200, false, 1, 6},
        {31, 30, 2, 9000, 5200, false, 2, 9000, true, 1, 32},
        {51, 119, 1, 100, 750, true, 1, 750, true, 1, 52},
        {150, 200, 0, 0, 700, true, 0, 700, false, 2, 51},  // past the normal time: no bonus
        {600, 30, 0, 0, 5200, true, 0, 5200, false, 6, 1},  // the last level unlocks nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // One fixture serves all rows, so an "ad" recorded by an earlier row would spoil the
        // comparison below.
        calls.clear();
        GamePlatform::sharedInstance()->init();
        // The earlier record has to be in the store before the level is cleared, since the new
        // total is measured against it.
        if (c.priorScore) {
            AchivementManager::sharedAchivementManager()->save(GAME_MODE_PUZZLE, c.id,
                                                               Record::make(c.priorStars, c.priorScore));
        }
        PuzzleScene* scene = start(c.id);
        // Play time is taken from the clock and not from the frames played, so the seconds can
        // pass at once, and the frames stepped in clearLevel add nothing to them.
        engine::advanceWallClock(c.playSeconds);
        clearLevel(scene, 700);

        EXPECT_EQ(scene->getPlayTime(), c.playSeconds);
        EXPECT_EQ(scene->isNewHighScore(), c.newHigh);
        AchivementManager* records = AchivementManager::sharedAchivementManager();
        EXPECT_EQ(records->getScore(GAME_MODE_PUZZLE, c.id), c.storedScore);
        EXPECT_EQ(records->getStar(GAME_MODE_PUZZLE, c.id), c.storedStars);
        EXPECT_EQ(Config::getCurrentLevel(), c.id);  // next level moves on only by its button
        // The unlock is counted within the world: clearing 150, level 50 of world 2, opens level
        // 51 there. A value of 1 is what a world has before any unlock.
        EXPECT_EQ(GameConfig::getPuzzleSeasonMaxLevel(c.world), c.maxLevel);
        // World 7 does not exist. Clearing 600 must not carry the unlock over into it.
        EXPECT_EQ(GameConfig::getPuzzleSeasonMaxLevel(7), 1);
        EXPECT_EQ(scene->getRateMeLayer()->isVisible(), c.rate);
        EXPECT_EQ(scene->getRateMaskLayer()->isVisible(), c.rate);
        // The rating prompt takes the place of the advert: a row gets one or the other, not both.
        EXPECT_EQ(calls, c.rate ? std::vector<std::string>{} : std::vector<std::string>{"ad"});
        EXPECT_TRUE(scene->getMaskLayer()->isVisible());
        EXPECT_TRUE(scene->getLevelClearedLayer()->isVisible());
        EXPECT_FLOAT_EQ(scene->getLevelClearedLayer()->getScale(), 1.f);
        // The HUD counts up to the total.
        driver.stepSeconds(0.6f);
        EXPECT_EQ(PuzzleSceneBridge::sharedInstance()->getLbScore()->getString(), std::to_string(c.total));
        // The rest-score show ends once: a second end changes nothing.
        scene->levelCleared();
        // Leaves time for anything a second end might have started, so that a changed record would
        // show up in the check below.
        driver.stepSeconds(0.6f);
        EXPECT_EQ(records->getScore(GAME_MODE_PUZZLE, c.id), c.storedScore);
    }
}

TEST_F(PuzzleSceneTest, ClearingRaisesTheWorldFromTheStarTotal) {
    // 17 records of 3 stars make 51. The ids 201 to 217 belong to world 3 while the level cleared
    // is in world 1, so the total has to count stars across worlds. The clear itself earns no
    // star.
    for (int id = 1; id <= 17; ++id)
        AchivementManager::sharedAchivementManager()->save(GAME_MODE_PUZZLE, id + 200, Record::make(3, 100));
    PuzzleScene* scene = start(8);
    clearLevel(scene, 10);
    EXPECT_EQ(GameConfig::getPuzzleMaxSeason(), 2);  // 51 stars
    EXPECT_TRUE(logged("Current Max Season : 2"));
}

TEST_F(PuzzleSceneTest, TimeBonusCountsOnlyTheTimeSinceTheLastResume) {
    PuzzleScene* scene = start(9);
    // The pause is refused during the roll-in, so the chains have to be in first.
    finishRollIn(scene);
    engine::advanceWallClock(60);
    scene->menuPauseCallback(nullptr);
    ASSERT_EQ(scene->getGameState(), PuzzleScene::STATE_PAUSED);
    engine::advanceWallClock(100);
    scene->menuPlayCallback(nullptr);
    engine::advanceWallClock(30);
    clearLevel(scene, 0);
    EXPECT_EQ(scene->getPlayTime(), 30);
    // Neither the 60 s before the pause nor the 100 s under it count. The 30 s after it leave 90
    // of the 120 s, so the record is 50 × 90 = 4500.
    EXPECT_EQ(AchivementManager::sharedAchivementManager()->getScore(GAME_MODE_PUZZLE, 9), 50 * 90);
}

TEST_F(PuzzleSceneTest, AWallClockSetBackOrForwardChangesNeitherPlayTimeNorBonus) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // These changes alter what the wall clock reads without any time being played. Only the
    // forward advance of 40 s before them counts, which leaves 80 s and a bonus of 50 × 80 = 4000.
    const Case cases[] = {
        {"moved back", [] { engine::advanceWallClock(-5000); }},
        {"set back", [] { engine::setWallClockOverride(engine::wallClockSeconds() - 86400); }},
        {"set forward", [] { engine::setWallClockOverride(engine::wallClockSeconds() + 3 * 86400); }},
    };
    int id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PuzzleScene* scene = start(id);
        engine::advanceWallClock(40);
        c.change();
        clearLevel(scene, 0);
        EXPECT_EQ(scene->getPlayTime(), 40);
        EXPECT_EQ(AchivementManager::sharedAchivementManager()->getScore(GAME_MODE_PUZZLE, id), 50 * 80);
        // A new level for each row, so that the stored score can only come from that row.
        ++id;
    }
}

TEST_F(PuzzleSceneTest, FailedLevelShowsItsDialogAndAsksForAnAdvert) {
    PuzzleScene* scene = start(12);
    LayerPeek::setScore(scene->getGameLayer(), 340);
    engine::advanceWallClock(42);
    fail(scene);
    EXPECT_EQ(scene->getPlayTime(), 42);
    EXPECT_TRUE(logged("gamePlayTime:42"));
    // The wait begins at the poll inside fail(), not at its end. Counted from the moment the flag
    // was set, this check falls at 0.25 + 0.9 = 1.15 s and the next one at 1.35 s. The poll must
    // therefore see the flag more than 0.15 s after it was set for the dialog still to be hidden
    // here.
    driver.stepSeconds(0.9f);
    EXPECT_FALSE(scene->getLevelFailedLayer()->isVisible());  // a one-second wait first
    driver.stepSeconds(0.2f);
    EXPECT_TRUE(scene->getLevelFailedLayer()->isVisible());
    EXPECT_TRUE(scene->getMaskLayer()->isVisible());
    // The advert is not asked for as the dialog appears, only later, within the steps that follow.
    EXPECT_TRUE(calls.empty());
    driver.stepSeconds(1.1f);  // pop-in, then the score counts up
    EXPECT_FLOAT_EQ(scene->getLevelFailedLayer()->getScale(), 1.f);
    EXPECT_EQ(calls, std::vector<std::string>{"ad"});
    // Nothing is stored for a failed level.
    EXPECT_EQ(AchivementManager::sharedAchivementManager()->getScore(GAME_MODE_PUZZLE, 12), 0);
    EXPECT_EQ(GameConfig::getPuzzleSeasonMaxLevel(1), 1);
    // The poll does nothing more once the level has ended.
    LayerPeek::setCleared(scene->getGameLayer(), true);
    driver.stepSeconds(0.5f);
    EXPECT_EQ(scene->getGameState(), PuzzleScene::STATE_FAILED);
}

TEST_F(PuzzleSceneTest, ClearedWinsOverFailedInTheSamePoll) {
    PuzzleScene* scene = start(13);
    // Both flags are set with no frame between them, so a single poll finds both and has to
    // choose.
    LayerPeek::setCleared(scene->getGameLayer(), true);
    LayerPeek::setFailed(scene->getGameLayer(), true);
    driver.stepSeconds(0.25f);
    EXPECT_EQ(scene->getGameState(), PuzzleScene::STATE_CLEARED);
}

TEST_F(PuzzleSceneTest, PauseFreezesTheChainUntilPlayResumes) {
    PuzzleScene* scene = start(14);
    // No pause while the chains roll in.
    scene->menuPauseCallback(nullptr);
    EXPECT_EQ(scene->getGameState(), PuzzleScene::STATE_PLAYING);
    finishRollIn(scene);

    scene->menuPauseCallback(nullptr);
    ASSERT_EQ(scene->getGameState(), PuzzleScene::STATE_PAUSED);
    EXPECT_TRUE(scene->getGameLayer()->isPlayPaused());
    EXPECT_TRUE(scene->getMaskLayer()->isVisible());
    EXPECT_TRUE(scene->getPauseLayer()->isVisible());
    // The slide has to be over before positions are taken; the dialog then stands at (0, 0).
    driver.stepSeconds(0.25f);
    EXPECT_EQ(scene->getPauseLayer()->getPosition(), engine::Vec2(0, 0));
    const std::vector<engine::Vec2> frozen = chainPositions(scene);
    // Without this check a missing chain would pass the comparison below, as two empty lists are
    // equal.
    ASSERT_FALSE(frozen.empty());
    driver.stepSeconds(3.f);
    EXPECT_EQ(chainPositions(scene), frozen);
    // Touches do nothing while paused.
    driver.tap({320, 900});
    EXPECT_EQ(ShotPeek::flying(scene->getGameLayer()), 0);
    // A second pause changes nothing.
    scene->menuPauseCallback(nullptr);
    EXPECT_EQ(scene->getGameState(), PuzzleScene::STATE_PAUSED);

    scene->menuPlayCallback(nullptr);
    EXPECT_EQ(scene->getGameState(), PuzzleScene::STATE_PLAYING);
    EXPECT_FALSE(scene->getGameLayer()->isPlayPaused());
    EXPECT_FALSE(scene->getMaskLayer()->isVisible());
    // The state and the mask change within the call, but the dialog still has to slide out, so it
    // is checked only after the slide.
    driver.stepSeconds(0.25f);
    EXPECT_FALSE(scene->getPauseLayer()->isVisible());
    EXPECT_EQ(scene->getPauseLayer()->getPosition(), engine::Vec2(0, -568));
    // The same 3 s as under the pause, so the chain's movement here shows that the pause, and not
    // too short a wait, held it still before.
    driver.stepSeconds(3.f);
    EXPECT_NE(chainPositions(scene), frozen);
}

TEST_F(PuzzleSceneTest, ALevelThatEndsUnderThePauseLeavesIt) {
    PuzzleScene* scene = start(16);
    finishRollIn(scene);
    scene->menuPauseCallback(nullptr);
    driver.stepSeconds(0.25f);
    // The poll runs on while paused.
    LayerPeek::setCleared(scene->getGameLayer(), true);
    driver.stepSeconds(0.25f);
    EXPECT_EQ(scene->getGameState(), PuzzleScene::STATE_CLEARED);
    // Ending the level has to lift the pause as well, or the layer would stay frozen and the pause
    // dialog would stand beside the cleared one.
    EXPECT_FALSE(scene->getGameLayer()->isPlayPaused());
    EXPECT_FALSE(scene->getPauseLayer()->isVisible());
    // The pause dialog's play button cannot bring the level back.
    scene->menuPlayCallback(nullptr);
    // Play acts only in the paused state. If it acted here, a finished level would be playing
    // again.
    EXPECT_EQ(scene->getGameState(), PuzzleScene::STATE_CLEARED);
}

TEST_F(PuzzleSceneTest, PlayActsOnlyFromThePause) {
    PuzzleScene* scene = start(17);
    scene->menuPlayCallback(nullptr);
    EXPECT_EQ(scene->getGameState(), PuzzleScene::STATE_PLAYING);
    fail(scene);
    scene->menuPlayCallback(nullptr);
    EXPECT_EQ(scene->getGameState(), PuzzleScene::STATE_FAILED);
}

TEST_F(PuzzleSceneTest, SceneButtonsTable) {
    enum class Expect { Menu, WorldSelect, SameLevel, NextLevel };
    struct Case {
        const char* name;
        // A member pointer lets one loop put each button through the same steps: refused in play,
        // obeyed once after the level's end.
        void (PuzzleScene::*callback)(engine::Object*);
        int id;
        Expect expect;
        int currentAfter;
    };
    const Case cases[] = {
        {"home", &PuzzleScene::menuHomeCallback, 20, Expect::Menu, 20},
        {"select level", &PuzzleScene::menuSelectLevelCallback, 21, Expect::WorldSelect, 21},
        {"replay", &PuzzleScene::menuReplayCallback, 22, Expect::SameLevel, 22},
        {"next level", &PuzzleScene::menuNextLevelCallback, 23, Expect::NextLevel, 24},
        {"next after the last", &PuzzleScene::menuNextLevelCallback, 600, Expect::SameLevel, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hops.clear();
        // Written before start(), because writeLevel also makes its level the current one and the
        // last call wins. For 600 this puts a file for 601 on disk, so staying at 600 is a
        // decision of the scene and not the result of a missing file.
        writeLevel(c.id + 1);
        PuzzleScene* scene = start(c.id);
        // Set after start(), since building the scene sets the mode itself. A mode other than
        // Puzzle is needed to see whether the button changes it.
        GameConfig::setCurrentGameMode(GAME_MODE_ARCADE);
        // Nothing happens while the level is played.
        (scene->*c.callback)(nullptr);
        // Long enough for a scene change to complete if the tap had wrongly begun one.
        driver.stepSeconds(1.2f);
        ASSERT_EQ(running(), scene);
        EXPECT_TRUE(hops.empty());
        // Even a tap that is refused while playing sets the game mode. Only the change of scene
        // depends on the state.
        if (c.expect == Expect::WorldSelect) {
            EXPECT_EQ(GameConfig::getCurrentGameMode(), GAME_MODE_PUZZLE);
        }

        fail(scene);
        (scene->*c.callback)(nullptr);
        // One scene change per scene: further taps are ignored.
        scene->menuHomeCallback(nullptr);
        scene->menuReplayCallback(nullptr);
        // Read now because the old scene may be destroyed during the change. The serial also tells
        // a new scene from the old one should it get the same address.
        const uint64_t before = scene->serial();
        driver.stepSeconds(1.2f);
        EXPECT_EQ(Config::getCurrentLevel(), c.currentAfter);
        switch (c.expect) {
            case Expect::Menu: EXPECT_EQ(hops, std::vector<int>{SCENE_MENU}); break;
            case Expect::WorldSelect: EXPECT_EQ(hops, std::vector<int>{SCENE_WORLD_SELECT}); break;
            case Expect::SameLevel:
            case Expect::NextLevel:
                // Replay and next level load a play scene again, so neither recording builder may
                // have been asked.
                EXPECT_TRUE(hops.empty());
                ASSERT_NE(running(), nullptr);
                EXPECT_NE(running()->serial(), before);
                EXPECT_EQ(running()->getLevel()->getId(), c.currentAfter);
                break;
        }
    }
}

TEST_F(PuzzleSceneTest, NextLevelWaitsForTheEndOfTheLevel) {
    PuzzleScene* scene = start(30);
    finishRollIn(scene);
    scene->menuPauseCallback(nullptr);
    // The level is paused here, not ended, which must not be enough: both the scene and the stored
    // level stay as they are.
    scene->menuNextLevelCallback(nullptr);
    driver.stepSeconds(0.5f);
    EXPECT_EQ(running(), scene);
    EXPECT_EQ(Config::getCurrentLevel(), 30);
}

TEST_F(PuzzleSceneTest, LeavingFoldsOnceAndLetsGoOfTheRelay) {
    PuzzleScene* scene = start(33);
    fail(scene);
    // Drops the lines logged while starting and failing, so only those of leaving are counted.
    log.clear();
    scene->menuHomeCallback(nullptr);
    driver.stepSeconds(1.f);
    int exits = 0;
    for (const std::string& line : log) exits += line == "PuzzleScene onExit";
    EXPECT_EQ(exits, 1);
    PuzzleSceneBridge* relay = PuzzleSceneBridge::sharedInstance();
    // The relay is shared and outlives the scene, so a pointer left in it would dangle.
    EXPECT_EQ(relay->m_scene, nullptr);
    EXPECT_EQ(relay->m_gameLayer, nullptr);
    EXPECT_EQ(relay->m_frameLayer, nullptr);
}

TEST_F(PuzzleSceneTest, SoundAndMusicSwitches) {
    PuzzleScene* scene = start(34);
    // These items are put into no scene, so the Ptr holders keep them alive through the test.
    engine::Ptr<engine::MenuItemSprite> soundItem(button("sound_normal.png"));
    engine::Ptr<engine::MenuItemSprite> musicItem(button("music_disable.png"));
    engine::MenuItemSprite* sound = soundItem.get();
    engine::MenuItemSprite* music = musicItem.get();
    // The pictures given to the two items match these starting settings: sound on, music off.
    ASSERT_TRUE(Config::isSoundOn());
    ASSERT_FALSE(Config::isMusicOn());
    // In play they do nothing.
    scene->menuSoundCallback(sound);
    scene->menuMusicCallback(music);
    EXPECT_TRUE(Config::isSoundOn());
    EXPECT_FALSE(Config::isMusicOn());

    fail(scene);
    // Once the level has ended, a tap flips the setting and changes the picture of the item passed
    // in; that is why the callback needs the item itself.
    scene->menuSoundCallback(sound);
    EXPECT_FALSE(Config::isSoundOn());
    EXPECT_TRUE(showsFrame(sound, "sound_disable.png"));
    scene->menuSoundCallback(sound);
    EXPECT_TRUE(Config::isSoundOn());
    EXPECT_TRUE(showsFrame(sound, "sound_normal.png"));

    scene->menuMusicCallback(music);
    EXPECT_TRUE(Config::isMusicOn());
    EXPECT_TRUE(showsFrame(music, "music_normal.png"));
    scene->menuMusicCallback(music);
    EXPECT_FALSE(Config::isMusicOn());
    EXPECT_TRUE(showsFrame(music, "music_disable.png"));
}

TEST_F(PuzzleSceneTest, TheMenuTrackPlaysOnIntoALevelWhichOnlyNamesTheGameTrack) {
    auto& audio = dynamic_cast<engine::NullAudioEngine&>(engine::Context::current().audio());
    // Music is off at the start of a test, so it has to be switched on for the menu track to play
    // at all.
    Config::setMusic(true);
    AudioManager::playMenuMusic();
    // Forgets the call that started the menu track, so any background music call found later was
    // made by the level.
    audio.clearCalls();
    PuzzleScene* scene = start(36);
    ASSERT_NE(scene, nullptr);
    finishRollIn(scene);
    // Neither stopped nor replaced.
    for (const std::string& call : audio.calls()) {
        EXPECT_EQ(call.find("BackgroundMusic"), std::string::npos) << call;
    }
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.backgroundMusicPath(), "sounds/bgm_menu.mp3");
    // The level did set the music type: the type-named track is the game one.
    AudioManager::stopMusic();
    // Plays the track for the current music type. Stopping first makes the track heard next depend
    // on the type the level set.
    AudioManager::playMusic();
    EXPECT_EQ(audio.backgroundMusicPath(), "sounds/bgm_game.mp3");
}

TEST_F(PuzzleSceneTest, RateMeButtons) {
    // Level 31 is one of those that bring up the rating prompt when cleared.
    PuzzleScene* scene = start(31);
    clearLevel(scene, 10);
    ASSERT_TRUE(scene->getRateMeLayer()->isVisible());
    scene->menuNothanksCallback(nullptr);
    EXPECT_FALSE(scene->getRateMeLayer()->isVisible());
    EXPECT_FALSE(scene->getRateMaskLayer()->isVisible());
    EXPECT_TRUE(calls.empty());
    // Brings the prompt back directly, so the second button can be tried without clearing another
    // level.
    scene->showRateMeLayer();
    scene->menuRatemeCallback(nullptr);
    EXPECT_FALSE(scene->getRateMeLayer()->isVisible());
    EXPECT_EQ(calls, std::vector<std::string>{"rate"});
    // The cleared dialog stays under it.
    EXPECT_TRUE(scene->getLevelClearedLayer()->isVisible());
}

TEST_F(PuzzleSceneTest, TouchesAimSwapMoveAndShoot) {
    testing_support::LevelPlan plan;
    // The shooter stands 48 to the right of and 60 below its planned point: (272, 560) gives (320,
    // 500), and (40, 400) gives (88, 340), where the shooter moves later in this test.
    plan.shooters = {{272.f, 560.f}, {40.f, 400.f}};  // shooter at (320, 500); a second point
    PuzzleScene* scene = start(35, plan);
    PuzzleGameLayer* layer = scene->getGameLayer();
    finishRollIn(scene);
    engine::Sprite* shooter = ShotPeek::shooter(layer);
    ASSERT_NE(shooter, nullptr);
    ASSERT_EQ(shooter->getPosition(), engine::Vec2(320, 500));

    // A drag turns the shooter toward the finger.
    driver.touchBegan({320, 800});
    driver.touchMoved({500, 500});
    driver.step(1);
    EXPECT_NEAR(shooter->getRotation(), 90.f, 0.01f);  // pointing right
    // The touch is cancelled rather than ended, so the drag leaves no shot behind that would
    // disturb the counts below.
    driver.touchCancelled({500, 500});
    driver.step(1);

    // A tap on the shooter swaps the balls and fires nothing.
    Ball* current = ShotPeek::current(layer);
    Ball* next = ShotPeek::next(layer);
    driver.tap({320, 500});
    driver.stepSeconds(0.2f);
    EXPECT_EQ(ShotPeek::current(layer), next);
    EXPECT_EQ(ShotPeek::next(layer), current);
    EXPECT_EQ(ShotPeek::flying(layer), 0);

    // A tap on another shooter point moves the shooter there and fires nothing.
    driver.tap({90, 340});
    driver.step(2);
    // The tap was at (90, 340), yet the shooter stands at (88, 340): it takes the exact point, not
    // the finger's place.
    EXPECT_EQ(shooter->getPosition(), engine::Vec2(88, 340));
    EXPECT_EQ(ShotPeek::flying(layer), 0);

    // Any other tap fires.
    driver.tap({400, 900});
    // Counted right after the tap, with no frame stepped, so the ball has had no time to land or
    // leave the screen.
    EXPECT_EQ(ShotPeek::flying(layer), 1);
}

TEST_F(PuzzleSceneTest, ALevelThatCannotStartShowsItsWarningAndIgnoresPlay) {
    testing_support::LevelPlan plan;
    // The files are written by hand because writeLevel would also write a track under the level's
    // id, and the level would then be able to start.
    plan.id = 40;
    plan.pathId = "no_such_track";
    ASSERT_TRUE(testing_support::writeLevelFile(root, plan));
    Config::setCurrentLevel(40);
    driver.runScene(PuzzleScene::scene());
    PuzzleScene* scene = running();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->getGameLayer()->canStart());
    // The warning with its back button stands over the empty map.
    engine::SpriteFrame* warn = engine::Context::current().spriteFrames().spriteFrameByName("game_warn.png");
    // Finds the warning by its frame, so its place among the layer's children does not matter.
    bool warned = false;
    for (engine::Node* child : scene->getGameLayer()->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        warned = warned || (sprite && sprite->getSpriteFrame() == warn && sprite->isVisible());
    }
    EXPECT_TRUE(warned);
    driver.tap({320, 900});
    driver.touchBegan({320, 900});
    driver.touchMoved({100, 900});
    driver.touchEnded({100, 900});
    scene->menuPauseCallback(nullptr);
    driver.stepSeconds(1.f);
    // The pause was refused, and the poll has not taken the level that never started for one that
    // has ended.
    EXPECT_EQ(scene->getGameState(), PuzzleScene::STATE_PLAYING);
    EXPECT_EQ(running(), scene);
}

TEST_F(PuzzleSceneTest, HiddenDoubleSpeedToggle) {
    // A track long enough that the roll-in leaves the fast feed off, which
    // would refuse double speed too.
    writeLevel(36);
    // Replaces the straight track that writeLevel has just written for path 36. It must happen
    // before the scene runs and reads the file.
    ASSERT_TRUE(testing_support::writePathFile(root, "36", {testing_support::snakeTrack("path1", 1000.f, 4)}));
    driver.runScene(PuzzleScene::scene());
    PuzzleScene* scene = running();
    ASSERT_NE(scene, nullptr);
    scene->menuDoubleCallback(nullptr);  // not while rolling in
    EXPECT_FALSE(scene->isDoubleSpeed());
    finishRollIn(scene);
    // Makes sure that the fast feed is off; otherwise a refusal of double speed below could not be
    // told from a fault in the toggle.
    ASSERT_FALSE(scene->getGameLayer()->isFastFeed());
    scene->menuDoubleCallback(nullptr);
    EXPECT_TRUE(scene->isDoubleSpeed());
    // Changing the speed must leave the roll driver scheduled, or the chain would stand still.
    EXPECT_TRUE(scene->getGameLayer()->isScheduled(&PuzzleGameLayer::ballRollDriverPathOne));
    scene->menuDoubleCallback(nullptr);
    EXPECT_FALSE(scene->isDoubleSpeed());
    // The speed words fade out and go.
    driver.stepSeconds(1.5f);
    engine::SpriteFrame* word = engine::Context::current().spriteFrames().spriteFrameByName("standard_speed.png");
    for (engine::Node* child : scene->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        EXPECT_FALSE(sprite && sprite->getSpriteFrame() == word);
    }
}

}  // namespace
