/*
 * Drives the Puzzle world selection with taps, drags and keys and checks which worlds are open,
 * where the pages come to rest and which screen follows. Stars and the highest open world are
 * stored before the screen is opened, because the tests expect the cards, locks and hints to
 * reflect them from then on. Pages lie 700 units apart, six worlds and a last coming page, so page
 * p rests at x = -700 * p.
 */
#include <string>
#include <vector>

#include "core/Config.h"
#include "core/GameConfig.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "frontend/LevelScene.h"
#include "frontend/MenuScene.h"
#include "frontend/WorldSelectScene.h"
#include "tests/frontend/FrontendFixture.h"

namespace {

using frontend_testing::FrontendTest;
using frontend_testing::frameNameOf;

class WorldSelectSceneTest : public FrontendTest {
protected:
    // Builds a new screen on each call, so a pointer from an earlier call must not be used after
    // the next one.
    WorldSelectScene* openWorlds() {
        driver.runScene(WorldSelectScene::scene());
        driver.stepSeconds(0.5f);  // slid in
        return running<WorldSelectScene>();
    }
    // The texts of the page layer's labels, left to right.
    std::vector<std::string> labelTexts(engine::Node* layer) {
        // The texts come in child order, not sorted by position: the six world names stand before
        // the star counts.
        std::vector<std::string> texts;
        for (engine::Node* child : layer->getChildren()) {
            if (auto* label = dynamic_cast<engine::LabelBMFont*>(child)) texts.push_back(label->getString());
        }
        return texts;
    }
    int countFrames(engine::Node* layer, const std::string& frame) {
        int n = 0;
        for (engine::Node* child : layer->getChildren()) {
            // Looks at direct children only; one that is not a Sprite reaches frameNameOf as null.
            n += frameNameOf(dynamic_cast<engine::Sprite*>(child)) == frame ? 1 : 0;
        }
        return n;
    }
};

TEST_F(WorldSelectSceneTest, StarTotalsOpenWorldsAndTheStoredWorldNeverGoesDown) {
    struct Case {
        int stars;
        int open;
    };
    // Worlds 2 to 6 open at 50, 100, 150, 200 and 300 stars. Most limits are tried from both
    // sides, as 49 leaves one world open and 50 opens the second.
    const Case cases[] = {{0, 1}, {49, 1}, {50, 2}, {99, 2}, {100, 3}, {150, 4}, {199, 4}, {200, 5}, {299, 5}, {300, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        GameConfig::setPuzzleAchivement("");
        // The stored world never goes down, so without this reset a case could pass on the value
        // left by the one before it.
        Config::setIntegerForKey("max_puzzle_season", 1);
        storeStars(GAME_MODE_PUZZLE, c.stars);
        WorldSelectScene* worlds = openWorlds();
        ASSERT_NE(worlds, nullptr);
        EXPECT_EQ(GameConfig::getPuzzleMaxSeason(), c.open);
        engine::Node* pages = worlds->getPageLayer();
        EXPECT_EQ(countFrames(pages, "season_lock.png"), 6 - c.open);
        for (int world = 2; world <= 6; ++world) {
            // Hints carry the tag 1000 + world. With 50 stars worlds 1 and 2 are open, so there
            // are four locks and the hints 1003 to 1006.
            engine::Node* hint = pages->getChildByTag(1000 + world);
            EXPECT_EQ(hint != nullptr, world > c.open) << world;
        }
        EXPECT_EQ(worlds->getTapList().size(), 6u) << "locked worlds take taps too";
    }
    // Fewer stars later (a reset record list) keep the world open.
    storeStars(GAME_MODE_PUZZLE, 10);
    // The last case left world 6 stored; 10 stars alone would open only world 1.
    openWorlds();
    EXPECT_EQ(GameConfig::getPuzzleMaxSeason(), 6);
}

TEST_F(WorldSelectSceneTest, HeadlineAndOpenWorldsShowTheirStars) {
    storeStars(GAME_MODE_PUZZLE, 52);  // all in world 1, which opens world 2
    WorldSelectScene* worlds = openWorlds();
    std::vector<std::string> front = labelTexts(worlds->getFrontLayer());
    // The headline counts against six worlds of 300 stars each, the cards against 300.
    EXPECT_EQ(front, std::vector<std::string>{"52/1800"});
    EXPECT_EQ(labelTexts(worlds->getPageLayer()),
              (std::vector<std::string>{"PUZZLE I", "PUZZLE II", "PUZZLE III", "PUZZLE IV", "PUZZLE V",
                                        "PUZZLE VI", "52/300", "0/300"}))
        << "names at the default depth, counts above";
    // World 1's picture, its count 10 above the centre and its star 20 under.
    engine::Node* picture = worlds->getTapList()[0];
    EXPECT_EQ(picture->getPosition(), engine::Vec2(320, 568));
    EXPECT_EQ(worlds->getTapList()[5]->getPosition(), engine::Vec2(320 + 700 * 5, 568));
    EXPECT_EQ(countFrames(worlds->getPageLayer(), "world_coming.png"), 1);
    // The hint of world 3 inside its picture (600 high), 364 under its top,
    // so it slides with the card and never hangs outside it.
    engine::Node* hint = worlds->getPageLayer()->getChildByTag(1003);
    ASSERT_NE(hint, nullptr);
    // World 3 is two pages along, 2 * 700 = 1400 to the right of the first card. The height works
    // out at 474.
    EXPECT_EQ(hint->getPosition(), engine::Vec2(320 + 1400, 568 + 300 - 364 - 30));
    const engine::Rect card = worlds->getTapList()[2]->getBoundingBox(), box = hint->getBoundingBox();
    // The two opposite corners are enough to show that the whole box lies inside the card.
    EXPECT_TRUE(card.containsPoint(box.origin) && card.containsPoint({box.maxX(), box.maxY()}));
    // Seven dots centred, the marker on the first.
    EXPECT_EQ(worlds->getDotLayer()->getPosition(), engine::Vec2(200, 0));
    // Seven dots and the marker make eight children. Dots 40 apart span 240, which centred on a
    // 640 wide screen starts at 200.
    EXPECT_EQ(worlds->getDotLayer()->getChildrenCount(), 8);
    EXPECT_EQ(worlds->getPageMarker()->getPosition(), engine::Vec2(0, 80));
}

TEST_F(WorldSelectSceneTest, DragsTurnOnePageAndSnap) {
    WorldSelectScene* worlds = openWorlds();
    engine::Node* pages = worlds->getPageLayer();
    driver.touchBegan({400, 300});
    driver.step(1);
    driver.touchMoved({350, 310});
    driver.step(1);
    EXPECT_EQ(pages->getPosition(), engine::Vec2(-50, 0)) << "the drag moves the pages along x only";

    struct Swipe {
        float dx;    // finger movement
        int page;    // page after the snap
    };
    // The rows build on one another, starting at page 0. A swipe needs more than 60 units: -61
    // turns the page and -60 does not. However far the finger goes, as with -100, it turns one
    // page.
    const Swipe swipes[] = {
        {-100, 1},  // left: next page
        {-61, 2},
        {-60, 2},   // not a swipe: snaps back
        {-30, 2},
        {80, 1},    // right: previous page
    };
    driver.touchEnded({350, 310});
    driver.stepSeconds(0.3f);
    EXPECT_EQ(worlds->getCurrentPage(), 0) << "50 units is no swipe";
    EXPECT_EQ(pages->getPosition(), engine::Vec2(0, 0));
    for (const Swipe& s : swipes) {
        SCOPED_TRACE(s.dx);
        drag({300, 200}, {300 + s.dx, 200});
        driver.stepSeconds(0.2f);
        EXPECT_EQ(worlds->getCurrentPage(), s.page);
        EXPECT_EQ(pages->getPosition(), engine::Vec2(-700.f * s.page, 0));
        EXPECT_EQ(worlds->getPageMarker()->getPosition(), engine::Vec2(40.f * s.page, 80));
    }
    // Eight swipes are more than the pages left in either direction, so these loops also test that
    // the page stops at both ends.
    for (int i = 0; i < 8; ++i) drag({500, 200}, {300, 200});
    driver.stepSeconds(0.2f);
    EXPECT_EQ(worlds->getCurrentPage(), 6) << "the coming page is the last";
    EXPECT_EQ(pages->getPosition(), engine::Vec2(-4200, 0));
    for (int i = 0; i < 8; ++i) drag({300, 200}, {500, 200});
    driver.stepSeconds(0.2f);
    EXPECT_EQ(worlds->getCurrentPage(), 0);
    EXPECT_EQ(pages->getPosition(), engine::Vec2(0, 0));
}

TEST_F(WorldSelectSceneTest, ATapOnAnOpenWorldOpensItsLevels) {
    // Stored before the screen opens, so world 2 is open although no stars were saved.
    Config::setIntegerForKey("max_puzzle_season", 2);
    WorldSelectScene* worlds = openWorlds();
    drag({500, 200}, {300, 200});
    driver.stepSeconds(0.2f);
    // On page 1 the layer is shifted by -700, which puts world 2's picture at x = 320 on the
    // screen. The tap is 10 units above its lower edge, 568 - 300 = 268.
    driver.tap({320 + 240, 568 - 290});  // inside world 2's picture, near its corner
    EXPECT_EQ(GameConfig::getCurrentSeason(), 2);
    driver.step(1);
    LevelScene* levels = running<LevelScene>();
    ASSERT_NE(levels, nullptr) << "at once, without a slide";
    EXPECT_EQ(runningFade(), nullptr);
    EXPECT_EQ(levels->getSeason(), 2);
    EXPECT_EQ(count("pTarget:2"), 1);
    (void)worlds;
}

// A touch that moves at most 20 units is a tap; one that moves more and is
// cancelled or ends short of a swipe only snaps back.
TEST_F(WorldSelectSceneTest, ATapMovesAtMostTwentyUnits) {
    struct Case {
        float dx;
        bool cancelled;
        bool opens;
    };
    // World 1 is open, so only the movement or the cancel can keep its levels closed. 20 still
    // opens them and 21 does not, and a cancelled touch fails even without moving.
    const Case cases[] = {{0, false, true}, {20, false, true}, {21, false, false}, {0, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        WorldSelectScene* worlds = openWorlds();
        driver.touchBegan({320, 568});
        driver.step(1);
        driver.touchMoved({320 + c.dx, 568});
        driver.step(1);
        if (c.cancelled) {
            driver.touchCancelled({320 + c.dx, 568});
        } else {
            driver.touchEnded({320 + c.dx, 568});
        }
        driver.step(2);
        EXPECT_EQ(running<LevelScene>() != nullptr, c.opens);
        if (!c.opens) {
            driver.stepSeconds(0.2f);
            // Compared only when nothing opened, since otherwise the level grid has replaced this
            // screen.
            EXPECT_EQ(running<WorldSelectScene>(), worlds);
            EXPECT_EQ(worlds->getPageLayer()->getPosition(), engine::Vec2(0, 0));
        }
    }
}

TEST_F(WorldSelectSceneTest, ATapOnALockedWorldPulsesItsHintOnce) {
    WorldSelectScene* worlds = openWorlds();
    drag({500, 200}, {300, 200});
    driver.stepSeconds(0.2f);
    engine::Node* hint = worlds->getPageLayer()->getChildByTag(1002);
    ASSERT_NE(hint, nullptr);
    // Cleared after the drag, so that the count below covers the two taps alone.
    audio().clearCalls();
    driver.tap({320, 568});
    EXPECT_TRUE(worlds->isHintPulsing());
    driver.stepSeconds(0.1f);
    EXPECT_LT(hint->getScale(), 1.f);
    driver.tap({320, 568});  // during the pulse
    EXPECT_EQ(buttonSounds(), 2) << "both taps sound";
    // 0.45 s after the first tap the pulse is over; the second tap made its sound but started no
    // further pulse.
    driver.stepSeconds(0.35f);
    EXPECT_FALSE(worlds->isHintPulsing());
    EXPECT_FLOAT_EQ(hint->getScale(), 1.f) << "one pulse, back to its size";
    EXPECT_EQ(running<WorldSelectScene>(), worlds);
    EXPECT_EQ(worlds->getCurrentPage(), 1);

    // The coming page takes no tap; the page layer snaps.
    for (int i = 0; i < 5; ++i) drag({500, 200}, {300, 200});
    // Five swipes from page 1 reach page 6, the coming page, which has no entry in the tap list.
    driver.stepSeconds(0.2f);
    audio().clearCalls();
    driver.tap({320, 568});
    driver.stepSeconds(0.2f);
    EXPECT_EQ(buttonSounds(), 0);
    EXPECT_EQ(worlds->getPageLayer()->getPosition(), engine::Vec2(-4200, 0));
}

TEST_F(WorldSelectSceneTest, BackKeyAndBackItemReturnToTheMenuAtOnce) {
    for (bool key : {true, false}) {
        SCOPED_TRACE(key ? "key" : "item");
        // Opened afresh because the first pass ends on the menu.
        WorldSelectScene* worlds = openWorlds();
        audio().clearCalls();
        if (key) {
            driver.pressKey(engine::KeyCode::ENTER);
            EXPECT_EQ(running<WorldSelectScene>(), worlds) << "other keys do nothing";
            driver.pressKey(engine::KeyCode::BACK);
        } else {
            driver.tap({320, 248});
        }
        EXPECT_NE(running<MenuScene>(), nullptr);
        EXPECT_EQ(runningFade(), nullptr);
        // One sound in both passes, so ENTER was silent as well.
        EXPECT_EQ(buttonSounds(), 1);
    }
}

}  // namespace
