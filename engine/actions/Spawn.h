#pragma once
// Actions at once: every member starts together and ends on its own time;
// the spawn lasts as long as its longest member. Members fire in the order
// given within a step; a member that stops the spawn ends the step there.
#include <type_traits>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ptr.h"

namespace engine {

class Spawn : public IntervalAction {
public:
    // Null entries are skipped with a log line; no members at all gives null.
    static Spawn* create(const std::vector<FiniteTimeAction*>& members);
    template <class... Rest>
    static Spawn* create(FiniteTimeAction* first, Rest... rest) {
        static_assert((std::is_convertible_v<Rest, FiniteTimeAction*> && ...),
                      "Spawn members are finite-time actions");
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Spawn* clone() const override;
    // Every member reversed; shorter members wait first so that all of them
    // end together, as the forward members began together. Null when a
    // member has no reverse.
    Spawn* reverse() const override;
    bool hasPendingSteps() const override;

protected:
    Spawn() = default;

    enum class State : unsigned char { Idle, Running, Done };
    std::vector<Ptr<FiniteTimeAction>> m_members;
    std::vector<State> m_states;
};

}  // namespace engine
