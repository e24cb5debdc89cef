#include "core/OLabelGrowBy.h"

#include <climits>

#include "engine/scene/TextHolder.h"

namespace orrery2d {

OLabelGrowBy* OLabelGrowBy::actionWithDuration(float duration, const int& delta) {
    auto* action = new OLabelGrowBy();
    if (!action->initWithDuration(duration, delta)) {
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

bool OLabelGrowBy::initWithDuration(float duration, const int& delta) {
    if (!IntervalAction::initWithDuration(duration)) return false;
    m_byDelta = delta;
    m_delta = delta;
    return true;
}

OLabelGrowBy::~OLabelGrowBy() = default;

void OLabelGrowBy::startWithTarget(engine::Node* node) {
    // Reads the start value; the difference stays the one given at creation.
    OLabelGrowTo::startWithTarget(node);
    m_delta = m_byDelta;
}

OLabelGrowBy* OLabelGrowBy::clone() const { return actionWithDuration(m_duration, static_cast<int>(m_byDelta)); }

OLabelGrowBy* OLabelGrowBy::reverse() const {
    // -INT_MIN does not fit an int; the widest count down there is INT_MAX.
    const long long negated = -m_byDelta;
    const int by = negated > INT_MAX ? INT_MAX : static_cast<int>(negated);
    return actionWithDuration(m_duration, by);
}

}  // namespace orrery2d
