// The card table as players see it, drawn by the software renderer from the
// built pack: mid-game and the result panel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/services/Clock.h"
#include "sidegames/SideGames.h"
#include "sidegames/doudizhu/SceneGame.h"
#include "tests/support/Screenshot.h"

namespace {

class CardScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver.context().files().addSearchRoot(std::string(KESH_ASSETS) + "/", true);
        s_runtimeData = RunTimeData{};
        // The wall clock is fixed before the game opens, so nothing drawn from it can differ
        // between a run and the stored picture.
        engine::setWallClockOverride(1000);
        ASSERT_TRUE(SideGames::open("cards"));
        driver.step(2);
        engine::Scene* scene = driver.director().getRunningScene();
        table = dynamic_cast<SceneGame*>(scene->getChildren()[0]);
        ASSERT_TRUE(table);
        table->menuReadyCallback(nullptr);
        // The bid is answered only once its menu is up; the step limit ends the wait in any case.
        for (int i = 0; i < 400 && !table->bidMenu()->isVisible(); ++i) driver.step();
        table->menuQiangCallback(nullptr);
    }
    // The override is global and would reach later tests. GoogleTest calls this even when an
    // assertion in SetUp fails.
    void TearDown() override { engine::clearWallClockOverride(); }

    void expectScreen(const char* reference) {
        const auto cmp = testing_support::compareWithReference(
            testing_support::grabFrame(), std::string(KESH_FIXTURES) + "/screens/" + reference + ".png");
        EXPECT_TRUE(cmp.matched) << cmp.message;
    }

    // The pictures are compared, so this driver has to draw in software.
    engine::HeadlessDriver driver{{1920.f, 1080.f}, engine::HeadlessDriver::Drawing::Software};
    SceneGame* table = nullptr;
};

TEST_F(CardScreensTest, MidGame) {
    table->menuTiShiCallback(nullptr);  // the lead, raised
    driver.step();
    table->menuChuPaiCallback(nullptr);
    driver.stepSeconds(2.2f);  // both computers answer
    // The tip is asked for again, so the picture also holds the human's state after the answers.
    table->menuTiShiCallback(nullptr);
    driver.step();
    expectScreen("side_cards_mid_game");
}

TEST_F(CardScreensTest, ResultPanel) {
    // Ends the game directly, without playing a hand out.
    table->gameover(1);
    driver.stepSeconds(1.2f);
    expectScreen("side_cards_result");
}

}  // namespace
