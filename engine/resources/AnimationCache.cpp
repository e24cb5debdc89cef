/*
 * Forwards each call to m_animations, whose insert retains an animation and whose erase and
 * removeAll release it; lookups return a borrowed pointer.
 */
#include "engine/resources/AnimationCache.h"

namespace engine {

void AnimationCache::addAnimation(Animation* animation, const std::string& name) { m_animations.insert(name, animation); }

Animation* AnimationCache::animationByName(const std::string& name) const { return m_animations.find(name); }

void AnimationCache::removeAnimation(const std::string& name) { m_animations.erase(name); }

void AnimationCache::removeAll() { m_animations.removeAll(); }

}  // namespace engine
