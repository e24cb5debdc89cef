// The software rasteriser for turned quads: every pixel of a translucent
// quad is blended exactly once, whatever the angle, and nothing outside it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/backend/sdl/SoftwareRaster.h"

using namespace engine;

TEST(SoftwareRasterTest, TranslucentQuadBlendsEachPixelOnceAtAnyAngle) {
    const int w = 64, h = 64;
    const std::vector<uint8_t> white(4 * 4 * 4, 255);
    const RasterTexture tex{white.data(), 4, 4};
    for (float degrees : {0.f, 13.f, 45.f, 90.f, 200.f}) {
        SCOPED_TRACE(degrees);
        std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
        for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
        const RasterTarget target{px.data(), w, h, w * 4};
        const float r = degrees * 3.14159265f / 180.f, c = std::cos(r), s = std::sin(r);
        SDL_Vertex q[4];
        const float corners[4][2] = {{-15, -15}, {15, -15}, {-15, 15}, {15, 15}};
        for (int i = 0; i < 4; ++i) {
            q[i].position = {32.3f + corners[i][0] * c - corners[i][1] * s, 31.7f + corners[i][0] * s + corners[i][1] * c};
            q[i].color = {255, 255, 255, 128};
            q[i].tex_coord = {corners[i][0] > 0 ? 1.f : 0.f, corners[i][1] > 0 ? 1.f : 0.f};
        }
        const SDL_Vertex tris[6] = {q[0], q[1], q[2], q[2], q[1], q[3]};
        rasterTriangle(target, tex, tris, RasterBlend::Alpha);
        rasterTriangle(target, tex, tris + 3, RasterBlend::Alpha);
        int covered = 0;
        for (size_t i = 0; i < px.size(); i += 4) {
            const int red = px[i];
            ASSERT_TRUE(red == 0 || std::abs(red - 128) <= 1) << "pixel " << i / 4 << " red " << red;
            covered += red > 0;
        }
        EXPECT_NEAR(covered, 900, 40);  // 30 × 30
    }
}

// A dimming mask fills the whole frame every frame, so it is blended by us;
// it must leave exactly the pixels SDL's own blended fill leaves, for every
// colour, every alpha and every value below it, and stay inside the target.
TEST(SoftwareRasterTest, BlendedFillLeavesSdlsPixelsAndClipsToTheTarget) {
    const int w = 256, h = 16;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    // Every channel value below, in each channel, with varied neighbours.
    auto paint = [&](std::vector<uint8_t>& px) {
        px.resize(static_cast<size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
                p[0] = static_cast<uint8_t>(x);
                p[1] = static_cast<uint8_t>(255 - x);
                p[2] = static_cast<uint8_t>(x * 7 + y * 16);
                p[3] = static_cast<uint8_t>(x * 3 + y * 41);
            }
    };
    std::vector<uint8_t> ours, theirs;
    const uint8_t colours[][3] = {{0, 0, 0}, {255, 255, 255}, {1, 128, 254}, {37, 200, 99}};
    for (const auto& colour : colours)
        for (int alpha = 0; alpha < 256; ++alpha) {
            SCOPED_TRACE(::testing::Message() << "colour " << int(colour[0]) << " alpha " << alpha);
            paint(theirs);
            for (int y = 0; y < h; ++y)
                std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, &theirs[static_cast<size_t>(y) * w * 4],
                            static_cast<size_t>(w) * 4);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, colour[0], colour[1], colour[2], static_cast<Uint8>(alpha));
            const SDL_Rect inside{3, 2, w - 5, h - 3};
            SDL_RenderFillRect(renderer, &inside);
            SDL_RenderPresent(renderer);
            for (int y = 0; y < h; ++y)
                std::memcpy(&theirs[static_cast<size_t>(y) * w * 4], static_cast<uint8_t*>(surface->pixels) + y * surface->pitch,
                            static_cast<size_t>(w) * 4);

            paint(ours);
            const RasterTarget target{ours.data(), w, h, w * 4};
            const uint8_t rgba[4] = {colour[0], colour[1], colour[2], static_cast<uint8_t>(alpha)};
            blendFillRect(target, 3, 2, w - 2, h - 1, rgba);
            blendFillRect(target, -10, -10, 0, h + 10, rgba);  // wholly outside: nothing
            blendFillRect(target, w, 0, w + 40, h, rgba);
            ASSERT_EQ(ours, theirs);
        }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);

    // A rectangle reaching past every edge covers the target once.
    std::vector<uint8_t> px(4 * 4 * 4, 200);
    const uint8_t half[4] = {0, 0, 0, 128};
    blendFillRect(RasterTarget{px.data(), 4, 4, 16}, -5, -5, 9, 9, half);
    for (uint8_t v : px) ASSERT_TRUE(v == 200 * 127 / 255 || v == 128 + 200 * 127 / 255) << int(v);
}
