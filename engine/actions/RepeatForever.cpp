/*
 * Keeps a clock for the current pass and feeds it to the inner action as a fraction of its length.
 * When a pass ends, the inner action is stopped and restarted in the same loop with the time left
 * over. The run id taken in step shows whether an inner call stopped or restarted this action.
 */
#include "engine/actions/RepeatForever.h"

#include "engine/base/Log.h"

namespace engine {

namespace {
// After a stall, passes beyond this many in one frame are dropped.
constexpr int kMaxPassesPerStep = 8;
}  // namespace

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (!action) {
        log("RepeatForever: no action");
        return nullptr;
    }
    auto* repeat = new RepeatForever();
    repeat->m_inner = action;
    repeat->autorelease();
    return repeat;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_time = 0.0;
    m_firstTick = true;
    m_innerStarted = false;
}

void RepeatForever::step(float dt) {
    if (!m_target) return;
    // Like an interval action, the first step shows the start and uses no time.
    if (m_firstTick) {
        m_firstTick = false;
    } else {
        m_time += dt;
    }
    const unsigned run = m_runId;
    const double length = m_inner->getDuration();
    for (int passes = 0;;) {
        if (!m_innerStarted) {
            m_innerStarted = true;
            m_inner->startWithTarget(m_target);
            if (run != m_runId) return;
        }
        // Getting past this test with a clock at 0 or more means length is above zero, so the
        // division holds.
        if (m_time + kActionTimeEpsilon < length) {
            m_inner->update(static_cast<float>(m_time / length));
            return;
        }
        m_inner->update(1.f);
        // With steps still pending, the pass stays started and its clock is not wound back, so the
        // next frame calls update(1) on it again.
        if (run != m_runId || m_inner->hasPendingSteps()) return;
        m_innerStarted = false;
        // With a length of 0.5 and a clock of 0.625, 0.125 carries over and the next pass shows
        // 0.25. A pass finished slightly early, within the epsilon, carries 0, not a negative
        // time.
        m_time = m_time > length ? m_time - length : 0.0;
        m_inner->stop();
        if (interruptedSince(run)) return;
        // A zero-length pass runs once a frame, not endlessly.
        if (length <= kActionTimeEpsilon) return;
        // Clearing the clock does not leave the loop: one more pass is started and shown at 0,
        // then the step returns.
        if (++passes >= kMaxPassesPerStep) m_time = 0.0;
    }
}

void RepeatForever::stop() {
    if (m_innerStarted) {
        m_innerStarted = false;
        m_inner->stop();
    }
    Action::stop();
}

RepeatForever* RepeatForever::clone() const {
    FiniteTimeAction* copy = m_inner->clone();
    if (!copy) {
        log("RepeatForever: the action cannot be copied");
        return nullptr;
    }
    return create(copy);
}

RepeatForever* RepeatForever::reverse() const {
    FiniteTimeAction* back = m_inner->reverse();
    if (!back) {
        log("RepeatForever: the action has no reverse");
        return nullptr;
    }
    return create(back);
}

}  // namespace engine
