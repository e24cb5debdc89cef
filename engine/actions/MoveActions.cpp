/*
 * Sets a node's position by blending x and y separately between two points. Both classes read the
 * start position when they are started, so one object can be run again from wherever the node then
 * stands.
 */
#include "engine/actions/MoveActions.h"

#include "engine/scene/Node.h"

namespace engine {

namespace {
Vec2 blendPoint(const Vec2& a, const Vec2& b, float t) {
    return {blendValue(a.x, b.x, t), blendValue(a.y, b.y, t)};
}
}  // namespace

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new MoveTo();
    action->initWithDuration(duration);
    action->m_end = position;
    action->autorelease();
    return action;
}

void MoveTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (target) m_start = target->getPosition();
}

void MoveTo::update(float t) {
    if (m_target) m_target->setPosition(blendPoint(m_start, m_end, t));
}

MoveTo* MoveTo::clone() const { return create(m_duration, m_end); }

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = new MoveBy();
    action->initWithDuration(duration);
    action->m_delta = delta;
    action->autorelease();
    return action;
}

void MoveBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (!target) return;
    m_start = target->getPosition();
    // The end is worked out anew on each start, so repeated runs add up: a delta of 5 in x from x
    // = 10 ends at 15, and the next run ends at 20.
    m_end = m_start + m_delta;
}

void MoveBy::update(float t) {
    if (m_target) m_target->setPosition(blendPoint(m_start, m_end, t));
}

// Passes on the delta, not m_end, so the copy moves relative to its own start.
MoveBy* MoveBy::clone() const { return create(m_duration, m_delta); }

MoveBy* MoveBy::reverse() const { return create(m_duration, -m_delta); }

}  // namespace engine
