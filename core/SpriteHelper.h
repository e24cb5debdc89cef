#pragma once
// Sprites made from animations.
namespace engine {
class Animation;
class Sprite;
}

class SpriteHelper {
public:
    SpriteHelper() = delete;

    // A new sprite showing the animation's first frame; null (and a log
    // line) for a null animation or one without frames.
    static engine::Sprite* createWithAnimation(engine::Animation* animation);
};
