#pragma once
// Position over time. MoveTo ends exactly on its point; MoveBy ends at the
// start position plus the delta and reverses into the opposite move.
#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

class MoveTo : public IntervalAction {
public:
    static MoveTo* create(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override;

protected:
    MoveTo() = default;
    Vec2 m_start;
    Vec2 m_end;
};

class MoveBy : public IntervalAction {
public:
    static MoveBy* create(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

protected:
    MoveBy() = default;
    Vec2 m_delta;
    Vec2 m_start;
    Vec2 m_end;
};

}  // namespace engine
