#pragma once
// A frame-by-frame animation: sprite frames shown in order, each for
// delayPerUnit seconds, played loops times. Holds its frames. An animation
// without frames is valid and lasts no time.
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ptr.h"
#include "engine/resources/SpriteFrame.h"

namespace engine {

class SpriteFrameCache;

class Animation : public Object {
public:
    // Autoreleased.
    static Animation* create();
    // Null entries in frames are skipped.
    static Animation* createWithFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit, int loops = 1);

    void addSpriteFrame(SpriteFrame* frame);
    // False (and nothing added) when the cache has no frame of that name.
    bool addSpriteFrameByName(const SpriteFrameCache& cache, const std::string& name);

    int frameCount() const { return static_cast<int>(m_frames.size()); }
    // Null outside 0..frameCount-1.
    SpriteFrame* frameAt(int index) const;
    const std::vector<Ptr<SpriteFrame>>& frames() const { return m_frames; }

    float delayPerUnit() const { return m_delay; }
    void setDelayPerUnit(float seconds) { m_delay = seconds > 0.f ? seconds : 0.f; }
    int loops() const { return m_loops; }
    void setLoops(int loops) { m_loops = loops; }
    bool restoreOriginalFrame() const { return m_restoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }

    // One pass through the frames, in seconds.
    float totalDuration() const { return m_delay * static_cast<float>(m_frames.size()); }

private:
    Animation() = default;
    std::vector<Ptr<SpriteFrame>> m_frames;
    float m_delay = 0.f;
    int m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

}  // namespace engine
