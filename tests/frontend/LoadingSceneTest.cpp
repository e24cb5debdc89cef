/*
 * Runs the loading hop between recording scenes and checks what it builds, when, and what it
 * leaves behind. SetUp gives each valid id a builder that notes the id in built and returns a
 * scene labelled with it, while a log sink collects the log lines. The hop enters in one frame and
 * in the next drops unused assets, builds the target and fades to it. The tests therefore step
 * frame by frame and read built, log and the running scene in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/AssetsHelper.h"
#include "core/Layout.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Transition.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frontend/LoadingScene.h"
#include "frontend/TargetSceneBuilders.h"
#include "tests/support/AssetFixture.h"
#include "tests/support/Recorder.h"

namespace {

using Lines = std::vector<std::string>;
const int kValidIds[] = {SCENE_MENU, SCENE_ARCADE_ACHIVEMENT, SCENE_PUZZLE, SCENE_GOAL,
                         SCENE_ARCADE, SCENE_WORLD_SELECT, SCENE_GOAL_PACK_SELECT};

class LoadingSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = engine::Context::current().files().writablePath() + "assets";
        engine::Context::current().files().addSearchRoot(root, true);
        ASSERT_TRUE(testing_support::writeTexture(root, "images/loading.webp", 64, 32));
        Layout::init();
        AssetsHelper::init();
        // Every valid id builds a recording scene named after it.
        for (int id : kValidIds) {
            // id is captured by value because the loop variable is gone by the time the hop calls
            // the builder.
            TargetSceneBuilders::setBuilder(id, [this, id] {
                built.push_back(id);
                return testing_support::recordingScene(&journal, "target" + std::to_string(id));
            });
        }
        engine::setLogSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        // The sink and the builders hold a pointer to this fixture and would outlive it unless
        // reset. Members die in reverse order, log and built before driver, so a line logged while
        // the driver goes down would otherwise land in a destroyed vector.
        engine::setLogSink({});
        TargetSceneBuilders::restoreDefaults();
    }

    engine::Director& director() { return driver.director(); }
    int count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }
    // Gives null unless the scene's one child is a LoadingScene, so it also tells whether the hop
    // is still in place.
    LoadingScene* loadingLayerOf(engine::Scene* scene) const {
        return scene && scene->getChildrenCount() == 1 ? dynamic_cast<LoadingScene*>(scene->getChildren()[0])
                                                       : nullptr;
    }
    // A menu screen is running; the hop replaces it.
    void hopFromMenuTo(TargetScenes id) {
        driver.runScene(testing_support::recordingScene(&journal, "before"));
        director().replaceScene(LoadingScene::scene(id));
        driver.step(1);  // the loading scene enters; the one before leaves
    }

    // Declared before driver, and so destroyed after it, because the recording scenes are handed a
    // pointer to it.
    testing_support::Journal journal;
    engine::HeadlessDriver driver;
    std::string root;
    std::vector<int> built;
    Lines log;
};

TEST_F(LoadingSceneTest, SceneHoldsTheLoadingPictureAndTheTarget) {
    engine::Scene* scene = LoadingScene::scene(SCENE_GOAL);
    LoadingScene* layer = loadingLayerOf(scene);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getTarget(), SCENE_GOAL);
    ASSERT_EQ(layer->getChildrenCount(), 1);
    auto* picture = dynamic_cast<engine::Sprite*>(layer->getChildren()[0]);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getLocalZOrder(), 1);
    EXPECT_EQ(picture->getPosition(), engine::Vec2(320.f, 568.f));
    EXPECT_EQ(picture->getTexture()->name(), "images/loading.webp");
}

TEST_F(LoadingSceneTest, EachIdFadesToItsOwnSceneOnTheFrameAfterEntering) {
    for (int id : kValidIds) {
        SCOPED_TRACE(id);
        // built and log are shared by all rounds, so they are emptied to make the counts below
        // belong to this id alone.
        built.clear();
        log.clear();
        hopFromMenuTo(static_cast<TargetScenes>(id));
        EXPECT_TRUE(built.empty()) << "nothing is built in the frame the hop enters";
        EXPECT_EQ(count("LoadingScene onEnter"), 1);
        EXPECT_EQ(count("LoadingScene: transition did finish"), 1);

        // One more frame builds the target; the running scene is now the fade itself and not yet
        // the target.
        driver.step(1);
        ASSERT_EQ(built, std::vector<int>{id});
        auto* fade = dynamic_cast<engine::FadeTransition*>(director().getRunningScene());
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->getDuration(), 0.1f);

        driver.stepSeconds(0.5f);
        EXPECT_EQ(built.size(), 1u) << "the hop runs once";
        engine::Scene* target = director().getRunningScene();
        ASSERT_NE(target, nullptr);
        ASSERT_EQ(target->getChildrenCount(), 1);
        auto* layer = dynamic_cast<testing_support::RecordingLayer*>(target->getChildren()[0]);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->label(), "target" + std::to_string(id));
        EXPECT_EQ(count("LoadingScene onExit"), 1);
        const auto begin = std::find(log.begin(), log.end(), "LoadingScene deconstructor begin");
        // The two asserts keep the iterators valid for the read below; the end line following at
        // once shows that nothing else is logged during the destruction.
        ASSERT_NE(begin, log.end());
        ASSERT_NE(begin + 1, log.end());
        EXPECT_EQ(*(begin + 1), "LoadingScene deconstructor end");
    }
}

TEST_F(LoadingSceneTest, InvalidIdsAreLoggedAndTheHopStays) {
    for (int id : {0, 6, 9, -1}) {
        SCOPED_TRACE(id);
        log.clear();
        hopFromMenuTo(static_cast<TargetScenes>(id));
        // A full second is many frames, so a count of one shows that the hop gives up after one
        // try and does not log again each frame.
        driver.stepSeconds(1.f);
        // Neither touches nor the back key lead anywhere.
        driver.tap(engine::Vec2(320.f, 568.f));
        driver.pressKey(6);
        EXPECT_EQ(count("Can't load next invalid scene."), 1);
        EXPECT_NE(loadingLayerOf(director().getRunningScene()), nullptr);
        EXPECT_FALSE(director().isInTransition());
    }
    EXPECT_TRUE(built.empty());
}

TEST_F(LoadingSceneTest, ValidIdWithoutItsScreenYetStays) {
    // An empty builder makes a known id with nothing to build. That takes another path than an
    // invalid id, with its own message; the 3 in it is the value of SCENE_PUZZLE.
    TargetSceneBuilders::setBuilder(SCENE_PUZZLE, {});
    hopFromMenuTo(SCENE_PUZZLE);
    driver.stepSeconds(1.f);
    EXPECT_EQ(count("[LoadingScene] no scene for target 3 yet"), 1);
    EXPECT_EQ(count("Can't load next invalid scene."), 0);
    EXPECT_NE(loadingLayerOf(director().getRunningScene()), nullptr);
}

TEST_F(LoadingSceneTest, UnusedFramesAndTexturesAreGoneBeforeTheTargetIsBuilt) {
    ASSERT_TRUE(testing_support::writeSheet(root, "old", {"old_a.png", "old_b.png"}));
    engine::Context& context = engine::Context::current();
    AssetsHelper::addImage("old");
    engine::Scene* before = engine::Scene::create();
    // The sprite keeps old_a.png in use as long as this scene lives, so the frame counts as unused
    // only after the hop has replaced the scene.
    before->addChild(engine::Sprite::createWithSpriteFrameName("old_a.png"));
    driver.runScene(before);

    // Each flag starts at the value that fails its check, so the test also fails if the builder
    // never runs.
    bool oldFrameThere = true, oldTextureThere = true, loadingTextureThere = false, reloaded = false;
    TargetSceneBuilders::setBuilder(SCENE_MENU, [&] {
        oldFrameThere = context.spriteFrames().spriteFrameByName("old_a.png") != nullptr;
        oldTextureThere = context.textures().find("images/old.webp") != nullptr;
        loadingTextureThere = context.textures().find("images/loading.webp") != nullptr;
        // The target loads its own sheets afresh.
        AssetsHelper::addImage("old");
        reloaded = context.spriteFrames().spriteFrameByName("old_b.png") != nullptr;
        return engine::Scene::create();
    });
    director().replaceScene(LoadingScene::scene(SCENE_MENU));
    // The first step enters the hop, the second clears the caches and calls the builder.
    driver.step(2);
    EXPECT_FALSE(oldFrameThere);
    EXPECT_FALSE(oldTextureThere);
    EXPECT_TRUE(loadingTextureThere) << "the loading picture still uses its texture";
    EXPECT_TRUE(reloaded);
}

TEST_F(LoadingSceneTest, HopWaitsForItsOwnEnteringTransition) {
    driver.runScene(testing_support::recordingScene(&journal, "before"));
    director().replaceScene(engine::FadeTransition::create(0.1f, LoadingScene::scene(SCENE_WORLD_SELECT)));
    int framesAfterFinish = -1;
    for (int frame = 0; frame < 30 && built.empty(); ++frame) {
        driver.step(1);
        // The count is raised before it can be set to 0, so the frame that finishes the transition
        // counts as 0 and the one after as 1. With the two lines swapped, a hop on the next frame
        // would read 2.
        if (framesAfterFinish >= 0) ++framesAfterFinish;
        if (framesAfterFinish < 0 && count("LoadingScene: transition did finish") == 1) framesAfterFinish = 0;
        if (framesAfterFinish < 0) {
            EXPECT_TRUE(built.empty()) << "built during the entering transition";
        }
    }
    EXPECT_EQ(built, std::vector<int>{SCENE_WORLD_SELECT});
    EXPECT_EQ(framesAfterFinish, 1);
    EXPECT_LT(std::find(log.begin(), log.end(), "LoadingScene onEnter"),
              std::find(log.begin(), log.end(), "LoadingScene: transition did finish"));
}

}  // namespace
