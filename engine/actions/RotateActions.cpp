/*
 * Turns a node from the angle it has when the action starts. RotateBy adds its degrees as given,
 * so 720 makes two full turns, while RotateTo reduces the difference to the shorter way on each
 * start.
 */
#include "engine/actions/RotateActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* action = new RotateBy();
    action->initWithDuration(duration);
    action->m_delta = degrees;
    action->autorelease();
    return action;
}

void RotateBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (!target) return;
    m_start = target->getRotation();
    m_end = m_start + m_delta;
}

void RotateBy::update(float t) {
    if (m_target) m_target->setRotation(blendValue(m_start, m_end, t));
}

RotateBy* RotateBy::clone() const { return create(m_duration, m_delta); }

RotateBy* RotateBy::reverse() const { return create(m_duration, -m_delta); }

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* action = new RotateTo();
    action->initWithDuration(duration);
    action->m_end = degrees;
    action->autorelease();
    return action;
}

void RotateTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (!target) return;
    m_start = target->getRotation();
    // fmod keeps the sign, so diff lies between -360 and 360 and one correction is enough. From
    // 350 to 10 it is -340, which becomes 20: the node turns through 370 and update then sets 10.
    // A difference of exactly 180 or -180 keeps its direction.
    float diff = std::fmod(m_end - m_start, 360.f);
    if (diff > 180.f) diff -= 360.f;
    if (diff < -180.f) diff += 360.f;
    m_delta = diff;
}

void RotateTo::update(float t) {
    if (!m_target) return;
    // The last step lands on the angle asked for, not on an equivalent one.
    m_target->setRotation(t >= 1.f ? m_end : m_start + m_delta * t);
}

RotateTo* RotateTo::clone() const { return create(m_duration, m_end); }

}  // namespace engine
