/*
 * Checks how a seat searches its own hand: the groups it sees, the cards it leads, the cards it
 * answers with, and how it bids. The tests are tables of hands written as ranks; each row builds a
 * fresh seat from its ranks and compares the result with a fixed list, so the order of cards and
 * groups counts as well as their content. A row that fails prints its hand through the show
 * helpers. Only the bidding test draws on rand, and it seeds that itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/sidegames/doudizhu/SeatKit.h"
#include "tests/support/CardDeals.h"

namespace {

using testing_support::cardsOfRanks;
using testing_support::farmerRanks17;
using testing_support::landlordRanks20;
using testing_support::seatHolding;

// Writes ranks as "[0 0 1]" and an empty list as "[]"; the separator is added only once text has
// content, so there is no leading space.
std::string show(const std::vector<int>& ranks) {
    std::string text;
    for (int r : ranks) text += (text.empty() ? "" : " ") + std::to_string(r);
    return "[" + text + "]";
}

// Gives type, value and cards in one string, so three 0s read "3 40 [0 0 0]". In the expected
// lists the value is a base for the kind plus the lowest rank: 0 for singles, 20 for pairs, 40 for
// triples, 60 for straights, 80 for runs of pairs, 100 for bombs.
std::string show(const CARDS_DATA& g) {
    return std::to_string(g.type) + " " + std::to_string(g.value) + " " + show(g.cards);
}

class PlayerSearchTest : public ::testing::Test {
protected:
    // The returned pointer is borrowed: m_seats keeps the owning Ptr, so a seat lives until the
    // test ends and a row may use it freely.
    Player* seat(const std::vector<int>& ranks) {
        m_seats.push_back(seatHolding(cardsOfRanks(ranks)));
        return m_seats.back().get();
    }

private:
    // Declared before m_seats because members are destroyed in reverse order: the seats go while
    // the driver is still there.
    engine::HeadlessDriver m_driver;
    std::vector<engine::Ptr<Player>> m_seats;
};

TEST_F(PlayerSearchTest, GroupListInItsFixedOrder) {
    struct Case {
        std::vector<int> hand;
        std::vector<std::string> groups;
    };
    // Expected order: joker pair, bombs, triples, pairs, then rank by rank the straights starting
    // there followed by the single, and last the runs of pairs. Four 0s are also listed as a
    // triple and as a pair.
    const Case cases[] = {
        {{0, 1, 2, 3, 4, 5},
         {"10 60 [0 1 2 3 4]", "10 60 [0 1 2 3 4 5]", "1 0 [0]", "10 61 [1 2 3 4 5]", "1 1 [1]", "1 2 [2]",
          "1 3 [3]", "1 4 [4]", "1 5 [5]"}},
        {{0, 0, 0, 2, 4}, {"3 40 [0 0 0]", "2 20 [0 0]", "1 0 [0]", "1 2 [2]", "1 4 [4]"}},
        // Every kind of group; the jokers are singles too, the straights stop
        // below them.
        {{14, 0, 1, 0, 2, 0, 3, 4, 1, 5, 13, 2, 0, 1},
         {"5 120 [13 14]", "4 100 [0 0 0 0]", "3 40 [0 0 0]", "3 41 [1 1 1]", "2 20 [0 0]", "2 21 [1 1]",
          "2 22 [2 2]", "10 60 [0 1 2 3 4]", "10 60 [0 1 2 3 4 5]", "1 0 [0]", "10 61 [1 2 3 4 5]", "1 1 [1]",
          "1 2 [2]", "1 3 [3]", "1 4 [4]", "1 5 [5]", "1 13 [13]", "1 14 [14]", "11 80 [0 0 1 1 2 2]"}},
        // Straights and runs of pairs stop at the "A".
        {{7, 8, 9, 10, 11, 12, 10, 11, 12},
         {"2 30 [10 10]", "2 31 [11 11]", "2 32 [12 12]", "10 67 [7 8 9 10 11]", "1 7 [7]", "1 8 [8]", "1 9 [9]",
          "1 10 [10]", "1 11 [11]", "1 12 [12]"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> groups;
        for (const CARDS_DATA& g : seat(c.hand)->groups()) groups.push_back(show(g));
        // The vectors are compared element by element, so a group that is right but in another
        // place fails too.
        EXPECT_EQ(groups, c.groups) << show(c.hand);
    }
}

TEST_F(PlayerSearchTest, Leads) {
    struct Case {
        std::vector<int> hand;
        std::vector<int> lead;
    };
    // A lead follows a preference, not the order of the group list: four 0s go out as a bare
    // triple, since the fourth card has the triple's own rank and cannot be its kicker.
    const Case cases[] = {
        {{0, 0, 0, 2, 4}, {0, 0, 0, 2}},  // the triple's own rank is no kicker
        {{0, 0, 0}, {0, 0, 0}},
        {{0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}},
        {{0, 0, 1, 1, 2, 2, 4, 5, 6, 7, 8}, {0, 0, 1, 1, 2, 2}},  // a run of pairs before a straight
        {{0, 0, 0, 0}, {0, 0, 0}},
        {{2, 2, 6}, {2, 2}},
        {{10}, {10}},
        {{0, 13, 14}, {0}},
        {{13, 14}, {13}},
        {landlordRanks20(), {6, 6, 7, 7, 8, 8, 9, 9, 10, 10}},
        {farmerRanks17(), {0, 0, 1, 1, 2, 2}},
        {{}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(seat(c.hand)->FindOutCards(), c.lead) << show(c.hand);
}

TEST_F(PlayerSearchTest, Answers) {
    struct Case {
        std::vector<int> hand;
        CARD_TYPE type;
        unsigned count;
        unsigned value;
        std::vector<int> answer;  // empty: pass
    };
    const std::vector<int>& l20 = landlordRanks20();
    const std::vector<int>& f17 = farmerRanks17();
    // An answer needs the same type and count with a higher value, or else a bomb or the joker
    // pair. Against a straight of 6 at value 60, the ranks 1 to 5 give only five cards, so that
    // seat passes unless it holds a bomb or both jokers.
    const Case cases[] = {
        {{12, 12, 11}, SINGLE, 1, 10, {11}},
        {{12, 12}, SINGLE, 1, 10, {12}},  // breaks the pair
        {{1, 2, 3, 4, 5}, STRAIGHT, 6, 60, {}},
        {{1, 2, 3, 4, 5, 9, 9, 9, 9}, STRAIGHT, 6, 60, {9, 9, 9, 9}},
        {{1, 2, 3, 4, 5, 13, 14}, STRAIGHT, 6, 60, {13, 14}},
        {{3, 4, 5, 6, 7, 8}, STRAIGHT, 5, 62, {3, 4, 5, 6, 7}},
        {{3, 3, 3, 3}, FOUR_TWO, 6, 105, {3, 3, 3, 3}},  // any bomb beats a four with two
        {{2, 2, 2, 2}, BOMB, 4, 103, {}},
        {{2, 2, 2, 2, 13, 14}, BOMB, 4, 103, {13, 14}},
        {{12, 12, 12, 12}, JOKER_PAIR, 2, 120, {}},
        {{0, 0, 0, 0, 1}, PAIR, 2, 25, {0, 0, 0, 0}},
        {{3, 3, 3, 6}, TRIPLE_SINGLE, 4, 42, {3, 3, 3, 6}},
        {{3, 3, 3, 6, 6}, TRIPLE_PAIR, 5, 42, {3, 3, 3, 6, 6}},
        {{3, 3, 3, 6}, TRIPLE_PAIR, 5, 42, {}},
        {{1, 1, 2, 2, 3, 3, 4, 4}, PAIR_STRAIGHT, 6, 80, {1, 1, 2, 2, 3, 3}},
        // The landlord's 20 cards against each kind of hand.
        {l20, SINGLE, 1, 5, {6}},
        {l20, SINGLE, 1, 12, {13}},
        {l20, SINGLE, 1, 13, {10, 10, 10, 10}},
        {l20, PAIR, 2, 25, {6, 6}},
        {l20, PAIR, 2, 30, {10, 10, 10, 10}},
        {l20, TRIPLE, 3, 45, {6, 6, 6}},
        {l20, TRIPLE_SINGLE, 4, 44, {6, 6, 6, 0}},
        {l20, TRIPLE_PAIR, 5, 47, {10, 10, 10, 6, 6}},
        {l20, STRAIGHT, 5, 62, {6, 7, 8, 9, 10}},
        {l20, STRAIGHT, 6, 60, {10, 10, 10, 10}},
        {l20, PAIR_STRAIGHT, 6, 86, {7, 7, 8, 8, 9, 9}},
        {l20, PAIR_STRAIGHT, 8, 80, {6, 6, 7, 7, 8, 8, 9, 9}},
        {l20, TRIPLE_STRAIGHT, 6, 85, {10, 10, 10, 10}},
        {l20, TRIPLE_STRAIGHT_SINGLES, 8, 91, {10, 10, 10, 10}},
        {l20, FOUR_TWO, 6, 111, {10, 10, 10, 10}},
        {l20, FOUR_TWO_PAIRS, 8, 91, {10, 10, 10, 10}},
        {l20, BOMB, 4, 109, {10, 10, 10, 10}},
        {l20, BOMB, 4, 111, {}},
        {l20, JOKER_PAIR, 2, 120, {}},
        // The farmer's 17 cards: the joker pair when nothing else beats.
        {f17, SINGLE, 1, 10, {11}},
        {f17, PAIR, 2, 22, {5, 5}},
        {f17, PAIR, 2, 31, {13, 14}},
        {f17, TRIPLE_SINGLE, 4, 42, {5, 5, 5, 0}},
        {f17, TRIPLE_PAIR, 5, 42, {5, 5, 5, 0, 0}},
        {f17, TRIPLE_PAIR, 5, 46, {13, 14}},
        {f17, PAIR_STRAIGHT, 6, 80, {13, 14}},
        {f17, STRAIGHT, 5, 60, {13, 14}},
        {f17, BOMB, 4, 112, {13, 14}},
    };
    for (const Case& c : cases) {
        // The seat is told only type, count and value of the play to beat, never its cards.
        EXPECT_EQ(seat(c.hand)->FindFollowCards(c.type, c.count, c.value), c.answer)
            << show(c.hand) << " on type " << c.type << " of " << c.count << " cards, value " << c.value;
    }
}

TEST_F(PlayerSearchTest, BidTakesTheLowestBitOfRand) {
    // The seat is built before any seeding, so nothing done while creating it can use up a draw
    // between srand and the bid.
    Player* p = seat({});
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        std::srand(seed);
        const bool expected = (std::rand() & 1) != 0;
        // Seeding again with the same value restarts the sequence, so the bid sees the very number
        // that expected was computed from. An extra rand call inside the bid before its own draw
        // would shift this.
        std::srand(seed);
        EXPECT_EQ(p->IsQiangDiZhu(), expected) << seed;
    }
}

}  // namespace
