#pragma once
// Hit test of the paged screens: a point against a sprite's unscaled box
// around its position. Anchor, scale and the parent's transform do not
// count, so the caller passes the point in the sprite's parent space.
namespace engine {
class Sprite;
struct Vec2;
}

class BTouchHelper {
public:
    BTouchHelper() = delete;
    // True when point lies in (x - w/2, y - h/2, w, h), edges included; false
    // for a null sprite.
    static bool isTouch(engine::Sprite* sprite, const engine::Vec2& point);
};
