// A computer seat's move on a full 20-card landlord hand: the group list
// rebuilt, then the answer to each kind of previous hand, or the lead. The
// aim is under 1 ms a move; each figure is also given against its floor, the
// bare copy and sort of the hand's ranks that every move starts with.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Ptr.h"
#include "sidegames/doudizhu/Player.h"
#include "tests/support/CardDeals.h"

namespace {

struct Previous {
    CARD_TYPE type;
    unsigned count;
    unsigned value;
};

// One hand of each kind, each just below what the landlord's hand can beat.
const Previous PREVIOUS[] = {
    {SINGLE, 1, 5},          {PAIR, 2, 25},           {TRIPLE, 3, 45},
    {BOMB, 4, 109},          {JOKER_PAIR, 2, 120},    {TRIPLE_SINGLE, 4, 44},
    {TRIPLE_PAIR, 5, 47},    {FOUR_TWO, 6, 111},      {FOUR_TWO_PAIRS, 8, 91},
    {STRAIGHT, 5, 62},       {PAIR_STRAIGHT, 6, 86},  {TRIPLE_STRAIGHT, 6, 85},
    {TRIPLE_STRAIGHT_SINGLES, 8, 91}, {TRIPLE_STRAIGHT_PAIRS, 10, 91},
};

struct Setup {
    engine::HeadlessDriver driver;
    engine::Ptr<Player> seat;
    std::vector<int> ranks = testing_support::landlordRanks20();
    double floorSeconds = 0.0;

    Setup() : seat(testing_support::seatHolding(testing_support::cardsOfRanks(testing_support::landlordRanks20()))) {
        const int rounds = 200000;
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < rounds; ++i) {
            std::vector<int> copy = ranks;
            std::sort(copy.begin(), copy.end());
            benchmark::DoNotOptimize(copy.data());
        }
        floorSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / rounds;
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

template <class Move>
void measure(benchmark::State& state, Move move) {
    Setup& s = setup();
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        s.seat->ChaiPai();
        benchmark::DoNotOptimize(move(*s.seat));
    }
    const double perMove = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() /
                           static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["us_per_move"] = perMove * 1e6;
    state.counters["share_of_frame"] = perMove * 60.0;
    state.counters["ratio_to_floor"] = s.floorSeconds > 0.0 ? perMove / s.floorSeconds : 0.0;
}

void BM_Answer(benchmark::State& state) {
    const Previous p = PREVIOUS[state.range(0)];
    measure(state, [p](Player& seat) { return seat.FindFollowCards(p.type, p.count, p.value); });
    state.SetLabel("type " + std::to_string(p.type));
}

void BM_Lead(benchmark::State& state) {
    measure(state, [](Player& seat) { return seat.FindOutCards(); });
}

BENCHMARK(BM_Answer)->DenseRange(0, sizeof(PREVIOUS) / sizeof(PREVIOUS[0]) - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lead)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
