/*
 * Wraps an action and bends the progress passed on to it, so the inner action runs along a curve
 * instead of at an even pace. The wrapper keeps the time and starts, updates and stops the inner
 * action itself.
 */
#include "engine/actions/EaseActions.h"

#include <cmath>

#include "engine/base/Log.h"

namespace engine {

namespace {
constexpr float kHalfPi = 1.57079632679489661923f;
}  // namespace

bool ActionEase::initWithAction(FiniteTimeAction* inner) {
    if (!inner) {
        log("Ease: no inner action");
        return false;
    }
    m_inner = inner;
    // The duration is copied once; a later change to the inner action's duration does not reach
    // the wrapper.
    return initWithDuration(inner->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    const unsigned run = m_runId;
    // Set before the inner start, so that a stop() arriving during it also stops the inner action.
    m_innerStarted = true;
    m_inner->startWithTarget(target);
    // A changed run id means this action was stopped or started again meanwhile; with the flag
    // cleared, update() passes nothing on.
    if (run != m_runId) m_innerStarted = false;
}

void ActionEase::update(float t) {
    if (!m_target || !m_innerStarted) return;
    // The ends bypass the curve, because pow, sin and cos need not give exactly 0 and 1 there.
    m_inner->update(t <= 0.f ? 0.f : t >= 1.f ? 1.f : ease(t));
}

void ActionEase::stop() {
    if (m_innerStarted) {
        // Cleared first, so a nested stop() does not stop the inner action twice.
        m_innerStarted = false;
        m_inner->stop();
    }
    IntervalAction::stop();
}

EaseIn* EaseIn::create(FiniteTimeAction* inner, float rate) {
    auto* action = new EaseIn();
    if (!action->initWithAction(inner)) {
        // Not yet autoreleased, so it is deleted directly. This also makes clone() and reverse()
        // give null when the inner action has no copy or reverse.
        delete action;
        return nullptr;
    }
    action->m_rate = rate;
    action->autorelease();
    return action;
}

// A rate of 2 turns t = 0.5 into 0.25, a slow start; the reverse uses rate 0.5 and turns 0.25 into
// 0.5.
float EaseIn::ease(float t) const { return std::pow(t, m_rate); }

EaseIn* EaseIn::clone() const { return EaseIn::create(m_inner->clone(), m_rate); }

EaseIn* EaseIn::reverse() const {
    if (m_rate == 0.f) return nullptr;
    return EaseIn::create(m_inner->reverse(), 1.f / m_rate);
}

EaseSineIn* EaseSineIn::create(FiniteTimeAction* inner) {
    auto* action = new EaseSineIn();
    if (!action->initWithAction(inner)) {
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

float EaseSineIn::ease(float t) const { return 1.f - std::cos(t * kHalfPi); }

EaseSineIn* EaseSineIn::clone() const { return EaseSineIn::create(m_inner->clone()); }

// Played backwards, a sine ease-in is a sine ease-out: halfway they give about 0.293 and 0.707,
// which add up to 1.
ActionEase* EaseSineIn::reverse() const { return EaseSineOut::create(m_inner->reverse()); }

EaseSineOut* EaseSineOut::create(FiniteTimeAction* inner) {
    auto* action = new EaseSineOut();
    if (!action->initWithAction(inner)) {
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

float EaseSineOut::ease(float t) const { return std::sin(t * kHalfPi); }

EaseSineOut* EaseSineOut::clone() const { return EaseSineOut::create(m_inner->clone()); }

ActionEase* EaseSineOut::reverse() const { return EaseSineIn::create(m_inner->reverse()); }

}  // namespace engine
