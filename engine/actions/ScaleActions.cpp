/*
 * Blends a node's x and y scale separately, from the values read at start to an end scale. ScaleTo
 * is given that end; ScaleBy works it out on each start by multiplying. The one-value factories
 * pass the same number for both axes.
 */
#include "engine/actions/ScaleActions.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo();
    action->initWithDuration(duration);
    action->m_endX = scaleX;
    action->m_endY = scaleY;
    action->autorelease();
    return action;
}

void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (!target) return;
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (m_target) m_target->setScale(blendValue(m_startX, m_endX, t), blendValue(m_startY, m_endY, t));
}

ScaleTo* ScaleTo::clone() const { return create(m_duration, m_endX, m_endY); }

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    auto* action = new ScaleBy();
    action->initWithDuration(duration);
    action->m_factorX = factorX;
    action->m_factorY = factorY;
    action->autorelease();
    return action;
}

void ScaleBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (!target) return;
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
    // Runs of the same action compound: a factor of 2 repeated three times from scale 1 gives 2, 4
    // and then 8.
    m_endX = m_startX * m_factorX;
    m_endY = m_startY * m_factorY;
}

void ScaleBy::update(float t) {
    if (m_target) m_target->setScale(blendValue(m_startX, m_endX, t), blendValue(m_startY, m_endY, t));
}

// The copy gets the factors and not the computed end, so it scales whatever size its own target
// has.
ScaleBy* ScaleBy::clone() const { return create(m_duration, m_factorX, m_factorY); }

ScaleBy* ScaleBy::reverse() const {
    // One zero axis is enough to refuse, since its inverse would be a division by zero. Otherwise
    // a factor of 2 that took 1.5 to 3 reverses with 0.5, back to 1.5.
    if (m_factorX == 0.f || m_factorY == 0.f) return nullptr;
    return create(m_duration, 1.f / m_factorX, 1.f / m_factorY);
}

}  // namespace engine
