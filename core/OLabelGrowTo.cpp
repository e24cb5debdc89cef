#include "core/OLabelGrowTo.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/TextHolder.h"

namespace orrery2d {

namespace {

// The label's number as atoi reads it (leading blanks, a sign, digits; 0
// when there is none), clamped to the int range instead of overflowing.
int readNumber(const std::string& text) {
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

OLabelGrowTo* OLabelGrowTo::actionWithDuration(float duration, const int& target) {
    auto* action = new OLabelGrowTo();
    if (!action->initWithDuration(duration, target)) {
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

bool OLabelGrowTo::initWithDuration(float duration, const int& target) {
    if (!IntervalAction::initWithDuration(duration)) return false;
    m_targetValue = target;
    return true;
}

OLabelGrowTo::~OLabelGrowTo() = default;

void OLabelGrowTo::startWithTarget(engine::Node* node) {
    IntervalAction::startWithTarget(node);
    m_label = dynamic_cast<engine::TextHolder*>(node);
    m_startValue = m_label ? readNumber(m_label->getString()) : 0;
    m_delta = static_cast<long long>(m_targetValue) - m_startValue;
}

void OLabelGrowTo::update(float t) {
    if (!m_label) return;
    long long value;
    if (t >= 1.f) {
        // The end value exactly, however large the numbers.
        value = static_cast<long long>(m_startValue) + m_delta;
    } else {
        value = static_cast<long long>(m_startValue) +
                static_cast<long long>(std::trunc(static_cast<double>(m_delta) * static_cast<double>(t)));
    }
    m_label->setString(std::to_string(value));
}

OLabelGrowTo* OLabelGrowTo::clone() const { return actionWithDuration(m_duration, m_targetValue); }

}  // namespace orrery2d
