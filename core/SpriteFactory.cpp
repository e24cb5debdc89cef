#include "core/SpriteFactory.h"

#include <cstdio>

#include "engine/scene/Sprite.h"
#include "model/Ball.h"

engine::Sprite* SpriteFactory::productPraiseWord(int count) {
    const char* frame = nullptr;
    if (count < 5) return nullptr;
    if (count == 5) frame = "amazing.png";
    else if (count <= 7) frame = "cool.png";
    else if (count <= 9) frame = "good.png";
    else if (count <= 11) frame = "great.png";
    else if (count <= 13) frame = "excellent.png";
    else if (count <= 15) frame = "wonderful.png";
    else if (count <= 19) frame = "awesome.png";
    else frame = "amazing.png";
    return engine::Sprite::createWithSpriteFrameName(frame);
}

engine::Sprite* SpriteFactory::productLevelStar(int stars) {
    char name[100];
    std::snprintf(name, sizeof(name), "level_star_%03d.png", stars);
    return engine::Sprite::createWithSpriteFrameName(name);
}

void SpriteFactory::addProps(Ball* ball, PropsTypes type) {
    if (!ball) return;
    const char* frame = nullptr;
    switch (type) {
        case PROPS_DOUBLE_SCORE: frame = "double_score.png"; break;
        case PROPS_PULL_DOWN:    frame = "pull_down.png"; break;
        case PROPS_PUSH_UP:      frame = "push_up.png"; break;
        default:                 return;
    }
    engine::Sprite* marker = engine::Sprite::createWithSpriteFrameName(frame);
    if (marker) ball->setProps(type, marker);
}
