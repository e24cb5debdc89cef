#pragma once
// Draws its sprite children, and their sprite children, in one batch on one
// texture: the quads are gathered in z-order (equal z in insertion order) and
// handed to the renderer in a single call. Reordering a child only marks the
// child list for a re-sort, so it is cheap enough to do every frame.
//
// A sprite on another texture is still drawn (in a call of its own, where it
// falls in the order) and logged once per batch; a child that is not a
// sprite is drawn the ordinary way at its place. The capacity is a starting
// size for the vertex buffer and grows with the children.
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;
class Texture;

class SpriteBatchNode : public Node {
public:
    static constexpr int DEFAULT_CAPACITY = 32;

    // Null (the texture cache logs the file) when the texture cannot be loaded.
    static SpriteBatchNode* create(const std::string& file, int capacity = DEFAULT_CAPACITY);
    static SpriteBatchNode* createWithTexture(Texture* texture, int capacity = DEFAULT_CAPACITY);

    virtual bool initWithFile(const std::string& file, int capacity);
    virtual bool initWithTexture(Texture* texture, int capacity);

    Texture* getTexture() const { return m_texture.get(); }
    // Sprites the batch holds without growing; at least the child count once
    // the batch has been drawn.
    int getCapacity() const { return m_capacity; }

    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc getBlendFunc() const { return m_blend; }

    void visit(Renderer& renderer, const Transform2D& parentTransform) override;

    // The last frame's vertices in draw order, six per sprite quad.
    const std::vector<Vertex>& lastVertices() const { return m_vertices; }

private:
    void gather(Renderer& renderer, Node* node, const Transform2D& parentWorld);
    void addSprite(Renderer& renderer, Sprite* sprite, const Transform2D& world);
    void flush(Renderer& renderer);
    void ensureCapacity(int sprites);

    Ptr<Texture> m_texture;
    int m_capacity = DEFAULT_CAPACITY;
    BlendFunc m_blend = BlendFunc::ALPHA;
    bool m_loggedForeignTexture = false;

    std::vector<Vertex> m_vertices;  // kept between frames to reuse its storage
    size_t m_runStart = 0;           // first vertex not yet handed to the renderer
    TextureHandle m_runTexture = 0;
};

}  // namespace engine
