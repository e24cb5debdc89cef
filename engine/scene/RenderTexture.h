#pragma once
// A picture of the screen taken between begin() and end().
//
// There is no off-screen drawing: end() keeps the last finished frame, at
// the drawable size, where the backend keeps pixels; on backends without
// pixels (headless) the picture stays blank, a size with no pixels.
// Nodes named with visitNode between begin and end are the ones the caller
// wants in the picture; they are already on screen, so nothing is drawn.
#include <string>

#include "engine/resources/Image.h"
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

private:
    Image m_image;
    bool m_capturing = false;
};

}  // namespace engine
