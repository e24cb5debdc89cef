#pragma once
// A region of a texture that a sprite shows.
//
// rect is in texture pixels, origin at the texture's top-left, with the
// frame's own (unrotated) width and height. A rotated frame is stored turned
// 90° clockwise, so it covers rect.size.height × rect.size.width pixels of
// the texture. Packers trim transparent borders: originalSize is the size
// before trimming and offset is the trimmed rect's centre relative to the
// original's centre (y up).
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Ptr.h"
#include "engine/resources/Texture.h"

namespace engine {

class SpriteFrame : public Object {
public:
    // Texture coordinates (0..1, v = 0 at the texture's top row) of the
    // frame's corners as the sprite sees them, rotation already undone.
    struct TexCoords {
        Vec2 bottomLeft, bottomRight, topLeft, topRight;
    };

    // Autoreleased. The texture may be null (a frame with only metrics).
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    // The whole rect, untrimmed and unrotated.
    static SpriteFrame* create(Texture* texture, const Rect& rect);

    Texture* texture() const { return m_texture.get(); }
    const Rect& rect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    const Vec2& offset() const { return m_offset; }
    const Size& originalSize() const { return m_originalSize; }

    // The pixels the frame covers in the texture (width and height swapped
    // when rotated).
    Rect regionInTexture() const;
    // Where the trimmed pixels sit inside the original size box, origin at
    // the box's bottom-left, y up, in pixels: the quad a sprite draws.
    Rect contentRect() const;
    // Without a texture the corners span 0..1.
    TexCoords texCoords() const;

private:
    SpriteFrame() = default;
    Ptr<Texture> m_texture;
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset;
    Size m_originalSize;
};

}  // namespace engine
