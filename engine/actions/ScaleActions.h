#pragma once
// Scale over time, uniform or separately in x and y. ScaleTo ends exactly on
// its scale; ScaleBy multiplies the start scale and reverses into the
// inverse factor.
#include "engine/actions/Action.h"

namespace engine {

class ScaleTo : public IntervalAction {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

protected:
    ScaleTo() = default;
    float m_startX = 1.f, m_startY = 1.f;
    float m_endX = 1.f, m_endY = 1.f;
};

class ScaleBy : public IntervalAction {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleBy* clone() const override;
    // Null when a factor is 0 (nothing scales back from 0).
    ScaleBy* reverse() const override;

protected:
    ScaleBy() = default;
    float m_factorX = 1.f, m_factorY = 1.f;
    float m_startX = 1.f, m_startY = 1.f;
    float m_endX = 1.f, m_endY = 1.f;
};

}  // namespace engine
