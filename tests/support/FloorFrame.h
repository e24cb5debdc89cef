#pragma once
// The least way to draw what a software frame drew: as many quads, each as
// large as the box around one of the frame's quads, unturned and copied
// texel for pixel from one plain texture of the screen's size, in one
// SDL_RenderGeometry call on a software surface of the same size.
#include <cstddef>
#include <vector>

struct SDL_Vertex;
struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;

namespace testing_support {

class FloorFrame {
public:
    FloorFrame(int width, int height);
    // The quads of a frame: every triangle of it in pixels, six vertices a quad.
    void setFrame(const std::vector<SDL_Vertex>& frame);
    ~FloorFrame();
    FloorFrame(const FloorFrame&) = delete;
    FloorFrame& operator=(const FloorFrame&) = delete;

    void draw();
    size_t quads() const;

private:
    std::vector<SDL_Vertex> m_vertices;
    int m_width, m_height;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
};

}  // namespace testing_support
