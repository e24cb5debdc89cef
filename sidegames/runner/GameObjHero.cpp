/*
 * Drives the hero as a small state machine over two nodes: jump and blink act on the hero itself,
 * the run animation on its body sprite. onEnter prepares textures, body and touch listener and
 * starts the run. A touch asks the parent GameMain whether the game is over, then sets the jump
 * state; jumps and blinks end in a callback that returns to running.
 */
#include "sidegames/runner/GameObjHero.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/resources/Animation.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/TextureCache.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Sprite.h"
#include "sidegames/runner/GameMain.h"

using namespace engine;

GameObjHero* GameObjHero::create() {
    auto* hero = new GameObjHero();
    if (!hero->init()) {
        delete hero;
        return nullptr;
    }
    hero->autorelease();
    return hero;
}

void GameObjHero::onEnter() {
    Node::onEnter();
    setContentSize(Size(85.f, 90.f));
    TextureCache& textures = Context::current().textures();
    // Held as members so that setState can change the look without loading anything.
    m_hurtTexture = textures.addImage("s_hurt.png");
    m_jumpTexture = textures.addImage("s_jump.png");
    if (!m_body) {
        m_body = Sprite::create("s_1.png");
        if (m_body) addChild(m_body);
    }
    runAnimation();
    m_state = 0;
    // The listener is registered once, even if the hero is entered again. Its callbacks use this
    // hero directly.
    if (!m_listener) {
        m_listener = TouchListener::create();
        m_listener->onTouchBegan = [this](Touch* t) { return ccTouchBegan(t); };
        m_listener->onTouchMoved = [this](Touch* t) { ccTouchMoved(t); };
        m_listener->onTouchEnded = [this](Touch* t) { ccTouchEnded(t); };
        Context::current().input().addTouchListener(m_listener.get(), this);
    }
}

void GameObjHero::runAnimation() {
    if (!m_body) return;
    TextureCache& textures = Context::current().textures();
    Animation* run = Animation::create();
    for (int i = 1; i <= 6; ++i) {
        // Frames that fail to load are skipped. With all six at 0.1 s each, one lap takes 0.6 s.
        if (Texture* t = textures.addImage("s_" + std::to_string(i) + ".png"))
            run->addSpriteFrame(SpriteFrame::create(t, Rect(Vec2::ZERO, t->pixelSize())));
    }
    run->setDelayPerUnit(0.1f);
    run->setRestoreOriginalFrame(true);
    // Start (and come back to) the first run frame, not a jump or hurt look.
    m_body->setSpriteFrame(run->frameAt(0));
    m_body->runAction(RepeatForever::create(Animate::create(run)));
}

bool GameObjHero::ccTouchBegan(Touch*) {
    auto* game = dynamic_cast<GameMain*>(getParent());
    // Returning false leaves the touch unclaimed. After the first fall the flag stays set, so the
    // hero no longer jumps in this run.
    if (!game || game->isOver()) return false;
    // Has no effect during a jump, so a second touch neither restarts nor raises it, though it is
    // still claimed.
    setState(1);
    return true;
}

void GameObjHero::ccTouchMoved(Touch*) {}
void GameObjHero::ccTouchEnded(Touch*) {}
void GameObjHero::touchDelegateRetain() { retain(); }
void GameObjHero::touchDelegateRelease() { release(); }

void GameObjHero::setState(int16_t s) {
    // Keeps a repeated request from restarting the current jump or blink.
    if (s == m_state) return;
    m_state = s;
    stopAllActions();
    // The body has its own actions, so stopping the hero's alone would leave the run animation
    // replacing the jump or hurt picture.
    if (m_body) m_body->stopAllActions();
    switch (s) {
        case 0:
            runAnimation();
            break;
        case 1:
            if (m_body && m_jumpTexture)
                m_body->setSpriteFrame(SpriteFrame::create(m_jumpTexture.get(), Rect(Vec2::ZERO, m_jumpTexture->pixelSize())));
            // One hop without travel: the hero rises 100, peaks after 1.25 s and lands where it
            // started.
            runAction(Sequence::create(JumpBy::create(2.5f, Vec2::ZERO, 100.f, 1),
                                       CallFunc::create(this, &GameObjHero::jumpend)));
            break;
        case 2:
            if (m_body && m_hurtTexture)
                m_body->setSpriteFrame(SpriteFrame::create(m_hurtTexture.get(), Rect(Vec2::ZERO, m_hurtTexture->pixelSize())));
            // Ten blinks in 3 s, 0.3 s each, then back to running.
            runAction(Sequence::create(Blink::create(3.f, 10), CallFunc::create(this, &GameObjHero::hurtend)));
            if (auto* game = dynamic_cast<GameMain*>(getParent())) game->setover();
            break;
        default:
            break;
    }
}

void GameObjHero::jumpend() { setState(0); }
void GameObjHero::hurtend() { setState(0); }

// Centred on the anchor and measured before scaling: at the 0.5 scale GameMain sets, it covers 50
// x 62.5 in the layer.
Rect GameObjHero::rect() const { return Rect(-50.f, -62.5f, 100.f, 125.f); }

bool GameObjHero::containsTouchLocation(Touch* touch) const {
    return touch && rect().containsPoint(convertToNodeSpaceAR(touch->getLocation()));
}
