/*
 * Creates autoreleased points; a caller keeping one must retain it.
 */
#include "model/KeyPoint.h"

KeyPoint* KeyPoint::create(const engine::Vec2& position) {
    auto* p = new KeyPoint();
    p->position = position;
    p->autorelease();
    return p;
}
