#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    m_originalTarget = target;
    m_target = target;
}

void Action::stop() { m_target = nullptr; }

bool Action::isDone() const { return true; }

void Action::step(float) {}

void Action::update(float) {}

Action* Action::clone() const { return nullptr; }

Action* Action::reverse() const { return nullptr; }

bool IntervalAction::initWithDuration(float duration) {
    // A zero duration would divide by zero; it still ends on its first step.
    m_duration = std::max(duration, 0.f);
    m_elapsed = 0.f;
    m_firstTick = true;
    m_done = false;
    return true;
}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0.f;
    m_firstTick = true;
    m_done = false;
}

void IntervalAction::step(float dt) {
    if (m_done) return;
    if (m_firstTick) {
        m_firstTick = false;
        m_elapsed = 0.f;
    } else {
        m_elapsed += dt;
    }
    const bool finished = m_elapsed >= m_duration;
    const float t = m_duration > 0.f ? std::min(1.f, m_elapsed / m_duration) : 1.f;
    if (finished) m_done = true;
    update(finished ? 1.f : std::max(0.f, t));
}

bool IntervalAction::isDone() const { return m_done; }

void InstantAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_done = false;
}

void InstantAction::step(float) {
    if (m_done) return;
    m_done = true;
    update(1.f);
}

}  // namespace engine
