// The runner in play, with the frame time stepped: falls over gaps, jumps,
// stars, the score digits and the game over that leaves everything running.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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
    // Plays frames for the given time; the stars of either background that
    // went out of sight in them.
    int starsTakenIn(float time) {
        int taken = 0;
        for (const float end = seconds() + time; seconds() < end - 1e-4f;) {
            bool before[2][GameObjMap::STARS];
            for (int b = 0; b < 2; ++b)
                for (int k = 0; k < GameObjMap::STARS; ++k) before[b][k] = game->getMap()->star(b, k)->get_visable();
            driver.step();
            for (int b = 0; b < 2; ++b)
                for (int k = 0; k < GameObjMap::STARS; ++k)
                    taken += before[b][k] && !game->getMap()->star(b, k)->get_visable() ? 1 : 0;
        }
        return taken;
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
    // Star 0 of background 1 was in reach of the running hero at once.
    int taken = game->getMark()->getTotal() / 200;
    EXPECT_EQ(taken, 1);
    for (float at : testing_support::runnerJumpTimes()) {
        taken += starsTakenIn(at - seconds());
        ASSERT_EQ(game->getHero()->getState(), 0) << at;
        driver.touchBegan({400.f, 300.f});  // anywhere: the hero takes any touch
        taken += starsTakenIn(1.f / 60.f);
        EXPECT_EQ(game->getHero()->getState(), 1) << at;
        driver.touchEnded({400.f, 300.f});
        // The gap passes under the jump.
        taken += starsTakenIn(2.5f);
    }
    taken += starsTakenIn(25.f - seconds());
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
    // The star is drawn over rows 166.125 to 183.875, the hero's body 45
    // below and above its y: the pictures touch for y 121.125 to 228.875.
    const Case cases[] = {
        {0.f, 121.125f, false}, {0.f, 121.2f, true},    {0.f, 228.8f, true},   {0.f, 228.875f, false},
        {0.f, 160.f, true},     {0.f, 260.f, false},    {-44.f, 200.f, false}, {-43.9f, 200.f, true},
        {71.9f, 200.f, true},   {72.f, 200.f, false},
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

// Played frame by frame: each frame's update sees where the last frame left
// the road and the hero, and takes a star just when the two pictures meet.
TEST_F(RunnerPlayTest, TheHeroTakesAStarRunningAndJumpingWhereThePicturesMeet) {
    GameObjHero* hero = game->getHero();
    const auto reaches = [](float heroY) { return heroY - 45.f < 183.875f && heroY + 45.f > 166.125f; };
    const auto inReach = [](float starX) { return std::fabs(100.f - starX) < 58.f; };
    struct Seen {
        int star;
        float at;
        int state;
        float heroY;
    };
    // Star 0 stands in reach of the hero on the road from the first frame.
    EXPECT_FALSE(game->getMap()->star(0, 0)->get_visable());
    EXPECT_EQ(game->getMark()->getTotal(), 200);
    std::vector<Seen> taken;
    bool jumped = false;
    while (seconds() < 3.5f) {
        // A jump whose top (y 260) comes as star 2 moves into reach.
        if (!jumped && seconds() >= 1.25f) {
            driver.touchBegan({400.f, 300.f});
            jumped = true;
        }
        const float x = bg1x(), heroY = hero->getPositionY();
        const int state = hero->getState();
        std::vector<bool> visible;
        for (int k = 0; k < GameObjMap::STARS; ++k) visible.push_back(game->getMap()->star(0, k)->get_visable());
        driver.step();
        for (int k = 0; k < GameObjMap::STARS; ++k) {
            const bool expectTaken = visible[k] && inReach(x + 86.f + 96.f * k) && reaches(heroY);
            EXPECT_EQ(visible[k] && !game->getMap()->star(0, k)->get_visable(), expectTaken)
                << "star " << k << " at " << seconds() << " s, hero y " << heroY;
            if (expectTaken) taken.push_back({k, seconds(), state, heroY});
        }
    }
    driver.touchEnded({400.f, 300.f});
    ASSERT_EQ(taken.size(), 2u);
    // Star 1 while running on the road.
    EXPECT_EQ(taken[0].star, 1);
    EXPECT_EQ(taken[0].state, 0);
    EXPECT_EQ(taken[0].heroY, 160.f);
    EXPECT_NEAR(taken[0].at, 0.5f, 3.f / 60.f) << "star 1 comes into reach at background x -24";
    // Star 2 came into reach under the top of the jump and was taken on the
    // way down, once the hero's feet were back at the star.
    EXPECT_EQ(taken[1].star, 2);
    EXPECT_EQ(taken[1].state, 1);
    EXPECT_NEAR(taken[1].at, 3.23f, 2.f / 60.f);
    EXPECT_LT(taken[1].heroY, 228.875f);
    EXPECT_GT(taken[1].heroY, 227.f);
    EXPECT_EQ(game->getMark()->getTotal(), 600);
}

// Each star is drawn round the x the pick-up measures it at, and wholly on
// its own background: a background's last star is not cut by the next one.
TEST_F(RunnerPlayTest, EveryStarIsDrawnAtItsPlaceInsideItsBackground) {
    for (int b = 0; b < 2; ++b) {
        const Node* bg = game->getMap()->background(b);
        const float left = bg->convertToWorldSpace(Vec2::ZERO).x;
        const float right = bg->convertToWorldSpace(Vec2(bg->getContentSize().width, 0.f)).x;
        EXPECT_FLOAT_EQ(right - left, 480.f);
        for (int k = 0; k < GameObjMap::STARS; ++k) {
            const Node* picture = game->getMap()->star(b, k)->getPicture();
            ASSERT_NE(picture, nullptr);
            const float x0 = picture->convertToWorldSpace(Vec2::ZERO).x;
            const float x1 = picture->convertToWorldSpace(Vec2(picture->getContentSize().width, 0.f)).x;
            EXPECT_GT(x0, left) << b << ", " << k;
            EXPECT_LT(x1, right) << b << ", " << k;
            EXPECT_FLOAT_EQ((x0 + x1) / 2.f, left + 86.f + 96.f * static_cast<float>(k)) << b << ", " << k;
            EXPECT_FLOAT_EQ(x1 - x0, 36.5f * 0.5f) << "the star's box, at the background's scale";
        }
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
