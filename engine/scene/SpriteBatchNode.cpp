/*
 * Flattens a tree of sprites into one vertex list in draw order and hands it to the renderer in
 * runs that share a texture. visit resets the list and the run state, gather walks the children
 * and combines their transforms, addSprite appends two triangles per drawable sprite, and flush
 * draws what has piled up since m_runStart. A run ends when the texture handle changes, when a
 * child is not a sprite, or when the walk is over.
 */
#include "engine/scene/SpriteBatchNode.h"

#include "engine/base/Log.h"
#include "engine/resources/Texture.h"
#include "engine/resources/TextureCache.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Renderer.h"
#include "engine/scene/Sprite.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, int capacity) {
    auto* batch = new SpriteBatchNode();
    if (!batch->initWithFile(file, capacity)) {
        delete batch;
        return nullptr;
    }
    batch->autorelease();
    return batch;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture* texture, int capacity) {
    auto* batch = new SpriteBatchNode();
    if (!batch->initWithTexture(texture, capacity)) {
        delete batch;
        return nullptr;
    }
    batch->autorelease();
    return batch;
}

bool SpriteBatchNode::initWithFile(const std::string& file, int capacity) {
    // The cache logs the file it could not load.
    Texture* texture = Context::current().textures().addImage(file);
    return texture && initWithTexture(texture, capacity);
}

bool SpriteBatchNode::initWithTexture(Texture* texture, int capacity) {
    if (!texture) {
        log("SpriteBatchNode: no texture given");
        return false;
    }
    m_texture = texture;
    // Zero or less falls back to the default, so the capacity starts at 1 or more.
    m_capacity = capacity > 0 ? capacity : DEFAULT_CAPACITY;
    m_vertices.reserve(static_cast<size_t>(m_capacity) * 6);
    return true;
}

// Grows by about a third until the count fits: 33 sprites on a capacity of 32 give 32 + 10 + 1 =
// 43. The + 1 keeps the loop moving when a third rounds down to 0.
void SpriteBatchNode::ensureCapacity(int sprites) {
    if (sprites <= m_capacity) return;
    while (m_capacity < sprites) m_capacity += m_capacity / 3 + 1;
    m_vertices.reserve(static_cast<size_t>(m_capacity) * 6);
}

void SpriteBatchNode::visit(Renderer& renderer, const Transform2D& parentTransform) {
    if (!isVisible()) return;
    sortChildrenIfNeeded();
    ensureCapacity(getChildrenCount());
    const Transform2D world = parentTransform * nodeToParentTransform();
    m_vertices.clear();
    // An index into m_vertices, so it has to go back to 0 whenever the list is cleared.
    m_runStart = 0;
    m_runTexture = m_texture ? m_texture->handle() : 0;
    for (Node* child : getChildren()) gather(renderer, child, world);
    flush(renderer);
}

void SpriteBatchNode::gather(Renderer& renderer, Node* node, const Transform2D& parentWorld) {
    if (!node->isVisible()) return;
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (!sprite) {
        // The quads gathered so far lie beneath this node and must reach the renderer before it
        // draws.
        flush(renderer);
        node->visit(renderer, parentWorld);
        return;
    }
    sprite->sortChildrenIfNeeded();
    const Transform2D world = parentWorld * sprite->nodeToParentTransform();
    const std::vector<Node*>& children = sprite->getChildren();
    // i runs on through both loops: children with negative z, then the sprite itself, then the
    // rest. This relies on the sort above.
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) gather(renderer, children[i], world);
    addSprite(renderer, sprite, world);
    for (; i < children.size(); ++i) gather(renderer, children[i], world);
}

void SpriteBatchNode::addSprite(Renderer& renderer, Sprite* sprite, const Transform2D& world) {
    Vertex quad[4];
    if (!sprite->worldQuad(world, quad)) return;
    const Texture* texture = sprite->getTexture();
    const TextureHandle handle = texture ? texture->handle() : 0;
    if (texture != m_texture.get() && !m_loggedForeignTexture) {
        log("SpriteBatchNode: a sprite on texture %s is drawn outside the batch of %s",
            texture ? texture->name().c_str() : "(none)", m_texture ? m_texture->name().c_str() : "(none)");
        m_loggedForeignTexture = true;
    }
    // Compares with the current run, not with the batch's texture, so neighbours on the same other
    // texture still share a call.
    if (handle != m_runTexture) {
        flush(renderer);
        m_runTexture = handle;
    }
    // Corners come as bottom-left, bottom-right, top-left, top-right; both triangles use the 2-1
    // diagonal and wind the same way.
    const Vertex tris[6] = {quad[0], quad[1], quad[2], quad[2], quad[1], quad[3]};
    m_vertices.insert(m_vertices.end(), tris, tris + 6);
}

void SpriteBatchNode::flush(Renderer& renderer) {
    if (m_vertices.size() > m_runStart) {
        renderer.drawTriangles(this, m_runTexture, m_blend, m_vertices.data() + m_runStart,
                               m_vertices.size() - m_runStart);
    }
    // The vertices stay in place for lastVertices; only the start of the next run moves on.
    m_runStart = m_vertices.size();
}

}  // namespace engine
