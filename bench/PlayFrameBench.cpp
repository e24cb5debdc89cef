// A drawn frame of play as the player gets it: a pack level played by the
// scripted player a few seconds in, every frame (logic and drawing) on the
// software renderer at 640 x 1136, each followed by its floor: the same
// number of quads of the same sizes drawn in one SDL_RenderGeometry call.
// Aims: at most 2 times the floor, at most a quarter of the 1/60 s budget.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "core/Config.h"
#include "engine/backend/Backend.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/Log.h"
#include "engine/runtime/Context.h"
#include "bench/Repeated.h"
#include "tests/support/FloorFrame.h"
#include "tests/support/GeneratedPack.h"
#include "tests/support/ScriptedPlay.h"

namespace {

using testing_support::ScriptedPlay;
using Clock = std::chrono::steady_clock;

constexpr double kBudget = 1.0 / 60.0;

// Plays the level a few seconds in, then times each drawn frame beside its
// floor. The services go when it returns, whichever way it returns.
void measureDrawnPlay(benchmark::State& state, engine::HeadlessDriver& driver, engine::SdlBackend& backend,
                      const std::string& pack) {
    const ScriptedPlay::Services services(driver, pack);
    Config::setCurrentLevel(static_cast<int>(state.range(0)));
    ScriptedPlay::Options options;
    options.seed = 5u;
    ScriptedPlay player(driver, options);
    player.start();
    // A few seconds in: the chain has rolled in and shots are under way.
    while (player.result().frames < 240 && player.step()) {
    }

    // Each frame is followed, untimed by the benchmark, by its floor: the
    // same quads drawn the least way, so a busy moment weighs on both alike.
    backend.keepFrameGeometry(true);
    testing_support::FloorFrame floor(640, 1136);
    double frameSeconds = 0.0, floorSeconds = 0.0, quads = 0.0;
    int64_t frames = 0;
    for (auto _ : state) {
        // The player decides between frames; its decisions are not timed.
        state.PauseTiming();
        if (frames % 12 == 0 && !player.step()) {
            state.SkipWithError("the level ended while measured");
            break;
        }
        state.ResumeTiming();
        const auto t0 = Clock::now();
        driver.step(1);
        frameSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        state.PauseTiming();
        floor.setFrame(backend.frameGeometry());
        const auto t1 = Clock::now();
        floor.draw();
        floorSeconds += std::chrono::duration<double>(Clock::now() - t1).count();
        quads += static_cast<double>(floor.quads());
        ++frames;
        state.ResumeTiming();
    }
    backend.keepFrameGeometry(false);
    if (frames == 0 || floorSeconds <= 0.0) return;
    quads /= static_cast<double>(frames);
    state.counters["quads"] = quads;
    state.counters["share_of_frame"] = frameSeconds / static_cast<double>(frames) / kBudget;
    state.counters["ratio_to_floor"] = frameSeconds / floorSeconds;
}

void BM_DrawnPlayFrame(benchmark::State& state) {
    const std::string pack = testing_support::GeneratedPack::root();
    if (pack.empty() || !testing_support::GeneratedPack::hasArt()) {
        state.SkipWithError("the build has not generated its content pack with art");
        return;
    }
    engine::HeadlessDriver driver({640.f, 1136.f}, engine::HeadlessDriver::Drawing::Software);
    auto* backend = dynamic_cast<engine::SdlBackend*>(&engine::Context::current().backend());
    if (!backend) {
        state.SkipWithError("no software backend");
        return;
    }
    engine::setLogSink([](const std::string&) {});
    measureDrawnPlay(state, driver, *backend, pack);
    engine::setLogSink({});
}
BENCHMARK(BM_DrawnPlayFrame)->Arg(1)->Iterations(240)->Unit(benchmark::kMillisecond)->Apply(bench::withMin);

}  // namespace

int main(int argc, char** argv) { return bench::main(argc, argv, 5); }
