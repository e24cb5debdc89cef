// Engine frames: one headless frame (no drawing) of 1000 sprites with
// running actions, as share_of_frame of the 1/60 s budget; one drawn frame of
// 300 sprites on the software renderer at 640 x 1136 (a third of them
// turned, or none), as share_of_frame and as ratio_to_floor against the same
// quads drawn the least way in one call, in the same run.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <vector>

#include "bench/Repeated.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/runtime/Context.h"
#include "tests/support/FloorFrame.h"
#include "tests/support/Scenarios.h"

using namespace engine;

namespace {

constexpr double kBudget = 1.0 / 60.0;
using Clock = std::chrono::steady_clock;

template <class F>
void timed(benchmark::State& state, F&& frame) {
    double total = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        frame();
        total += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    state.counters["share_of_frame"] = total / static_cast<double>(state.iterations()) / kBudget;
}

void BM_HeadlessEngineFrame1000Sprites(benchmark::State& state) {
    HeadlessDriver driver;
    driver.runScene(testing_support::spriteField(1000, 3));
    timed(state, [&] { driver.step(1); });
}
BENCHMARK(BM_HeadlessEngineFrame1000Sprites)->Apply(bench::withMin);

// Arg: every how many sprites one is turned (0: none). Each frame is
// followed, untimed by the benchmark, by its floor, so a busy moment of the
// machine weighs on both alike.
void BM_DrawnFrame300Sprites(benchmark::State& state) {
    HeadlessDriver driver({640.f, 1136.f}, HeadlessDriver::Drawing::Software);
    driver.runScene(testing_support::spriteField(300, static_cast<int>(state.range(0))));
    auto* backend = dynamic_cast<SdlBackend*>(&Context::current().backend());
    if (!backend) {
        state.SkipWithError("no software backend");
        return;
    }
    backend->keepFrameGeometry(true);
    testing_support::FloorFrame floor(640, 1136);
    double drawn = 0.0, least = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        driver.step(1);
        drawn += std::chrono::duration<double>(Clock::now() - t0).count();
        state.PauseTiming();
        floor.setFrame(backend->frameGeometry());
        const auto t1 = Clock::now();
        floor.draw();
        least += std::chrono::duration<double>(Clock::now() - t1).count();
        state.ResumeTiming();
    }
    backend->keepFrameGeometry(false);
    state.counters["share_of_frame"] = drawn / static_cast<double>(state.iterations()) / kBudget;
    state.counters["ratio_to_floor"] = least > 0.0 ? drawn / least : 0.0;
    state.SetLabel(state.range(0) ? "a third turned" : "none turned");
}
BENCHMARK(BM_DrawnFrame300Sprites)->Arg(3)->Arg(0)->Apply(bench::withMin);

}  // namespace

int main(int argc, char** argv) { return bench::main(argc, argv, 5); }
