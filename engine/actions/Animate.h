#pragma once
// Plays a frame animation on a node that shows frames (see FrameDisplay):
// each frame for the animation's delay, its loops times over. With the
// animation's restore flag set, the frame shown before the start comes back
// when the action ends or is stopped; without it the last frame stays.
// An animation without frames lasts no time and shows nothing; a target
// that shows no frames only waits out the duration (logged once).
#include "engine/actions/Action.h"
#include "engine/base/Ptr.h"
#include "engine/resources/Animation.h"

namespace engine {

class FrameDisplay;

class Animate : public IntervalAction {
public:
    // Null without an animation (logged).
    static Animate* create(Animation* animation);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Animate* clone() const override;
    // The frames in the opposite order, same delay, loops and restore flag.
    Animate* reverse() const override;

    Animation* getAnimation() const { return m_animation.get(); }

protected:
    Animate() = default;

    Ptr<Animation> m_animation;
    FrameDisplay* m_display = nullptr;  // the target, seen as a frame display
    Ptr<SpriteFrame> m_originalFrame;
    int m_shownIndex = -1;
};

}  // namespace engine
