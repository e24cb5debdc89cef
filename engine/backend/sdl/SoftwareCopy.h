#pragma once
// Unscaled, untinted copies of a texture's rectangle blended over an RGBA
// surface, with the very pixels SDL's software blit gives for the same copy:
// clear texels leave the surface as it is, solid ones replace it, the rest
// mix as s * a / 256 + d * (255 - a) / 256 per channel, each term truncated
// (alpha: a * 255 / 256 + d * (255 - a) / 256). Four or eight pixels at a time
// as the processor allows, where SDL's own blit of a translucent picture takes one.
#include "engine/backend/sdl/SoftwareRaster.h"

namespace engine {

struct CopyRect {
    int sx = 0, sy = 0;  // first texel
    int dx = 0, dy = 0;  // first pixel
    int width = 0, height = 0;
};

// Clipped to the target and the texture; nothing is drawn outside either.
void blendCopy(const RasterTarget& target, const RasterTexture& texture, CopyRect rect);

}  // namespace engine
