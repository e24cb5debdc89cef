#pragma once
// One card of the 54-card deck.
#include <cstdint>

struct PokeInfo {
    // Rank in playing strength: 0 = "3" ... 11 = "A", 12 = "2",
    // 13 = the small joker, 14 = the big joker.
    int32_t num = 0;
    // Suit 0 to 3: 0 and 2 red, 1 and 3 black; both jokers carry 0.
    int32_t tag = 0;
};

// Ranks with a rule of their own.
constexpr int32_t RANK_A = 11;  // the highest rank of a straight
constexpr int32_t RANK_2 = 12;
constexpr int32_t SMALL_JOKER = 13;
constexpr int32_t BIG_JOKER = 14;

inline bool operator==(const PokeInfo& a, const PokeInfo& b) { return a.num == b.num && a.tag == b.tag; }
inline bool operator!=(const PokeInfo& a, const PokeInfo& b) { return !(a == b); }

// The rank texts, indexed by num.
extern const char* const poke_text[15];
