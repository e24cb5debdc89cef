#pragma once
// Animations by name; the cache holds one reference to each.
#include <string>

#include "engine/base/RefMap.h"
#include "engine/resources/Animation.h"

namespace engine {

class AnimationCache {
public:
    AnimationCache() = default;
    AnimationCache(const AnimationCache&) = delete;
    AnimationCache& operator=(const AnimationCache&) = delete;

    // Replaces an animation already cached under name; null removes it.
    void addAnimation(Animation* animation, const std::string& name);
    // Null for an absent name.
    Animation* animationByName(const std::string& name) const;
    void removeAnimation(const std::string& name);
    void removeAll();
    int count() const { return m_animations.count(); }

private:
    RefMap<Animation> m_animations;
};

}  // namespace engine
