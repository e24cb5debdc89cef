/*
 * Turns a recorded frame into plain upright quads and draws them all in one call, as a lower bound
 * to compare real drawing with. The constructor prepares the surface, renderer and white texture
 * once; setFrame replaces the stored vertices, and draw can then be repeated without working them
 * out again.
 */
#include "tests/support/FloorFrame.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace testing_support {

void FloorFrame::setFrame(const std::vector<SDL_Vertex>& frame) {
    m_vertices.clear();
    const float w = static_cast<float>(m_width), h = static_cast<float>(m_height);
    // Six vertices make one quad; a remainder of fewer than six at the end is ignored.
    for (size_t i = 0; i + 6 <= frame.size(); i += 6) {
        float x0 = frame[i].position.x, x1 = x0, y0 = frame[i].position.y, y1 = y0;
        for (size_t k = i; k < i + 6; ++k) {
            x0 = std::min(x0, frame[k].position.x);
            x1 = std::max(x1, frame[k].position.x);
            y0 = std::min(y0, frame[k].position.y);
            y1 = std::max(y1, frame[k].position.y);
        }
        // Edges round outwards to whole pixels: a box from x 10.4 to 19.2 becomes 10 to 20. Its u
        // then runs from 0 to 10 / width, which is ten texels for ten pixels, so nothing is
        // scaled.
        x0 = std::floor(x0), y0 = std::floor(y0), x1 = std::ceil(x1), y1 = std::ceil(y1);
        const float u = (x1 - x0) / w, v = (y1 - y0) / h;
        const SDL_Color c{255, 255, 255, 255};
        const SDL_Vertex a{{x0, y0}, c, {0, 0}}, b{{x1, y0}, c, {u, 0}}, d{{x1, y1}, c, {u, v}}, e{{x0, y1}, c, {0, v}};
        m_vertices.insert(m_vertices.end(), {a, b, d, a, d, e});
    }
}

// Each object is made only if the one before it was, so a null texture stands for any failure, and
// that is all draw() has to test.
FloorFrame::FloorFrame(int width, int height) : m_width(width), m_height(height) {
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    m_renderer = m_surface ? SDL_CreateSoftwareRenderer(m_surface) : nullptr;
    m_texture = m_renderer ? SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height)
                           : nullptr;
    if (m_texture) {
        std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), 0xFFFFFFFFu);
        SDL_UpdateTexture(m_texture, nullptr, pixels.data(), width * 4);
        SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_BLEND);
    }
}

// Released in reverse order of making: the texture belongs to the renderer, and the renderer draws
// into the surface.
FloorFrame::~FloorFrame() {
    if (m_texture) SDL_DestroyTexture(m_texture);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
}

void FloorFrame::draw() {
    if (!m_texture) return;
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    SDL_RenderGeometry(m_renderer, m_texture, m_vertices.data(), static_cast<int>(m_vertices.size()), nullptr, 0);
    SDL_RenderPresent(m_renderer);
}

size_t FloorFrame::quads() const { return m_vertices.size() / 6; }

}  // namespace testing_support
