/*
 * Plays the chess intro and then replaces it with the board scene. init() starts two pictures
 * sliding towards the centre, while update() measures their distance each frame. Both update() and
 * a tap end in handOver(), which acts only once.
 */
#include "sidegames/chess/SceneStart.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "sidegames/SideGames.h"
#include "sidegames/chess/SceneChess.h"

engine::Scene* SceneStart::scene() {
    SideGames::enter("chess");
    engine::Scene* scene = engine::Scene::create();
    auto* layer = new SceneStart();
    if (layer->init()) {
        layer->autorelease();
        scene->addChild(layer);
    } else {
        delete layer;
    }
    return scene;
}

bool SceneStart::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size size = engine::Director::instance()->getVisibleSize();
    const float w = size.width, h = size.height;
    m_first = engine::Sprite::create("bkg2.png");
    // An empty sprite replaces a missing picture, because the slide and update() use both pointers
    // without a null check.
    if (!m_first) m_first = engine::Sprite::create();
    m_first->setPosition(w / 2.f - 100.f, h / 2.f);
    addChild(m_first);
    m_second = engine::Sprite::create("bkg1.png");
    if (!m_second) m_second = engine::Sprite::create();
    m_second->setPosition(w / 2.f + 100.f, h / 2.f);
    addChild(m_second);
    // Together at the centre after a second; the update hands over on the way.
    m_first->runAction(engine::MoveTo::create(kSlide, {w / 2.f, h / 2.f}));
    m_second->runAction(engine::MoveTo::create(kSlide, {w / 2.f, h / 2.f}));
    scheduleUpdate();
    registerTouchHooks(false);
    return true;
}

void SceneStart::update(float) {
    // The centres start 200 apart and close at 200 a second. A first picture 120 wide hands over
    // after about 0.4 seconds; one 200 wide or more does so on the first update.
    const float apart = std::fabs(m_first->getPositionX() - m_second->getPositionX());
    if (apart <= m_first->getContentSize().width) handOver();
}

bool SceneStart::onTouchBegan(engine::Touch*) { return true; }

void SceneStart::onTouchEnded(engine::Touch*) { handOver(); }

void SceneStart::handOver() {
    // A tap and an update may both arrive before the scene is gone; without the flag a second
    // board scene would be built.
    if (m_handedOver) return;
    m_handedOver = true;
    // The side flag is false here, which puts black on the near side; red still moves first.
    engine::Director::instance()->replaceScene(SceneChess::scene(m_sideFlag));
}
