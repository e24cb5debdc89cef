#pragma once
// Parabolic hops: the node travels from its start towards the end point and
// rises `height` above that line `jumps` times, landing on the line after
// each hop and exactly on the end point at the end.
#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

class JumpBy : public IntervalAction {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

protected:
    JumpBy() = default;
    void init(float duration, const Vec2& offset, float height, int jumps);
    Vec2 m_delta;  // JumpTo keeps its end point here
    float m_height = 0.f;
    int m_jumps = 1;
    Vec2 m_start;
    Vec2 m_end;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);

    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;
    JumpTo* reverse() const override { return nullptr; }

protected:
    JumpTo() = default;
};

}  // namespace engine
