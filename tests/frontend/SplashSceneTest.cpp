/*
 * Follows the splash from its set-up to the hand-over to the main menu. The fixture writes a tiny
 * asset pack, puts a recording scene in place of the menu and collects log lines, so the tests can
 * count menus built and splashes destroyed while they step the clock. The builder and the log sink
 * are global and capture the fixture, which is why TearDown takes both back.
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
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Transition.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frontend/SplashScene.h"
#include "frontend/TargetSceneBuilders.h"
#include "tests/support/AssetFixture.h"
#include "tests/support/Recorder.h"

namespace {

using Lines = std::vector<std::string>;

class SplashSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = engine::Context::current().files().writablePath() + "assets";
        // The pack has to be on the search path before Layout and AssetsHelper are initialised and
        // a splash is built. The driver member already exists here, so Context::current() can be
        // used.
        engine::Context::current().files().addSearchRoot(root, true);
        ASSERT_TRUE(testing_support::writeTexture(root, "images/loading.webp", 64, 32));
        ASSERT_TRUE(testing_support::writeSheet(root, "splash", {"splash_logo.png"}));
        Layout::init();
        AssetsHelper::init();
        TargetSceneBuilders::setBuilder(SCENE_MENU, [this] {
            ++menusBuilt;
            return testing_support::recordingScene(&journal, "menu", &menu);
        });
        engine::setLogSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        engine::setLogSink({});
        TargetSceneBuilders::restoreDefaults();
    }

    // Null unless the scene holds exactly one child and that child is a SplashScene.
    SplashScene* splashOf(engine::Scene* scene) const {
        return scene && scene->getChildrenCount() == 1 ? dynamic_cast<SplashScene*>(scene->getChildren()[0]) : nullptr;
    }
    int count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }

    // Declared before the driver and so destroyed after it: scenes the driver still holds can
    // write to the journal while they are torn down.
    testing_support::Journal journal;
    engine::HeadlessDriver driver;
    std::string root;
    int menusBuilt = 0;
    testing_support::RecordingLayer* menu = nullptr;
    Lines log;
};

TEST_F(SplashSceneTest, SetUpLoadsTheSheetAndCentresTheLoadingPicture) {
    engine::Scene* scene = SplashScene::scene();
    SplashScene* splash = splashOf(scene);
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(count("SplashScene init"), 1);
    EXPECT_NE(engine::Context::current().spriteFrames().spriteFrameByName("splash_logo.png"), nullptr);
    ASSERT_EQ(splash->getChildrenCount(), 1);
    auto* picture = dynamic_cast<engine::Sprite*>(splash->getChildren()[0]);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPosition(), engine::Vec2(320.f, 568.f));
    EXPECT_EQ(picture->getLocalZOrder(), 0);
    EXPECT_EQ(picture->getTexture()->name(), "images/loading.webp");
}

TEST_F(SplashSceneTest, HandsOverToTheMenuOnceAfterHalfASecondWithAHalfSecondFade) {
    driver.runScene(SplashScene::scene());
    driver.stepSeconds(0.45f);
    EXPECT_EQ(menusBuilt, 0);
    // Now 0.55 s in, just past the half second, and still inside the fade, so the running scene is
    // the transition itself.
    driver.stepSeconds(0.1f);
    ASSERT_EQ(menusBuilt, 1);
    auto* fade = dynamic_cast<engine::FadeTransition*>(driver.director().getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.5f);

    // Well beyond the end of the fade at about 1 s; a hand-over that repeated would have built a
    // second menu by now.
    driver.stepSeconds(2.f);
    EXPECT_EQ(menusBuilt, 1);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isRunning());
    EXPECT_EQ(count("~SplashScene"), 1);
    // The splash does not go through the hop: its sheet stays cached.
    EXPECT_NE(engine::Context::current().spriteFrames().spriteFrameByName("splash_logo.png"), nullptr);
}

TEST_F(SplashSceneTest, StaysWhileThereIsNoMainMenu) {
    // An empty builder replaces the one from SetUp, so there is no menu scene to go to.
    TargetSceneBuilders::setBuilder(SCENE_MENU, {});
    driver.runScene(SplashScene::scene());
    driver.stepSeconds(2.f);
    driver.pressKey(6);
    // A count of one after 2 s and a key press shows that the hand-over is not tried again on
    // later frames.
    EXPECT_EQ(count("[SplashScene] no main menu yet; the splash stays"), 1);
    EXPECT_NE(splashOf(driver.director().getRunningScene()), nullptr);
    EXPECT_FALSE(driver.director().isInTransition());
}

}  // namespace
