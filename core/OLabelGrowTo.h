#pragma once
// Counts a number label up (or down) to a target: run on a label whose text
// is a number, it rewrites the text on every step as the integer moving
// linearly from the number shown when it started to the target. Score
// labels use it with 0.5 s.
#include "engine/actions/Action.h"

namespace engine {
class TextHolder;
}

namespace orrery2d {

class OLabelGrowTo : public engine::IntervalAction {
public:
    static OLabelGrowTo* actionWithDuration(float duration, const int& target);
    bool initWithDuration(float duration, const int& target);

    ~OLabelGrowTo() override;
    // The target must show text (a bitmap-font label); its number (leading
    // digits, 0 when it does not start with one, clamped to the int range)
    // is the start value.
    void startWithTarget(engine::Node* node) override;
    // Text = start + (int)(delta × t); exactly the end value at t = 1.
    void update(float t) override;
    OLabelGrowTo* clone() const override;

    int getStartValue() const { return m_startValue; }
    int getTargetValue() const { return m_targetValue; }

protected:
    OLabelGrowTo() = default;

    engine::TextHolder* m_label = nullptr;  // not owned
    int m_targetValue = 0;
    int m_startValue = 0;
    // Wide, so counting between far ends of the int range cannot overflow.
    long long m_delta = 0;
};

}  // namespace orrery2d
