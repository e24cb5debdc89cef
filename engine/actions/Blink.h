#pragma once
// Toggles visibility `times` times over the duration; the target's own
// visibility comes back when the blink ends or is stopped.
#include "engine/actions/Action.h"

namespace engine {

class Blink : public IntervalAction {
public:
    static Blink* create(float duration, int times);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Blink* clone() const override;
    Blink* reverse() const override;  // the same blink

protected:
    Blink() = default;
    int m_times = 1;
    bool m_originalVisible = true;
};

}  // namespace engine
