// Pictures of the front-end screens drawn by the software renderer from the
// built content pack and compared with stored references: the main menu, an
// open and a locked page of the Puzzle world selection, a Puzzle level grid
// with stored records, the Challenge pack selection, the statistics screen
// and both pages of the Arcade records. Each screen is reached as a player
// reaches it, from the splash through the menu. KESH_UPDATE_SCREENS=1 writes missing references.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/AchivementManager.h"
#include "core/ArcadeAchivementManager.h"
#include "core/ArcadeRecord.h"
#include "core/AssetsHelper.h"
#include "core/AudioManager.h"
#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/Layout.h"
#include "core/PlatformUtils.h"
#include "core/Record.h"
#include "core/TextFactory.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/resources/Image.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/services/Clock.h"
#include "frontend/AchivementScene.h"
#include "frontend/ArcadeAchivementScene.h"
#include "frontend/GoalPackSelectScene.h"
#include "frontend/LevelScene.h"
#include "frontend/MenuScene.h"
#include "frontend/SplashScene.h"
#include "frontend/TargetSceneBuilders.h"
#include "frontend/WorldSelectScene.h"
#include "tests/frontend/FrontendFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ServiceReset.h"

namespace {

using frontend_testing::worldPositionOf;

const char* const kAssetLoaders[] = {"Sprite:",      "SpriteFrameCache:", "TextureCache:", "FontCache:",
                                     "PropertyList:", "LabelBMFont:",      "Image:"};

class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(std::string(KESH_ASSETS) + "/images/menu.plist"))
            << "the build has not drawn its art pack into " << KESH_ASSETS;
        // A frame, texture or font the pack lacks is logged by the engine's
        // loaders; each picture also checks that none was.
        engine::setLogSink([this](const std::string& line) {
            for (const char* loader : kAssetLoaders) {
                if (line.rfind(loader, 0) == 0) assetFaults.push_back(line);
            }
        });
        testing_support::resetGameServices();
        engine::setWallClockOverride(1700000000);
        std::srand(11);
        driver.context().files().addSearchRoot(std::string(KESH_ASSETS) + "/", true);
        Layout::init();
        AssetsHelper::init();
    }
    void TearDown() override {
        // Pending call-backs hold their scene; stop them before the context goes.
        if (engine::Scene* scene = driver.director().getRunningScene()) scene->cleanup();
        driver.director().purge();
        testing_support::resetGameServices();
        engine::setLogSink({});
    }

    // The screen layer of the running scene, when it is a T.
    template <class T>
    T* running() {
        engine::Scene* scene = driver.director().getRunningScene();
        if (!scene || scene->getChildrenCount() < 1) return nullptr;
        return dynamic_cast<T*>(scene->getChildren()[0]);
    }
    // The splash, its fade, and the menu standing still.
    MenuScene* openMenu() {
        driver.runScene(SplashScene::scene());
        driver.stepSeconds(1.5f);
        return running<MenuScene>();
    }
    // A tap on a menu item; the items slide off and the next screen slides
    // in (0.5 s each), with time to spare.
    void tapMenuItem(MenuScene* menu, int tag) {
        ASSERT_NE(menu, nullptr);
        engine::Node* item = menu->getMainMenu()->getChildByTag(tag);
        ASSERT_NE(item, nullptr) << tag;
        driver.tap(worldPositionOf(item));
        driver.stepSeconds(1.5f);
    }
    // A swipe, and time for the pages to snap.
    void drag(engine::Vec2 from, engine::Vec2 to) {
        driver.touchBegan(from);
        driver.step(1);
        driver.touchMoved(to);
        driver.step(1);
        driver.touchEnded(to);
        driver.stepSeconds(0.5f);
    }
    // The picture while a finger that went from one point to the other
    // still holds the pages; then it lets go and they snap.
    void expectMatchesMidDrag(engine::Vec2 from, engine::Vec2 to, const char* name) {
        driver.touchBegan(from);
        driver.step(1);
        driver.touchMoved(to);
        driver.step(1);
        expectMatches(name);
        driver.touchEnded(to);
        driver.stepSeconds(0.5f);
    }
    void expectMatches(const char* name) {
        const engine::Image frame = testing_support::grabFrame();
        const auto cmp =
            testing_support::compareWithReference(frame, std::string(KESH_FIXTURES) + "/screens/" + name + ".png");
        EXPECT_TRUE(cmp.matched) << cmp.message;
        for (const std::string& fault : assetFaults) ADD_FAILURE() << name << ": " << fault;
        assetFaults.clear();
    }
    static void storeRecord(GameModes mode, int levelId, int stars, int score) {
        AchivementManager::sharedAchivementManager()->save(mode, levelId, Record::make(stars, score));
    }

    std::vector<std::string> assetFaults;
    engine::HeadlessDriver driver{engine::Size{640.f, 1136.f}, engine::HeadlessDriver::Drawing::Software};
};

TEST_F(ScreensTest, MenuWorldPageAndLevelGrid) {
    // World 1: eight levels played, the ninth open; 19 stars in all.
    const int stars[] = {3, 3, 2, 3, 1, 3, 2, 2};
    for (int level = 1; level <= 8; ++level) storeRecord(GAME_MODE_PUZZLE, level, stars[level - 1], 1000 * level);
    GameConfig::setPuzzleSeasonMaxLevel(9);

    MenuScene* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    expectMatches("menu");

    tapMenuItem(menu, MenuScene::TAG_PUZZLE);
    ASSERT_NE(running<WorldSelectScene>(), nullptr);
    expectMatches("world_select_page_1");
    // World 2 wants 50 stars: its lock and its hint.
    drag({500, 300}, {300, 300});
    EXPECT_EQ(running<WorldSelectScene>()->getCurrentPage(), 1);
    expectMatches("world_select_page_2_locked");
    // Halfway back to world 1: the locked card's hint slides with its card.
    expectMatchesMidDrag({200, 300}, {550, 300}, "world_select_mid_slide");

    driver.tap({320, 568});  // world 1's picture
    driver.stepSeconds(1.0f);
    LevelScene* levels = running<LevelScene>();
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->getSeason(), 1);
    expectMatches("puzzle_level_grid");
}

TEST_F(ScreensTest, ExitDialog) {
    MenuScene* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    driver.pressKey(engine::KeyCode::BACK);
    driver.stepSeconds(0.6f);
    ASSERT_TRUE(menu->isExitDialogShown());
    // The yes and no buttons stand apart.
    std::vector<engine::Rect> buttons;
    for (engine::Node* child : menu->getExitLayer()->getChildren()) {
        if (!dynamic_cast<engine::Menu*>(child)) continue;
        for (engine::Node* item : child->getChildren()) {
            if (item->isVisible()) buttons.push_back(item->getBoundingBox());
        }
    }
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_GE(buttons[1].minX() - buttons[0].maxX(), 40.f);
    expectMatches("exit_dialog");
}

TEST_F(ScreensTest, ChallengePackSelection) {
    // Five stars in pack 1; the others want 50 and 100.
    storeRecord(GAME_MODE_CHALLENGE, 1, 3, 40);
    storeRecord(GAME_MODE_CHALLENGE, 2, 2, 55);
    tapMenuItem(openMenu(), MenuScene::TAG_CHALLENGE);
    ASSERT_NE(running<GoalPackSelectScene>(), nullptr);
    expectMatches("challenge_pack_select");
    // Pack 2 wants 50 stars: its lock and its hint, halfway in.
    expectMatchesMidDrag({550, 300}, {200, 300}, "challenge_pack_mid_slide");
    EXPECT_EQ(running<GoalPackSelectScene>()->getCurrentPage(), 1);
    expectMatches("challenge_pack_2_locked");
}

TEST_F(ScreensTest, Statistics) {
    storeRecord(GAME_MODE_PUZZLE, 1, 3, 5200);
    storeRecord(GAME_MODE_PUZZLE, 2, 2, 4100);
    GameConfig::setArcadeBestScore(128400, 7);
    Config::setIntegerForKey("shoot_bubble_count", 1532);
    Config::setIntegerForKey("clear_bubble_count", 1210);
    Config::setIntegerForKey("play_game_time", 3725);
    Config::setIntegerForKey("best_comb_count", 6);
    Config::setIntegerForKey("best_link_count", 4);
    tapMenuItem(openMenu(), MenuScene::TAG_ACHI);
    ASSERT_NE(running<AchivementScene>(), nullptr);
    expectMatches("statistics");
}

// The longest rows a table may hold: ranks up to 20, "Level-100", scores of
// seven digits. Each row reads as three words with room between them, and
// the badges of the first three rows stand inside their own rows.
TEST_F(ScreensTest, ArcadeRecordsWithTwentyLongRows) {
    for (int i = 0; i < 20; ++i)
        ArcadeAchivementManager::sharedArcadeAchivementManager()->save(ArcadeRecord::make(100, 9999999 - 111111 * i));
    tapMenuItem(openMenu(), MenuScene::TAG_ARCADE);
    ArcadeAchivementScene* records = running<ArcadeAchivementScene>();
    ASSERT_NE(records, nullptr);

    constexpr float kGap = 16.f;
    struct Row {
        engine::Rect rank, level, score;
        bool hasBadge = false;
        engine::Rect badge;
    };
    std::vector<Row> rows(20);
    const auto rowOf = [](const engine::Node* n) {
        const int page = static_cast<int>(n->getPositionX()) / 640;
        const int j = static_cast<int>(std::lround((808.f - n->getPositionY()) / 58.f));
        return page * 10 + j;
    };
    for (engine::Node* child : records->getPageLayer()->getChildren()) {
        const int i = rowOf(child);
        ASSERT_TRUE(i >= 0 && i < 20) << child->getPositionX() << ", " << child->getPositionY();
        const float column = std::fmod(child->getPositionX(), 640.f);
        if (!dynamic_cast<engine::LabelBMFont*>(child)) {
            rows[static_cast<size_t>(i)].hasBadge = true;
            rows[static_cast<size_t>(i)].badge = child->getBoundingBox();
        } else if (column == 150.f) {
            rows[static_cast<size_t>(i)].rank = child->getBoundingBox();
        } else if (column == 280.f) {
            EXPECT_EQ(dynamic_cast<engine::LabelBMFont*>(child)->getString(), "Level-100");
            rows[static_cast<size_t>(i)].level = child->getBoundingBox();
        } else {
            EXPECT_EQ(dynamic_cast<engine::LabelBMFont*>(child)->getString().size(), 7u);
            rows[static_cast<size_t>(i)].score = child->getBoundingBox();
        }
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const Row& r = rows[i];
        EXPECT_EQ(r.hasBadge, i < 3);
        const engine::Rect& first = r.hasBadge ? r.badge : r.rank;
        EXPECT_GE(r.level.minX() - first.maxX(), kGap) << "rank or badge against the level";
        EXPECT_GE(r.score.minX() - r.level.maxX(), kGap) << "level against the score";
        EXPECT_LE(r.score.maxX() - 640.f * static_cast<float>(i / 10), 640.f - kGap) << "the score inside the screen";
        if (r.hasBadge) {
            // Half a row above and below its centre, less a clear gap.
            EXPECT_LE(r.badge.size.height, 58.f - 6.f);
            EXPECT_LE(r.badge.size.width, 2.f * (150.f - kGap));
        }
    }
    expectMatches("arcade_records_page_1");
    drag({500, 600}, {300, 600});
    ASSERT_EQ(records->getCurrentPage(), 1);
    expectMatches("arcade_records_page_2");
}

}  // namespace
