/*
 * Moves a node along a straight line and adds a parabola to its y. Both classes share init and
 * update; they differ in startWithTarget, which treats m_delta as an offset in JumpBy and as the
 * end point in JumpTo.
 */
#include "engine/actions/JumpActions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

void JumpBy::init(float duration, const Vec2& offset, float height, int jumps) {
    initWithDuration(duration);
    m_delta = offset;
    m_height = height;
    // A count below 1 becomes 1, so a negative one cannot turn hop negative in update.
    m_jumps = std::max(jumps, 1);
}

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* action = new JumpBy();
    action->init(duration, delta, height, jumps);
    action->autorelease();
    return action;
}

void JumpBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (!target) return;
    m_start = target->getPosition();
    m_end = m_start + m_delta;
}

void JumpBy::update(float t) {
    if (!m_target) return;
    const float hop = std::fmod(t * static_cast<float>(m_jumps), 1.f);
    // The factor 4 * hop * (1 - hop) is 0 at both ends of a hop and 1 in its middle. With 2 jumps,
    // height 50 and t = 0.125, hop is 0.25 and lift is 37.5; at t = 0.25 it peaks at 50.
    const float lift = t >= 1.f ? 0.f : m_height * 4.f * hop * (1.f - hop);
    m_target->setPosition(blendValue(m_start.x, m_end.x, t), blendValue(m_start.y, m_end.y, t) + lift);
}

JumpBy* JumpBy::clone() const { return create(m_duration, m_delta, m_height, m_jumps); }

JumpBy* JumpBy::reverse() const { return create(m_duration, -m_delta, m_height, m_jumps); }

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* action = new JumpTo();
    action->init(duration, position, height, jumps);
    action->autorelease();
    return action;
}

void JumpTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (!target) return;
    m_start = target->getPosition();
    m_end = m_delta;
}

JumpTo* JumpTo::clone() const { return create(m_duration, m_delta, m_height, m_jumps); }

}  // namespace engine
