/*
 * Gives actions their default behaviour and turns frame times into the progress value passed to
 * update(). Starting binds the target and resets the clock, step() advances it and calls update(),
 * and stop() unbinds. Each start and stop changes the run id, which interruptedSince() compares to
 * notice either.
 */
#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    m_originalTarget = target;
    m_target = target;
    ++m_runId;
}

void Action::stop() {
    m_target = nullptr;
    ++m_runId;
}

bool Action::isTargetAlive() const { return m_target && m_target->referenceCount() > 0; }

bool Action::interruptedSince(unsigned runId) const {
    return runId != m_runId || !m_target || !m_target->isActive();
}

// The action manager asks this after each step, so an action that does not override it is dropped
// after its first one.
bool Action::isDone() const { return true; }

void Action::step(float) {}

void Action::update(float) {}

Action* Action::clone() const { return nullptr; }

Action* Action::reverse() const { return nullptr; }

bool IntervalAction::initWithDuration(float duration) {
    // A zero duration would divide by zero; it still ends on its first step.
    m_duration = std::max(duration, 0.f);
    m_elapsed = 0.0;
    m_firstTick = true;
    m_done = false;
    return true;
}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0.0;
    m_firstTick = true;
    m_done = false;
}

void IntervalAction::step(float dt) {
    if (m_done) {
        // The time is already used up here; the end value is sent again only to let a composite
        // finish its remaining steps.
        if (hasPendingSteps()) update(1.f);
        return;
    }
    if (m_firstTick) {
        m_firstTick = false;
        m_elapsed = 0.0;
    } else {
        m_elapsed += dt;
    }
    const bool finished = m_elapsed + kActionTimeEpsilon >= m_duration;
    if (finished) {
        // Set before update(), because a call-back in there may restart the action, and setting it
        // afterwards would mark the new run as finished.
        m_done = true;
        update(1.f);
        return;
    }
    // With a duration of 2 and 0.5 elapsed, t is 0.25.
    const double t = m_elapsed / m_duration;  // m_duration > 0 here
    update(static_cast<float>(std::max(0.0, std::min(1.0, t))));
}

bool IntervalAction::isDone() const { return m_done && !hasPendingSteps(); }

void InstantAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_done = false;
}

void InstantAction::step(float) {
    if (m_done) return;
    // Marked first so that a restart from within update() keeps its cleared flag.
    m_done = true;
    update(1.f);
}

}  // namespace engine
