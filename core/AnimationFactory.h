#pragma once
// The game's frame animations, built from printf patterns of sprite-frame
// names ("a_explode_%03d.png") looked up in the engine's sprite-frame cache.
// Every function returns a new autoreleased animation holding the frames
// found, in order, with the given delay per frame and restore flag.
//
// A frame the cache lacks is left out (its name is logged once), so an
// animation may hold fewer frames than asked for, or none; the engine plays
// an animation without frames as lasting no time. The factories never load
// sheets: the scene that plays an animation loads them first.
#include <string>

#include "model/BubbleTypes.h"

namespace engine {
class Animation;
}

class AnimationFactory {
public:
    AnimationFactory() = delete;

    // Frames pattern(from), pattern(from + 1) .. pattern(to); none when to
    // is below from. The pattern holds exactly one integer conversion
    // (%d with optional width and zero flag); any other pattern gives an
    // animation without frames and a log line.
    static engine::Animation* create(const char* pattern, int from, int to, float delay, bool restore);
    // Frames pattern(from), pattern(from - 1) .. pattern(to); none when from
    // is below to.
    static engine::Animation* createReverse(const char* pattern, int from, int to, float delay, bool restore);
    // frameList = pattern + "," + count (the count after the last comma): frames
    // 1 .. count. A frame list without a comma gives no frames and a log line.
    static engine::Animation* createWithFormat(const std::string& frameList, float delay, bool restore);

    // "dian_%03d.png" 1-2, 0.1 s, restore.
    static engine::Animation* createLaserAnimation();
    // "live_broken_%03d.png" 1-5, 0.1 s.
    static engine::Animation* createLiveBrokenAnimation();
    // No frames, 0.1 s.
    static engine::Animation* createLiveAddAnimation();
    // "star_%03d.png" 1-4, 0.1 s, restore.
    static engine::Animation* createCoinAnimation();
    // "shooter_%03d.png" 1-3, 0.1 s.
    static engine::Animation* createShooterAnimation();
    // "deadline_%03d.png" 1-10, 0.2 s.
    static engine::Animation* createDeadline();
    // "bubble_fixed_%03d.png" 1-4, 0.08 s.
    static engine::Animation* createBubbleFixed();
    // "<letter>_explode_%03d.png" 1-5, 0.07 s, one function per colour a-g.
    static engine::Animation* createABubbleExplode();
    static engine::Animation* createBBubbleExplode();
    static engine::Animation* createCBubbleExplode();
    static engine::Animation* createDBubbleExplode();
    static engine::Animation* createEBubbleExplode();
    static engine::Animation* createFBubbleExplode();
    static engine::Animation* createGBubbleExplode();
    // "level_failed_tortoise_%03d.png" 1-2, 0.2 s.
    static engine::Animation* createLevelFailedTortoise();
    // "sleep_tortoise_%03d.png" 1-4, 0.5 s.
    static engine::Animation* createSleepTortoise();
    // "tortoise_%03d.png" 1-3, 0.5 s.
    static engine::Animation* createTortoise();
    // "tortoise_egg_%03d.png" 3-4, 0.5 s.
    static engine::Animation* createTortoiseEggBreak();
    // The roll of a ball: "a_%03d.png" .. "g_%03d.png" 1-15 at factor × 1.3 s
    // per frame, restore. Other colours: the colour-a frames at 4.5 s.
    static engine::Animation* createBallRotate(BubbleTypes type, float factor);
    // The same frames 15 down to 1. Other colours: no frames, 4.5 s.
    static engine::Animation* createBallReverseRotate(BubbleTypes type, float factor);
    // From AssetsHelper::TEXTURE_NAME_GUI_DEFEND_FLAG ("die_%03d.png,11"):
    // frames 1..11 then 11..1 (22, frame 11 twice), 0.25 s, restore.
    static engine::Animation* createDieAnimation();
    // Frames 1..11, 0.25 s: the exit hole opening.
    static engine::Animation* createDyingAnimation();
    // Frames 11..1, 0.1 s: the exit hole closing.
    static engine::Animation* createDiedAnimation();
};
