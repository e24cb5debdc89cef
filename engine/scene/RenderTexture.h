#pragma once
// A picture of the screen taken between begin() and end().
//
// There is no off-screen drawing: end() keeps the last finished frame, at
// the drawable size, where the backend keeps pixels; on backends without
// pixels (headless) the picture stays blank, a size with no pixels.
// Nodes named with visitNode between begin and end are the ones the caller
// wants in the picture; they are already on screen, so nothing is drawn.
//
// imprint() is the off-screen kind: drawing that never changes (a level's
// track bands, say) is drawn once into a picture, and the picture is then
// drawn as one quad a frame in its place.
#include <string>

#include <vector>

#include "engine/base/Ptr.h"
#include "engine/resources/Image.h"
#include "engine/resources/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class RenderTexture : public Node {
public:
    // Null (one log line) for a size that is not positive.
    static RenderTexture* create(int width, int height);
    virtual bool initWithSize(int width, int height);

    void begin();
    void visitNode(Node* node);
    void end();
    bool isCapturing() const { return m_capturing; }
    // True once end() got pixels from the backend.
    bool hasPicture() const { return m_image.hasPixels(); }
    const Image& image() const { return m_image; }

    // Writes the picture as PNG; a relative path goes under the writable
    // folder. False (one log line) when there is no picture or writing fails.
    bool saveToFile(const std::string& path);

    // Draws nodes (with their children), in the order given and where they
    // stand now, into a picture of the whole drawable, and gives the node
    // that shows it; each node then leaves its drawing to that picture. Add
    // the result to the first node's parent at position zero, in the nodes'
    // place in the drawing order. Null, with the nodes untouched, where the
    // backend makes no pictures (headless: the nodes go on drawing).
    static RenderTexture* imprint(const std::vector<Node*>& nodes);
    // The imprint of parent's children at local z order z, in their order.
    static RenderTexture* imprintChildren(Node* parent, int z);
    bool isImprint() const { return m_picture.get() != nullptr; }

    void draw(Renderer& renderer, const Transform2D& world) override;

private:
    Image m_image;
    // An imprint's picture and its corners in the parent's space: top left,
    // top right, bottom left, bottom right.
    Ptr<Texture> m_picture;
    Vec2 m_corners[4];
    bool m_capturing = false;
};

}  // namespace engine
