// Three computer seats play seeded deals to the end through the seats' own
// rules: every play must pass the one beating rule, and no card may be
// played twice or come from outside the player's hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/sidegames/doudizhu/SeatKit.h"
#include "tests/support/CardDeals.h"

namespace {

using seat_kit::cardText;
using seat_kit::NotingTable;

struct GameRun {
    // Turns completed before the one that ended the game, since the count goes up only when the
    // loop moves on.
    int turns = 0;
    int wentOut = 0;
    std::string fault;  // empty when every play was sound
};

// Drops order and duplicates, so the caller compares the sizes as well.
std::set<std::pair<int, int>> asSet(const std::vector<PokeInfo>& cards) {
    std::set<std::pair<int, int>> set;
    for (const PokeInfo& c : cards) set.insert({c.num, c.tag});
    return set;
}

// Plays one whole game and stops at the first broken rule, with the seed and turn in the fault
// text. The seed fixes both the deck and the draws for the bids, which makes a reported game
// repeatable.
GameRun playSeededGame(unsigned seed) {
    GameRun run;
    std::srand(seed);
    const std::vector<PokeInfo> deck = testing_support::shuffledDeck(seed);
    engine::Ptr<Player> seats[3];
    for (int s = 0; s < 3; ++s) {
        seats[s] = Player::create("seat", 5000, false);
        // Ids run from 1 while the array runs from 0; wentOut holds ids, landlord an index.
        seats[s]->SetPlayerID(static_cast<unsigned long>(s + 1));
    }
    // Dealt in turn, one card each, 51 / 3 = 17 per seat. The last three go to the landlord, who
    // then has 20.
    for (int i = 0; i < 51; ++i) seats[i % 3]->FaPai(deck[static_cast<size_t>(i)]);
    // Seats are asked in turn; the third takes the landlord unasked.
    int landlord = seats[0]->IsQiangDiZhu() ? 0 : seats[1]->IsQiangDiZhu() ? 1 : 2;
    for (int i = 51; i < 54; ++i) seats[landlord]->FaPai(deck[static_cast<size_t>(i)]);

    NotingTable table;
    std::set<std::pair<int, int>> played;
    // The landlord leads. The limit of 600 turns ends a game in which the seats make no headway,
    // and the fault after the loop reports it.
    for (int seat = landlord; run.turns < 600; seat = (seat + 1) % 3, ++run.turns) {
        Player& me = *seats[seat];
        // For seat 0 the seat before is (0 + 2) % 3 = 2 and the one before that is 1. The older
        // play counts only if the nearer seat passed; if both are empty, the lead is free.
        const std::vector<PokeInfo>& before = seats[(seat + 2) % 3]->GetOutCards();
        const std::vector<PokeInfo>& beforeThat = seats[(seat + 1) % 3]->GetOutCards();
        const std::vector<PokeInfo> previous = before.empty() ? beforeThat : before;
        const CARDS_DATA prev = PanDuanPaiXing(previous);
        // Copied before the turn, because the play takes its cards out of the seat's hand.
        const std::vector<PokeInfo> hand = me.handCards();

        me.ChuPai(&table, !previous.empty(), prev.type, static_cast<unsigned>(previous.size()), prev.value);

        const std::vector<PokeInfo>& out = me.GetOutCards();
        const std::string where = "seed " + std::to_string(seed) + ", turn " + std::to_string(run.turns) + ": ";
        const CARDS_DATA outHand = PanDuanPaiXing(out);
        // The two cases differ on purpose: on a free lead the cards are tested even if there are
        // none, while in an answer an empty play is a pass and needs no test.
        if (previous.empty() ? !CanPlayOn(outHand, INVALID, 0, 0) : !out.empty() && !CanPlayOn(outHand, prev)) {
            run.fault = where + "[" + cardText(out) + "] may not be played on [" + cardText(previous) + "]";
            return run;
        }
        std::vector<PokeInfo> left = hand;
        for (const PokeInfo& c : out) {
            auto it = std::find(left.begin(), left.end(), c);
            // Each card found is erased from left, so one showing twice in a play fails on its
            // second look-up. The played set spans all seats and turns.
            if (it == left.end() || !played.insert({c.num, c.tag}).second) {
                run.fault = where + cardText({c}) + " was not in hand or was played before";
                return run;
            }
            left.erase(it);
        }
        // Sets alone would hide a doubled card, hence the size test beside them.
        if (asSet(left) != asSet(me.handCards()) || left.size() != me.handCards().size()) {
            run.fault = where + "the hand after the play is not the hand before less the play";
            return run;
        }
        if (me.handCards().empty()) {
            run.wentOut = me.GetPlayerID();
            // Compares the whole list, so a wrong id or a second report fails as well as none.
            if (table.wentOut != std::vector<int>{run.wentOut}) run.fault = where + "the table was not told";
            return run;
        }
    }
    run.fault = "seed " + std::to_string(seed) + ": no hand was emptied";
    return run;
}

TEST(SeededGameTest, ComputerSeatsPlayLegallyUntilAHandIsEmpty) {
    // Kept for the whole test, so every game runs and drops its seats while the driver exists.
    engine::HeadlessDriver driver;
    std::set<int> winners;
    for (unsigned seed = 1; seed <= 120; ++seed) {
        const GameRun run = playSeededGame(seed);
        // Comparing with the empty string prints the fault text itself, and the assertion stops at
        // the first bad seed.
        ASSERT_EQ(run.fault, "");
        EXPECT_GE(run.wentOut, 1);
        winners.insert(run.wentOut);
    }
    // The deals differ enough that every seat goes out first in some game.
    EXPECT_EQ(winners, (std::set<int>{1, 2, 3}));
}

TEST(SeededGameTest, ASeedPlaysTheSameGameTwice) {
    engine::HeadlessDriver driver;
    // The first game leaves rand in some later state, so the second matches only if the game seeds
    // everything it uses.
    const GameRun first = playSeededGame(77);
    const GameRun second = playSeededGame(77);
    EXPECT_EQ(first.turns, second.turns);
    EXPECT_EQ(first.wentOut, second.wentOut);
}

}  // namespace
