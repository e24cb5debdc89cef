// Play of the generated pack headless by the scripted player, as
// x_real_time: played seconds per second of wall time, every scene's set-up
// included. A whole Puzzle level, from the scene's start to the end of its
// result dialog, and an Arcade run from level 1 through a level up to game
// over, and a Challenge level of each limit kind (5: time, 2: shots); the
// aim for all is at least 500.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#include "bench/Repeated.h"
#include "core/Config.h"
#include "core/GameConfig.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "tests/support/GeneratedPack.h"
#include "tests/support/ScriptedPlay.h"

namespace {

using testing_support::ScriptedPlay;

// One play per iteration on a fresh driver with the pack's services: the
// stored state set by store, then play timed alone. Returns false (the
// benchmark skipped) without the pack; tally sees every result.
bool timedPlays(benchmark::State& state, const ScriptedPlay::PlayMode& mode, float maxSeconds,
                const std::function<void()>& store, const std::function<ScriptedPlay::Result(ScriptedPlay&)>& play,
                const std::function<void(const ScriptedPlay::Result&)>& tally) {
    const std::string pack = testing_support::GeneratedPack::root();
    if (pack.empty()) {
        state.SkipWithError("the build has not generated its content pack");
        return false;
    }
    double played = 0.0, wall = 0.0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            engine::HeadlessDriver driver;
            engine::setLogSink([](const std::string&) {});
            ScriptedPlay::prepareServices(driver, pack);
            store();
            ScriptedPlay::Options options;
            options.seed = 11u;
            options.maxSeconds = maxSeconds;
            ScriptedPlay player(driver, options, mode);
            state.ResumeTiming();

            const auto t0 = std::chrono::steady_clock::now();
            const ScriptedPlay::Result result = play(player);
            wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

            state.PauseTiming();
            played += result.frames / 60.0;
            tally(result);
            ++runs;
            ScriptedPlay::releaseServices(driver);
            engine::setLogSink({});
        }
        state.ResumeTiming();
    }
    state.counters["x_real_time"] = wall > 0.0 ? played / wall : 0.0;
    state.counters["played_s"] = runs ? played / runs : 0.0;
    return runs > 0;
}

void BM_PuzzleScriptedLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    int cleared = 0, runs = 0;
    const bool ran = timedPlays(
        state, ScriptedPlay::puzzle(), 900.f, [level] { Config::setCurrentLevel(level); },
        [](ScriptedPlay& player) {
            player.start();
            return player.playToEnd();
        },
        [&](const ScriptedPlay::Result& result) {
            cleared += result.outcome == ScriptedPlay::Outcome::Cleared;
            ++runs;
        });
    if (ran) state.counters["cleared"] = static_cast<double>(cleared) / runs;
}
BENCHMARK(BM_PuzzleScriptedLevel)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1)->Apply(bench::withMin);

// A scripted Arcade run: level 1 cleared, the level up into level 2, then
// the chain let roll out through both lives to game over and its dialog.
void BM_ArcadeScriptedRun(benchmark::State& state) {
    int scenes = 0, over = 0, runs = 0;
    const bool ran = timedPlays(
        state, ScriptedPlay::arcade(), 2400.f, [] {},
        [](ScriptedPlay& player) {
            player.start();
            // A new scene on level 2 (a restart after a lost life stays on 1).
            player.playUntil([&] { return player.result().scenes >= 2 && GameConfig::getArcadeCurrentLevel() == 2; });
            player.setShoot(false);
            return player.playToEnd();
        },
        [&](const ScriptedPlay::Result& result) {
            scenes += result.scenes;
            over += result.outcome == ScriptedPlay::Outcome::Failed;
            ++runs;
        });
    if (!ran) return;
    state.counters["scenes"] = static_cast<double>(scenes) / runs;
    state.counters["game_over"] = static_cast<double>(over) / runs;
}
BENCHMARK(BM_ArcadeScriptedRun)->Unit(benchmark::kMillisecond)->Iterations(1)->Apply(bench::withMin);

// One Challenge level from the scene's start to its result dialog.
void BM_ChallengeScriptedLevel(benchmark::State& state) {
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
            GameConfig::setClassicalCurrentLevel(level);
            ScriptedPlay::Options options;
            options.seed = 7u;
            ScriptedPlay player(driver, options, ScriptedPlay::challenge());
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
BENCHMARK(BM_ChallengeScriptedLevel)->Arg(5)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1)->Apply(bench::withMin);

}  // namespace

int main(int argc, char** argv) { return bench::main(argc, argv, 5); }
