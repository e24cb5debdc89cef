/*
 * Builds decks and hands as plain card lists, deals them to seats, and brings a whole card table
 * to a known point of play. Both table builders share one opening that resets the game's global
 * run-time data, opens the scene and steps the driver until the bid menu shows; they differ in the
 * bid the human then makes. The waits are bounded by frame counts, so a stuck table ends a loop
 * instead of hanging the test.
 */
#include "tests/support/CardDeals.h"

#include <map>
#include <random>
#include <utility>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/services/Clock.h"
#include "sidegames/SideGames.h"
#include "sidegames/doudizhu/Player.h"
#include "sidegames/doudizhu/PokeExhibitionZone.h"
#include "sidegames/doudizhu/SceneGame.h"

namespace testing_support {

std::vector<PokeInfo> fullDeck() {
    std::vector<PokeInfo> deck;
    for (int rank = 0; rank <= 12; ++rank) {
        for (int tag = 0; tag < 4; ++tag) deck.push_back({rank, tag});
    }
    deck.push_back({13, 0});
    deck.push_back({14, 0});
    return deck;
}

std::vector<PokeInfo> shuffledDeck(unsigned seed) {
    std::vector<PokeInfo> deck = fullDeck();
    std::mt19937 gen(seed);
    // A Fisher-Yates shuffle: place i swaps with any place from 0 to i, itself included, so 54
    // cards take 53 swaps. The standard library's distribution may differ between implementations,
    // so a seed fixes the deck only within one of them.
    for (size_t i = deck.size() - 1; i > 0; --i) {
        std::uniform_int_distribution<size_t> pick(0, i);
        std::swap(deck[i], deck[pick(gen)]);
    }
    return deck;
}

std::vector<PokeInfo> cardsOfRanks(const std::vector<int>& ranks) {
    std::map<int, int> seen;
    std::vector<PokeInfo> cards;
    // Ranks 3, 3, 4 get tags 0, 1, 0. A fifth card of one rank would wrap round to tag 0 and
    // repeat the first; jokers have tag 0 throughout.
    for (int rank : ranks) cards.push_back({rank, rank >= 13 ? 0 : seen[rank]++ % 4});
    return cards;
}

Player* seatHolding(const std::vector<PokeInfo>& cards, bool isHuman) {
    Player* seat = Player::create("seat", 5000, isHuman);
    for (const PokeInfo& card : cards) seat->FaPai(card);
    return seat;
}

const std::vector<int>& landlordRanks20() {
    static const std::vector<int> ranks = {0, 1, 2, 3, 4, 6, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 10, 10, 12, 13};
    return ranks;
}

const std::vector<int>& farmerRanks17() {
    static const std::vector<int> ranks = {0, 0, 1, 1, 2, 2, 3, 5, 5, 5, 8, 9, 11, 11, 12, 13, 14};
    return ranks;
}

namespace {

// A table dealt, its bid menu up.
SceneGame* dealtTable(engine::HeadlessDriver& driver) {
    s_runtimeData = RunTimeData{};
    // The wall clock stands at 1000 only while the table opens, and is released before the result
    // is checked, so a failed opening does not leave it set.
    engine::setWallClockOverride(1000);
    const bool opened = SideGames::open("cards");
    engine::clearWallClockOverride();
    if (!opened) return nullptr;
    driver.step(2);
    engine::Scene* scene = driver.director().getRunningScene();
    auto* table = scene && scene->getChildrenCount() ? dynamic_cast<SceneGame*>(scene->getChildren()[0]) : nullptr;
    if (!table) return nullptr;
    table->menuReadyCallback(nullptr);
    // After 400 frames the table is returned even if the menu is still hidden; null means only
    // that no table was made.
    for (int i = 0; i < 400 && !table->bidMenu()->isVisible(); ++i) driver.step();
    return table;
}

}  // namespace

SceneGame* cardTableWithAComputerLandlord(engine::HeadlessDriver& driver) {
    SceneGame* table = dealtTable(driver);
    if (!table) return nullptr;
    table->menuBuQiangCallback(nullptr);
    // Stops at the first computer seat that becomes landlord. If none has after 600 frames, the
    // table is still returned, so a caller that depends on a landlord has to check the seats.
    for (int i = 0; i < 600 && !table->seat(2)->isLandlord() && !table->seat(3)->isLandlord(); ++i) driver.step();
    return table;
}

SceneGame* cardTableBeforeTheLead(engine::HeadlessDriver& driver) {
    SceneGame* table = dealtTable(driver);
    if (!table) return nullptr;
    table->menuQiangCallback(nullptr);
    // Three pairs in a row for one seat, a straight of six for the other.
    table->seat(2)->exhibitionZone()->chuPai(cardsOfRanks({3, 3, 4, 4, 5, 5}));
    table->seat(3)->exhibitionZone()->chuPai(cardsOfRanks({6, 7, 8, 9, 10, 11}));
    return table;
}

}  // namespace testing_support
