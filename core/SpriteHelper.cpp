#include "core/SpriteHelper.h"

#include "engine/base/Log.h"
#include "engine/resources/Animation.h"
#include "engine/scene/Sprite.h"

engine::Sprite* SpriteHelper::createWithAnimation(engine::Animation* animation) {
    engine::SpriteFrame* first = animation ? animation->frameAt(0) : nullptr;
    if (!first) {
        engine::log("[SpriteHelper] animation without frames, no sprite made");
        return nullptr;
    }
    return engine::Sprite::createWithSpriteFrame(first);
}
