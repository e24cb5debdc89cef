#pragma once
// Sprites picked by a number: the praise word for a count of removed balls,
// the level-star picture for a star count, and the prop markers of a ball.
#include "model/PropsTypes.h"

namespace engine {
class Sprite;
}
class Ball;

class SpriteFactory {
public:
    SpriteFactory() = delete;

    // Null below 5; 5 and 20 or more "amazing.png", 6-7 "cool.png", 8-9
    // "good.png", 10-11 "great.png", 12-13 "excellent.png", 14-15
    // "wonderful.png", 16-19 "awesome.png". Null too when the frame is not
    // cached.
    static engine::Sprite* productPraiseWord(int count);
    // "level_star_%03d.png" of the star count.
    static engine::Sprite* productLevelStar(int stars);
    // Hands the ball a marker sprite for the prop (4 "double_score.png", 3
    // "pull_down.png", 2 "push_up.png"); nothing for a null ball or any
    // other type.
    static void addProps(Ball* ball, PropsTypes type);
};
