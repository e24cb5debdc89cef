#pragma once
// Textured triangles drawn straight into an RGBA surface, for the software
// renderer's turned and skewed geometry: SDL's own path for those is many
// times slower than its axis-aligned blits. Nearest texel, vertex colours
// interpolated, the fill rule exact (sub-pixel fixed point, top-left edges
// owned), so two triangles sharing an edge never blend a pixel twice.
#include <cstdint>

struct SDL_Vertex;

namespace engine {

enum class RasterBlend { Alpha, Add, Premultiplied, Opaque };

struct RasterTarget {
    uint8_t* pixels = nullptr;  // RGBA bytes
    int width = 0, height = 0, pitch = 0;
};

struct RasterTexture {
    const uint8_t* pixels = nullptr;  // RGBA bytes, tightly packed
    int width = 0, height = 0;
};

void rasterTriangle(const RasterTarget& target, const RasterTexture& texture, const SDL_Vertex* v, RasterBlend blend);

// One colour (straight alpha) blended over the pixels x0 <= x < x1,
// y0 <= y < y1, clipped to the target: the same pixels as SDL's blended
// fill of an RGBA surface, whose general path for that format goes pixel by
// pixel through format look-ups and is many times slower (a dimming mask is
// the whole screen).
void blendFillRect(const RasterTarget& target, int x0, int y0, int x1, int y1, const uint8_t rgba[4]);

}  // namespace engine
