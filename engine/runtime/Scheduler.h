#pragma once
// Timed callbacks of nodes.
//
// Each (node, key) pair owns one slot in registration order; a frame runs
// the slots in that order. Rules callers rely on:
//  - interval 0 fires every frame with the frame time;
//  - an interval timer accumulates frame time and fires once per whole
//    interval elapsed, each time with the interval; the remainder carries
//    over; at most kMaxFiringsPerFrame firings per frame, the rest dropped;
//  - a once-callback fires after its delay and is then unscheduled;
//  - a callback registered in frame N first fires in frame N + 1;
//  - unscheduled and scheduled again, a callback takes back its slot;
//    scheduling an active callback again takes the new interval and
//    restarts its time; taken back with reschedule, an unscheduled
//    callback goes on with the time it had counted toward its next call;
//  - callbacks of nodes that are not active (not running, or paused) wait.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr int kMaxFiringsPerFrame = 8;

    void schedule(Node* target, const std::string& key, Callback fn, float interval, bool once);
    void unschedule(Node* target, const std::string& key);
    // Makes an unscheduled slot active again with its callback, interval and
    // the time already counted toward its next call; first fires in the next
    // frame. False when the node never scheduled key; an active slot is left
    // as it is.
    bool reschedule(Node* target, const std::string& key);
    void unscheduleAll(Node* target);
    // Forgets the node's slots altogether (the node is being destroyed).
    void removeTarget(Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;

    // Opens a frame before its input is handled, so that a callback
    // registered from a touch or key handler, like one registered by another
    // callback, first fires in the next frame.
    void beginFrame() { ++m_frame; }
    void tick(float dt);
    uint64_t frameIndex() const { return m_frame; }

    // Stops every callback from firing (the director's pause).
    void setPaused(bool paused) { m_paused = paused; }
    bool isPaused() const { return m_paused; }

    // Slots in use, active or not (tests and diagnostics).
    size_t slotCount() const;

private:
    struct Slot {
        Node* target = nullptr;
        std::string key;
        std::shared_ptr<Callback> fn;
        double interval = 0.0;
        double elapsed = 0.0;
        uint64_t armedFrame = 0;
        uint64_t generation = 0;
        bool active = false;
        bool once = false;
        bool dead = false;
    };
    struct KeyHash {
        size_t operator()(const std::pair<const Node*, std::string>& k) const {
            return std::hash<const void*>()(k.first) ^ (std::hash<std::string>()(k.second) * 31u);
        }
    };

    Slot* find(const Node* target, const std::string& key);
    const Slot* find(const Node* target, const std::string& key) const;
    void compact();

    std::vector<Slot> m_slots;
    std::unordered_map<std::pair<const Node*, std::string>, size_t, KeyHash> m_index;
    std::unordered_map<const Node*, std::vector<size_t>> m_byTarget;
    uint64_t m_frame = 0;
    uint64_t m_generation = 0;
    bool m_ticking = false;
    bool m_needsCompact = false;
    bool m_paused = false;
};

}  // namespace engine
