/*
 * Holds a frame's metrics and derives from them the quad a sprite draws and the texture corners to
 * map onto it. regionInTexture swaps the sides of a rotated frame, and texCoords divides that
 * region by the texture size.
 */
#include "engine/resources/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    auto* frame = new SpriteFrame();
    frame->m_texture = texture;
    frame->m_rect = rect;
    frame->m_rotated = rotated;
    frame->m_offset = offset;
    frame->m_originalSize = originalSize;
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    return create(texture, rect, false, Vec2(), rect.size);
}

Rect SpriteFrame::regionInTexture() const {
    if (!m_rotated) return m_rect;
    // A 30 by 10 frame at (5, 7) covers 10 by 30 pixels from the same corner.
    return Rect(m_rect.origin, Size(m_rect.size.height, m_rect.size.width));
}

Rect SpriteFrame::contentRect() const {
    // An original of 100 by 80 trimmed to 60 by 40 with offset (5, -2) sits at x = 20 + 5 = 25, y
    // = 20 - 2 = 18.
    float x = (m_originalSize.width - m_rect.size.width) * 0.5f + m_offset.x;
    float y = (m_originalSize.height - m_rect.size.height) * 0.5f + m_offset.y;
    return Rect(x, y, m_rect.size.width, m_rect.size.height);
}

SpriteFrame::TexCoords SpriteFrame::texCoords() const {
    TexCoords tc;
    float left = 0.f, right = 1.f, top = 0.f, bottom = 1.f;
    // A zero-sized texture keeps the 0..1 defaults, which avoids dividing by zero.
    if (m_texture && m_texture->width() > 0.f && m_texture->height() > 0.f) {
        Rect region = regionInTexture();
        left = region.minX() / m_texture->width();
        right = region.maxX() / m_texture->width();
        top = region.minY() / m_texture->height();
        bottom = region.maxY() / m_texture->height();
    }
    if (m_rotated) {
        // Turned clockwise in the sheet: the frame's left edge, bottom to
        // top, became the region's top edge, left to right.
        tc.bottomLeft = Vec2(left, top);
        tc.bottomRight = Vec2(left, bottom);
        tc.topLeft = Vec2(right, top);
        tc.topRight = Vec2(right, bottom);
    } else {
        tc.bottomLeft = Vec2(left, bottom);
        tc.bottomRight = Vec2(right, bottom);
        tc.topLeft = Vec2(left, top);
        tc.topRight = Vec2(right, top);
    }
    return tc;
}

}  // namespace engine
