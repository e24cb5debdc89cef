// One headless frame of a side game (callbacks, actions and drawing into the
// headless backend, which counts what it would draw) as share_of_frame of
// the 1/60 s frame. No floor does the same work more simply, so there is no
// ratio. The aim is at most 1 % of a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/Repeated.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "engine/scene/Scene.h"
#include "sidegames/bubblegrid/RBubbleGameScene.h"
#include "sidegames/runner/GameMain.h"
#include "sidegames/runner/GameObjHero.h"
#include "sidegames/runner/GameObjMap.h"
#include "sidegames/doudizhu/SceneGame.h"
#include "tests/support/BubbleGridScenarios.h"
#include "tests/support/CardDeals.h"
#include "tests/support/GeneratedPack.h"
#include "tests/support/RunnerScenarios.h"
#include "tests/support/SideGameScenes.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The generated pack; "" (and the benchmark skipped) when the build has none.
std::string packOrSkip(benchmark::State& state) {
    std::string pack = testing_support::GeneratedPack::root();
    if (pack.empty()) state.SkipWithError("the build has not generated its content pack");
    return pack;
}

void report(benchmark::State& state, double total, long frames) {
    const double perFrame = frames > 0 ? total / static_cast<double>(frames) : 0.0;
    state.counters["share_of_frame"] = perFrame / kFrame;
}


// Timed frames of a driver; before each, untimed, keep() puts the scene
// back at its fullest.
template <class Keep>
void timeFrames(benchmark::State& state, engine::HeadlessDriver& driver, Keep keep) {
    double total = 0.0;
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        keep();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        driver.step(1);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++frames;
    }
    report(state, total, frames);
}

// A board filled to row 26 around a well, a piece falling down it; the
// board is made again before the well fills.
void BM_BlocksHeadlessFrameFullBoard(benchmark::State& state) {
    const std::string pack = packOrSkip(state);
    if (pack.empty()) return;
    engine::setLogSink([](const std::string&) {});
    engine::HeadlessDriver driver({320.f, 480.f});
    driver.context().files().addSearchRoot(pack, true);
    if (!testing_support::blocksBoardFilledTo(26)) {
        state.SkipWithError("no board");
        return;
    }
    int frames = 0;
    timeFrames(state, driver, [&frames] {
        if (++frames % 600 == 0) testing_support::blocksBoardFilledTo(26);
    });
    engine::setLogSink({});
}
BENCHMARK(BM_BlocksHeadlessFrameFullBoard)->Apply(bench::withMin);

// All 32 stones sliding home after Start; a new board before the one-second
// slide ends.
void BM_ChessHeadlessFrameStonesSliding(benchmark::State& state) {
    const std::string pack = packOrSkip(state);
    if (pack.empty()) return;
    engine::setLogSink([](const std::string&) {});
    engine::HeadlessDriver driver({800.f, 480.f});
    driver.context().files().addSearchRoot(pack, true);
    if (!testing_support::chessBoardStarted()) {
        state.SkipWithError("no board");
        return;
    }
    int frames = 0;
    timeFrames(state, driver, [&frames] {
        if (++frames % 50 == 0) testing_support::chessBoardStarted();
    });
    engine::setLogSink({});
}
BENCHMARK(BM_ChessHeadlessFrameStonesSliding)->Apply(bench::withMin);

// Both road backgrounds scrolling, all ten stars up and the hero in a jump.
void BM_RunnerHeadlessFrameFullRoad(benchmark::State& state) {
    const std::string pack = packOrSkip(state);
    if (pack.empty()) return;
    engine::setLogSink([](const std::string&) {});
    testing_support::RunnerWorld world(engine::HeadlessDriver::Drawing::None, pack);
    GameMain* game = world.startRun();
    if (!game) {
        state.SkipWithError("no run");
        return;
    }
    timeFrames(state, world.driver, [game] {
        if (game->getHero()->getState() != 1) game->getHero()->setState(1);
        for (int bg = 0; bg < 2; ++bg)
            for (int k = 0; k < GameObjMap::STARS; ++k) game->getMap()->star(bg, k)->set_visable(true);
    });
    engine::setLogSink({});
}
BENCHMARK(BM_RunnerHeadlessFrameFullRoad)->Apply(bench::withMin);

// All 11 rows full and a shot always in flight (a landing on the full board
// finds no free cell, so the board stays full).
void BM_BubbleGridHeadlessFrameFullBoard(benchmark::State& state) {
    const std::string pack = packOrSkip(state);
    if (pack.empty()) return;
    engine::setLogSink([](const std::string&) {});
    testing_support::BubbleWorld world(engine::HeadlessDriver::Drawing::None, pack);
    RBubbleGameScene* game = world.startGame(2014);
    if (!game) {
        state.SkipWithError("no game");
        return;
    }
    std::vector<testing_support::BubbleWorld::Cell> full;
    for (int r = 0; r < BubbleGrid::MAX_ROWS; ++r)
        for (int c = 0; c < BubbleGrid::columnsIn(r); ++c) full.push_back({{r, c}, (r * 3 + c) % 6});
    world.fillBoard(game, full);
    timeFrames(state, world.driver, [game] {
        if (!game->isFlying() && game->getReady()) game->shootTowards({200.f, 1280.f});
    });
    engine::setLogSink({});
}
BENCHMARK(BM_BubbleGridHeadlessFrameFullBoard)->Apply(bench::withMin);

// The card table with the landlord's 20 cards in hand, both computer seats'
// plays shown, and the play test run in every frame.
void BM_CardTableHeadlessFrameFullHand(benchmark::State& state) {
    const std::string pack = packOrSkip(state);
    if (pack.empty()) return;
    engine::setLogSink([](const std::string&) {});
    engine::HeadlessDriver driver({1920.f, 1080.f});
    driver.context().files().addSearchRoot(pack, true);
    SceneGame* table = testing_support::cardTableBeforeTheLead(driver);
    if (!table) {
        state.SkipWithError("no table");
        return;
    }
    double total = 0.0;
    long frames = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        table->OutCard(0.f);
        driver.step(1);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++frames;
    }
    report(state, total, frames);
    engine::setLogSink({});
}
BENCHMARK(BM_CardTableHeadlessFrameFullHand)->Apply(bench::withMin);

}  // namespace
int main(int argc, char** argv) { return bench::main(argc, argv, 5); }
