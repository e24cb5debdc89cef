#pragma once
// Draws the particles of all its particle-system children with one texture
// in one call. Made without a texture, it takes the texture and blend of
// the first particle system added to it (unless one was set); every child
// system then draws with that texture. Children that are not particle
// systems are drawn the usual way, after the batch.
//
// The capacity is a starting size for the vertex buffer; it grows by itself.
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/base/Ptr.h"
#include "engine/resources/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class ParticleBatchNode : public Node {
public:
    static ParticleBatchNode* create(int capacity = 500);
    static ParticleBatchNode* createWithTexture(Texture* texture, int capacity = 500);
    bool initWithTexture(Texture* texture, int capacity);

    // Null until a texture was set or a textured system was added.
    Texture* getTexture() const;
    void setTexture(Texture* texture);
    BlendFunc getBlendFunc() const;
    void setBlendFunc(BlendFunc blend);
    int getCapacity() const { return m_capacity; }

    void visit(Renderer& renderer, const Transform2D& parentTransform) override;

private:
    // Takes what was not set from the earliest-added system child, once.
    void adoptFromChildren() const;

    mutable Ptr<Texture> m_texture;
    mutable BlendFunc m_blend = BlendFunc::ALPHA;
    mutable bool m_textureChosen = false;
    mutable bool m_blendChosen = false;
    int m_capacity = 0;
    std::vector<Vertex> m_vertices;
};

}  // namespace engine
