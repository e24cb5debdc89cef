// A whole Puzzle level of the generated pack played headless by the
// scripted player, from the scene's start to the end of its result dialog,
// as x_real_time: played seconds per second of wall time, the level's set-up
// included. The aim for levels 1 and 2 is at least 500.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "core/Config.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "tests/support/GeneratedPack.h"
#include "tests/support/ScriptedPlay.h"

namespace {

using testing_support::ScriptedPlay;

void BM_PuzzleScriptedLevel(benchmark::State& state) {
    const std::string pack = testing_support::GeneratedPack::root();
    if (pack.empty()) {
        state.SkipWithError("the build has not generated its content pack");
        return;
    }
    const int level = static_cast<int>(state.range(0));
    double played = 0.0, wall = 0.0;
    int cleared = 0, runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            engine::HeadlessDriver driver;
            engine::setLogSink([](const std::string&) {});
            ScriptedPlay::prepareServices(driver, pack);
            Config::setCurrentLevel(level);
            ScriptedPlay::Options options;
            options.seed = 11u;
            ScriptedPlay player(driver, options);
            state.ResumeTiming();

            const auto t0 = std::chrono::steady_clock::now();
            player.start();
            const ScriptedPlay::Result result = player.playToEnd();
            wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

            state.PauseTiming();
            played += result.frames / 60.0;
            cleared += result.outcome == ScriptedPlay::Outcome::Cleared;
            ++runs;
            ScriptedPlay::releaseServices(driver);
            engine::setLogSink({});
        }
        state.ResumeTiming();
    }
    state.counters["x_real_time"] = wall > 0.0 ? played / wall : 0.0;
    state.counters["played_s"] = runs ? played / runs : 0.0;
    state.counters["cleared"] = runs ? static_cast<double>(cleared) / runs : 0.0;
}
BENCHMARK(BM_PuzzleScriptedLevel)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
