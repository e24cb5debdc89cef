#pragma once
// The rules of a hand: which cards form a playable hand, the number by which
// two hands of one kind compare, and whether a hand may be played on the one
// before it. Free functions without state, over ranks (PokeInfo::num).
#include <cstdint>
#include <vector>

#include "sidegames/doudizhu/PokeInfo.h"

// The values are fixed: callers compare them as numbers.
enum CARD_TYPE : int32_t {
    SINGLE = 1,
    PAIR = 2,
    TRIPLE = 3,
    BOMB = 4,
    JOKER_PAIR = 5,
    TRIPLE_SINGLE = 6,            // a triple and one other card
    TRIPLE_PAIR = 7,              // a triple and a pair
    FOUR_TWO = 8,                 // four of a rank with two singles or one pair
    FOUR_TWO_PAIRS = 9,           // four of a rank with two pairs
    STRAIGHT = 10,                // five or more consecutive ranks up to the "A"
    PAIR_STRAIGHT = 11,           // three or more consecutive pairs
    TRIPLE_STRAIGHT = 12,         // two consecutive triples
    TRIPLE_STRAIGHT_SINGLES = 13, // ... with two singles or one pair
    TRIPLE_STRAIGHT_PAIRS = 14,   // ... with two pairs
    INVALID = 15,                 // anything else, and no cards at all
};

// A classified hand: its ranks sorted ascending, its type and its value.
// Values of one type order its hands; the main group's rank sets the value,
// never a kicker: singles 0-14, pairs 20-32, triples and triples with a
// kicker 40-52, straights 60-67, runs of pairs, planes and four with two pairs
// from 80, bombs and four with two 100-112, the joker pair 120.
struct CARDS_DATA {
    std::vector<int> cards;
    CARD_TYPE type = INVALID;
    uint32_t value = 0;
};

// The ranks of a sorted hand that occur exactly once, twice, three and four
// times, each ascending.
struct CRAD_INDEX {
    std::vector<int> singles;
    std::vector<int> pairs;
    std::vector<int> triples;
    std::vector<int> fours;
};

// The ranks of the cards, in order.
std::vector<int> ranksOf(const std::vector<PokeInfo>& cards);

// Recognition; the caller's list is left as it was.
CARDS_DATA PanDuanPaiXing(std::vector<int> ranks);
CARDS_DATA PanDuanPaiXing(const std::vector<PokeInfo>& cards);

// Whether the ranks, sorted, rise by exactly one each (zero or one rank: yes).
bool IsContinuous(std::vector<int> ranks);
// Whether the list is empty or its last rank is below the 2.
bool IsLessTwo(const std::vector<int>& ranks);

// The one beating rule, for the human's play test, the tip and every
// computer play. The previous hand is given by type, number of cards and
// value; type INVALID means there is none to beat, and then any valid hand
// may be played. The joker pair beats every hand; a bomb beats every other
// hand but a higher bomb; any other hand needs the same type, the same
// number of cards and a higher value.
bool CanPlayOn(const CARDS_DATA& hand, CARD_TYPE type, uint32_t count, uint32_t value);
bool CanPlayOn(const CARDS_DATA& hand, const CARDS_DATA& previous);
