// The software rasteriser for turned quads: every pixel of a translucent
// quad is blended exactly once, whatever the angle, and nothing outside it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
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
