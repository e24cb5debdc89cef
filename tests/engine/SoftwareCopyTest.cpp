// Translucent copies on the software surface: whichever way the backend
// draws a quad, its pixels are those SDL's own renderer gives for the same
// triangles, over a background that is itself translucent.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/resources/Image.h"

using namespace engine;

namespace {

constexpr int kWidth = 64, kHeight = 48;

// Random texels, with runs of wholly clear and wholly solid ones as sprites
// have, and every alpha between.
Image randomImage(int w, int h, uint32_t seed) {
    // The fixed seed brings a failing picture back unchanged on the next run, since mt19937 gives
    // one set sequence for each seed.
    std::mt19937 rng(seed);
    Image img(w, h);
    for (size_t i = 0; i < img.pixels().size(); i += 4) {
        for (size_t k = 0; k < 4; ++k) img.pixels()[i + k] = static_cast<uint8_t>(rng());
        // Two of the four kinds keep the random alpha. A cleared texel keeps its random colour, so
        // colour leaking through at alpha 0 would change the result.
        const uint32_t kind = rng() % 4;
        if (kind == 0) img.pixels()[i + 3] = 0;
        if (kind == 1) img.pixels()[i + 3] = 255;
    }
    return img;
}

struct Quad {
    float x0, y0, x1, y1;  // pixels
    float u0, v0, u1, v1;
    Color4B color{255, 255, 255, 255};
};

// The two triangles share the br to tl diagonal. Both renderers take their vertices from here, so
// a difference in pixels cannot come from the geometry. y grows downward, so y1 and v1 belong to
// the bottom corners.
std::vector<Vertex> trianglesOf(const Quad& q) {
    const Vertex bl{q.x0, q.y1, q.u0, q.v1, q.color}, br{q.x1, q.y1, q.u1, q.v1, q.color},
        tl{q.x0, q.y0, q.u0, q.v0, q.color}, tr{q.x1, q.y0, q.u1, q.v0, q.color};
    return {bl, br, tl, tl, br, tr};
}

// The same triangles through SDL's software renderer alone.
std::vector<uint8_t> drawnBySdl(const std::vector<std::pair<const Image*, Quad>>& draws, Color4B clear) {
    // RGBA32 means the bytes lie in memory as r, g, b, a on any machine, the order the Image
    // texels are uploaded in, which lets the results be compared byte by byte.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer);
    std::vector<SDL_Texture*> textures;
    for (const auto& [image, quad] : draws) {
        SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             image->width(), image->height());
        SDL_UpdateTexture(tex, nullptr, image->pixels().data(), image->width() * 4);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        std::vector<SDL_Vertex> v;
        for (const Vertex& t : trianglesOf(quad))
            v.push_back({{t.x, t.y}, {t.color.r, t.color.g, t.color.b, t.color.a}, {t.u, t.v}});
        SDL_RenderGeometry(renderer, tex, v.data(), static_cast<int>(v.size()), nullptr, 0);
        textures.push_back(tex);
    }
    // SDL may hold queued draws back until the present, so the surface is read only after it.
    SDL_RenderPresent(renderer);
    std::vector<uint8_t> out(static_cast<size_t>(kWidth) * kHeight * 4);
    // Rows are copied one at a time because the surface's pitch may be more than the kWidth * 4 =
    // 256 bytes of a row.
    for (int y = 0; y < kHeight; ++y)
        std::memcpy(out.data() + static_cast<size_t>(y) * kWidth * 4,
                    static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch, kWidth * 4);
    // Textures go before the renderer they were made with, and the surface goes last, since the
    // renderer draws into it.
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return out;
}

TEST(SoftwareCopyTest, TranslucentQuadsGiveSdlsOwnPixels) {
    const Image background = randomImage(kWidth, kHeight, 1u);
    const Image sheet = randomImage(37, 29, 2u);  // sizes whose texel steps are not exact in binary
    const float w = 37.f, h = 29.f;
    struct Case {
        const char* name;
        Quad quad;
    };
    // Quads read x0, y0, x1, y1, u0, v0, u1, v1. From 5 to 42 by 7 to 36 is 37 x 29, one texel to
    // a pixel. The piece maps 13 x 17 texels onto as many pixels, and the stretched quad spreads
    // 37 texels over 57 pixels. The row from 50 to 87 has only 14 columns inside the 64 wide
    // target.
    const Case cases[] = {
        {"whole texture on whole pixels", {5, 7, 42, 36, 0, 0, 1, 1}},
        {"a piece of the sheet", {20, 3, 33, 20, 11 / w, 4 / h, 24 / w, 21 / h}},
        {"one row of texels, past the right edge", {50, 40, 87, 41, 0, 28 / h, 1, 1}},
        {"over the top left corner", {-6, -9, 31, 20, 0, 0, 1, 1}},
        {"flipped", {5, 7, 42, 36, 1, 0, 0, 1}},
        {"between pixels", {5.5f, 7.25f, 42.5f, 36.25f, 0, 0, 1, 1}},
        {"faded", {5, 7, 42, 36, 0, 0, 1, 1, {255, 255, 255, 128}}},
        {"tinted", {5, 7, 42, 36, 0, 0, 1, 1, {200, 100, 50, 255}}},
        {"stretched", {5, 7, 42 + 20, 36, 0, 0, 1, 1}},
    };
    const Quad full{0, 0, kWidth, kHeight, 0, 0, 1, 1};
    const Color4B clear{30, 60, 90, 200};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SdlBackend backend(SdlBackend::Mode::Software, {static_cast<float>(kWidth), static_cast<float>(kHeight)});
        ASSERT_TRUE(backend.ok()) << backend.error();
        const TextureHandle back = backend.createTexture(background), piece = backend.createTexture(sheet);
        backend.beginFrame(clear, Transform2D{});
        for (const auto& [handle, quad] : {std::pair{back, full}, std::pair{piece, c.quad}}) {
            const std::vector<Vertex> v = trianglesOf(quad);
            backend.drawTriangles(handle, BlendFunc::ALPHA, v.data(), v.size());
        }
        backend.endFrame();
        Image drawn;
        ASSERT_TRUE(backend.readPixels(drawn));
        const std::vector<uint8_t> expected = drawnBySdl({{&background, full}, {&sheet, c.quad}}, clear);
        ASSERT_EQ(drawn.pixels().size(), expected.size());
        size_t differing = 0;
        // Counts differing bytes rather than pixels, and allows no rounding difference, not even
        // of one.
        for (size_t i = 0; i < expected.size(); ++i) differing += drawn.pixels()[i] != expected[i];
        EXPECT_EQ(differing, 0u);
    }
}

}  // namespace
