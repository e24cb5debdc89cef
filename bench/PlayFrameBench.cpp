// A drawn frame of play as the player gets it: a pack level played by the
// scripted player a few seconds in, every frame (logic and drawing) on the
// software renderer at 640 x 1136, beside the floor of the same number of
// quads of the same sizes drawn in one SDL_RenderGeometry call, measured in
// the same run.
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
#include "tests/support/GeneratedPack.h"
#include "tests/support/ScriptedPlay.h"

namespace {

using testing_support::ScriptedPlay;
using Clock = std::chrono::steady_clock;

constexpr double kBudget = 1.0 / 60.0;

// The floor: as many quads as the frame drew, each as large as the box
// around one of the frame's quads, unturned and copied texel for pixel from
// one plain texture of the screen's size, in one call.
class FloorFrame {
public:
    explicit FloorFrame(const std::vector<SDL_Vertex>& frame) {
        for (size_t i = 0; i + 6 <= frame.size(); i += 6) {
            float x0 = frame[i].position.x, x1 = x0, y0 = frame[i].position.y, y1 = y0;
            for (size_t k = i; k < i + 6; ++k) {
                x0 = std::min(x0, frame[k].position.x);
                x1 = std::max(x1, frame[k].position.x);
                y0 = std::min(y0, frame[k].position.y);
                y1 = std::max(y1, frame[k].position.y);
            }
            x0 = std::floor(x0), y0 = std::floor(y0), x1 = std::ceil(x1), y1 = std::ceil(y1);
            const float u = (x1 - x0) / 640.f, v = (y1 - y0) / 1136.f;
            const SDL_Color c{255, 255, 255, 255};
            const SDL_Vertex a{{x0, y0}, c, {0, 0}}, b{{x1, y0}, c, {u, 0}}, d{{x1, y1}, c, {u, v}},
                e{{x0, y1}, c, {0, v}};
            m_vertices.insert(m_vertices.end(), {a, b, d, a, d, e});
        }
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_RGBA32);
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
        m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 640, 1136);
        std::vector<uint32_t> pixels(640 * 1136, 0xFFFFFFFFu);
        SDL_UpdateTexture(m_texture, nullptr, pixels.data(), 640 * 4);
        SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_BLEND);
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
    std::vector<SDL_Vertex> m_vertices;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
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

    auto* backend = dynamic_cast<engine::SdlBackend*>(&engine::Context::current().backend());
    if (!backend) {
        state.SkipWithError("no software backend");
        return;
    }
    double frameSeconds = 0.0, floorSeconds = 0.0;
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
        ++frames;
    }
    if (frames == 0) return;
    backend->keepFrameGeometry(true);
    driver.step(1);
    FloorFrame floor(backend->frameGeometry());
    const double quads = static_cast<double>(backend->frameGeometry().size()) / 6.0;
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
