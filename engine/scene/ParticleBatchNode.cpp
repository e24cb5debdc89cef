/*
 * Collects the quads of the visible particle-system children into one vertex buffer, so they reach
 * the renderer in a single call. On each visit the children are sorted, a texture or blend still
 * open is adopted, and the quads are built in world space. The remaining children are then drawn
 * through their own visit.
 */
#include "engine/scene/ParticleBatchNode.h"

#include <algorithm>

#include "engine/runtime/Renderer.h"
#include "engine/scene/ParticleSystem.h"

namespace engine {

ParticleBatchNode* ParticleBatchNode::create(int capacity) { return createWithTexture(nullptr, capacity); }

ParticleBatchNode* ParticleBatchNode::createWithTexture(Texture* texture, int capacity) {
    auto* batch = new ParticleBatchNode();
    if (!batch->initWithTexture(texture, capacity)) {
        delete batch;
        return nullptr;
    }
    batch->autorelease();
    return batch;
}

bool ParticleBatchNode::initWithTexture(Texture* texture, int capacity) {
    if (!Node::init()) return false;
    m_capacity = std::max(0, capacity);
    // A particle takes six vertices, two triangles, so a capacity of 500 reserves 3000; a negative
    // capacity counts as 0.
    m_vertices.reserve(static_cast<size_t>(m_capacity) * 6);
    if (texture) setTexture(texture);
    return true;
}

void ParticleBatchNode::adoptFromChildren() const {
    if (m_textureChosen && m_blendChosen) return;
    const ParticleSystem* first = nullptr;
    for (Node* child : getChildren()) {
        auto* system = dynamic_cast<const ParticleSystem*>(child);
        // The list may be sorted by z, so the earliest system is found by its arrival number, not
        // by its place.
        if (system && (!first || system->getOrderOfArrival() < first->getOrderOfArrival())) first = system;
    }
    if (!first) return;
    if (!m_textureChosen) m_texture = first->getTexture();
    if (!m_blendChosen) m_blend = first->getBlendFunc();
    // Both flags close together, so later children change nothing; with no system child they stay
    // open and the next call looks again.
    m_textureChosen = m_blendChosen = true;
}

Texture* ParticleBatchNode::getTexture() const {
    adoptFromChildren();
    return m_texture.get();
}

void ParticleBatchNode::setTexture(Texture* texture) {
    m_texture = texture;
    m_textureChosen = true;
}

BlendFunc ParticleBatchNode::getBlendFunc() const {
    adoptFromChildren();
    return m_blend;
}

void ParticleBatchNode::setBlendFunc(BlendFunc blend) {
    m_blend = blend;
    m_blendChosen = true;
}

void ParticleBatchNode::visit(Renderer& renderer, const Transform2D& parentTransform) {
    if (!isVisible()) return;
    sortChildrenIfNeeded();
    adoptFromChildren();
    const Transform2D world = parentTransform * nodeToParentTransform();
    m_vertices.clear();
    const bool build = renderer.wantsVertices();
    size_t counted = 0;
    std::vector<Node*> others;
    for (Node* child : getChildren()) {
        auto* system = dynamic_cast<ParticleSystem*>(child);
        if (!system) {
            others.push_back(child);
        } else if (!system->isVisible()) {
        } else if (build) {
            system->appendQuads(m_vertices, world * system->nodeToParentTransform());
        } else {
            // A renderer that wants no vertices still gets the count, together with a null
            // pointer.
            counted += system->quadVertexCount();
        }
    }
    if (build) counted = m_vertices.size();
    if (counted > 0) {
        renderer.drawTriangles(this, m_texture ? m_texture->handle() : 0, m_blend, build ? m_vertices.data() : nullptr,
                               counted);
    }
    for (Node* child : others) child->visit(renderer, world);
}

}  // namespace engine
