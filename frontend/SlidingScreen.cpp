/*
 * Holds a front and a back layer that wait on opposite sides of the screen, meet at x 0 in
 * slideIn() and part again in slideOut(), which ends by showing the held next scene.
 */
#include "frontend/SlidingScreen.h"

#include "core/Layout.h"
#include "core/ScreenParts.h"
#include "engine/actions/CallbackActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/runtime/Director.h"

void SlidingScreen::addBackdrop(bool withDialog) {
    ScreenParts::addCentred(this, "black.png");
    if (withDialog) ScreenParts::addCentred(this, "game_dialog.png");
}

void SlidingScreen::createSideLayers() {
    m_frontLayer = engine::Layer::create();
    m_frontLayer->setPosition(static_cast<float>(Layout::WIDTH), 0.f);
    addChild(m_frontLayer, 5);
    m_backLayer = engine::Layer::create();
    m_backLayer->setPosition(static_cast<float>(-Layout::WIDTH), 0.f);
    addChild(m_backLayer, 5);
}

void SlidingScreen::slideIn() {
    m_frontLayer->runAction(engine::MoveTo::create(kSlideTime, {0.f, 0.f}));
    m_backLayer->runAction(engine::MoveTo::create(kSlideTime, {0.f, 0.f}));
}

void SlidingScreen::slideOut(const engine::Vec2& frontTarget) {
    m_frontLayer->runAction(engine::MoveTo::create(kSlideTime, frontTarget));
    // Both moves take kSlideTime, so the callback after this one finds the front layer's slide
    // done as well.
    m_backLayer->runAction(
        engine::Sequence::create(engine::MoveTo::create(kSlideTime, {static_cast<float>(-Layout::WIDTH), 0.f}),
                                 engine::CallFunc::create(this, &SlidingScreen::leaveSceneCallback)));
}

// Only the first call gives true, so a second tap during the slide can't start another leave.
bool SlidingScreen::beginLeave() {
    if (m_leaving) return false;
    m_leaving = true;
    return true;
}

void SlidingScreen::leaveSceneCallback() { replaceWithHeldScene(); }

void SlidingScreen::replaceWithHeldScene() {
    // The local pointer keeps the scene alive through replaceScene(); with no scene held, nothing
    // is replaced.
    engine::Ptr<engine::Scene> next = std::move(m_nextScene);
    if (next) engine::Director::instance()->replaceScene(next.get());
}
