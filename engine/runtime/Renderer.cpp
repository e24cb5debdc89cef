/*
 * Passes triangles to the backend as they arrive and, while recording is on, notes each accepted
 * call in a list that becomes readable when the frame ends.
 */
#include "engine/runtime/Renderer.h"

namespace engine {

void Renderer::beginFrame(const Color4B& clear, const Transform2D& designToPixels) {
    m_current.clear();
    m_backend.beginFrame(clear, designToPixels);
}

void Renderer::endFrame() {
    m_backend.endFrame();
    // The swap publishes the finished list; the older one left in m_current is cleared by the next
    // beginFrame.
    m_last.swap(m_current);
}

void Renderer::drawTriangles(const Node* source, TextureHandle texture, BlendFunc blend, const Vertex* vertices,
                             size_t count) {
    if (count < 3) return;
    if (m_recording) m_current.push_back({source, texture, count});
    m_backend.drawTriangles(texture, blend, vertices, count);
}

void Renderer::drawQuad(const Node* source, TextureHandle texture, BlendFunc blend, const Vertex quad[4]) {
    const Vertex tris[6] = {quad[0], quad[1], quad[2], quad[2], quad[1], quad[3]};
    drawTriangles(source, texture, blend, tris, 6);
}

}  // namespace engine
