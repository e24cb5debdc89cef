/*
 * Switches the target's visibility from the progress value alone, and restores the visibility
 * remembered at the start when stopped.
 */
#include "engine/actions/Blink.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

Blink* Blink::create(float duration, int times) {
    auto* action = new Blink();
    action->initWithDuration(duration);
    // At least one blink, so that update() never divides by zero.
    action->m_times = std::max(times, 1);
    action->autorelease();
    return action;
}

void Blink::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (target) m_originalVisible = target->isVisible();
}

void Blink::update(float t) {
    if (!m_target) return;
    // Each blink is a hidden half followed by a shown half.
    const float slice = 1.f / static_cast<float>(m_times);
    // With 2 blinks a slice is 0.5: t = 0.2 is hidden, t = 0.3 is shown, and t = 0.5 starts the
    // next hidden half.
    const float phase = std::fmod(t, slice);
    m_target->setVisible(phase > slice * 0.5f);
}

void Blink::stop() {
    // Done before the base stop() clears m_target.
    if (isTargetAlive()) m_target->setVisible(m_originalVisible);
    IntervalAction::stop();
}

Blink* Blink::clone() const { return create(m_duration, m_times); }

Blink* Blink::reverse() const { return clone(); }

}  // namespace engine
