// One frame of a side game (callbacks, actions and drawing into the
// headless backend) as a share of the 1/60 s frame, beside the floor of an
// empty scene's frame in the same run. The aim is at most 1 % of a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "engine/scene/Scene.h"
#include "sidegames/chess/SceneChess.h"
#include "tests/support/GeneratedPack.h"
#include "tests/support/SideGameScenes.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

double floorSeconds() {
    engine::HeadlessDriver driver;
    driver.runScene(engine::Scene::create());
    const int frames = 2000;
    const auto t0 = std::chrono::steady_clock::now();
    driver.step(frames);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / frames;
}

void report(benchmark::State& state, double total, long frames) {
    const double perFrame = frames > 0 ? total / static_cast<double>(frames) : 0.0;
    state.counters["share_of_frame"] = perFrame / kFrame;
    const double floor = floorSeconds();
    state.counters["ratio_to_floor"] = floor > 0.0 ? perFrame / floor : 0.0;
}

// A board filled to row 26 around a well, a piece falling down it; the
// board is made again (untimed) before the well fills.
void BM_BlocksFrameFullBoard(benchmark::State& state) {
    const std::string pack = testing_support::GeneratedPack::root();
    if (pack.empty()) {
        state.SkipWithError("the build has not generated its content pack");
        return;
    }
    engine::setLogSink([](const std::string&) {});
    engine::HeadlessDriver driver({320.f, 480.f});
    driver.context().files().addSearchRoot(pack, true);
    GameScene* board = testing_support::blocksBoardFilledTo(26);
    if (!board) {
        state.SkipWithError("no board");
        return;
    }
    double total = 0.0;
    long frames = 0, sinceBoard = 0;
    for (auto _ : state) {
        if (++sinceBoard > 600) {
            state.PauseTiming();
            testing_support::blocksBoardFilledTo(26);
            sinceBoard = 0;
            state.ResumeTiming();
        }
        const auto t0 = std::chrono::steady_clock::now();
        driver.step(1);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++frames;
    }
    report(state, total, frames);
    engine::setLogSink({});
}
BENCHMARK(BM_BlocksFrameFullBoard);

// All 32 stones sliding home after Start; a new board (untimed) before the
// one-second slide ends.
void BM_ChessFrameStonesSliding(benchmark::State& state) {
    const std::string pack = testing_support::GeneratedPack::root();
    if (pack.empty()) {
        state.SkipWithError("the build has not generated its content pack");
        return;
    }
    engine::setLogSink([](const std::string&) {});
    engine::HeadlessDriver driver({800.f, 480.f});
    driver.context().files().addSearchRoot(pack, true);
    if (!testing_support::chessBoardStarted()) {
        state.SkipWithError("no board");
        return;
    }
    double total = 0.0;
    long frames = 0, sinceStart = 0;
    for (auto _ : state) {
        if (++sinceStart > 50) {
            state.PauseTiming();
            testing_support::chessBoardStarted();
            sinceStart = 0;
            state.ResumeTiming();
        }
        const auto t0 = std::chrono::steady_clock::now();
        driver.step(1);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++frames;
    }
    report(state, total, frames);
    engine::setLogSink({});
}
BENCHMARK(BM_ChessFrameStonesSliding);

}  // namespace

BENCHMARK_MAIN();
