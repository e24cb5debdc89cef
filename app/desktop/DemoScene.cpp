/*
 * Draws a row of twelve squares that ride a sine wave over a dark backdrop. init gives the squares
 * consecutive tags and drift finds them again by those tags, so both must keep to the same base
 * tag and count. onEnter schedules drift and tick, and onExit logs the ticks and touches counted
 * by then.
 */
#include "app/desktop/DemoScene.h"

#include <cmath>

#include "engine/base/Log.h"

using namespace engine;

namespace {
constexpr int kSquares = 12;
constexpr int kFirstSquareTag = 100;
}  // namespace

Scene* DemoLayer::scene() {
    Scene* s = Scene::create();
    if (DemoLayer* layer = DemoLayer::create()) s->addChild(layer);
    return s;
}

DemoLayer* DemoLayer::create() { return makeAutoreleased<DemoLayer>(); }

bool DemoLayer::init() {
    if (!Layer::init()) return false;
    addChild(ColorLayer::create(Color4B{20, 24, 40, 255}), -1);
    for (int i = 0; i < kSquares; ++i) {
        // The last square gets 80 + 11 * 14 = 234, which fits a byte; more than 13 squares would
        // wrap the shade.
        const auto shade = static_cast<uint8_t>(80 + i * 14);
        ColorLayer* square = ColorLayer::create(Color4B{shade, 120, static_cast<uint8_t>(255 - shade), 255}, 48.f, 48.f);
        square->setTag(kFirstSquareTag + i);
        square->setPosition(Vec2{60.f + 44.f * i, 560.f});
        addChild(square, i % 3);
    }
    registerTouchHooks(true);
    return true;
}

void DemoLayer::onEnter() {
    Layer::onEnter();
    log("[Demo] enter");
    schedule(&DemoLayer::drift);
    schedule(&DemoLayer::tick, 0.5f);
}

void DemoLayer::onExit() {
    log("[Demo] exit after %d ticks, %d touches", m_ticks, m_touches);
    Layer::onExit();
}

bool DemoLayer::onTouchBegan(Touch*) {
    ++m_touches;
    return true;
}

void DemoLayer::drift(float dt) {
    m_phase += dt;
    for (int i = 0; i < kSquares; ++i) {
        if (Node* square = getChildByTag(kFirstSquareTag + i))
            square->setPosition(Vec2{60.f + 44.f * i, 560.f + 200.f * std::sin(m_phase * 2.f + 0.5f * i)});
    }
}

void DemoLayer::tick(float) {
    ++m_ticks;
    log("[Demo] tick %d", m_ticks);
}
