#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::~ActionManager() {
    for (Entry& e : m_entries) {
        if (!e.removed && e.action) e.action->stop();
    }
}

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) return;
    Entry e;
    e.action = action;
    e.target = target;
    m_entries.push_back(std::move(e));
    m_byTarget[target].push_back(m_entries.size() - 1);
    ++target->m_actionCount;
    action->startWithTarget(target);
}

void ActionManager::markRemoved(size_t index) {
    Entry& e = m_entries[index];
    if (e.removed) return;
    e.removed = true;
    --e.target->m_actionCount;
    auto it = m_byTarget.find(e.target);
    if (it != m_byTarget.end()) {
        auto& list = it->second;
        list.erase(std::remove(list.begin(), list.end(), index), list.end());
        if (list.empty()) m_byTarget.erase(it);
    }
    // The entry lets go of its action here; the slot goes at the next
    // compaction. stop() may drop the last outside reference, and the
    // action's release may call back into the manager: e is not used after.
    Ptr<Action> action = std::move(e.action);
    ++m_removed;
    action->stop();
}

void ActionManager::compactIfIdle() {
    // Inside a pass the indices of the entries must stay put. Slots are
    // closed once they are half the list, so each removal costs O(1)
    // amortised however many actions run.
    if (!m_ticking && m_removed > 16 && m_removed * 2 > m_entries.size()) compact();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (!m_entries[i].removed && m_entries[i].action.get() == action) {
            markRemoved(i);
            compactIfIdle();
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = m_byTarget.find(target);
    if (it == m_byTarget.end()) return;
    std::vector<size_t> indices = it->second;
    // A stop() may remove more actions; the indices must hold until the end.
    const bool wasTicking = m_ticking;
    m_ticking = true;
    for (size_t i : indices) markRemoved(i);
    m_ticking = wasTicking;
    compactIfIdle();
}

void ActionManager::removeAllActions() {
    const bool wasTicking = m_ticking;
    m_ticking = true;
    for (size_t i = 0; i < m_entries.size(); ++i) markRemoved(i);
    m_ticking = wasTicking;
    compactIfIdle();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    auto it = m_byTarget.find(target);
    if (it == m_byTarget.end()) return;
    for (size_t i : it->second) {
        if (m_entries[i].action && m_entries[i].action->getTag() == tag) {
            markRemoved(i);
            compactIfIdle();
            return;
        }
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    auto it = m_byTarget.find(target);
    if (it == m_byTarget.end()) return nullptr;
    for (size_t i : it->second) {
        if (m_entries[i].action && m_entries[i].action->getTag() == tag) return m_entries[i].action.get();
    }
    return nullptr;
}

int ActionManager::runningActionCount(const Node* target) const { return target ? target->m_actionCount : 0; }

size_t ActionManager::totalActionCount() const {
    size_t n = 0;
    for (const Entry& e : m_entries) n += e.removed ? 0 : 1;
    return n;
}

void ActionManager::compact() {
    if (m_removed == 0) return;
    std::vector<Entry> kept;
    kept.reserve(m_entries.size());
    for (Entry& e : m_entries) {
        if (!e.removed) kept.push_back(std::move(e));
    }
    // Releasing the removed actions may run destructors that touch us again.
    std::vector<Entry> dropped;
    dropped.swap(m_entries);
    m_entries.swap(kept);
    m_byTarget.clear();
    for (size_t i = 0; i < m_entries.size(); ++i) m_byTarget[m_entries[i].target].push_back(i);
    m_removed = 0;
    m_ticking = true;  // defer any compaction triggered while dropping
    dropped.clear();
    m_ticking = false;
}

void ActionManager::tick(float dt) {
    if (m_paused) return;
    m_ticking = true;
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (m_entries[i].removed) continue;
        Node* target = m_entries[i].target;
        if (!target->isActive()) continue;
        Ptr<Node> holdTarget(target);
        Ptr<Action> action = m_entries[i].action;
        action->step(dt);
        if (!m_entries[i].removed && action->isDone()) markRemoved(i);
    }
    m_ticking = false;
    compactIfIdle();
}

}  // namespace engine
