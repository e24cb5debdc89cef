/*
 * Accepts a point in a box centred on the sprite's position: at (100, 50) and 40 by 20, x from 80
 * to 120 passes.
 */
#include "frontend/BTouchHelper.h"

#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"

bool BTouchHelper::isTouch(engine::Sprite* sprite, const engine::Vec2& point) {
    if (!sprite) return false;
    const engine::Vec2& p = sprite->getPosition();
    const engine::Size& s = sprite->getContentSize();
    const float left = p.x - s.width / 2.f;
    const float bottom = p.y - s.height / 2.f;
    return point.x >= left && point.x <= left + s.width && point.y >= bottom && point.y <= bottom + s.height;
}
