#pragma once
// Runs an action a number of times, back to back: each pass is restarted on
// the target, ends with update(1) and stop(), and the next pass begins on the
// same frame. A pass that stops the repeat (through a call-back) ends it.
#include "engine/actions/Action.h"
#include "engine/base/Ptr.h"

namespace engine {

class Repeat : public IntervalAction {
public:
    // Null without an action (logged); times below 1 give a repeat that
    // ends at once without running the action.
    static Repeat* create(FiniteTimeAction* action, int times);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Repeat* clone() const override;
    Repeat* reverse() const override;
    bool hasPendingSteps() const override { return m_pass < m_times; }

    FiniteTimeAction* getInnerAction() const { return m_inner.get(); }
    int getTimes() const { return m_times; }
    // Passes finished since the start.
    int passesDone() const { return m_pass; }

protected:
    Repeat() = default;

    Ptr<FiniteTimeAction> m_inner;
    int m_times = 0;
    int m_pass = 0;
    bool m_innerStarted = false;
};

}  // namespace engine
