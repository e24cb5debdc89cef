/*
 * Takes the pre-loading screen both ways: decoding sheets into PNG files on the writable path, or
 * going straight to the splash. The host's version in PlatformUtils and the one stored in
 * GameConfig decide between them, so the tests set these before the scene is built. The fixture
 * supplies 14 of the 15 sheets, and the progress readings and written files are checked against
 * those two numbers.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "core/PlatformUtils.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "engine/scene/ProgressBar.h"
#include "frontend/PreLoadingScene.h"
#include "frontend/SplashScene.h"
#include "tests/frontend/FrontendFixture.h"
#include "tests/support/AssetFixture.h"

namespace {

using frontend_testing::FrontendTest;

class PreLoadingSceneTest : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        // Every sheet texture but one ("menu_cn" is not in the pack).
        for (const char* name : {"menu_bg", "loading", "menu_common", "menu", "worlds", "achivement",
                                 "arcade_achivement", "level_common", "bubbles", "game_common", "game_ui",
                                 "game_dialog", "goal", "help"}) {
            testing_support::writeTexture(root, std::string("images/") + name + ".webp", 4, 4);
        }
    }
    std::vector<std::string> writtenPngs() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(driver.writablePath())) {
            if (entry.path().extension() == ".png") names.push_back(entry.path().stem().string());
        }
        // A directory iterator gives no fixed order, so the names are sorted to make the result
        // repeatable.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(PreLoadingSceneTest, AFirstRunDecodesOneSheetAFrameThenOpensTheSplash) {
    PlatformUtils::mPlatformVersion = 7;
    driver.runScene(PreLoadingScene::scene());
    PreLoadingScene* pre = running<PreLoadingScene>();
    ASSERT_NE(pre, nullptr);
    ASSERT_TRUE(pre->isDecoding());
    ASSERT_NE(pre->getProgressBar(), nullptr);
    EXPECT_EQ(pre->getSheetNames().size(), 15u);
    EXPECT_EQ(pre->getProgressBar()->getMidpoint(), engine::Vec2(0, 0));
    EXPECT_EQ(pre->getProgressBar()->getBarChangeRate(), engine::Vec2(1, 0));

    // One sheet in every frame from the first one on.
    std::vector<float> progress{pre->getProgressBar()->getPercentage()};
    // The bar stands at 1 of 15 before the first step, so index i holds the reading after i + 1
    // sheets, cut to a whole number: 7 of 15 is 46.67 and reads 46. The running scene is asked for
    // again after the step because pre must not be read once the splash has taken over.
    for (int frame = 0; frame < 15 && running<PreLoadingScene>(); ++frame) {
        driver.step(1);
        if (running<PreLoadingScene>()) progress.push_back(pre->getProgressBar()->getPercentage());
    }
    ASSERT_GE(progress.size(), 15u);
    EXPECT_FLOAT_EQ(progress[0], 6.f) << "1 of 15";
    EXPECT_FLOAT_EQ(progress[6], 46.f) << "7 of 15";
    EXPECT_FLOAT_EQ(progress[14], 100.f);
    EXPECT_EQ(GameConfig::getPlatformVersion(), 7);
    EXPECT_EQ(writtenPngs().size(), 14u) << "the missing sheet is skipped";
    EXPECT_EQ(countStartingWith("writePath:" + driver.writablePath()), 14);
    driver.step(2);
    EXPECT_NE(running<SplashScene>(), nullptr);
}

TEST_F(PreLoadingSceneTest, AStoredVersionEqualToTheHostsSkipsTheDecoding) {
    for (int version : {-1, 7}) {
        SCOPED_TRACE(version);
        PlatformUtils::mPlatformVersion = version;
        // The pass with -1 stores nothing and has to come first, before 7 is written.
        if (version != -1) GameConfig::setPlatformVersion(version);
        driver.runScene(PreLoadingScene::scene());
        PreLoadingScene* pre = running<PreLoadingScene>();
        // Null is accepted here: the splash may already be running when runScene returns.
        if (pre) {
            EXPECT_FALSE(pre->isDecoding());
            EXPECT_EQ(pre->getProgressBar(), nullptr);
        }
        driver.step(1);
        EXPECT_NE(running<SplashScene>(), nullptr) << "the splash on the next frame";
        EXPECT_TRUE(writtenPngs().empty());
    }
}

}  // namespace
