// A drawn frame of play as the player gets it: a pack level played by the
// scripted player a few seconds in, every frame (logic and drawing) on the
// software renderer at 640 x 1136, beside the floor of the same number of
// quads drawn in one SDL_RenderGeometry call, measured in the same run.
// Aims: at most 2 times the floor, at most a quarter of the 1/60 s budget.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/Config.h"
#include "engine/backend/Backend.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/runtime/Context.h"
#include "tests/support/GeneratedPack.h"
#include "tests/support/ScriptedPlay.h"

namespace {

using testing_support::ScriptedPlay;
using Clock = std::chrono::steady_clock;

constexpr double kBudget = 1.0 / 60.0;

// quads untransformed 32 x 32 quads over the screen, drawn in one call.
class FloorFrame {
public:
    explicit FloorFrame(int quads) {
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_RGBA32);
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
        m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 32, 32);
        std::vector<uint32_t> pixels(32 * 32, 0xFFFFFFFFu);
        SDL_UpdateTexture(m_texture, nullptr, pixels.data(), 32 * 4);
        SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_BLEND);
        for (int i = 0; i < quads; ++i) {
            const float x = static_cast<float>((i * 24) % 600), y = static_cast<float>((i * 24 / 600 * 24) % 1100);
            const SDL_Color c{255, 255, 255, 255};
            const SDL_Vertex a{{x, y}, c, {0, 0}}, b{{x + 32, y}, c, {1, 0}}, d{{x + 32, y + 32}, c, {1, 1}},
                e{{x, y + 32}, c, {0, 1}};
            m_vertices.insert(m_vertices.end(), {a, b, d, a, d, e});
        }
    }
    ~FloorFrame() {
        SDL_DestroyTexture(m_texture);
        SDL_DestroyRenderer(m_renderer);
        SDL_FreeSurface(m_surface);
    }
    void draw() {
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        SDL_RenderGeometry(m_renderer, m_texture, m_vertices.data(), static_cast<int>(m_vertices.size()), nullptr, 0);
        SDL_RenderPresent(m_renderer);
    }

private:
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
    std::vector<SDL_Vertex> m_vertices;
};

void BM_DrawnPlayFrame(benchmark::State& state) {
    const std::string pack = testing_support::GeneratedPack::root();
    if (pack.empty() || !testing_support::GeneratedPack::hasArt()) {
        state.SkipWithError("the build has not generated its content pack with art");
        return;
    }
    engine::HeadlessDriver driver({640.f, 1136.f}, engine::HeadlessDriver::Drawing::Software);
    engine::setLogSink([](const std::string&) {});
    ScriptedPlay::prepareServices(driver, pack);
    Config::setCurrentLevel(static_cast<int>(state.range(0)));
    ScriptedPlay::Options options;
    options.seed = 5u;
    ScriptedPlay player(driver, options);
    player.start();
    // A few seconds in: the chain has rolled in and shots are under way.
    while (player.result().frames < 240 && player.step()) {
    }

    double frameSeconds = 0.0, floorSeconds = 0.0;
    int64_t frames = 0;
    uint64_t triangles = 0;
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
        triangles += engine::Context::current().backend().stats().triangles;
        ++frames;
    }
    if (frames == 0) return;
    const int quads = static_cast<int>(triangles / 2 / static_cast<uint64_t>(frames));
    FloorFrame floor(quads);
    for (int64_t i = 0; i < frames; ++i) {
        const auto t0 = Clock::now();
        floor.draw();
        floorSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    state.counters["quads"] = quads;
    state.counters["share_of_frame"] = frameSeconds / static_cast<double>(frames) / kBudget;
    state.counters["ratio_to_floor"] = frameSeconds / floorSeconds;
    ScriptedPlay::releaseServices(driver);
    engine::setLogSink({});
}
BENCHMARK(BM_DrawnPlayFrame)->Arg(1)->Iterations(240)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
