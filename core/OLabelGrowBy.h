#pragma once
// Counts a number label by a difference: from the number it shows when it
// starts to that number plus delta.
#include "core/OLabelGrowTo.h"

namespace orrery2d {

class OLabelGrowBy : public OLabelGrowTo {
public:
    static OLabelGrowBy* actionWithDuration(float duration, const int& delta);
    bool initWithDuration(float duration, const int& delta);

    ~OLabelGrowBy() override;
    void startWithTarget(engine::Node* node) override;
    OLabelGrowBy* clone() const override;
    // The same duration, counting by -delta.
    OLabelGrowBy* reverse() const override;

protected:
    OLabelGrowBy() = default;
    long long m_byDelta = 0;
};

}  // namespace orrery2d
