#pragma once
// Does nothing for its duration: the wait between steps of a sequence.
#include "engine/actions/Action.h"

namespace engine {

class DelayTime : public IntervalAction {
public:
    static DelayTime* create(float duration);

    DelayTime* clone() const override;
    DelayTime* reverse() const override;  // another wait of the same length

protected:
    DelayTime() = default;
};

}  // namespace engine
