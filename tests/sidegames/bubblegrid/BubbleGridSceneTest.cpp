// The bubble grid's play layer: set-up and its failures, aiming by touch,
// the wall bounce, clearing and falling on the sprites, and a scripted game
// whose board model and sprites agree after every shot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/base/Log.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemLabel.h"
#include "engine/scene/Scene.h"
#include "engine/services/NullAudioEngine.h"
#include "sidegames/bubblegrid/RBubbleGameScene.h"
#include "sidegames/bubblegrid/StartLayer.h"
#include "tests/support/BubbleGridScenarios.h"

using namespace engine;
using testing_support::BubbleWorld;

namespace {

// The board model, the board's sprites and the placed list tell the same story.
void expectBoardMatchesSprites(RBubbleGameScene* game, const std::string& when) {
    // The scan gathers the sprites the model knows, so the placed list can later be compared with
    // them both ways: a bubble missing from either side makes the two sets differ.
    std::set<Bubble*> onBoard;
    for (int r = 0; r < BubbleGrid::MAX_ROWS; ++r) {
        for (int c = 0; c < BubbleGrid::MAX_COLS; ++c) {
            Bubble* b = game->boardAt(r, c);
            const int colour = game->colours().colourAt({r, c});
            if (!b) {
                EXPECT_EQ(colour, BubbleBoard::EMPTY) << when << " (" << r << "," << c << ")";
                continue;
            }
            onBoard.insert(b);
            EXPECT_EQ(colour, b->getBubbleColor()) << when;
            EXPECT_EQ(b->getRowIndex(), r) << when;
            EXPECT_EQ(b->getColumnIndex(), c) << when;
            // The comparison is exact, so a landed bubble has to be set on the cell's centre
            // itself; stopping close to it fails here.
            EXPECT_EQ(b->getPosition(), BubbleGrid::cellCentre(r, c, 1280.f)) << when;
            EXPECT_EQ(b->getParent(), game) << when;
        }
    }
    const std::set<Bubble*> placed(game->placed().begin(), game->placed().end());
    EXPECT_EQ(placed, onBoard) << when;
    // A set drops duplicates, so a bubble listed twice would pass the comparison above; the sizes
    // differ in that case.
    EXPECT_EQ(placed.size(), game->placed().size()) << when;
}

TEST(BubbleGridSceneTest, SetUpFillsFourRowsAndTheWaitingLine) {
    BubbleWorld world;
    auto& audio = dynamic_cast<NullAudioEngine&>(Context::current().audio());
    RBubbleGameScene* game = world.startGame(7);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(audio.backgroundMusicPath(), "game_scene_bg.mp3");
    EXPECT_TRUE(audio.isBackgroundMusicLooping());
    EXPECT_NE(std::find(audio.calls().begin(), audio.calls().end(), "playEffect ready_go.mp3 loop=0 pitch=1 pan=0 gain=1"),
              audio.calls().end());
    EXPECT_EQ(game->colours().count(), 11 + 10 + 11 + 10);
    expectBoardMatchesSprites(game, "set-up");
    EXPECT_EQ(game->getReady()->getPosition(), Vec2(360.f, 128.f));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(game->getWait(k)->getPosition(), Vec2(360.f + 64.f * k, 64.f)) << k;
    EXPECT_FALSE(game->isFlying());

    // The same clock gives the same board.
    const BubbleBoard first = game->colours();
    // The first board's colours were copied before this call, so the comparison does not depend on
    // what starting a second game does to the first.
    RBubbleGameScene* twin = world.startGame(7);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < BubbleGrid::columnsIn(r); ++c)
            EXPECT_EQ(twin->colours().colourAt({r, c}), first.colourAt({r, c}));
}

TEST(BubbleGridSceneTest, SetUpFailsOnlyWithoutBackgroundBubblesOrTheReadyOne) {
    {
        BubbleWorld world(HeadlessDriver::Drawing::None, "", {0, 1, 2, 3, 4, 5, 6, 7});
        std::vector<std::string> lines;
        // The sink holds a reference to lines, which is destroyed before world because it is
        // declared later. It is therefore removed right after the call, so that nothing logged
        // during teardown reaches a dead vector.
        setLogSink([&](const std::string& l) { lines.push_back(l); });
        EXPECT_EQ(world.startGame(1), nullptr);
        setLogSink({});
        EXPECT_TRUE(Director::instance()->getRunningScene()->getChildren().empty());
        EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                               [](const std::string& l) { return l.find("[RBubbleGameScene]") != std::string::npos; }),
                  lines.end());
    }
    {
        // A colour without a picture ends each row where it is drawn first.
        BubbleWorld world(HeadlessDriver::Drawing::None, "", {3});
        RBubbleGameScene* game = nullptr;
        unsigned seed = 1;
        // A seed whose ready bubble draws the missing colour gives no game, so seeds 1 to 49 are
        // tried until one gives a game. The bound keeps the loop finite if none does.
        for (; seed < 50 && !game; ++seed) game = world.startGame(seed);
        ASSERT_NE(game, nullptr);
        int count = 0;
        for (int r = 0; r < 4; ++r) {
            bool ended = false;
            for (int c = 0; c < BubbleGrid::columnsIn(r); ++c) {
                const int colour = game->colours().colourAt({r, c});
                EXPECT_NE(colour, 3);
                // Once a gap is seen, a filled cell later in the same row is an error: 1, 2, gap,
                // gap passes, while 1, 2, gap, 4 fails.
                if (colour == BubbleBoard::EMPTY) ended = true;
                else EXPECT_FALSE(ended) << "row " << r << " goes on after a gap";
                count += colour == BubbleBoard::EMPTY ? 0 : 1;
            }
        }
        // A full set-up has 42 bubbles, so this shows that the seed found really cut a row short;
        // without it the gap checks could pass on a board that never drew colour 3.
        EXPECT_LT(count, 42);
        expectBoardMatchesSprites(game, "rows cut short");
    }
}

TEST(BubbleGridSceneTest, ATouchReleaseAimsInsideTheArcAndShoots) {
    BubbleWorld world;
    RBubbleGameScene* game = world.startGame(3);
    struct Case {
        Vec2 touch;
        float degrees;
    };
    // Angles are measured from the ready bubble at (360, 128). A touch at (720, 488) is 360 right
    // and 360 up, hence 45 degrees. Touches level with it or below are held to the range 10 to
    // 170: (700, 100) would give about -5 and becomes 10, (0, 128) would give 180 and becomes 170,
    // and straight down counts as the right-hand end.
    const Case cases[] = {{{360.f, 1000.f}, 90.f}, {{720.f, 128.f + 360.f}, 45.f}, {{700.f, 100.f}, 10.f},
                          {{0.f, 100.f}, 170.f},   {{360.f, 0.f}, 10.f},             {{0.f, 128.f}, 170.f}};
    for (const Case& c : cases) {
        ASSERT_FALSE(game->isFlying());
        world.driver.touchBegan(c.touch);
        world.driver.touchEnded(c.touch);
        world.driver.step();
        ASSERT_TRUE(game->isFlying());
        const float rad = c.degrees * 3.14159265f / 180.f;
        EXPECT_NEAR(game->getDirection().x, std::cos(rad), 1e-4f) << c.degrees;
        EXPECT_NEAR(game->getDirection().y, std::sin(rad), 1e-4f) << c.degrees;
        EXPECT_NEAR(game->getDirection().length(), 1.f, 1e-5f);
        // No second shot while this one flies.
        Bubble* flying = game->getReady();
        EXPECT_FALSE(game->shootTowards({0.f, 1280.f}));
        world.playShot(game);
        EXPECT_NE(game->getReady(), flying);
        // Back to a board of known contents for the next aim.
        world.fillBoard(game, {{{0, 0}, 1}});
    }
    // No ready bubble: no shot.
    game->setReadyBubble(nullptr);
    EXPECT_FALSE(game->shootTowards({360.f, 1000.f}));
    // A frame is run by hand to show that update copes with a null ready bubble and starts no
    // flight.
    game->update(1.f / 60.f);
    EXPECT_FALSE(game->isFlying());
}

TEST(BubbleGridSceneTest, TheWallsTurnALongStepBackOnce) {
    BubbleWorld world;
    RBubbleGameScene* game = world.startGame(5);
    world.fillBoard(game, {{{0, 0}, 1}});
    game->getReady()->setPosition(60.f, 300.f);
    // The direction is set by hand because aiming by touch stops at 170 degrees and this is about
    // 177. The climb is about 1.3 units a frame, some 160 in 120 frames, so from y = 300 the
    // bubble stays far below the one in row 0 and cannot land during the loop.
    game->setDirection(Vec2(-0.999f, 0.0447f));  // 30 units a frame, nearly flat
    game->scheduleUpdate();
    int turns = 0;
    float lastSign = -1.f;
    for (int i = 0; i < 120 && game->isFlying(); ++i) {
        // The place before the step tells at which x a turn happened. The first step from 60 would
        // reach about 30 and is held at 32; the turn comes one frame later, with before at exactly
        // 32.
        const float before = game->getReady()->getPosition().x;
        world.driver.step();
        if (!game->isFlying()) break;
        const float x = game->getReady()->getPosition().x;
        EXPECT_GE(x, 32.f);
        EXPECT_LE(x, 688.f);
        const float sign = game->getDirection().x < 0.f ? -1.f : 1.f;
        if (sign != lastSign) {
            ++turns;
            // Turned only from the wall it had reached.
            EXPECT_TRUE(before == 32.f || before == 688.f) << before;
        }
        lastSign = sign;
    }
    // The turns fall on frames 2, 24, 46, 68, 90 and 112; the next would be frame 134, past the
    // 120 played. At about 29.97 units a frame, 21 frames cover 629 units, so the crossing needs a
    // 22nd.
    EXPECT_EQ(turns, 6);  // at the left wall on frame 2, then every 22 frames across the 656 units
}

TEST(BubbleGridSceneTest, AGroupOfTwoStaysAGroupOfThreeGoesAndItsHangersFall) {
    BubbleWorld world;
    RBubbleGameScene* game = world.startGame(9);
    struct Case {
        const char* what;
        std::vector<BubbleWorld::Cell> board;
        int cleared, fallen;
    };
    const Case cases[] = {
        {"two", {{{0, 4}, 1}, {{0, 5}, 0}, {{1, 4}, 2}}, 0, 0},
        {"three", {{{0, 4}, 1}, {{0, 5}, 1}, {{1, 4}, 2}, {{2, 4}, 3}, {{0, 9}, 4}}, 3, 2},
    };
    for (const Case& c : cases) {
        world.fillBoard(game, c.board);
        // With colour 1 the shot pairs with (0, 4) alone in "two" and joins (0, 4) and (0, 5) in
        // "three". There (1, 4) and (2, 4) lose their hold, while (0, 9) stays in the top row: 5 +
        // 1 - 3 - 2 leaves 1. The cleared number includes the shot itself.
        game->setReadyBubble(game->createBubble(static_cast<BUBBLE_COLOR>(1)));
        Bubble* shot = game->getReady();
        shot->setPosition(224.f, 1100.f);  // under (0, 3)
        ASSERT_TRUE(game->shootTowards({224.f, 1280.f}));
        world.playShot(game);
        const int before = static_cast<int>(c.board.size()) + 1;
        EXPECT_EQ(game->colours().count(), before - c.cleared - c.fallen) << c.what;
        EXPECT_EQ(game->boardAt(0, 3) == shot, c.cleared == 0) << c.what;
        expectBoardMatchesSprites(game, c.what);
        // Off the board at once; gone from the layer once faded or fallen.
        const int children = game->getChildrenCount();
        world.driver.stepSeconds(3.f);
        EXPECT_EQ(game->getChildrenCount(), children - c.cleared - c.fallen) << c.what;
    }
}

TEST(BubbleGridSceneTest, AScriptedGameKeepsTheBoardAndTheSpritesInStep) {
    BubbleWorld world;
    RBubbleGameScene* game = world.startGame(2014);
    const Vec2 aims[] = {{100.f, 900.f}, {620.f, 900.f}, {360.f, 1280.f}, {0.f, 600.f},  {720.f, 700.f},
                         {250.f, 1280.f}, {500.f, 1280.f}, {30.f, 1280.f}, {690.f, 1280.f}, {360.f, 900.f}};
    int shot = 0;
    for (const Vec2& aim : aims) {
        ++shot;
        world.driver.touchBegan(aim);
        world.driver.touchEnded(aim);
        world.driver.step();
        ASSERT_TRUE(game->isFlying()) << shot;
        world.playShot(game);
        ASSERT_FALSE(game->isFlying()) << shot;
        expectBoardMatchesSprites(game, "shot " + std::to_string(shot));
        EXPECT_EQ(game->getReady()->getPosition(), Vec2(360.f, 128.f));
        world.driver.stepSeconds(1.f);
    }
    // Set-up gives 42 bubbles and ten shots add 10, so 15 were cleared or fell. A change in the
    // order of random draws can move this number without any rule being broken.
    EXPECT_EQ(game->colours().count(), 37);  // pinned: this seed's game
}

TEST(BubbleGridSceneTest, TheTitleLayerIsBuiltButNothingShowsIt) {
    BubbleWorld world;
    auto& audio = dynamic_cast<NullAudioEngine&>(Context::current().audio());
    Scene* scene = StartLayer::scene();
    ASSERT_EQ(scene->getChildrenCount(), 1);
    EXPECT_EQ(audio.backgroundMusicPath(), "main_music.mp3");
    world.driver.runScene(scene);
    // Scenes are told apart by serial, since a new scene may be allocated at the address of a
    // freed one.
    const uint64_t before = scene->serial();
    world.driver.tap({360.f, 640.f});  // "New Game"
    world.driver.step();
    Scene* running = Director::instance()->getRunningScene();
    ASSERT_NE(running->serial(), before);
    EXPECT_NE(dynamic_cast<RBubbleGameScene*>(running->getChildren().front()), nullptr);
}

}  // namespace
