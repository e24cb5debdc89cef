// Card sprites, the human's row of cards and the two zones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Ptr.h"
#include "sidegames/doudizhu/BottomCardZone.h"
#include "sidegames/doudizhu/Player.h"
#include "sidegames/doudizhu/Poke.h"
#include "sidegames/doudizhu/PokeExhibitionZone.h"
#include "sidegames/doudizhu/PokeSprites.h"
#include "engine/scene/LabelTTF.h"
#include "tests/sidegames/doudizhu/TableKit.h"
#include "tests/support/CardDeals.h"

namespace {

// Gives a node's cards in drawing order, which is why it sorts first. Children that are not cards,
// such as a pass picture, are left out. The pointers are not owned and last only as long as the
// node keeps its children.
std::vector<Poke*> cardsOf(engine::Node* node) {
    node->sortChildrenIfNeeded();
    std::vector<Poke*> cards;
    for (engine::Node* n : node->getChildren()) {
        if (auto* p = dynamic_cast<Poke*>(n)) cards.push_back(p);
    }
    return cards;
}

TEST(CardZonesTest, FaceFramesFollowTheNumberIndex) {
    struct Case {
        PokeInfo card;
        const char* suit;
        const char* number;
    };
    // The number in the second name is (rank + 2) % 13, since the pictures start at the A: rank 11
    // gives 0, rank 12 gives 1, rank 0 gives 2 and rank 10 gives 12. Suits 0 and 2 take the red
    // picture, 1 and 3 the black one.
    const Case cases[] = {
        {{11, 0}, "b/bigtag_0.png", "b/red_0.png"},    // an A
        {{12, 1}, "b/bigtag_1.png", "b/black_1.png"},  // a 2
        {{0, 2}, "b/bigtag_2.png", "b/red_2.png"},     // a 3
        {{10, 3}, "b/bigtag_3.png", "b/black_12.png"}, // a K
        {{7, 1}, "b/bigtag_1.png", "b/black_9.png"},   // a 10
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Poke::suitFrame(c.card), c.suit);
        EXPECT_EQ(Poke::numberFrame(c.card), c.number);
    }
}

TEST(CardZonesTest, HandRowsOf17And20CardsKeepEqualRanksInDealOrder) {
    engine::HeadlessDriver driver;
    // A dealt hand has 17 cards, and the landlord's has 20 with the three bottom cards.
    for (size_t count : {17u, 20u}) {
        engine::Ptr<Player> seat(Player::create("me", 5000, true));
        // The fixed seed gives both row lengths the same deal.
        const std::vector<PokeInfo> deck = testing_support::shuffledDeck(5);
        for (size_t i = 0; i < count; ++i) seat->FaPai(deck[i]);
        const std::vector<Poke*> row = cardsOf(seat->cardNode());
        ASSERT_EQ(row.size(), count);
        // Cards stand 80 apart, so 17 of them run from 240 to 1520 and 20 of them from 80 to 1600.
        const float first = count == 17 ? 240.f : 80.f;
        for (size_t i = 0; i < count; ++i) EXPECT_FLOAT_EQ(row[i]->getPositionX(), first + 80.f * static_cast<float>(i));
        for (size_t i = 1; i < count; ++i) {
            const PokeInfo a = row[i - 1]->info(), b = row[i]->info();
            ASSERT_GE(a.num, b.num) << "highest rank first";
            if (a.num == b.num) {
                // The one dealt first stays first.
                auto at = [&](PokeInfo c) { return std::find(deck.begin(), deck.end(), c) - deck.begin(); };
                // A card occurs once in the deck, so its index there tells when it was dealt.
                EXPECT_LT(at(a), at(b));
            }
        }
    }
}

TEST(CardZonesTest, ClickTogglesHeightAndSelectionTogether) {
    engine::HeadlessDriver driver;
    s_runtimeData = RunTimeData{};
    // A real table is needed because a click changes the selection that the table keeps as well as
    // the card's height.
    driver.runScene(SceneGame::createScene());
    engine::Scene* scene = driver.director().getRunningScene();
    auto* table = dynamic_cast<SceneGame*>(scene->getChildren()[0]);
    ASSERT_TRUE(table);
    Player* me = table->seat(1);
    me->FaPai(table, {3, 1});
    me->FaPai(table, {5, 2});
    // The row runs from the highest rank down, so the last card is the 3, not the 5 dealt after
    // it.
    Poke* card = cardsOf(me->cardNode()).back();
    const float y = card->getPositionY();
    card->click();
    EXPECT_FLOAT_EQ(card->getPositionY(), y + 32.f);
    EXPECT_TRUE(table->getSelection()->contains(card));
    card->Select();  // already up: no second step
    EXPECT_FLOAT_EQ(card->getPositionY(), y + 32.f);
    EXPECT_EQ(table->getSelection()->count(), 1);
    card->click();
    EXPECT_FLOAT_EQ(card->getPositionY(), y);
    EXPECT_FALSE(table->getSelection()->contains(card));
    // Lowering a card that is already down must not take off another 32.
    card->unSelect();
    EXPECT_FLOAT_EQ(card->getPositionY(), y);
    // A new layout keeps a raised card raised.
    card->click();
    // Dealing one more card lays the whole row out again. The raised card has to keep its offset,
    // or its height would no longer agree with the selection.
    me->FaPai(table, {9, 0});
    EXPECT_FLOAT_EQ(card->getPositionY(), y + 32.f);
}

TEST(CardZonesTest, BottomZoneAndExhibitionSlots) {
    engine::HeadlessDriver driver;
    engine::Ptr<BottomCardZone> bottom(BottomCardZone::create());
    for (PokeInfo c : std::vector<PokeInfo>{{4, 0}, {12, 1}, {7, 2}}) bottom->Show(c);
    std::vector<float> xs;
    for (Poke* p : cardsOf(bottom.get())) xs.push_back(p->getPositionX());
    // The slots are filled in the order of the Show calls, 110 apart around the zone's origin.
    EXPECT_EQ(xs, (std::vector<float>{-110.f, 0.f, 110.f}));
    // The scale is on the zone and not on its cards, so in the parent's space the slots are 55
    // apart.
    EXPECT_FLOAT_EQ(bottom->getScale(), 0.5f);

    engine::Ptr<PokeExhibitionZone> zone(PokeExhibitionZone::create());
    zone->chuPai({{2, 0}, {2, 1}, {9, 3}});
    xs.clear();
    std::vector<int> ranks;
    for (Poke* p : cardsOf(zone.get())) {
        xs.push_back(p->getPositionX());
        ranks.push_back(p->info().num);
    }
    // Played cards stand 48 apart from x 0, highest rank first, although they were handed over in
    // ascending order.
    EXPECT_EQ(xs, (std::vector<float>{0.f, 48.f, 96.f}));
    EXPECT_EQ(ranks, (std::vector<int>{9, 2, 2}));
    zone->removeAllChildren(true);
    zone->chuPai({});
    // A pass adds no card, and cardsOf leaves out whatever else the zone shows.
    EXPECT_TRUE(cardsOf(zone.get()).empty());
}

TEST(CardZonesTest, RulesOverCardSpritesSkipOtherObjectsAndTheTextFormShowsTheRank) {
    engine::HeadlessDriver driver;
    engine::Ptr<engine::RefArray<engine::Object>> sprites(engine::RefArray<engine::Object>::create());
    EXPECT_TRUE(IsLessTwo(*sprites));
    EXPECT_EQ(PanDuanPaiXing(*sprites).type, INVALID);
    // The ranks come out of order, and each card is followed by a plain node. Only the ranks 4 to
    // 8 may count, which makes a straight of 60 + 4.
    for (PokeInfo c : std::vector<PokeInfo>{{6, 0}, {4, 1}, {5, 2}, {7, 3}, {8, 0}}) {
        sprites->append(Poke::create(c, true));
        sprites->append(engine::Node::create());  // not a card: skipped
    }
    const CARDS_DATA hand = PanDuanPaiXing(*sprites);
    EXPECT_EQ(hand.type, STRAIGHT);
    EXPECT_EQ(hand.value, 64u);
    EXPECT_TRUE(IsContinuous(*sprites));
    EXPECT_TRUE(IsLessTwo(*sprites));
    // The 2 is added at the end, where it breaks both rules at once: it is over the bound, and it
    // leaves a gap after rank 8.
    sprites->append(Poke::create({12, 1}, true));
    EXPECT_FALSE(IsLessTwo(*sprites));
    EXPECT_FALSE(IsContinuous(*sprites));

    // In the text form a card is a single label, and its rect takes the label's width. Rank 9
    // reads "Q" because counting starts with 0 as the 3.
    engine::Ptr<Poke> text(Poke::create({9, 2}, true));
    ASSERT_EQ(text->getChildrenCount(), 1);
    auto* label = dynamic_cast<engine::LabelTTF*>(text->getChildren()[0]);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), "Q");
    EXPECT_EQ(text->getRect().size.width, label->getContentSize().width);
}

}  // namespace
