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

}  // namespace engine
