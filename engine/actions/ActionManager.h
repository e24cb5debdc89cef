#pragma once
// Steps running actions once per frame, in the order they were started.
// It does not own the nodes: a node's destructor drops its actions. It
// keeps each action and its node alive while stepping them, so a call-back
// may remove its node, stop actions or replace the scene safely. Actions
// added during the pass begin with the next frame.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ptr.h"

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ~ActionManager();

    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    // Stops and drops every action (context teardown); what the actions
    // held may be released from here.
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    int runningActionCount(const Node* target) const;
    size_t totalActionCount() const;

    void tick(float dt);
    void setPaused(bool paused) { m_paused = paused; }
    bool isPaused() const { return m_paused; }

private:
    struct Entry {
        Ptr<Action> action;
        Node* target = nullptr;
        bool removed = false;
    };
    void markRemoved(size_t index);
    void compactIfIdle();
    void compact();

    std::vector<Entry> m_entries;
    std::unordered_map<const Node*, std::vector<size_t>> m_byTarget;  // live entries
    bool m_ticking = false;
    size_t m_removed = 0;  // removed entries still in m_entries
    bool m_paused = false;
};

}  // namespace engine
