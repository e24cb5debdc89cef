/*
 * Makes an autoreleased track point; a caller that keeps it must retain it.
 */
#include "model/PathPoint.h"

PathPoint* PathPoint::create(const engine::Vec2& position, float angle) {
    auto* p = new PathPoint();
    p->position = position;
    p->angle = angle;
    p->autorelease();
    return p;
}
