/*
 * Blends a node's opacity between two float values and rounds the result to a byte. FadeIn and
 * FadeOut only preset both ends and clear m_fromTarget; starting and updating run through the
 * FadeTo code.
 */
#include "engine/actions/FadeActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* action = new FadeTo();
    action->initWithDuration(duration);
    action->m_to = opacity;
    action->autorelease();
    return action;
}

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Read at start, not in create, so a fade queued behind another begins from the opacity that
    // one left.
    if (target && m_fromTarget) m_from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!m_target) return;
    const float value = blendValue(m_from, m_to, t);
    // Clamping comes before the cast, since a blend outside 0..255 does not fit a uint8_t. lround
    // takes the nearest step: 127.5 gives 128, where a bare cast would give 127.
    m_target->setOpacity(static_cast<uint8_t>(std::lround(std::fmin(255.f, std::fmax(0.f, value)))));
}

FadeTo* FadeTo::clone() const { return create(m_duration, static_cast<uint8_t>(m_to)); }

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn();
    action->initWithDuration(duration);
    action->m_from = 0.f;
    action->m_to = 255.f;
    action->m_fromTarget = false;
    action->autorelease();
    return action;
}

FadeIn* FadeIn::clone() const { return create(m_duration); }

IntervalAction* FadeIn::reverse() const { return FadeOut::create(m_duration); }

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut();
    action->initWithDuration(duration);
    action->m_from = 255.f;
    action->m_to = 0.f;
    action->m_fromTarget = false;
    action->autorelease();
    return action;
}

FadeOut* FadeOut::clone() const { return create(m_duration); }

IntervalAction* FadeOut::reverse() const { return FadeIn::create(m_duration); }

}  // namespace engine
