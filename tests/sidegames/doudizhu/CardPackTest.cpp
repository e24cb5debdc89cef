// The card game against its part of the built pack: the card sheet's frames,
// "strings.xml", and the cards drawn and touched as players meet them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/resources/Files.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "sidegames/SideGames.h"
#include "sidegames/doudizhu/CardStrings.h"
#include "sidegames/doudizhu/Player.h"
#include "sidegames/doudizhu/Poke.h"
#include "sidegames/doudizhu/PokeExhibitionZone.h"
#include "sidegames/doudizhu/SceneGame.h"
#include "tests/support/CardDeals.h"

namespace {

class CardPackTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver.context().files().addSearchRoot(std::string(KESH_ASSETS) + "/", true);
        s_runtimeData = RunTimeData{};
        ASSERT_TRUE(SideGames::open("cards"));
        driver.step(2);
        table = dynamic_cast<SceneGame*>(driver.director().getRunningScene()->getChildren()[0]);
        ASSERT_TRUE(table);
    }

    engine::HeadlessDriver driver{{1920.f, 1080.f}};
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
        if (card.num >= 13) continue;
        frames.push_back(Poke::suitFrame(card));
        frames.push_back(Poke::numberFrame(card));
    }
    const engine::SpriteFrameCache& cache = driver.context().spriteFrames();
    for (const std::string& f : frames) EXPECT_TRUE(cache.spriteFrameByName(f)) << f;
}

TEST_F(CardPackTest, StringsHoldNamesAndTexts) {
    EXPECT_GE(CardStrings::list("name_list").size(), 5u);
    EXPECT_EQ(CardStrings::text("tipinfo"), "Nothing here beats that");
    EXPECT_FALSE(CardStrings::text("name").empty());
    EXPECT_FALSE(CardStrings::text("score").empty());
}

TEST_F(CardPackTest, EveryCardHasItsFaceAndAPassShowsOnlyItsPicture) {
    for (const PokeInfo& card : testing_support::fullDeck()) {
        engine::Ptr<Poke> poke(Poke::create(card, false));
        EXPECT_EQ(poke->getChildrenCount(), card.num >= 13 ? 2 : 3) << card.num << "/" << card.tag;
        EXPECT_GT(poke->getRect().size.width, 0.f);
    }
    engine::Ptr<PokeExhibitionZone> zone(PokeExhibitionZone::create());
    zone->chuPai({});
    ASSERT_EQ(zone->getChildrenCount(), 1);
    EXPECT_FLOAT_EQ(zone->getChildren()[0]->getPositionX(), 0.f);
}

TEST_F(CardPackTest, TouchingACardRaisesItAndTouchingAgainLowersIt) {
    table->menuReadyCallback(nullptr);
    for (int i = 0; i < 400 && !table->bidMenu()->isVisible(); ++i) driver.step();
    Player* me = table->seat(1);
    me->cardNode()->sortChildrenIfNeeded();
    // The last card of the row shows whole.
    Poke* card = dynamic_cast<Poke*>(me->cardNode()->getChildren().back());
    const float y = card->getPositionY();
    const engine::Vec2 at = card->convertToWorldSpaceAR({0.f, 0.f});
    driver.tap(at);
    EXPECT_FLOAT_EQ(card->getPositionY(), y + 32.f);
    EXPECT_TRUE(table->getSelection()->contains(card));
    driver.tap(card->convertToWorldSpaceAR({0.f, 0.f}));
    EXPECT_FLOAT_EQ(card->getPositionY(), y);
    EXPECT_EQ(table->getSelection()->count(), 0);
}

}  // namespace
