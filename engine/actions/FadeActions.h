#pragma once
// Opacity over time (0..255). FadeTo starts from the target's opacity;
// FadeIn always runs from transparent to opaque and FadeOut from opaque to
// transparent, so a fresh, fully opaque label still fades in.
#include <cstdint>

#include "engine/actions/Action.h"

namespace engine {

class FadeTo : public IntervalAction {
public:
    static FadeTo* create(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    FadeTo() = default;
    float m_from = 255.f;
    float m_to = 255.f;
    bool m_fromTarget = true;  // FadeTo reads its start; FadeIn/FadeOut have a fixed one
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    IntervalAction* reverse() const override;  // a FadeOut

protected:
    FadeIn() = default;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    IntervalAction* reverse() const override;  // a FadeIn

protected:
    FadeOut() = default;
};

}  // namespace engine
