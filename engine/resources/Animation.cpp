/*
 * Builds animations as an ordered list of frames, each held through a Ptr that keeps it alive as
 * long as the animation has it. Creation returns an autoreleased object, so a caller must retain
 * it to keep it.
 */
#include "engine/resources/Animation.h"

#include "engine/resources/SpriteFrameCache.h"

namespace engine {

Animation* Animation::create() {
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit, int loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) m_frames.emplace_back(frame);
}

bool Animation::addSpriteFrameByName(const SpriteFrameCache& cache, const std::string& name) {
    SpriteFrame* frame = cache.spriteFrameByName(name);
    // A failed lookup passes null on, which addSpriteFrame ignores.
    addSpriteFrame(frame);
    return frame != nullptr;
}

SpriteFrame* Animation::frameAt(int index) const {
    if (index < 0 || index >= frameCount()) return nullptr;
    return m_frames[static_cast<size_t>(index)].get();
}

}  // namespace engine
