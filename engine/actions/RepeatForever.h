#pragma once
// Runs an action again and again; never done, ends only when stopped. A
// pass that ends mid-frame hands the rest of the frame time to the next
// pass, so the period stays exact. A zero-length action runs once per frame.
#include "engine/actions/Action.h"
#include "engine/base/Ptr.h"

namespace engine {

class RepeatForever : public Action {
public:
    // Null without an action (logged).
    static RepeatForever* create(FiniteTimeAction* action);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;

    FiniteTimeAction* getInnerAction() const { return m_inner.get(); }

protected:
    RepeatForever() = default;

    Ptr<FiniteTimeAction> m_inner;
    double m_time = 0.0;  // into the current pass
    bool m_firstTick = true;
    bool m_innerStarted = false;
};

}  // namespace engine
