/*
 * Maps the progress of an interval action to a frame index and shows that frame on the target.
 * Starting looks up the target's frame display and, if asked to, keeps the frame it shows;
 * update() changes the picture only when the index changes; stop() puts the kept frame back.
 */
#include "engine/actions/Animate.h"

#include <algorithm>

#include "engine/actions/FrameDisplay.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
// Slack in frame units, so a frame due on this step is not shown one late.
constexpr float kFrameEpsilon = 1e-4f;
}  // namespace

Animate* Animate::create(Animation* animation) {
    if (!animation) {
        log("Animate: no animation");
        return nullptr;
    }
    auto* action = new Animate();
    action->m_animation = animation;
    // A loop count below 1 plays once; update() applies the same limit, so duration and frame
    // count agree.
    const int loops = std::max(animation->loops(), 1);
    action->initWithDuration(animation->totalDuration() * static_cast<float>(loops));
    action->autorelease();
    return action;
}

void Animate::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_display = dynamic_cast<FrameDisplay*>(target);
    // No real index is -1, so the first update always shows its frame.
    m_shownIndex = -1;
    m_originalFrame = nullptr;
    if (!m_display) {
        if (target) log("Animate: the target shows no frames; the animation only waits");
        return;
    }
    if (m_animation->restoreOriginalFrame()) m_originalFrame = m_display->shownFrame();
}

void Animate::update(float t) {
    if (!m_target || !m_display) return;
    const int frames = m_animation->frameCount();
    if (frames == 0) return;
    const int total = frames * std::max(m_animation->loops(), 1);
    // With 4 frames and 2 loops, total is 8: t = 0.6 gives 4.8, cut to 4, and 4 % 4 is frame 0 of
    // the second loop. At t = 1 the index is 7, which is frame 3; 8 would wrap round to the first
    // frame.
    int index = t >= 1.f ? total - 1 : static_cast<int>(t * static_cast<float>(total) + kFrameEpsilon);
    index = std::min(std::max(index, 0), total - 1) % frames;
    if (index == m_shownIndex) return;
    m_shownIndex = index;
    m_display->showFrame(m_animation->frameAt(index));
}

void Animate::stop() {
    // This must come before the base stop(), which clears m_target and would make isTargetAlive()
    // false. The same check guards m_display, which points into the target.
    if (isTargetAlive() && m_display && m_originalFrame) m_display->showFrame(m_originalFrame.get());
    m_originalFrame = nullptr;
    m_display = nullptr;
    IntervalAction::stop();
}

Animate* Animate::clone() const { return create(m_animation.get()); }

Animate* Animate::reverse() const {
    std::vector<SpriteFrame*> frames;
    for (auto it = m_animation->frames().rbegin(); it != m_animation->frames().rend(); ++it) frames.push_back(it->get());
    Animation* backwards = Animation::createWithFrames(frames, m_animation->delayPerUnit(), m_animation->loops());
    backwards->setRestoreOriginalFrame(m_animation->restoreOriginalFrame());
    return create(backwards);
}

}  // namespace engine
