#pragma once
// A small scene that exercises the engine until the game's own start-up
// takes over: coloured squares that drift, a timer that counts, a layer that
// counts touches.
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class DemoLayer : public engine::Layer {
public:
    static engine::Scene* scene();
    static DemoLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;

    int ticks() const { return m_ticks; }
    int touches() const { return m_touches; }

private:
    void drift(float dt);
    void tick(float dt);

    int m_ticks = 0;
    int m_touches = 0;
    float m_phase = 0.f;
};
