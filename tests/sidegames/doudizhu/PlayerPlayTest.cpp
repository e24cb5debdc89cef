/*
 * Puts a single seat through plays, passes, tips and voice lines without a table scene. A
 * RecordingDisplay stands in for the drawn cards and keeps a journal of what the seat asks of it,
 * a NotingTable notes which seats went out, and an EffectWatch collects the sounds. ChuPai is told
 * whether there is a play to follow, then the type, card count and value to beat. A computer seat
 * chooses its own cards, while a human seat plays the sprites marked as selected. Cards are
 * written as rank/suit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/sidegames/doudizhu/SeatKit.h"
#include "tests/support/CardDeals.h"

namespace {

using seat_kit::cardText;
using seat_kit::EffectWatch;
using seat_kit::NotingTable;
using seat_kit::RecordingDisplay;
using testing_support::cardsOfRanks;
using testing_support::seatHolding;

using Journal = std::vector<std::string>;

class PlayerPlayTest : public ::testing::Test {
protected:
    // A seat dealt the cards with a recording display.
    Player* seat(const std::vector<PokeInfo>& cards, bool isHuman, RecordingDisplay* display) {
        engine::Ptr<Player> p(Player::create("seat", 5000, isHuman));
        // The display is set before dealing so that it hears of each card; the journal is emptied
        // afterwards, so a test sees only what its own calls cause.
        p->setDisplay(display);
        for (const PokeInfo& c : cards) p->FaPai(c);
        display->journal.clear();
        // This reference keeps the seat alive after the local one ends, so the returned plain
        // pointer lasts through the test.
        m_seats.push_back(p);
        return p.get();
    }

    engine::HeadlessDriver m_driver;
    // Declared after the driver and so destroyed before it: the seats go while the engine is still
    // there.
    std::vector<engine::Ptr<Player>> m_seats;
};

TEST_F(PlayerPlayTest, ComputerPlayTakesTheFirstCardOfEachRankWithItsSuit) {
    RecordingDisplay shown;
    NotingTable table;
    Player* p = seat({{4, 3}, {0, 2}, {9, 1}, {0, 1}, {0, 3}, {4, 0}}, false, &shown);
    p->SetPlayerID(2);
    // The three 3s leave in hand order, and of the two 7s the one dealt first, 4/3, goes as the
    // kicker. 4/0 stays.
    p->ChuPai(&table, false, INVALID, 0, 1);  // leads the triple of 3s with a 7
    EXPECT_EQ(cardText(p->GetOutCards()), "0/2 0/1 0/3 4/3");
    EXPECT_EQ(cardText(p->handCards()), "9/1 4/0");
    EXPECT_EQ(shown.journal, (Journal{"clear", "show 0/2 0/1 0/3 4/3", "hand 2"}));
    EXPECT_TRUE(table.wentOut.empty());

    p->ChuPai(&table, true, SINGLE, 1, 3);  // the other 7 answers a 6
    EXPECT_EQ(cardText(p->GetOutCards()), "4/0");
    // Rank 9 cannot beat value 10, so the seat passes, and its earlier play must be gone rather
    // than still count as played.
    p->ChuPai(&table, true, SINGLE, 1, 10);  // the last card, a Q, answers a K: passes
    EXPECT_TRUE(p->GetOutCards().empty());
    p->ChuPai(&table, false, INVALID, 0, 1);
    EXPECT_EQ(cardText(p->GetOutCards()), "9/1");
    EXPECT_TRUE(p->handCards().empty());
    // The seat is noted once, when its last card leaves, and under the ID it was given above.
    EXPECT_EQ(table.wentOut, (std::vector<int>{2}));
}

TEST_F(PlayerPlayTest, PassShowsThePassPictureOnce) {
    RecordingDisplay shown;
    Player* p = seat(cardsOfRanks({0, 1}), false, &shown);
    // Value 32 is a pair of 2s, the highest pair, and the hand holds no pair at all.
    p->ChuPai(nullptr, true, PAIR, 2, 32);
    EXPECT_EQ(shown.journal, (Journal{"clear", "show pass", "hand 2"}));
    EXPECT_EQ(p->handCards().size(), 2u);
}

// A seat whose group list is stale: a card left the hand without a rebuild.
class StaleSeat : public Player {
public:
    // Takes a card out of the hand list alone and leaves the seat's groups as they were.
    void dropWithoutRebuild(size_t index) { m_handCards.erase(m_handCards.begin() + static_cast<long>(index)); }
};

TEST_F(PlayerPlayTest, ARankNoLongerInHandIsDroppedNotMadeUp) {
    std::vector<std::string> lines;
    engine::setLogSink([&](const std::string& line) {
        // Finding the tag at position 0 is a prefix test, so lines from elsewhere in the engine
        // are not collected.
        if (line.rfind("[Player]", 0) == 0) lines.push_back(line);
    });
    engine::Ptr<StaleSeat> p(new StaleSeat());
    // The Ptr holds its own reference, so the one that came with new is given back here; otherwise
    // the seat would never be freed.
    p->release();
    ASSERT_TRUE(p->init("stale", 0, false));
    for (const PokeInfo& c : std::vector<PokeInfo>{{5, 1}, {5, 2}, {7, 0}}) p->FaPai(c);
    // Index 1 is 5/2, which leaves 5/1 and 7/0.
    p->dropWithoutRebuild(1);  // one 8 left; the groups still lead the pair
    // The groups still offer two cards of rank 5. The first is matched by 5/1, the second finds
    // nothing, is logged and left out, and the play goes on with one card.
    p->ChuPai(nullptr, false, INVALID, 0, 1);
    // The sink refers to the local list of lines, so it is taken away before that list ends.
    engine::setLogSink({});
    EXPECT_EQ(cardText(p->GetOutCards()), "5/1");
    EXPECT_EQ(cardText(p->handCards()), "7/0");
    EXPECT_EQ(lines, (std::vector<std::string>{"[Player] rank 5 is not in hand: dropped"}));
}

TEST_F(PlayerPlayTest, VoiceOfEachPlay) {
    struct Case {
        std::vector<int> hand;
        bool follow;
        CARD_TYPE type;
        unsigned count, value;
        const char* effect;  // null: none
    };
    // The number in a file name is the rank plus one: rank 5 plays 6.ogg and a triple of rank 12
    // plays tuple13.ogg. When following, an ordinary winning play has the general dani1 instead of
    // its own name, a pass has buyao1, and a bomb or the joker pair is still named.
    const Case cases[] = {
        {{5}, false, INVALID, 0, 1, "sound/Man/6.ogg"},
        {{14}, false, INVALID, 0, 1, "sound/Man/15.ogg"},
        {{0, 0}, false, INVALID, 0, 1, "sound/Man/dui1.ogg"},
        {{12, 12, 12}, false, INVALID, 0, 1, "sound/Man/tuple13.ogg"},
        {{0, 0, 0, 4}, false, INVALID, 0, 1, "sound/Man/sandaiyi.ogg"},
        {{0, 1, 2, 3, 4}, false, INVALID, 0, 1, "sound/Man/shunzi.ogg"},
        {{0, 0, 1, 1, 2, 2}, false, INVALID, 0, 1, "sound/Man/liandui.ogg"},
        {{3}, true, SINGLE, 1, 2, "sound/Man/dani1.ogg"},
        {{3, 3, 3, 6, 6}, true, TRIPLE_PAIR, 5, 41, "sound/Man/dani1.ogg"},
        {{3}, true, SINGLE, 1, 9, "sound/Man/buyao1.ogg"},
        {{3, 3, 3, 3}, true, SINGLE, 1, 9, "sound/Man/zhadan.ogg"},
        {{13, 14}, true, BOMB, 4, 112, "sound/Man/wangzha.ogg"},
    };
    for (const Case& c : cases) {
        RecordingDisplay shown;
        Player* p = seat(cardsOfRanks(c.hand), false, &shown);
        EffectWatch watch;
        p->ChuPai(nullptr, c.follow, c.type, c.count, c.value);
        // The whole list is compared, so a second sound for the same play would fail too.
        EXPECT_EQ(watch.take(), std::vector<std::string>{c.effect}) << c.effect;
    }
}

TEST_F(PlayerPlayTest, VoiceNamesTheArgumentsType) {
    struct Case {
        std::vector<int> ranks;
        std::vector<std::string> effects;
    };
    // A plane has the same sound bare, with singles or with pairs. A list that forms no valid
    // play, like {0, 0, 1, 1}, and an empty one make no sound.
    const Case cases[] = {
        {{2, 2, 2, 9, 9}, {"sound/Man/sandaiyidui.ogg"}},
        {{0, 0, 0, 0, 1, 2}, {"sound/Man/sidaier.ogg"}},
        {{0, 0, 0, 0, 1, 1, 2, 2}, {"sound/Man/sidailiangdui.ogg"}},
        {{5, 5, 5, 6, 6, 6}, {"sound/Man/feiji.ogg"}},
        {{0, 1, 5, 5, 5, 6, 6, 6}, {"sound/Man/feiji.ogg"}},
        {{0, 0, 1, 1, 5, 5, 5, 6, 6, 6}, {"sound/Man/feiji.ogg"}},
        {{0, 0, 1, 1}, {}},
        {{}, {}},
    };
    RecordingDisplay shown;
    Player* p = seat({}, false, &shown);  // holds nothing: the argument alone decides
    for (const Case& c : cases) {
        EffectWatch watch;
        p->PlayEffectForCards(c.ranks);
        EXPECT_EQ(watch.take(), c.effects);
    }
}

TEST_F(PlayerPlayTest, HumanPlaysItsSelectionInChildOrder) {
    RecordingDisplay shown;
    NotingTable table;
    Player* p = seat({{9, 0}, {3, 1}, {9, 2}, {3, 3}, {9, 1}}, true, &shown);
    ASSERT_EQ(shown.sprites.size(), 5u);
    // Marked in reverse, 3/3 before 3/1, to show that the play follows the order of the sprites
    // and not that of the selection.
    shown.sprites[3].selected = true;
    shown.sprites[1].selected = true;
    EffectWatch watch;
    // Value 22 is a pair of rank 2, which the pair of rank 3 beats with 23.
    p->ChuPai(&table, true, PAIR, 2, 22);
    EXPECT_EQ(cardText(p->GetOutCards()), "3/1 3/3");
    EXPECT_EQ(cardText(p->handCards()), "9/0 9/2 9/1");
    EXPECT_EQ(cardText(shown.selected()), "");
    ASSERT_EQ(shown.sprites.size(), 3u);
    EXPECT_EQ(shown.journal, (Journal{"clear", "show 3/1 3/3", "hand 3"}));
    EXPECT_EQ(watch.take(), std::vector<std::string>{"sound/Man/dani1.ogg"});

    // The three cards left are all of rank 9, so this leads a triple and empties the hand.
    for (auto& s : shown.sprites) s.selected = true;
    p->ChuPai(&table, false, INVALID, 0, 1);
    EXPECT_EQ(watch.take(), std::vector<std::string>{"sound/Man/tuple10.ogg"});
    EXPECT_TRUE(shown.sprites.empty());
    EXPECT_EQ(table.wentOut, (std::vector<int>{p->GetPlayerID()}));
}

TEST_F(PlayerPlayTest, HumanPassLowersEverythingAndClearsItsPlay) {
    RecordingDisplay shown;
    Player* p = seat({{9, 0}, {3, 1}, {9, 2}}, true, &shown);
    shown.sprites[0].selected = true;
    p->ChuPai(nullptr, false, INVALID, 0, 1);
    // The played sprite has left the list, so index 1 is now 9/2.
    shown.sprites[1].selected = true;
    shown.journal.clear();
    // Passing lowers the raised card without playing it, so both remaining cards stay in the hand.
    p->BuChu();
    EXPECT_TRUE(p->GetOutCards().empty());
    EXPECT_EQ(cardText(shown.selected()), "");
    EXPECT_EQ(shown.journal, (Journal{"tip hidden", "clear"}));
    EXPECT_EQ(p->handCards().size(), 2u);
}

TEST_F(PlayerPlayTest, TipSelectsTheFirstUnselectedCardOfEachRank) {
    struct Case {
        bool follow;
        CARD_TYPE type;
        unsigned count, value;
        std::vector<size_t> preselected;
        std::string selected;
        std::string tip;
    };
    // Sprites in child order.
    const std::vector<PokeInfo> hand = {{11, 0}, {5, 3}, {5, 1}, {2, 0}, {5, 0}, {2, 2}, {11, 2}};
    // The ranks are mixed in the hand, so the sprites a tip raises need not be neighbours. Against
    // a pair worth 22 the seat's own 2s are only equal, so the 5s, worth 25, are raised. Against
    // 30 it takes the pair of rank 11, worth 31. A single of 11 has no answer here, because rank
    // 11 is the highest held.
    const Case cases[] = {
        {false, INVALID, 0, 1, {0, 3}, "5/3 5/1 2/0 5/0", "tip hidden"},   // the triple with the first single
        {true, PAIR, 2, 22, {}, "5/3 5/1", "tip hidden"},                  // the lowest higher pair
        {true, PAIR, 2, 30, {6}, "11/0 11/2", "tip hidden"},
        {true, TRIPLE_PAIR, 5, 44, {}, "5/3 5/1 2/0 5/0 2/2", "tip hidden"},
        {true, SINGLE, 1, 11, {1, 2}, "", "tip shown"},                    // nothing: only the label
    };
    for (const Case& c : cases) {
        RecordingDisplay shown;
        Player* p = seat(hand, true, &shown);
        // Cards raised beforehand must not mix with the tip: in the first case 11/0 goes down
        // again, and in the last both cards do although nothing is offered.
        for (size_t i : c.preselected) shown.sprites[i].selected = true;
        p->ShowTipInfo(c.follow, c.type, c.count, c.value);
        EXPECT_EQ(cardText(shown.selected()), c.selected) << c.type << " " << c.value;
        EXPECT_EQ(shown.journal, Journal{c.tip});
        // A tip only selects; no card leaves the hand until ChuPai is called.
        EXPECT_EQ(p->handCards().size(), hand.size());
    }
}

}  // namespace
