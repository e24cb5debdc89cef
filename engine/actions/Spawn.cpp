/*
 * Runs several finite-time actions side by side on one target, turning the spawn's own progress
 * into seconds and then into a fraction of each member's length. m_states runs parallel to
 * m_members, and within a run a member goes from Idle through Running to Done. Member calls may
 * stop or restart the spawn from inside, so update remembers m_runId and leaves once that run is
 * over.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& members) {
    auto* action = new Spawn();
    float longest = 0.f;
    for (FiniteTimeAction* member : members) {
        if (!member) {
            log("Spawn: null member skipped");
            continue;
        }
        action->m_members.emplace_back(member);
        longest = std::max(longest, member->getDuration());
    }
    if (action->m_members.empty()) {
        log("Spawn: no members");
        delete action;
        return nullptr;
    }
    // Sized after null entries were dropped, so one index fits both vectors.
    action->m_states.assign(action->m_members.size(), State::Idle);
    action->initWithDuration(longest);
    action->autorelease();
    return action;
}

void Spawn::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    std::fill(m_states.begin(), m_states.end(), State::Idle);
}

void Spawn::update(float t) {
    if (!m_target) return;
    const unsigned run = m_runId;
    const bool end = t >= 1.f;
    // In a 4 s spawn, t = 0.25 gives now = 1: a 2 s member gets update(0.5), while a 1 s member
    // gets update(1) and finishes.
    const double now = static_cast<double>(t) * m_duration;
    for (size_t i = 0; i < m_members.size(); ++i) {
        if (m_states[i] == State::Done) continue;
        FiniteTimeAction* member = m_members[i].get();
        if (m_states[i] == State::Idle) {
            // Marked before the call, so that a stop() arriving from inside startWithTarget finds
            // this member Running and stops it too.
            m_states[i] = State::Running;
            member->startWithTarget(m_target);
            if (run != m_runId) return;
        }
        const double length = member->getDuration();
        if (end || now + kActionTimeEpsilon >= length) {
            member->update(1.f);
            // A member with steps left stays Running and ends this pass; the members after it wait
            // for a later update.
            if (run != m_runId || member->hasPendingSteps()) return;
            // Done comes before stop(), so a nested Spawn::stop() passes over this member instead
            // of stopping it again.
            m_states[i] = State::Done;
            member->stop();
            if (interruptedSince(run)) return;
        } else {
            member->update(static_cast<float>(now / length));
            if (interruptedSince(run)) return;
        }
    }
}

bool Spawn::hasPendingSteps() const {
    return std::any_of(m_states.begin(), m_states.end(), [](State s) { return s != State::Done; });
}

void Spawn::stop() {
    for (size_t i = 0; i < m_members.size(); ++i) {
        // Idle members have not been started in this run and Done ones have already been stopped,
        // so neither gets a stop() here.
        if (m_states[i] != State::Running) continue;
        m_states[i] = State::Done;
        m_members[i]->stop();
    }
    IntervalAction::stop();
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> members;
    for (const auto& member : m_members) {
        FiniteTimeAction* copy = member->clone();
        if (!copy) {
            log("Spawn: a member cannot be copied");
            return nullptr;
        }
        members.push_back(copy);
    }
    return create(members);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> members;
    for (const auto& member : m_members) {
        FiniteTimeAction* back = member->reverse();
        if (!back) {
            log("Spawn: a member has no reverse");
            return nullptr;
        }
        // With members of 3 s and 1 s, the shorter becomes a 2 s delay followed by its reverse,
        // and both end at 3 s.
        const float wait = m_duration - member->getDuration();
        members.push_back(wait > 0.f ? Sequence::create(DelayTime::create(wait), back) : back);
    }
    return create(members);
}

}  // namespace engine
