#pragma once
// Steps one after another. Its duration is the sum of its steps. An instant
// step fires on the frame where the sequence reaches it (a sequence of one
// call-back fires on its first step, never inside runAction). Each step gets
// update(1) exactly once, then stop(). When a step stops the sequence (a
// call-back that removes the node with cleanup, say), nothing after it runs.
//
// Each step is one action object: to use an action twice, add a clone().
#include <type_traits>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ptr.h"

namespace engine {

class Sequence : public IntervalAction {
public:
    // Null entries are skipped with a log line; no steps at all gives null.
    static Sequence* create(const std::vector<FiniteTimeAction*>& steps);
    template <class... Rest>
    static Sequence* create(FiniteTimeAction* first, Rest... rest) {
        static_assert((std::is_convertible_v<Rest, FiniteTimeAction*> && ...),
                      "Sequence steps are finite-time actions");
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Sequence* clone() const override;
    // The steps in the opposite order, each reversed; null when a step has
    // no reverse.
    Sequence* reverse() const override;
    bool hasPendingSteps() const override { return m_current < m_steps.size(); }

    int stepCount() const { return static_cast<int>(m_steps.size()); }

protected:
    Sequence() = default;

    std::vector<Ptr<FiniteTimeAction>> m_steps;
    std::vector<double> m_starts;  // start time of each step, seconds
    size_t m_current = 0;          // first step not finished yet
    bool m_currentStarted = false;
};

}  // namespace engine
