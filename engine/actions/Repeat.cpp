/*
 * Maps the time of the whole repeat onto passes of one inner action, which is restarted for each
 * pass. One update can finish several passes and begin the next. Inner calls may stop or restart
 * the repeat, so the run id taken on entry is compared after them before any state is touched.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, int times) {
    if (!action) {
        log("Repeat: no action");
        return nullptr;
    }
    auto* repeat = new Repeat();
    repeat->m_inner = action;
    repeat->m_times = std::max(times, 0);
    repeat->initWithDuration(action->getDuration() * static_cast<float>(repeat->m_times));
    repeat->autorelease();
    return repeat;
}

void Repeat::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_pass = 0;
    m_innerStarted = false;
}

void Repeat::update(float t) {
    if (!m_target) return;
    const unsigned run = m_runId;
    const bool end = t >= 1.f;
    const double length = m_inner->getDuration();
    const double now = static_cast<double>(t) * m_duration;
    while (m_pass < m_times) {
        if (!m_innerStarted) {
            m_innerStarted = true;
            m_inner->startWithTarget(m_target);
            if (run != m_runId) return;
        }
        const double local = now - length * m_pass;
        // With a length of 0.5, 3 times and t = 0.8, now is 1.2: two passes finish here and the
        // third gets update(0.4). At the end, every remaining pass is finished regardless of
        // rounding.
        if (end || local + kActionTimeEpsilon >= length) {
            m_inner->update(1.f);
            // An inner action with steps left stays started, so the next update carries on with
            // the same pass.
            if (run != m_runId || m_inner->hasPendingSteps()) return;
            // The flag is cleared before the inner stop(), so a call back into Repeat::stop does
            // not stop the inner action twice.
            m_innerStarted = false;
            ++m_pass;
            m_inner->stop();
            if (interruptedSince(run)) return;
            continue;
        }
        m_inner->update(static_cast<float>(std::max(0.0, local / length)));
        return;
    }
}

void Repeat::stop() {
    if (m_innerStarted) {
        m_innerStarted = false;
        m_inner->stop();
    }
    IntervalAction::stop();
}

Repeat* Repeat::clone() const {
    FiniteTimeAction* copy = m_inner->clone();
    if (!copy) {
        log("Repeat: the action cannot be copied");
        return nullptr;
    }
    return create(copy, m_times);
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* back = m_inner->reverse();
    if (!back) {
        log("Repeat: the action has no reverse");
        return nullptr;
    }
    return create(back, m_times);
}

}  // namespace engine
