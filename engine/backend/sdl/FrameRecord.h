#pragma once
// One frame's drawing as it reached the backend: the clear colour and each
// batch (texture, blend, vertices in pixels), in order. A window draws a
// frame from its record at the frame's end, so a frame equal to the one
// already shown need not be drawn again.
#include <cstddef>
#include <vector>

#include "engine/backend/Backend.h"

struct SDL_Vertex;

namespace engine {

class FrameRecord {
public:
    struct Batch {
        TextureHandle texture = 0;
        BlendFunc blend;
        size_t first = 0, count = 0;  // in vertices()
    };

    FrameRecord();
    ~FrameRecord();

    void start(const Color4B& clear);
    void add(TextureHandle texture, BlendFunc blend, const std::vector<SDL_Vertex>& vertices);

    const Color4B& clearColor() const { return m_clear; }
    const std::vector<Batch>& batches() const { return m_batches; }
    const SDL_Vertex* vertices(const Batch& batch) const;
    bool uses(TextureHandle texture) const;

    // The same clear, the same batches and bit for bit the same vertices.
    bool operator==(const FrameRecord& o) const;
    void swap(FrameRecord& o);

private:
    Color4B m_clear;
    std::vector<Batch> m_batches;
    std::vector<SDL_Vertex> m_vertices;
};

}  // namespace engine
