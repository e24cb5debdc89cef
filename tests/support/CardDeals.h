#pragma once
// Card-game scenarios shared by tests and benchmarks: decks, hands written
// as ranks, and seats holding them.
#include <vector>

#include "sidegames/doudizhu/PokeInfo.h"

class Player;
class SceneGame;

namespace engine {
class HeadlessDriver;
}

namespace testing_support {

// The 54 cards: each rank 0 to 12 with the tags 0 to 3, then both jokers.
std::vector<PokeInfo> fullDeck();
// The deck shuffled by a generator of its own, the same for one seed.
std::vector<PokeInfo> shuffledDeck(unsigned seed);
// Cards of the ranks; each further card of a rank takes the next suit.
std::vector<PokeInfo> cardsOfRanks(const std::vector<int>& ranks);
// A seat (autoreleased) dealt these cards one by one.
Player* seatHolding(const std::vector<PokeInfo>& cards, bool isHuman = false);

// A landlord's 20 cards with a bomb, two triples, two straights, runs of
// pairs and the small joker.
const std::vector<int>& landlordRanks20();
// A farmer's 17 cards with the joker pair, a triple and one run of pairs.
const std::vector<int>& farmerRanks17();

// A table (the running scene on the driver, the pack a search root) after
// the deal with the human as landlord holding 20 cards, both computer seats
// showing a play of six cards; null when the table cannot be made.
SceneGame* cardTableBeforeTheLead(engine::HeadlessDriver& driver);
// A table after the deal with the human leaving the bid, played on until a
// computer seat has taken the landlord's cards (std::rand decides which);
// null when the table cannot be made.
SceneGame* cardTableWithAComputerLandlord(engine::HeadlessDriver& driver);

}  // namespace testing_support
