// Engine speed: one headless frame of 1000 sprites with running actions, as
// a share of the 1/60 s frame budget; one software-rendered frame of 300
// sprites (a third rotated) against the floor of the same count of plain
// quads drawn in one SDL_RenderGeometry call.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "tests/support/Scenarios.h"

using namespace engine;

namespace {

constexpr double kBudget = 1.0 / 60.0;

template <class F>
void timed(benchmark::State& state, F&& frame) {
    double total = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        frame();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["share_of_frame"] = total / static_cast<double>(state.iterations()) / kBudget;
}

void BM_HeadlessFrame1000Sprites(benchmark::State& state) {
    HeadlessDriver driver;
    driver.runScene(testing_support::spriteField(1000, 3));
    timed(state, [&] { driver.step(1); });
}
BENCHMARK(BM_HeadlessFrame1000Sprites);

void BM_SoftwareFrame300Sprites(benchmark::State& state) {
    HeadlessDriver driver({640.f, 1136.f}, HeadlessDriver::Drawing::Software);
    driver.runScene(testing_support::spriteField(300, 3));
    timed(state, [&] { driver.step(1); });
}
BENCHMARK(BM_SoftwareFrame300Sprites);
// The same scene with nothing rotated: what the rotated third costs.
void BM_SoftwareFrame300SpritesUnrotated(benchmark::State& state) {
    HeadlessDriver driver({640.f, 1136.f}, HeadlessDriver::Drawing::Software);
    driver.runScene(testing_support::spriteField(300, 0));
    timed(state, [&] { driver.step(1); });
}
BENCHMARK(BM_SoftwareFrame300SpritesUnrotated);

// The floor: the same number of untransformed 32 × 32 quads, one call.
void BM_SoftwareFloor300Quads(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 32, 32);
    std::vector<uint32_t> pixels(32 * 32, 0xFFFFFFFFu);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), 32 * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    std::vector<SDL_Vertex> vertices;
    for (int i = 0; i < 300; ++i) {
        const float x = 20.f + 24.f * static_cast<float>(i % 25), y = 40.f + 24.f * static_cast<float>(i / 25);
        const SDL_Color c{255, 255, 255, 255};
        const SDL_Vertex a{{x, y}, c, {0, 0}}, b{{x + 32, y}, c, {1, 0}}, d{{x + 32, y + 32}, c, {1, 1}},
            e{{x, y + 32}, c, {0, 1}};
        vertices.insert(vertices.end(), {a, b, d, a, d, e});
    }
    timed(state, [&] {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
        SDL_RenderPresent(renderer);
    });
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_SoftwareFloor300Quads);

}  // namespace

BENCHMARK_MAIN();
