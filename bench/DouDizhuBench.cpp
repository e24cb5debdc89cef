// A computer seat's move at the card table as a player gets it: the table
// built from the card game's pack (fonts, pictures, strings), dealt, the
// human leaving the bid so that a computer seat takes the landlord's 20
// cards. A move is the group list rebuilt, then the answer to each kind of
// previous hand, or the lead: us_per_move and share_of_frame (of 1/60 s),
// the aim under 1 ms a move; and ratio_to_floor against the same cards
// sorted by rank, which every move starts with.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/Repeated.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "sidegames/doudizhu/Player.h"
#include "sidegames/doudizhu/SceneGame.h"
#include "tests/support/CardDeals.h"
#include "tests/support/GeneratedPack.h"

namespace {

struct Previous {
    CARD_TYPE type;
    unsigned count;
    unsigned value;
};

// One hand of each kind, each low enough for a full hand to have answers.
const Previous PREVIOUS[] = {
    {SINGLE, 1, 5},          {PAIR, 2, 25},           {TRIPLE, 3, 45},
    {BOMB, 4, 109},          {JOKER_PAIR, 2, 120},    {TRIPLE_SINGLE, 4, 44},
    {TRIPLE_PAIR, 5, 47},    {FOUR_TWO, 6, 111},      {FOUR_TWO_PAIRS, 8, 91},
    {STRAIGHT, 5, 62},       {PAIR_STRAIGHT, 6, 86},  {TRIPLE_STRAIGHT, 6, 85},
    {TRIPLE_STRAIGHT_SINGLES, 8, 91}, {TRIPLE_STRAIGHT_PAIRS, 10, 91},
};

// The table and its computer landlord, made once for the program.
struct Table {
    engine::HeadlessDriver driver{{1920.f, 1080.f}};
    Player* landlord = nullptr;
    std::string problem;

    Table() {
        const std::string pack = testing_support::GeneratedPack::root();
        if (pack.empty()) {
            problem = "the build has not generated its content pack";
            return;
        }
        engine::setLogSink([](const std::string&) {});
        driver.context().files().addSearchRoot(pack, true);
        std::srand(3u);  // the computer seats' bids
        SceneGame* table = testing_support::cardTableWithAComputerLandlord(driver);
        landlord = table ? table->seat(2)->isLandlord() ? table->seat(2) : table->seat(3) : nullptr;
        if (!landlord || !landlord->isLandlord() || landlord->handCards().size() != 20) {
            problem = "no computer landlord with 20 cards";
            landlord = nullptr;
        }
        engine::setLogSink({});
    }
};

Table& table() {
    static Table t;
    return t;
}

// The floor: the landlord's cards copied and sorted by rank.
void sortedCopy(const Player& seat) {
    std::vector<PokeInfo> cards = seat.handCards();
    std::sort(cards.begin(), cards.end(), [](const PokeInfo& a, const PokeInfo& b) { return a.num < b.num; });
    benchmark::DoNotOptimize(cards.data());
}

// Moves and floors take turns in runs of kRun, so a busy moment of the
// machine weighs on both alike; the benchmark's time is that of a run of
// moves, us_per_move that of one.
constexpr int kRun = 64;

template <class Move>
void measure(benchmark::State& state, Move move) {
    Table& t = table();
    if (!t.landlord) {
        state.SkipWithError(t.problem.c_str());
        return;
    }
    Player& seat = *t.landlord;
    using Clock = std::chrono::steady_clock;
    double moves = 0.0, floors = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < kRun; ++i) {
            seat.ChaiPai();
            benchmark::DoNotOptimize(move(seat));
        }
        const auto t1 = Clock::now();
        for (int i = 0; i < kRun; ++i) sortedCopy(seat);
        const auto t2 = Clock::now();
        const double run = std::chrono::duration<double>(t1 - t0).count();
        moves += run;
        floors += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(run);
    }
    const double perMove = moves / (static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1)) * kRun);
    state.counters["us_per_move"] = perMove * 1e6;
    state.counters["share_of_frame"] = perMove * 60.0;
    state.counters["ratio_to_floor"] = floors > 0.0 ? moves / floors : 0.0;
}

void BM_ComputerMoveAnswer(benchmark::State& state) {
    const Previous p = PREVIOUS[state.range(0)];
    measure(state, [p](Player& seat) { return seat.FindFollowCards(p.type, p.count, p.value); });
    state.SetLabel("type " + std::to_string(p.type));
}

void BM_ComputerMoveLead(benchmark::State& state) {
    measure(state, [](Player& seat) { return seat.FindOutCards(); });
}

BENCHMARK(BM_ComputerMoveAnswer)
    ->DenseRange(0, sizeof(PREVIOUS) / sizeof(PREVIOUS[0]) - 1)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Apply(bench::withMin);
BENCHMARK(BM_ComputerMoveLead)->Unit(benchmark::kMicrosecond)->UseManualTime()->Apply(bench::withMin);

}  // namespace

int main(int argc, char** argv) { return bench::main(argc, argv, 5); }
