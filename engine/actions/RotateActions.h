#pragma once
// Rotation over time, in degrees, clockwise positive. A RotateBy of 0 is a
// plain wait.
#include "engine/actions/Action.h"

namespace engine {

class RotateBy : public IntervalAction {
public:
    static RotateBy* create(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

protected:
    RotateBy() = default;
    float m_delta = 0.f;
    float m_start = 0.f;
    float m_end = 0.f;
};

// Turns the short way round (at most 180 degrees) and ends exactly on the
// angle given.
class RotateTo : public IntervalAction {
public:
    static RotateTo* create(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

protected:
    RotateTo() = default;
    float m_end = 0.f;
    float m_start = 0.f;
    float m_delta = 0.f;
};

}  // namespace engine
