/*
 * Checks the card rules on plain lists of ranks, with no scene or driver. Rank 0 is a 3, 12 is a
 * 2, and 13 and 14 are the jokers. PanDuanPaiXing turns a list into a type, a value and its sorted
 * cards, and CanPlayOn compares two such results. The beating table therefore rests on
 * recognition: when both tables fail, start with the shapes. IsContinuous and IsLessTwo are
 * checked apart from both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sidegames/doudizhu/CardRules.h"

namespace {

// Writes a list for failure messages: {3, 3} becomes "[3 3]" and an empty list "[]".
std::string show(const std::vector<int>& ranks) {
    std::string text = "[";
    for (size_t i = 0; i < ranks.size(); ++i) text += (i ? " " : "") + std::to_string(ranks[i]);
    return text + "]";
}

struct Shape {
    std::vector<int> ranks;
    CARD_TYPE type;
    // A base for the type plus the deciding rank. The base is 20 for a pair, 40 for a triple with
    // or without a kicker, 60 for a straight, 80 for runs of pairs, planes and a four with two
    // pairs, and 100 for a bomb or a four with two. So {12, 12} gives 32. Types share bases: {0,
    // 0, 0, 0} and {0, 0, 0, 0, 1, 1} both give 100, so a value means something only together with
    // its type.
    uint32_t value;
};

TEST(CardRulesTest, RecognisesEveryShapeWithItsValue) {
    // A 2 may not end a straight, so {8, 9, 10, 11, 12} is invalid, but it may end a run of pairs
    // or triples: {10, 10, 11, 11, 12, 12} is 80 + 10. A run of triples has exactly two of them;
    // three in a row are refused.
    const Shape shapes[] = {
        {{5}, SINGLE, 5},
        {{14}, SINGLE, 14},
        {{3, 3}, PAIR, 23},
        {{12, 12}, PAIR, 32},
        {{0, 0, 0}, TRIPLE, 40},
        {{0, 0, 0, 0}, BOMB, 100},
        {{12, 12, 12, 12}, BOMB, 112},
        {{13, 14}, JOKER_PAIR, 120},
        {{14, 13}, JOKER_PAIR, 120},
        // The triple's rank decides, whichever side the kicker is on.
        {{0, 0, 0, 5}, TRIPLE_SINGLE, 40},
        {{0, 5, 5, 5}, TRIPLE_SINGLE, 45},
        {{5, 0, 5, 5}, TRIPLE_SINGLE, 45},
        {{2, 2, 9, 9, 9}, TRIPLE_PAIR, 49},
        {{2, 2, 2, 9, 9}, TRIPLE_PAIR, 42},
        // Four with two singles or with one pair: the four decides.
        {{3, 3, 3, 3, 0, 7}, FOUR_TWO, 103},
        {{0, 0, 0, 0, 1, 1}, FOUR_TWO, 100},
        {{1, 1, 5, 5, 5, 5}, FOUR_TWO, 105},
        {{0, 0, 0, 0, 13, 14}, FOUR_TWO, 100},
        {{0, 0, 4, 4, 4, 4, 9, 9}, FOUR_TWO_PAIRS, 84},
        {{0, 1, 2, 3, 4}, STRAIGHT, 60},
        {{7, 8, 9, 10, 11}, STRAIGHT, 67},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, STRAIGHT, 60},
        {{4, 2, 3, 0, 1}, STRAIGHT, 60},
        {{0, 0, 1, 1, 2, 2}, PAIR_STRAIGHT, 80},
        {{10, 10, 11, 11, 12, 12}, PAIR_STRAIGHT, 90},
        {{0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9}, PAIR_STRAIGHT, 80},
        {{3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12}, PAIR_STRAIGHT, 83},
        {{5, 5, 5, 6, 6, 6}, TRIPLE_STRAIGHT, 85},
        {{11, 11, 11, 12, 12, 12}, TRIPLE_STRAIGHT, 91},
        // Planes: the lower triple decides, wherever the wings are.
        {{0, 1, 5, 5, 5, 6, 6, 6}, TRIPLE_STRAIGHT_SINGLES, 85},
        {{0, 2, 7, 7, 7, 8, 8, 8}, TRIPLE_STRAIGHT_SINGLES, 87},
        {{5, 5, 5, 6, 6, 6, 9, 12}, TRIPLE_STRAIGHT_SINGLES, 85},
        {{2, 2, 5, 5, 5, 6, 6, 6}, TRIPLE_STRAIGHT_SINGLES, 85},
        {{0, 1, 4, 4, 4, 5, 5, 5}, TRIPLE_STRAIGHT_SINGLES, 84},
        {{2, 2, 2, 3, 3, 3, 6, 7}, TRIPLE_STRAIGHT_SINGLES, 82},
        {{0, 0, 5, 5, 5, 6, 6, 6, 12, 12}, TRIPLE_STRAIGHT_PAIRS, 85},
        // Invalid shapes.
        {{}, INVALID, 0},
        {{12, 13}, INVALID, 0},
        {{0, 1}, INVALID, 0},
        {{0, 0, 1}, INVALID, 0},
        {{0, 0, 1, 1}, INVALID, 0},
        {{0, 1, 2, 3}, INVALID, 0},
        {{8, 9, 10, 11, 12}, INVALID, 0},
        {{9, 10, 11, 12, 13}, INVALID, 0},
        {{0, 0, 1, 1, 3, 3}, INVALID, 0},
        {{2, 2, 2, 4, 4, 4}, INVALID, 0},
        {{0, 0, 0, 1, 1, 1, 2, 2, 2}, INVALID, 0},
        {{5, 5, 5, 6, 6, 6, 9}, INVALID, 0},
        {{0, 0, 0, 0, 1}, INVALID, 0},
        {{0, 0, 0, 0, 1, 1, 1, 1}, INVALID, 0},
        {{0, 0, 0, 0, 1, 2, 2}, INVALID, 0},
        {{0, 0, 0, 1, 1, 2, 2, 3}, INVALID, 0},
        {{15}, INVALID, 0},
        {{-1, -1}, INVALID, 0},
    };
    for (const Shape& s : shapes) {
        const CARDS_DATA hand = PanDuanPaiXing(s.ranks);
        EXPECT_EQ(hand.type, s.type) << show(s.ranks);
        EXPECT_EQ(hand.value, s.value) << show(s.ranks);
        // The result holds the cards in ascending order whatever order they came in, and for
        // invalid lists as well, so the row is sorted before comparing.
        std::vector<int> sorted = s.ranks;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(hand.cards, sorted) << show(s.ranks);
    }
}

TEST(CardRulesTest, RecognitionLeavesTheCallersListAndReadsCardsByRank) {
    // The list is out of order on purpose: sorting the caller's vector in place would show in the
    // comparison below.
    std::vector<int> ranks = {6, 5, 5, 6, 5, 6};
    EXPECT_EQ(PanDuanPaiXing(ranks).type, TRIPLE_STRAIGHT);
    EXPECT_EQ(ranks, (std::vector<int>{6, 5, 5, 6, 5, 6}));

    // The form that takes cards reads only the rank; the second number, the suit, has no part in
    // the result. Three cards of rank 9 with a 2 give 40 + 9.
    const std::vector<PokeInfo> cards = {{9, 3}, {9, 0}, {9, 1}, {2, 2}};
    const CARDS_DATA hand = PanDuanPaiXing(cards);
    EXPECT_EQ(hand.type, TRIPLE_SINGLE);
    EXPECT_EQ(hand.value, 49u);
    EXPECT_EQ(hand.cards, (std::vector<int>{2, 9, 9, 9}));
}

TEST(CardRulesTest, ContinuityAndTheTwoBound) {
    // Empty and one-card lists count as continuous, so this answer alone does not make a straight;
    // the least length is a separate condition.
    EXPECT_TRUE(IsContinuous({}));
    EXPECT_TRUE(IsContinuous({7}));
    EXPECT_TRUE(IsContinuous({4, 2, 3}));
    // A repeated rank breaks the run just as a gap does.
    EXPECT_FALSE(IsContinuous({2, 2, 3}));
    EXPECT_FALSE(IsContinuous({2, 4}));
    EXPECT_TRUE(IsLessTwo({}));
    // The order of the list matters here: the same two ranks pass as {12, 11} and fail as {11,
    // 12}. A caller needs ascending order, where the highest card comes last.
    EXPECT_TRUE(IsLessTwo({12, 11}));
    EXPECT_FALSE(IsLessTwo({11, 12}));
    EXPECT_FALSE(IsLessTwo({14}));
}

struct Beat {
    std::vector<int> previous;  // empty: nothing to beat
    std::vector<int> played;
    bool allowed;
    const char* what;
};

TEST(CardRulesTest, OneBeatingRule) {
    // Within a type, the card count must match and the value be higher. A bomb goes on everything
    // except a higher or equal bomb and the joker pair, and the joker pair on everything but
    // itself. Values are not compared across types: the bomb {3, 3, 3, 3} is worth 103 and still
    // beats a four with two worth 105.
    const Beat matrix[] = {
        {{}, {}, false, "an empty selection is no lead"},
        {{}, {0, 0, 1, 1}, false, "an invalid lead"},
        {{}, {5}, true, "any valid lead"},
        {{}, {0, 0, 0, 0, 1, 1}, true, "a four with two leads"},
        {{5}, {6}, true, "same type, higher"},
        {{6}, {5}, false, "same type, lower"},
        {{5}, {5}, false, "same type, equal"},
        {{5}, {6, 6}, false, "another type"},
        {{0, 0, 0, 5}, {1, 1, 1, 0}, true, "the triple decides, not the kicker"},
        {{0, 0, 0, 12}, {1, 1, 1, 0}, true, "a high kicker does not hold"},
        {{1, 1, 1, 0}, {0, 0, 0, 12}, false, "a high kicker does not win"},
        {{2, 2, 2, 9, 9}, {1, 1, 1, 12}, false, "triple with a single on a triple with a pair"},
        {{0, 1, 5, 5, 5, 6, 6, 6}, {0, 2, 7, 7, 7, 8, 8, 8}, true, "the higher plane"},
        {{0, 1, 4, 4, 4, 5, 5, 5}, {2, 2, 2, 3, 3, 3, 6, 7}, false, "a lower plane with a low wing"},
        {{0, 0, 5, 5, 5, 5}, {6, 6, 6, 6, 0, 1}, true, "four with two singles on four with a pair"},
        {{0, 1, 2, 3, 4}, {1, 2, 3, 4, 5}, true, "straights of five"},
        {{0, 1, 2, 3, 4}, {1, 2, 3, 4, 5, 6}, false, "six on five"},
        {{0, 1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, false, "five on six"},
        {{0, 0, 1, 1, 2, 2}, {1, 1, 2, 2, 3, 3}, true, "runs of three pairs"},
        {{0, 0, 1, 1, 2, 2}, {1, 1, 2, 2, 3, 3, 4, 4}, false, "four pairs on three"},
        {{12}, {0, 0, 0, 0}, true, "a bomb on a single"},
        {{5, 5, 5, 5, 0, 1}, {3, 3, 3, 3}, true, "a low bomb on a four with two of 105"},
        {{0, 0, 4, 4, 4, 4, 9, 9}, {0, 0, 0, 0}, true, "a bomb on four with two pairs"},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {0, 0, 0, 0}, true, "a bomb on the longest straight"},
        {{3, 3, 3, 3}, {4, 4, 4, 4}, true, "the higher bomb"},
        {{4, 4, 4, 4}, {3, 3, 3, 3}, false, "the lower bomb"},
        {{3, 3, 3, 3}, {0, 0, 0, 0, 1, 2}, false, "a four with two on a bomb"},
        {{12, 12, 12, 12}, {13, 14}, true, "the joker pair on a bomb"},
        {{12}, {13, 14}, true, "the joker pair on a single"},
        {{13, 14}, {12, 12, 12, 12}, false, "a bomb on the joker pair"},
        {{13, 14}, {13, 14}, false, "the joker pair on itself"},
        {{5}, {}, false, "no cards answer nothing"},
    };
    for (const Beat& b : matrix) {
        // The cards being played come first and the ones to beat second, the reverse of the order
        // in a row. An empty list is recognised as INVALID, which as the previous play means a
        // free lead and as the new play is refused.
        EXPECT_EQ(CanPlayOn(PanDuanPaiXing(b.played), PanDuanPaiXing(b.previous)), b.allowed) << b.what;
    }
}

}  // namespace
