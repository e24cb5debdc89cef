#pragma once
// What Animate needs of its target: a node that shows one sprite frame at a
// time. Sprite implements it; Animate finds it with dynamic_cast, so the
// actions library does not depend on the sprite class.
namespace engine {

class SpriteFrame;

class FrameDisplay {
public:
    virtual ~FrameDisplay() = default;
    // Shows the frame (null leaves the display as it is).
    virtual void showFrame(SpriteFrame* frame) = 0;
    // The frame shown now; null when there is none.
    virtual SpriteFrame* shownFrame() const = 0;
};

}  // namespace engine
