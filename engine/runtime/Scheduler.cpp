/*
 * Runs timed callbacks of nodes out of one vector of slots, with two hash maps that hold slot
 * indexes by node and key and by node alone. A tick walks the vector in order, adds the frame time
 * to interval timers and calls what is due. Callbacks may schedule, unschedule or remove nodes
 * meanwhile, so the walk goes by index, slots of removed nodes are only marked dead, and
 * compacting waits until the pass is over. beginFrame has to advance the frame number between
 * ticks, since slots armed in the current frame are skipped.
 */
#include "engine/runtime/Scheduler.h"

#include <cmath>

#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
// Float frame times summed over many frames drift by a few ulps; a firing
// due within this margin counts as due.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

// The pointer holds only until m_slots grows or is compacted, so use it before anything that can
// add a slot or run a callback.
Scheduler::Slot* Scheduler::find(const Node* target, const std::string& key) {
    auto it = m_index.find({target, key});
    return it == m_index.end() ? nullptr : &m_slots[it->second];
}

const Scheduler::Slot* Scheduler::find(const Node* target, const std::string& key) const {
    auto it = m_index.find({target, key});
    return it == m_index.end() ? nullptr : &m_slots[it->second];
}

void Scheduler::schedule(Node* target, const std::string& key, Callback fn, float interval, bool once) {
    if (!target || !fn) return;
    Slot* slot = find(target, key);
    if (!slot) {
        Slot fresh;
        fresh.target = target;
        fresh.key = key;
        m_slots.push_back(std::move(fresh));
        size_t index = m_slots.size() - 1;
        m_index[{target, key}] = index;
        m_byTarget[target].push_back(index);
        slot = &m_slots.back();
    }
    // A new function object is made instead of assigning into the old one, so a callback that
    // schedules its own key again does not destroy itself while running.
    slot->fn = std::make_shared<Callback>(std::move(fn));
    slot->interval = interval > 0.f ? interval : 0.0;
    slot->elapsed = 0.0;
    slot->once = once;
    slot->active = true;
    slot->armedFrame = m_frame;
    slot->generation = ++m_generation;
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    if (Slot* slot = find(target, key)) {
        // The function and elapsed time stay in the slot, which lets reschedule resume it.
        slot->active = false;
        slot->generation = ++m_generation;
    }
}

bool Scheduler::reschedule(Node* target, const std::string& key) {
    Slot* slot = find(target, key);
    if (!slot) return false;
    if (slot->active) return true;
    slot->active = true;
    slot->armedFrame = m_frame;
    slot->generation = ++m_generation;
    return true;
}

void Scheduler::unscheduleAll(Node* target) {
    auto it = m_byTarget.find(target);
    if (it == m_byTarget.end()) return;
    for (size_t index : it->second) {
        m_slots[index].active = false;
        m_slots[index].generation = ++m_generation;
    }
}

void Scheduler::removeTarget(Node* target) {
    auto it = m_byTarget.find(target);
    if (it == m_byTarget.end()) return;
    for (size_t index : it->second) {
        Slot& slot = m_slots[index];
        slot.active = false;
        slot.dead = true;
        slot.fn.reset();
        // The key is freed at once, even during a tick, so scheduling it again makes a new slot
        // instead of finding the dead one.
        m_index.erase({slot.target, slot.key});
    }
    m_byTarget.erase(it);
    m_needsCompact = true;
    if (!m_ticking) compact();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    const Slot* slot = find(target, key);
    return slot && slot->active;
}

size_t Scheduler::slotCount() const {
    size_t n = 0;
    for (const Slot& s : m_slots) n += s.dead ? 0 : 1;
    return n;
}

void Scheduler::compact() {
    if (!m_needsCompact) return;
    std::vector<Slot> kept;
    kept.reserve(m_slots.size());
    for (Slot& s : m_slots) {
        if (!s.dead) kept.push_back(std::move(s));
    }
    m_slots.swap(kept);
    // Dropping dead slots shifts the indexes of those behind them, so both maps are rebuilt.
    m_index.clear();
    m_byTarget.clear();
    for (size_t i = 0; i < m_slots.size(); ++i) {
        m_index[{m_slots[i].target, m_slots[i].key}] = i;
        m_byTarget[m_slots[i].target].push_back(i);
    }
    m_needsCompact = false;
}

void Scheduler::tick(float dt) {
    if (m_paused) return;
    m_ticking = true;
    // Slots added during the pass are armed for this frame and skipped.
    const size_t count = m_slots.size();
    for (size_t i = 0; i < count; ++i) {
        Slot& slot = m_slots[i];
        if (slot.dead || !slot.active || slot.armedFrame == m_frame) continue;
        if (!slot.target->isActive()) continue;

        // Keep the node alive through its callback, which may remove it.
        Ptr<Node> hold(slot.target);
        // A callback that reschedules itself leaves the slot active but with a new generation,
        // which ends this frame's firings of the old timer.
        const uint64_t generation = slot.generation;

        if (slot.interval <= 0.0 && !slot.once) {
            auto fn = slot.fn;
            (*fn)(dt);
            continue;
        }

        m_slots[i].elapsed += dt;
        int firings = 0;
        // With interval 0.5 and 1.2 elapsed this fires twice and leaves 0.2 for later frames.
        while (firings < kMaxFiringsPerFrame) {
            Slot& s = m_slots[i];
            if (s.dead || !s.active || s.generation != generation) break;
            if (s.elapsed + kTimeEpsilon < s.interval) break;
            s.elapsed -= s.interval;
            // The margin can let a firing through slightly early, which would leave a tiny
            // negative remainder.
            if (s.elapsed < 0.0) s.elapsed = 0.0;
            ++firings;
            auto fn = s.fn;
            const double slotInterval = s.interval;
            if (s.once) {
                // Switched off before the call, so that the callback can schedule the same key
                // again and have that stand.
                s.active = false;
                s.generation = ++m_generation;
            }
            // The callback may schedule others and move the slots: s is not
            // used after it.
            (*fn)(static_cast<float>(slotInterval));
            if (slotInterval <= 0.0) break;  // a once-callback with no delay
        }
        Slot& s = m_slots[i];
        // With interval 0.1 and 1.05 elapsed, eight firings leave 0.25, of which 0.05 is kept.
        if (firings == kMaxFiringsPerFrame && s.generation == generation && s.interval > 0.0 &&
            s.elapsed >= s.interval) {
            // After a stall the missed whole intervals are dropped.
            s.elapsed = std::fmod(s.elapsed, s.interval);
        }
    }
    m_ticking = false;
    compact();
}

}  // namespace engine
