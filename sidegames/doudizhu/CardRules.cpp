/*
 * Classifies a list of ranks as a hand with a type and a comparable value, and decides whether one
 * hand may follow another. PanDuanPaiXing sorts its own copy, rejects ranks outside the deck and
 * then chooses upToFour or fiveOrMore by size; both depend on that sorted order. CanPlayOn looks
 * only at classified results, so cards have to be classified before they can be compared.
 */
#include "sidegames/doudizhu/CardRules.h"

#include <algorithm>

// Indexed by rank: 0 gives "3", 11 gives "A", 12 gives "2", and 13 and 14 are the two jokers.
const char* const poke_text[15] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2", "w", "W"};

namespace {

CARDS_DATA classified(std::vector<int> sorted, CARD_TYPE type, int value) {
    return CARDS_DATA{std::move(sorted), type, static_cast<uint32_t>(value)};
}

bool risesByOne(const std::vector<int>& r) {
    for (size_t i = 1; i < r.size(); ++i) {
        // The subtraction is done in 64 bits because IsContinuous passes ranks without a range
        // check, and two extreme ints could overflow. Equal neighbours differ by 0 and fail.
        if (static_cast<int64_t>(r[i]) - r[i - 1] != 1) return false;
    }
    return true;
}

// Equal neighbours in twos whose ranks rise by one.
bool isRunOfPairs(const std::vector<int>& r) {
    // An odd size leaves here, which keeps r[k + 1] inside the list below.
    if (r.size() % 2 != 0) return false;
    std::vector<int> pairRanks;
    for (size_t k = 0; k < r.size(); k += 2) {
        if (r[k] != r[k + 1]) return false;
        pairRanks.push_back(r[k]);
    }
    return risesByOne(pairRanks);
}

CRAD_INDEX countRuns(const std::vector<int>& r) {
    CRAD_INDEX index;
    size_t k = 0;
    while (k < r.size()) {
        size_t run = 1;
        while (run < 4 && k + run < r.size() && r[k + run] == r[k]) ++run;
        // A run of length 1 to 4 picks its list by run - 1, which is why the run is capped at 4.
        // The sorted ranks 3, 3, 3, 5 give triples {3} and singles {5}.
        std::vector<int>* lists[] = {&index.singles, &index.pairs, &index.triples, &index.fours};
        lists[run - 1]->push_back(r[k]);
        k += run;
    }
    return index;
}

CARDS_DATA upToFour(std::vector<int> r) {
    const size_t n = r.size();
    const int low = r.front();
    if (low == r.back()) {
        // The sizes 1 to 4 are also the enum values of SINGLE, PAIR, TRIPLE and BOMB. With rank 5
        // the values are 5, 25, 45 and 105.
        const CARD_TYPE type = static_cast<CARD_TYPE>(n);
        return classified(std::move(r), type, n == 4 ? low + 100 : low + 20 * static_cast<int>(n - 1));
    }
    if (n == 2 && low == SMALL_JOKER && r[1] == BIG_JOKER) return classified(std::move(r), JOKER_PAIR, 120);
    // In sorted order the kicker is either last or first, hence two tests. The ranks 2, 7, 7, 7
    // match the second one and get the value 47.
    if (n == 4 && r[0] == r[2]) return classified(std::move(r), TRIPLE_SINGLE, low + 40);
    if (n == 4 && r[1] == r[3]) {
        // The rank is copied out first, because r may already be moved from by the time another
        // argument of the same call is evaluated.
        const int triple = r[3];
        return classified(std::move(r), TRIPLE_SINGLE, triple + 40);
    }
    return classified(std::move(r), INVALID, 0);
}

CARDS_DATA fiveOrMore(std::vector<int> r) {
    if (risesByOne(r) && r.back() <= RANK_A) {
        const int low = r.front();
        return classified(std::move(r), STRAIGHT, low + 60);
    }
    // No upper bound: a run of pairs may end in the 2s.
    if (isRunOfPairs(r)) {
        const int low = r.front();
        return classified(std::move(r), PAIR_STRAIGHT, low + 80);
    }
    const CRAD_INDEX idx = countRuns(r);
    const size_t S = idx.singles.size(), D = idx.pairs.size(), T = idx.triples.size(), F = idx.fours.size();
    if (T == 1 && D == 1 && F == 0 && S == 0) return classified(std::move(r), TRIPLE_PAIR, idx.triples[0] + 40);
    if (T == 2 && F == 0 && idx.triples[1] == idx.triples[0] + 1) {
        // The lower triple sets the value, whatever the wings.
        const int value = idx.triples[0] + 80;
        if (S == 0 && D == 0) return classified(std::move(r), TRIPLE_STRAIGHT, value);
        if ((S == 0 && D == 1) || (S == 2 && D == 0)) return classified(std::move(r), TRIPLE_STRAIGHT_SINGLES, value);
        if (S == 0 && D == 2) return classified(std::move(r), TRIPLE_STRAIGHT_PAIRS, value);
    }
    if (r.size() % 2 == 0 && T == 0 && F == 1) {
        // The four sets the value; both forms of four with two share one scale.
        const int four = idx.fours[0];
        if ((S == 2 && D == 0) || (S == 0 && D == 1)) return classified(std::move(r), FOUR_TWO, four + 100);
        if (S == 0 && D == 2) return classified(std::move(r), FOUR_TWO_PAIRS, four + 80);
    }
    return classified(std::move(r), INVALID, 0);
}

}  // namespace

CARDS_DATA PanDuanPaiXing(std::vector<int> ranks) {
    std::sort(ranks.begin(), ranks.end());
    // A rank outside the deck is no card: no hand holds it.
    if (ranks.empty() || ranks.front() < 0 || ranks.back() > BIG_JOKER) return classified(std::move(ranks), INVALID, 0);
    if (ranks.size() <= 4) return upToFour(std::move(ranks));
    return fiveOrMore(std::move(ranks));
}

std::vector<int> ranksOf(const std::vector<PokeInfo>& cards) {
    std::vector<int> ranks;
    ranks.reserve(cards.size());
    for (const PokeInfo& card : cards) ranks.push_back(card.num);
    return ranks;
}

CARDS_DATA PanDuanPaiXing(const std::vector<PokeInfo>& cards) { return PanDuanPaiXing(ranksOf(cards)); }

bool IsContinuous(std::vector<int> ranks) {
    std::sort(ranks.begin(), ranks.end());
    return risesByOne(ranks);
}

bool IsLessTwo(const std::vector<int>& ranks) { return ranks.empty() || ranks.back() < RANK_2; }

bool CanPlayOn(const CARDS_DATA& hand, CARD_TYPE type, uint32_t count, uint32_t value) {
    if (hand.type == INVALID) return false;
    if (type == INVALID) return true;
    // The types are settled before any value is compared, since values of different types share a
    // range: a bomb of rank 0 has 100, four with two singles of rank 5 has 105, and the bomb still
    // wins.
    if (hand.type == JOKER_PAIR) return type != JOKER_PAIR;
    if (type == JOKER_PAIR) return false;
    if (hand.type == BOMB) return type != BOMB || hand.value > value;
    if (type == BOMB) return false;
    // The count matters for runs: a straight of six cards does not answer one of five, however
    // high it starts.
    return hand.type == type && hand.cards.size() == count && hand.value > value;
}

bool CanPlayOn(const CARDS_DATA& hand, const CARDS_DATA& previous) {
    return CanPlayOn(hand, previous.type, static_cast<uint32_t>(previous.cards.size()), previous.value);
}
