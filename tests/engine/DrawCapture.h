#pragma once
// Draws a subtree into a backend that keeps every vertex, so a test can read
// the colours and corners a node handed to the renderer.
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/runtime/Renderer.h"
#include "engine/scene/Node.h"

namespace draw_capture {

struct Draw {
    engine::TextureHandle texture = 0;
    engine::BlendFunc blend;
    std::vector<engine::Vertex> vertices;
};

class CaptureBackend : public engine::HeadlessBackend {
public:
    void drawTriangles(engine::TextureHandle texture, engine::BlendFunc blend, const engine::Vertex* vertices,
                       size_t count) override {
        draws.push_back({texture, blend, std::vector<engine::Vertex>(vertices, vertices + count)});
        HeadlessBackend::drawTriangles(texture, blend, vertices, count);
    }
    std::vector<Draw> draws;
};

// The node's subtree drawn with the node's parent space as the world.
inline std::vector<Draw> capture(engine::Node* node) {
    CaptureBackend backend;
    engine::Renderer renderer(backend);
    renderer.beginFrame(engine::Color4B::BLACK, engine::Transform2D());
    node->visit(renderer, engine::Transform2D());
    renderer.endFrame();
    return backend.draws;
}

}  // namespace draw_capture
