#pragma once
// Collects the frame's drawing, in visit order, and hands it to the backend.
// It also keeps a short record of what each node drew in the last frame,
// which headless tests read to check drawing order.
#include <vector>

#include "engine/backend/Backend.h"

namespace engine {

class Node;

struct DrawRecord {
    const Node* node = nullptr;
    TextureHandle texture = 0;
    size_t vertexCount = 0;
};

class Renderer {
public:
    explicit Renderer(Backend& backend) : m_backend(backend) {}

    void beginFrame(const Color4B& clear, const Transform2D& designToPixels);
    void endFrame();

    void drawTriangles(const Node* source, TextureHandle texture, BlendFunc blend, const Vertex* vertices,
                       size_t count);
    // Two triangles from corners given bottom-left, bottom-right, top-left, top-right.
    void drawQuad(const Node* source, TextureHandle texture, BlendFunc blend, const Vertex quad[4]);

    // False when the backend only counts: a node may then pass null
    // vertices with their count and skip building them.
    bool wantsVertices() const { return m_backend.wantsVertices(); }

    const std::vector<DrawRecord>& lastFrame() const { return m_last; }
    void setRecording(bool on) { m_recording = on; }

private:
    Backend& m_backend;
    std::vector<DrawRecord> m_current;
    std::vector<DrawRecord> m_last;
    bool m_recording = true;
};

}  // namespace engine
