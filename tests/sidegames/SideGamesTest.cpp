/*
 * Checks the table of side games and what entering or opening one changes. SideGames::enter
 * switches the design area and puts the game's pack folder among the search roots, while open is
 * asked for a scene and returns whether it could show one. Names that cannot be served must leave
 * the area or the running scene alone. Log lines are collected in the fixture so that tests can
 * count them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "sidegames/SideGames.h"

namespace {

class SideGamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink holds a pointer to this fixture, so TearDown has to replace it before log is
        // destroyed.
        engine::setLogSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override { engine::setLogSink({}); }

    engine::HeadlessDriver driver;
    std::vector<std::string> log;
};

TEST_F(SideGamesTest, TableHoldsTheFiveGamesWithTheirAreas) {
    struct Case {
        const char* name;
        float w, h;
    };
    const Case cases[] = {{"blocks", 380, 480}, {"chess", 800, 480}, {"runner", 480, 320},
                          {"bubbles", 720, 1280}, {"cards", 1920, 1080}};
    ASSERT_EQ(SideGames::all().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        const SideGame& g = SideGames::all()[i];
        EXPECT_STREQ(g.name, cases[i].name);
        // Compares addresses: find must hand out the table's own entry, not a copy.
        EXPECT_EQ(SideGames::find(cases[i].name), &g);
        EXPECT_EQ(g.area, engine::Size(cases[i].w, cases[i].h)) << g.name;
    }
    EXPECT_EQ(SideGames::find("snake"), nullptr);
    EXPECT_EQ(SideGames::names(), "blocks, chess, runner, bubbles, cards");
}

// The chess area (800 x 480) shown whole in the 640 x 1136 window: scale
// 0.8, so 384 pixels high with 376 pixels above and below.
TEST_F(SideGamesTest, AreaSwitchMovesVisibleSizeMenuPlaceAndTouchMapping) {
    engine::View* view = driver.director().getView();
    EXPECT_EQ(driver.director().getVisibleSize(), engine::Size(640, 1136));
    // A menu takes its place from the visible size when it is created, so a new one is made after
    // each switch to see the new centre.
    EXPECT_EQ(engine::Menu::create()->getPosition(), engine::Vec2(320, 568));
    EXPECT_EQ(view->pixelsToDesign({320, 568}), engine::Vec2(320, 568));

    SideGames::enter("chess");
    EXPECT_EQ(driver.director().getVisibleSize(), engine::Size(800, 480));
    EXPECT_EQ(engine::Menu::create()->getPosition(), engine::Vec2(400, 240));
    // The window's centre stays the centre of the area: (568 - 376) / 0.8 = 240 units down from
    // the top of 480.
    const engine::Vec2 centre = view->pixelsToDesign({320, 568});
    EXPECT_NEAR(centre.x, 400, 1e-3);
    EXPECT_NEAR(centre.y, 240, 1e-3);
    // Pixels count down from the top and design units up from the bottom, so the first row below
    // the upper band, 376, maps to y 480.
    const engine::Vec2 topLeft = view->pixelsToDesign({0, 376});
    EXPECT_NEAR(topLeft.x, 0, 1e-3);
    EXPECT_NEAR(topLeft.y, 480, 1e-3);

    SideGames::enter("nothing");
    EXPECT_EQ(driver.director().getVisibleSize(), engine::Size(800, 480)) << "an unknown name changes nothing";
}

TEST_F(SideGamesTest, PackFolderBecomesTheFirstSearchRootOnce) {
    const std::string root = driver.writablePath() + "pack/";
    // The folder must exist before enter is called, since a game without one gets no search root.
    std::filesystem::create_directories(root + "sidegames/runner");
    engine::Files& files = driver.context().files();
    files.addSearchRoot(root);
    const size_t before = files.searchRoots().size();
    SideGames::enter("runner");
    // Entering the same game again must not add its folder a second time.
    SideGames::enter("runner");
    ASSERT_EQ(files.searchRoots().size(), before + 1);
    // The game's folder goes in front of the pack root added above, so it comes first in the
    // search order.
    EXPECT_EQ(files.searchRoots().front(), root + "sidegames/runner/");

    // A pack without the game's folder adds nothing and says so.
    SideGames::enter("cards");
    EXPECT_EQ(files.searchRoots().size(), before + 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "[SideGames] no pack folder sidegames/cards/"), 1);
}

TEST_F(SideGamesTest, AGameNotInYetOrAnUnknownNameLogsAndKeepsTheScene) {
    engine::Scene* here = engine::Scene::create();
    driver.runScene(here);
    for (const SideGame& g : SideGames::all()) {
        // Games that have a scene are skipped, as opening one would replace the scene this test
        // expects to keep.
        if (g.scene) continue;
        EXPECT_FALSE(SideGames::open(g.name));
        EXPECT_EQ(std::count(log.begin(), log.end(), std::string("[SideGames] the ") + g.name +
                                                         " game is not in the game yet"),
                  1);
    }
    EXPECT_FALSE(SideGames::open("snake"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "[SideGames] no side game snake"), 1);
    // Runs one frame before looking, so that a scene change waiting for the next frame would show
    // up too.
    driver.step();
    EXPECT_EQ(driver.director().getRunningScene(), here);
}

}  // namespace
