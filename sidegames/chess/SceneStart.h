#pragma once
// The chess intro: two pictures slide together over a second; once they are
// no further apart than the first picture is wide, or on a tap, the board
// scene takes over.
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
class Sprite;
}

class SceneStart : public engine::Layer {
public:
    static constexpr float kSlide = 1.f;

    static engine::Scene* scene();
    bool init() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    engine::Sprite* getFirstPicture() const { return m_first; }
    engine::Sprite* getSecondPicture() const { return m_second; }

private:
    SceneStart() = default;
    void handOver();

    engine::Sprite* m_first = nullptr;   // "bkg2.png", owned by the layer
    engine::Sprite* m_second = nullptr;  // "bkg1.png"
    bool m_sideFlag = false;
    bool m_handedOver = false;
};
