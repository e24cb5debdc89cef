/*
 * Checks the sprite sheet, font and texture helpers AssetsHelper and AssetsHelperTwoData against a
 * headless engine and asset files that the tests write themselves. The fixture adds an assets
 * folder under the writable path as a search root, runs AssetsHelper::init() and then collects the
 * engine's log lines. With no files written, a missing sheet shows up as a log line, which is how
 * the tests see what a loader asked for and in which order. With files written, they look at the
 * resulting frames, textures and batches instead. The helpers' names are static and outlive a
 * test, so init() has to run again for each one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/AssetsHelper.h"
#include "core/AssetsHelperTwoData.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/runtime/Context.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "tests/support/AssetFixture.h"

namespace {

using Lines = std::vector<std::string>;

class AssetsHelperTest : public ::testing::Test {
protected:
    // init() runs before the sink is installed, so nothing it logs reaches the collected lines.
    // Tests that count lines rely on starting from an empty log.
    void SetUp() override {
        writable = engine::Context::current().files().writablePath();
        root = writable + "assets";
        engine::Context::current().files().addSearchRoot(root, true);
        AssetsHelper::init();
        engine::setLogSink([this](const std::string& line) { log.push_back(line); });
    }
    // The sink captures this fixture, so it has to be removed before the fixture's members are
    // destroyed.
    void TearDown() override { engine::setLogSink({}); }

    engine::SpriteFrameCache& frames() { return engine::Context::current().spriteFrames(); }

    // The sheet names in the order the log reports them missing.
    Lines sheetsAskedFor() const {
        Lines names;
        for (const std::string& line : log) {
            // A line with "images/menu.plist" gives "menu": the 7 skips "images/", and the end
            // lies 11 characters after the start, leaving 4. If "images/" is absent, the second
            // search starts at npos and finds nothing, so the line is skipped.
            const size_t at = line.find("images/");
            const size_t end = line.find(".plist", at);
            if (at != std::string::npos && end != std::string::npos) names.push_back(line.substr(at + 7, end - at - 7));
        }
        return names;
    }

    // Declared first, so it is built before the other members and destroyed after them. SetUp()
    // can use the current context because the driver already exists by then.
    engine::HeadlessDriver driver;
    std::string writable;  // ends with '/'
    std::string root;
    Lines log;
};

TEST_F(AssetsHelperTest, InitSetsEveryName) {
    // The pointers are copied as the table is built, so init() must have run before this point;
    // SetUp() sees to that.
    const std::pair<const char*, const char*> fields[] = {
        {AssetsHelper::HELP_PLIST, "help"},
        {AssetsHelper::GOAL_PLIST, "goal"},
        {AssetsHelper::ACHIEVEMENT_PLIST, "achivement"},
        {AssetsHelper::BUBBLES_PLIST, "bubbles"},
        {AssetsHelper::GAME_COMMON_PLIST, "game_common"},
        {AssetsHelper::GAME_UI_PLIST, "game_ui"},
        {AssetsHelper::LEVEL_COMMON_PLIST, "level_common"},
        {AssetsHelper::MENU_PLIST, "menu"},
        {AssetsHelper::MENU_BG_PLIST, "menu_bg"},
        {AssetsHelper::MENU_COMMON_PLIST, "menu_common"},
        {AssetsHelper::SPLASH_PLIST, "splash"},
        {AssetsHelper::WORLDS_PLIST, "worlds"},
        {AssetsHelper::BUBBLES_IMAGE, "bubbles"},
        {AssetsHelper::LEVEL_COMMON_IMAGE, "level_common"},
        {AssetsHelper::ARCADE_ACHIEVEMENT_PLIST, "arcade_achivement"},
        {AssetsHelper::GAME_DIALOG_PLIST, "game_dialog"},
        {AssetsHelper::FONT_TOP_SCORE, "fonts/top_score.fnt"},
        {AssetsHelper::FONT_SCORE, "fonts/score.fnt"},
        {AssetsHelper::FONT_COMB, "fonts/comb.fnt"},
        {AssetsHelper::FONT_DEFAULT, "fonts/default.fnt"},
        {AssetsHelper::FONT_DEFAULT_SMALL, "fonts/default_small.fnt"},
        {AssetsHelper::FONT_PAUSE_FONT, "fonts/default.fnt"},
        {AssetsHelper::TEXTURE_NAME_GUI_DEFEND_FLAG, "die_%03d.png,11"},
    };
    for (const auto& f : fields) {
        // A null name ends the test here, and the expected text in the message tells which field
        // it was.
        ASSERT_NE(f.first, nullptr) << f.second;
        EXPECT_STREQ(f.first, f.second);
    }
}

TEST_F(AssetsHelperTest, PauseFontIsNullUntilInit) {
    AssetsHelper::FONT_PAUSE_FONT = nullptr;  // as before start-up
    EXPECT_EQ(AssetsHelper::getPauseFont(), nullptr);
    // Exactly one line: the init() in SetUp() came before the sink, and the next init() comes
    // after this count.
    EXPECT_EQ(log.size(), 1u) << "asking too early is logged";
    AssetsHelper::init();
    EXPECT_STREQ(AssetsHelper::getPauseFont(), "fonts/default.fnt");
}

TEST_F(AssetsHelperTest, FileNamesAreImagesWebpForPlainNamesOnly) {
    EXPECT_EQ(AssetsHelper::getImageFileName("loading"), "images/loading.webp");
    EXPECT_EQ(AssetsHelper::getGameFileName("puzzle_map__2"), "images/puzzle_map__2.webp");
    // Hyphen, single dot, underscore and digit are all accepted inside a name, while the double
    // dot in "a..b" below is refused.
    EXPECT_EQ(AssetsHelper::getGameFileName("a-b.c_9"), "images/a-b.c_9.webp");
    EXPECT_EQ(AssetsHelperTwoData::getImageFileName("menu"), "images/menu.webp");
    // Names come from level files: nothing that leaves the folder or is not a plain name.
    for (const std::string& bad : Lines{"", "../settings", "maps/one", "a..b", "name with space", std::string(65, 'x')}) {
        log.clear();
        EXPECT_EQ(AssetsHelper::getImageFileName(bad), "") << bad;
        EXPECT_EQ(AssetsHelper::getGameFileName(bad), "") << bad;
        // Two refused calls since the clear, one line each.
        EXPECT_EQ(log.size(), 2u) << bad;
    }
    // 64 characters is the longest accepted name; the list above has 65 refused.
    EXPECT_EQ(AssetsHelper::getImageFileName(std::string(64, 'x')), "images/" + std::string(64, 'x') + ".webp");
}

TEST_F(AssetsHelperTest, LoadersAskForTheirSheetsInOrder) {
    struct Case {
        void (*load)();
        Lines sheets;
    };
    const Case cases[] = {
        {&AssetsHelper::loadSplashScene, {"splash"}},
        {&AssetsHelper::loadMenuScene, {"menu", "menu_bg", "menu_common"}},
        {&AssetsHelper::loadWorldSelectScene, {"worlds", "level_common", "game_dialog"}},
        {&AssetsHelper::loadGoalWorldSelectScene, {"goal", "level_common", "game_dialog"}},
        {&AssetsHelper::loadLevelScene, {"level_common", "game_dialog"}},
        {&AssetsHelper::loadPreLoadScene, {"preload"}},
        {&AssetsHelper::loadGameScene, {"bubbles", "game_common", "game_ui"}},
        {&AssetsHelper::loadAchievementScene, {"achivement", "game_dialog"}},
        {&AssetsHelper::loadArcadeAchievementScene, {"arcade_achivement", "game_dialog"}},
        {&AssetsHelper::loadHelpScene, {"help"}},
        {&AssetsHelperTwoData::loadGameScene, {"bubbles", "game_common", "game_ui", "help"}},
        {&AssetsHelperTwoData::loadPreLoadScene, {"preload"}},
        {&AssetsHelperTwoData::loadAchivementScene, {"achivement", "game_dialog"}},
    };
    // SetUp() initialises AssetsHelper only.
    AssetsHelperTwoData::init();
    for (const Case& c : cases) {
        log.clear();
        c.load();  // no sheet exists here: each one is reported missing
        // Vectors compare element by element, so a sheet that is skipped, repeated or out of order
        // fails. Sheets shared between cases, such as "game_dialog", are reported again each time
        // because a failed load registers nothing.
        EXPECT_EQ(sheetsAskedFor(), c.sheets);
    }
    EXPECT_EQ(frames().count(), 0);
}

TEST_F(AssetsHelperTest, SheetTakesTheWebpTextureAndLoadsOnce) {
    // The sheet's metadata points elsewhere; the helper names the texture itself.
    ASSERT_TRUE(testing_support::writeSheet(root, "game_dialog", {"black.png", "back_normal.png"}, "other.png"));
    ASSERT_TRUE(testing_support::writeSheet(root, "level_common", {"level_lock.png"}));
    ASSERT_TRUE(testing_support::writeSheet(root, "worlds", {"world_1.png"}));
    AssetsHelper::loadWorldSelectScene();
    // Two frames from "game_dialog" and one each from "level_common" and "worlds".
    EXPECT_EQ(frames().count(), 4);
    AssetsHelper::loadLevelScene();  // both sheets already there
    EXPECT_EQ(frames().count(), 4);
    engine::SpriteFrame* black = frames().spriteFrameByName("black.png");
    ASSERT_NE(black, nullptr);
    ASSERT_NE(black->texture(), nullptr);
    // The name follows the sheet's own name, not the "other.png" written into its metadata.
    EXPECT_EQ(black->texture()->name(), "images/game_dialog.webp");
    EXPECT_TRUE(frames().isSheetLoaded("images/game_dialog.plist"));
}

TEST_F(AssetsHelperTest, LoadingSpriteAndBallBatchNeedTheirTextures) {
    // Asked before the files exist. The same calls succeed below, so an earlier failure must not
    // be remembered.
    EXPECT_EQ(AssetsHelper::getLoadingSprite(), nullptr);
    EXPECT_EQ(AssetsHelper::getSBN(), nullptr);
    ASSERT_TRUE(testing_support::writeTexture(root, "images/loading.webp", 40, 20));
    ASSERT_TRUE(testing_support::writeTexture(root, "images/bubbles.webp"));

    engine::Sprite* loading = AssetsHelper::getLoadingSprite();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getContentSize().width, 40.f);
    EXPECT_EQ(loading->getTexture()->name(), "images/loading.webp");

    engine::SpriteBatchNode* one = AssetsHelper::getSBN();
    engine::SpriteBatchNode* two = AssetsHelper::getSBN();
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    // Each call makes a new batch node, but both share one texture object.
    EXPECT_NE(one, two);
    EXPECT_EQ(one->getTexture(), two->getTexture());
    EXPECT_EQ(one->getCapacity(), 220);
    AssetsHelperTwoData::init();
    engine::SpriteBatchNode* small = AssetsHelperTwoData::getSBN();
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->getCapacity(), 100);
}

TEST_F(AssetsHelperTest, TwoDataTakesTheDefaultsAndThePngSheetFromTheWritableFolder) {
    AssetsHelperTwoData::init();
    EXPECT_EQ(AssetsHelperTwoData::Language, AssetsHelperTwoData::LANGUAGE_ENGLISH);
    EXPECT_FALSE(AssetsHelperTwoData::isChinese());
    EXPECT_FALSE(AssetsHelperTwoData::isReleasePngExist("menu"));
    EXPECT_STREQ(AssetsHelperTwoData::getPauseFont(), "fonts/default.fnt");
    EXPECT_STREQ(AssetsHelperTwoData::FONT_PAUSE_FONT_CN, "fonts/default_cn.fnt");
    EXPECT_STREQ(AssetsHelperTwoData::MENU_CN_PLIST, "menu_cn");

    ASSERT_TRUE(testing_support::writeSheet(root, "preload", {"loading_icon.png"}));
    ASSERT_TRUE(testing_support::writeTexture(writable, "preload.png"));
    // Cleared because the check below reads the first line logged by addImagePng().
    log.clear();
    AssetsHelperTwoData::addImagePng("preload");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "pngFile:" + writable + "preload.png");
    engine::SpriteFrame* icon = frames().spriteFrameByName("loading_icon.png");
    ASSERT_NE(icon, nullptr);
    // The frame comes from the sheet under the assets folder, while its texture is the png one
    // level up, named by its full path.
    EXPECT_EQ(icon->texture()->name(), writable + "preload.png");
}

}  // namespace
