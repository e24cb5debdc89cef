/*
 * Turns the sequence's time into seconds and walks the steps by their stored start times, keeping
 * one step running at a time. A single update can finish several steps and start the next. Because
 * a step may stop or restart the sequence, update compares the run id after the calls that could
 * do so and leaves the new state alone.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& steps) {
    auto* action = new Sequence();
    double total = 0.0;
    for (FiniteTimeAction* step : steps) {
        if (!step) {
            log("Sequence: null step skipped");
            continue;
        }
        action->m_steps.emplace_back(step);
        // Steps of 1, 0 and 2 seconds get starts 0, 1 and 1. At t = 0.5 now is 1.5, so one update
        // can finish the first two and give the third 0.25.
        action->m_starts.push_back(total);
        total += step->getDuration();
    }
    if (action->m_steps.empty()) {
        log("Sequence: no steps");
        // Deleted directly because autorelease has not been called yet.
        delete action;
        return nullptr;
    }
    action->initWithDuration(static_cast<float>(total));
    action->autorelease();
    return action;
}

void Sequence::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::update(float t) {
    if (!m_target) return;
    const unsigned run = m_runId;
    const bool end = t >= 1.f;
    const double now = static_cast<double>(t) * m_duration;
    while (m_current < m_steps.size()) {
        FiniteTimeAction* step = m_steps[m_current].get();
        const double start = m_starts[m_current];
        const double length = step->getDuration();
        if (!end && now + kActionTimeEpsilon < start) return;  // not reached yet
        if (!m_currentStarted) {
            m_currentStarted = true;
            step->startWithTarget(m_target);
            if (run != m_runId) return;
        }
        if (end || now + kActionTimeEpsilon >= start + length) {
            step->update(1.f);
            if (run != m_runId) return;  // the step stopped or restarted us
            // A nested step that still has work stays current and started; it gets another update
            // before the sequence moves on.
            if (step->hasPendingSteps()) return;
            // The state moves on before step->stop(), so a call back into Sequence::stop finds
            // nothing started and does not stop this step twice.
            m_currentStarted = false;
            ++m_current;
            step->stop();
            if (interruptedSince(run)) return;
            continue;
        }
        // The step before may finish within the epsilon ahead of time, leaving now just under
        // start; max keeps the fraction from going negative.
        step->update(static_cast<float>(std::max(0.0, (now - start) / length)));
        return;
    }
}

void Sequence::stop() {
    // Only the running step needs stopping: finished ones had their stop() in update and later
    // ones were never started.
    if (m_currentStarted && m_current < m_steps.size()) {
        m_currentStarted = false;
        m_steps[m_current]->stop();
    }
    IntervalAction::stop();
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> steps;
    for (const auto& step : m_steps) {
        FiniteTimeAction* copy = step->clone();
        if (!copy) {
            log("Sequence: a step cannot be copied");
            return nullptr;
        }
        steps.push_back(copy);
    }
    return create(steps);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> steps;
    for (auto it = m_steps.rbegin(); it != m_steps.rend(); ++it) {
        FiniteTimeAction* back = (*it)->reverse();
        if (!back) {
            log("Sequence: a step has no reverse");
            return nullptr;
        }
        steps.push_back(back);
    }
    // create works out the start times again for the new order: steps of 1 and 2 seconds start at
    // 0 and 1, reversed at 0 and 2.
    return create(steps);
}

}  // namespace engine
