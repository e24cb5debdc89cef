// The card game against its part of the built pack: the card sheet's frames,
// "strings.xml", and the cards drawn and touched as players meet them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/resources/Files.h"
#include "engine/resources/Image.h"
#include "engine/resources/Texture.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "sidegames/SideGames.h"
#include "sidegames/doudizhu/CardStrings.h"
#include "sidegames/doudizhu/Player.h"
#include "sidegames/doudizhu/Poke.h"
#include "sidegames/doudizhu/BottomCardZone.h"
#include "sidegames/doudizhu/PokeExhibitionZone.h"
#include "sidegames/doudizhu/SceneGame.h"
#include "tests/support/CardDeals.h"

namespace {

class CardPackTest : public ::testing::Test {
protected:
    // The search root goes in before the game opens, so that frames and texts are found in the
    // built pack.
    void SetUp() override {
        driver.context().files().addSearchRoot(std::string(KESH_ASSETS) + "/", true);
        // The run-time data is a global that outlives a test, so it is put back to its defaults
        // before the game opens and reads it.
        s_runtimeData = RunTimeData{};
        ASSERT_TRUE(SideGames::open("cards"));
        driver.step(2);
        // The table is expected as the first child of the running scene. Any other node in that
        // place makes the cast give null, and the assertion below stops the test before it is
        // used.
        table = dynamic_cast<SceneGame*>(driver.director().getRunningScene()->getChildren()[0]);
        ASSERT_TRUE(table);
    }

    engine::HeadlessDriver driver{{1920.f, 1080.f}};
    // Points into the running scene and owns nothing, so it is good only while that scene lives.
    SceneGame* table = nullptr;
};

TEST_F(CardPackTest, SheetHoldsEveryFrameTheGameShows) {
    std::vector<std::string> frames = {"b/bg.png",
                                       "b/poker_back.png",
                                       "b/smalltag_4.png",
                                       "b/smalltag_5.png",
                                       "b/bigtag_6.png",
                                       "ddz_result_base_word_win.png",
                                       "ddz_result_base_word_lose.png",
                                       "ddz_result_base_dizhu_flag.png",
                                       "ddzsingle_maplvl_btn_restart.png"};
    for (const PokeInfo& card : testing_support::fullDeck()) {
        // Ranks 13 and 14 are the jokers, which have no suit and number frames to ask for. Ranks 0
        // to 12 run from the 3 up to the 2.
        if (card.num >= 13) continue;
        frames.push_back(Poke::suitFrame(card));
        frames.push_back(Poke::numberFrame(card));
    }
    const engine::SpriteFrameCache& cache = driver.context().spriteFrames();
    // An expectation rather than an assertion, so one run names every missing frame.
    for (const std::string& f : frames) EXPECT_TRUE(cache.spriteFrameByName(f)) << f;
}

TEST_F(CardPackTest, StringsHoldNamesAndTexts) {
    EXPECT_GE(CardStrings::list("name_list").size(), 5u);
    // Only the tip is fixed word for word; the other texts may be reworded as long as they are not
    // empty.
    EXPECT_EQ(CardStrings::text("tipinfo"), "Nothing here beats that");
    EXPECT_FALSE(CardStrings::text("name").empty());
    EXPECT_FALSE(CardStrings::text("score").empty());
}

TEST_F(CardPackTest, EveryCardHasItsFaceAndAPassShowsOnlyItsPicture) {
    for (const PokeInfo& card : testing_support::fullDeck()) {
        engine::Ptr<Poke> poke(Poke::create(card, false));
        // A joker has one child fewer than a suited card. Rank and tag are printed because the
        // loop would otherwise not tell which card failed.
        EXPECT_EQ(poke->getChildrenCount(), card.num >= 13 ? 2 : 3) << card.num << "/" << card.tag;
        EXPECT_GT(poke->getRect().size.width, 0.f);
    }
    engine::Ptr<PokeExhibitionZone> zone(PokeExhibitionZone::create());
    // An empty play means a pass, which adds a single picture at the left end of the zone instead
    // of a row of cards.
    zone->chuPai({});
    ASSERT_EQ(zone->getChildrenCount(), 1);
    EXPECT_FLOAT_EQ(zone->getChildren()[0]->getPositionX(), 0.f);
}

TEST_F(CardPackTest, TouchingACardRaisesItAndTouchingAgainLowersIt) {
    table->menuReadyCallback(nullptr);
    // The bid menu appears once dealing is over. The limit of 400 steps makes the loop end even if
    // the menu never shows.
    for (int i = 0; i < 400 && !table->bidMenu()->isVisible(); ++i) driver.step();
    Player* me = table->seat(1);
    // Sorting first puts the children in drawing order, so that back() is the card on top of the
    // overlapping row.
    me->cardNode()->sortChildrenIfNeeded();
    // The last card of the row shows whole.
    Poke* card = dynamic_cast<Poke*>(me->cardNode()->getChildren().back());
    const float y = card->getPositionY();
    // The tap lands on the card's anchor point and goes through the driver's touch input, not
    // straight to click().
    const engine::Vec2 at = card->convertToWorldSpaceAR({0.f, 0.f});
    driver.tap(at);
    EXPECT_FLOAT_EQ(card->getPositionY(), y + 32.f);
    EXPECT_TRUE(table->getSelection()->contains(card));
    // The card now sits 32 higher, so the point is worked out again instead of reusing the first
    // one.
    driver.tap(card->convertToWorldSpaceAR({0.f, 0.f}));
    EXPECT_FLOAT_EQ(card->getPositionY(), y);
    EXPECT_EQ(table->getSelection()->count(), 0);
}

// Rect of a node's own picture in world space (its parent's transform on
// the corners of its bounding box).
engine::Rect worldBox(const engine::Node* node) {
    // The bounding box is in the parent's coordinates, which is why the parent converts it and why
    // the node must have one.
    const engine::Rect box = node->getBoundingBox();
    const engine::Node* parent = node->getParent();
    const engine::Vec2 a = parent->convertToWorldSpace(box.origin);
    const engine::Vec2 b = parent->convertToWorldSpace({box.origin.x + box.size.width, box.origin.y + box.size.height});
    // Two opposite corners are enough while no ancestor is rotated or skewed. The minimum and the
    // absolute difference keep the size positive when a scale flips an axis.
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

// The table's title: the drawn (not clear) pixels of its picture, in world
// space, stay clear of the human seat's longest play, of its pass picture
// and of the landlord cards' tray.
TEST_F(CardPackTest, TheTitleShowsBesideThePlayedCards) {
    engine::Sprite* title = nullptr;
    for (engine::Node* child : table->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        // The title is known by its texture's file name, and children without a texture are passed
        // over before the name is read. If several match, the last one is kept.
        if (sprite && sprite->getTexture() && sprite->getTexture()->name().find("d_flag.png") != std::string::npos)
            title = sprite;
    }
    ASSERT_NE(title, nullptr);
    engine::Image picture;
    ASSERT_TRUE(picture.decodeFile(std::string(KESH_ASSETS) + "/sidegames/cards/d_flag.png"));
    // The bounds start inside out, so the first drawn pixel sets all four. A wholly clear picture
    // leaves bottom at -1, below top, and fails the assertion after the loops.
    int top = picture.height(), bottom = -1, left = picture.width(), right = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The low byte of a pixel is its alpha, and zero means clear.
            if ((picture.pixelAt(x, y) & 0xFF) == 0) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    ASSERT_GE(bottom, top);
    const engine::Rect box = worldBox(title);
    const float sx = box.size.width / static_cast<float>(picture.width());
    const float sy = box.size.height / static_cast<float>(picture.height());
    // Image rows count down from the top while world y grows upwards, so the lower edge is
    // measured from the top of the box. With a box at y 200, 50 high, for a picture of 100 rows
    // whose last drawn row is 79, it is 200 + 50 - 0.5 * 80 = 210. The + 1 takes in the whole last
    // pixel.
    const engine::Rect drawn(box.origin.x + sx * static_cast<float>(left),
                             box.origin.y + box.size.height - sy * static_cast<float>(bottom + 1),
                             sx * static_cast<float>(right + 1 - left), sy * static_cast<float>(bottom + 1 - top));

    PokeExhibitionZone* played = table->seat(1)->exhibitionZone();
    played->chuPai(testing_support::cardsOfRanks(testing_support::landlordRanks20()));
    ASSERT_EQ(played->getChildrenCount(), 20);
    for (engine::Node* card : played->getChildren()) EXPECT_FALSE(worldBox(card).intersects(drawn));
    // The row is emptied first, so that child 0 below is the pass picture and not a card.
    played->removeAllChildren(true);
    played->chuPai({});
    EXPECT_FALSE(worldBox(played->getChildren()[0]).intersects(drawn));
    EXPECT_FALSE(worldBox(table->bottomZone()).intersects(drawn));
}

}  // namespace
