// The runner in play, with the frame time stepped: falls over gaps, jumps,
// stars, the score digits and the game over that leaves everything running.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "sidegames/runner/GameMain.h"
#include "sidegames/runner/GameMark.h"
#include "sidegames/runner/GameMenu.h"
#include "sidegames/runner/GameObjHero.h"
#include "sidegames/runner/GameObjMap.h"
#include "tests/support/RunnerScenarios.h"

using namespace engine;

namespace {

struct RunnerPlayTest : ::testing::Test {
    testing_support::RunnerWorld world;
    HeadlessDriver& driver = world.driver;
    GameMain* game = world.startRun();

    float seconds() const { return static_cast<float>(driver.director().getFrameCount() - 1) / 60.f; }
    float bg1x() const { return game->getMap()->background(0)->getPosition().x; }
    // Plays frames until the hero is hurt or the time runs out; the time of the fall.
    float runUntilHurt(float limit) {
        while (game->getHero()->getState() != 2 && seconds() < limit) driver.step();
        return seconds();
    }
};

TEST_F(RunnerPlayTest, WithoutTouchesTheHeroFallsOverTileFourAndTheGameOverGrowsIn) {
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(bg1x(), 0.f);
    EXPECT_EQ(game->backgroundUnderHero(), 0);
    const float fall = runUntilHurt(10.f);
    EXPECT_NEAR(fall, 3.25f, 1.f / 60.f);
    EXPECT_NEAR(bg1x(), -156.f, 1.f);
    EXPECT_EQ(std::trunc((100.f - bg1x()) / 64.f), 4.f);
    EXPECT_TRUE(game->isOver());

    Sprite* over = game->getGameOverPicture();
    Menu* back = game->getBackMenu();
    EXPECT_TRUE(over->isVisible());
    EXPECT_TRUE(back->isVisible());
    EXPECT_TRUE(back->isEnabled());
    EXPECT_EQ(over->getScale(), 0.f);
    EXPECT_EQ(back->getScale(), 0.f);
    driver.stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(over->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(back->getScale(), 1.f);
}

TEST_F(RunnerPlayTest, JumpsTimedOverEachGapTakeStarsAndShowTheScore) {
    int taken = 0;
    for (float at : testing_support::runnerJumpTimes()) {
        while (seconds() < at) driver.step();
        ASSERT_EQ(game->getHero()->getState(), 0) << at;
        driver.touchBegan({400.f, 300.f});  // anywhere: the hero takes any touch
        driver.step();
        EXPECT_EQ(game->getHero()->getState(), 1) << at;
        const int before = game->getMark()->getTotal();
        driver.touchEnded({400.f, 300.f});
        driver.stepSeconds(2.5f);
        // The gap passed under the jump; the stars on the way were taken.
        EXPECT_GT(game->getMark()->getTotal(), before) << at;
        taken += (game->getMark()->getTotal() - before) / 200;
    }
    driver.stepSeconds(25.f - seconds());
    EXPECT_FALSE(game->isOver());
    EXPECT_FALSE(game->getGameOverPicture()->isVisible());
    const int total = game->getMark()->getTotal();
    EXPECT_EQ(total, 200 * taken);
    for (int k = 0, rest = total; k < 5; ++k, rest /= 10)
        EXPECT_EQ(game->getMark()->digitSprite(k)->getTextureRect(), GameMark::digitRect(rest % 10)) << k;
}

TEST_F(RunnerPlayTest, AStarIsTakenOnlyInsideTheBandAroundTheHero) {
    struct Case {
        float bgX;    // star 0 of background 1 sits at bgX + 86
        float heroY;
        bool taken;
    };
    const Case cases[] = {
        {0.f, 165.5f, false},  {0.f, 165.6f, true},   {0.f, 269.4f, true},  {0.f, 269.5f, false},
        {0.f, 160.f, false},   {-44.f, 200.f, false}, {-43.9f, 200.f, true}, {71.9f, 200.f, true},
        {72.f, 200.f, false},
    };
    Node* bg1 = game->getMap()->background(0);
    GameObjHero* hero = game->getHero();
    for (int k = 1; k < GameObjMap::STARS; ++k) game->getMap()->star(0, k)->set_visable(false);
    for (const Case& c : cases) {
        GameObjStar* star = game->getMap()->star(0, 0);
        star->set_visable(true);
        Context::current().actions().removeAllActionsFromTarget(bg1);
        Context::current().actions().removeAllActionsFromTarget(hero);
        bg1->setPosition(c.bgX, 320.f);
        hero->setPosition(100.f, c.heroY);
        const int before = game->getMark()->getTotal();
        game->update(1.f / 60.f);
        EXPECT_EQ(!star->get_visable(), c.taken) << c.bgX << ", " << c.heroY;
        EXPECT_EQ(star->isVisible(), star->get_visable());
        EXPECT_EQ(game->getMark()->getTotal() - before, c.taken ? 200 : 0) << c.bgX << ", " << c.heroY;
    }
}

TEST_F(RunnerPlayTest, AfterGameOverEverythingRunsOnAndTheNextGapEndsTheGameAgain) {
    runUntilHurt(10.f);
    driver.stepSeconds(0.6f);
    // A touch after the end is not the hero's: no jump.
    driver.touchBegan({100.f, 160.f});
    driver.step();
    driver.touchEnded({100.f, 160.f});
    EXPECT_EQ(game->getHero()->getState(), 2);
    // Back to running after the 3 s blink, the road still scrolling.
    driver.stepSeconds(2.5f);
    EXPECT_EQ(game->getHero()->getState(), 0);
    EXPECT_TRUE(game->getHero()->isVisible());
    EXPECT_LT(bg1x(), -156.f - 48.f * 3.f);
    // Background 2's tile 2 reaches the hero at about 10.58 s.
    const float again = runUntilHurt(20.f);
    EXPECT_NEAR(again, 10.58f, 2.f / 60.f);
    EXPECT_EQ(game->backgroundUnderHero(), 1);
    EXPECT_EQ(game->getGameOverPicture()->getScale(), 0.f);  // grows in again
    EXPECT_TRUE(game->isOver());

    // The back button above the hero still takes a tap: a page turn to the menu.
    driver.stepSeconds(0.5f);
    driver.tap({240.f, 110.f});
    EXPECT_TRUE(driver.director().isDepthTest());
    EXPECT_TRUE(driver.director().isInTransition());
}

TEST_F(RunnerPlayTest, BackgroundsJumpBackToTheRightAndBringTheirStarsBack) {
    // Nobody dies of a hurt here: only the road and the stars are watched.
    Context::current().actions().removeAllActionsFromTarget(game->getHero());
    game->getHero()->setPosition(100.f, 200.f);  // in the band: stars go as they pass
    driver.stepSeconds(9.9f);
    int hidden = 0;
    for (int k = 0; k < GameObjMap::STARS; ++k) hidden += game->getMap()->star(0, k)->get_visable() ? 0 : 1;
    EXPECT_EQ(hidden, 5);
    driver.stepSeconds(0.2f);
    EXPECT_NEAR(bg1x(), 480.f - 48.f * 0.1f, 2.f);
    for (int k = 0; k < GameObjMap::STARS; ++k) EXPECT_TRUE(game->getMap()->star(0, k)->get_visable()) << k;
    // Background 1's five stars and those of background 2 passed so far.
    int hidden2 = 0;
    for (int k = 0; k < GameObjMap::STARS; ++k) hidden2 += game->getMap()->star(1, k)->get_visable() ? 0 : 1;
    EXPECT_EQ(game->getMark()->getTotal(), 1000 + 200 * hidden2);
}

TEST(RunnerMarkTest, DigitsShowTheTotalFromTheStrip) {
    testing_support::RunnerWorld world;
    Scene* scene = Scene::create();
    GameMark* mark = GameMark::create();
    scene->addChild(mark);
    world.driver.runScene(scene);
    struct Case {
        int total;
        const char* shown;  // digit 4 first
    };
    const Case cases[] = {{0, "00000"}, {1200, "01200"}, {99999, "99999"}, {100000, "00000"}, {123456, "23456"}};
    for (const Case& c : cases) {
        mark->addnumber(c.total - mark->getTotal());
        for (int k = 0; k < 5; ++k) {
            const int d = c.shown[4 - k] - '0';
            EXPECT_EQ(mark->digitSprite(k)->getTextureRect(), GameMark::digitRect(d)) << c.total << " digit " << k;
        }
    }
    EXPECT_EQ(GameMark::digitRect(1), Rect(0.f, 0.f, 26.f, 31.f));
    EXPECT_EQ(GameMark::digitRect(9), Rect(208.f, 0.f, 26.f, 31.f));
    EXPECT_EQ(GameMark::digitRect(0), Rect(234.f, 0.f, 26.f, 31.f));
}

}  // namespace
