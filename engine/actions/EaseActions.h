#pragma once
// Eases reshape the time of the action they wrap: the inner action sees
// ease(t) where the ease sees t. ease(0) = 0 and ease(1) = 1 exactly.
#include "engine/actions/Action.h"
#include "engine/base/Ptr.h"

namespace engine {

class ActionEase : public IntervalAction {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    bool hasPendingSteps() const override { return m_inner->hasPendingSteps(); }

    FiniteTimeAction* getInnerAction() const { return m_inner.get(); }

protected:
    ActionEase() = default;
    // Takes the inner action and its duration; false without one (logged).
    bool initWithAction(FiniteTimeAction* inner);
    virtual float ease(float t) const = 0;

    Ptr<FiniteTimeAction> m_inner;
    bool m_innerStarted = false;
};

// Slow start: t^rate.
class EaseIn : public ActionEase {
public:
    static EaseIn* create(FiniteTimeAction* inner, float rate);
    EaseIn* clone() const override;
    // The reversed inner action, eased with 1/rate.
    EaseIn* reverse() const override;

protected:
    EaseIn() = default;
    float ease(float t) const override;
    float m_rate = 1.f;
};

// Slow start along a quarter sine: 1 - cos(t * pi/2).
class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(FiniteTimeAction* inner);
    EaseSineIn* clone() const override;
    ActionEase* reverse() const override;  // an EaseSineOut of the reversed inner

protected:
    EaseSineIn() = default;
    float ease(float t) const override;
};

// Slow end along a quarter sine: sin(t * pi/2).
class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(FiniteTimeAction* inner);
    EaseSineOut* clone() const override;
    ActionEase* reverse() const override;  // an EaseSineIn of the reversed inner

protected:
    EaseSineOut() = default;
    float ease(float t) const override;
};

}  // namespace engine
