#pragma once
// The runner's hero: a body sprite that runs on the spot, jumps in place and
// blinks when hurt. It stands inside GameMain, whose over flag decides
// whether a touch starts a jump.
//
// States: 0 run, 1 jump (back to run when the jump ends), 2 hurt (back to run
// after a 3 s blink; being hurt ends the game through GameMain::setover).
#include <cstdint>

#include "engine/base/Ptr.h"
#include "engine/resources/Texture.h"
#include "engine/runtime/InputDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class GameObjHero : public engine::Node {
public:
    static GameObjHero* create();

    void onEnter() override;

    // The touch hooks of the hero's one-by-one listener. Began claims the
    // touch and jumps while the game is not over; moved and ended do nothing.
    virtual bool ccTouchBegan(engine::Touch* touch);
    virtual void ccTouchMoved(engine::Touch* touch);
    virtual void ccTouchEnded(engine::Touch* touch);
    // A reference held for the listener that calls the hooks.
    virtual void touchDelegateRetain();
    virtual void touchDelegateRelease();

    // Nothing when s is the current state; else stops every action of the
    // hero and its body and starts the state's look.
    void setState(int16_t s);
    int16_t getState() const { return m_state; }
    void jumpend();
    void hurtend();

    // The touch, in the hero's space relative to its anchor, lies in rect().
    bool containsTouchLocation(engine::Touch* touch) const;
    engine::Rect rect() const;

    engine::Sprite* getBody() const { return m_body; }

private:
    GameObjHero() = default;
    void runAnimation();

    engine::Sprite* m_body = nullptr;  // a child
    engine::Ptr<engine::Texture> m_hurtTexture;
    engine::Ptr<engine::Texture> m_jumpTexture;
    int16_t m_state = 0;
    engine::Ptr<engine::TouchListener> m_listener;
};
