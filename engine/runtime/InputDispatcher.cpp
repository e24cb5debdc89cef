/*
 * Delivers touches and keys to listeners tied to nodes. A new touch is offered from the topmost
 * drawn node down; listeners that return true claim the finger, are stored in m_active under its
 * id, and alone hear its moves and its end. Keys need no claim and go to each enabled listener
 * whose running node is in the tree. Handlers may add or remove listeners as they run, so delivery
 * walks copies and checks registration again before it calls.
 */
#include "engine/runtime/InputDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/Node.h"

namespace engine {

TouchListener* TouchListener::create() {
    auto* l = new TouchListener();
    l->autorelease();
    return l;
}

KeyListener* KeyListener::create() {
    auto* l = new KeyListener();
    l->autorelease();
    return l;
}

void InputDispatcher::addTouchListener(TouchListener* listener, Node* node) {
    // A listener is registered once: adding it again, even with another node, changes nothing and
    // the first node stays. Key listeners follow the same rule.
    if (!listener || !node || isRegistered(listener)) return;
    m_touch.push_back({listener, node});
}

// Claims in m_active are left alone here; dispatchTouch and cancelAllTouches skip them while the
// listener is not registered.
void InputDispatcher::removeTouchListener(TouchListener* listener) {
    m_touch.erase(std::remove_if(m_touch.begin(), m_touch.end(),
                                 [&](const TouchEntry& e) { return e.listener.get() == listener; }),
                  m_touch.end());
}

void InputDispatcher::addKeyListener(KeyListener* listener, Node* node) {
    if (!listener || !node) return;
    for (const KeyEntry& e : m_key) {
        if (e.listener.get() == listener) return;
    }
    m_key.push_back({listener, node});
}

void InputDispatcher::removeKeyListener(KeyListener* listener) {
    m_key.erase(std::remove_if(m_key.begin(), m_key.end(),
                               [&](const KeyEntry& e) { return e.listener.get() == listener; }),
                m_key.end());
}

void InputDispatcher::removeListenersFor(Node* node) {
    // Claims are stored by listener, not by node, so the node's listeners are collected before
    // their entries go. Otherwise one that is added again under another node would go on hearing a
    // finger it claimed here.
    std::vector<Ptr<TouchListener>> dropped;
    for (const TouchEntry& e : m_touch) {
        if (e.node == node) dropped.push_back(e.listener);
    }
    m_touch.erase(std::remove_if(m_touch.begin(), m_touch.end(), [&](const TouchEntry& e) { return e.node == node; }),
                  m_touch.end());
    m_key.erase(std::remove_if(m_key.begin(), m_key.end(), [&](const KeyEntry& e) { return e.node == node; }),
                m_key.end());
    for (auto& active : m_active) {
        auto& c = active.second.claimers;
        c.erase(std::remove_if(c.begin(), c.end(),
                               [&](const Ptr<TouchListener>& l) {
                                   return std::find(dropped.begin(), dropped.end(), l) != dropped.end();
                               }),
                c.end());
    }
}

bool InputDispatcher::isRegistered(const TouchListener* listener) const {
    for (const TouchEntry& e : m_touch) {
        if (e.listener.get() == listener) return true;
    }
    return false;
}

namespace {
// Numbers the visible nodes under root in the order they are drawn.
void numberInDrawOrder(Node* node, std::unordered_map<const Node*, size_t>& order) {
    // Returning here leaves out the whole subtree, so a visible child of a hidden node gets no
    // number either.
    if (!node->isVisible()) return;
    node->sortChildrenIfNeeded();
    const auto& children = node->getChildren();
    size_t i = 0;
    // Children with a negative z-order are drawn before their parent, and stopping at the first
    // other child relies on the sort above. For a root with childless children at -1, 0 and 2, the
    // first child gets 0, the root 1 and the others 2 and 3.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) numberInDrawOrder(children[i], order);
    order.emplace(node, order.size());
    for (; i < children.size(); ++i) numberInDrawOrder(children[i], order);
}
}  // namespace

std::vector<InputDispatcher::TouchEntry> InputDispatcher::orderedTouchListeners(Node* root) const {
    std::vector<TouchEntry> out;
    if (!root) return out;
    std::unordered_map<const Node*, size_t> order;
    numberInDrawOrder(root, order);
    std::vector<std::pair<size_t, size_t>> ranked;  // (draw index, registration index)
    for (size_t i = 0; i < m_touch.size(); ++i) {
        const TouchEntry& e = m_touch[i];
        if (!e.listener->isEnabled() || !e.node->isRunning()) continue;
        auto it = order.find(e.node);
        // A node without a number is hidden, under a hidden parent, or outside root's tree.
        if (it == order.end()) continue;
        ranked.emplace_back(it->second, i);
    }
    // The highest draw index comes first, so the node drawn on top is asked first. The stable sort
    // keeps registration order within one node: registrations 0, 1 and 2 with draw indexes 5, 9
    // and 5 come out as 1, 0, 2.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& r : ranked) out.push_back(m_touch[r.second]);
    return out;
}

void InputDispatcher::dispatch(const InputEvent& event, Node* root) {
    switch (event.kind) {
        case InputKind::TouchBegan:
        case InputKind::TouchMoved:
        case InputKind::TouchEnded:
        case InputKind::TouchCancelled: dispatchTouch(event, root); break;
        case InputKind::KeyPressed:
        case InputKind::KeyReleased: dispatchKey(event, root); break;
        default: break;
    }
}

void InputDispatcher::dispatchTouch(const InputEvent& event, Node* root) {
    if (event.kind == InputKind::TouchBegan) {
        // A began for a finger still held replaces the old touch.
        m_active.erase(event.touchId);
        ActiveTouch active;
        active.touch.begin(event.touchId, event.location);
        for (const TouchEntry& entry : orderedTouchListeners(root)) {
            if (!isRegistered(entry.listener.get())) continue;  // removed by an earlier handler
            Ptr<TouchListener> listener = entry.listener;
            // The handler may take the node out of the tree or drop the listener, so both are held
            // until the call has returned.
            Ptr<Node> hold(entry.node);
            if (!listener->onTouchBegan || !listener->onTouchBegan(&active.touch)) continue;
            active.claimers.push_back(listener);
            // Swallowing counts only after a claim; a listener that refuses the touch lets it pass
            // on whatever its setting.
            if (listener->isSwallowTouches()) break;
        }
        // A touch nobody claimed is not stored, so its later events end at the lookup below.
        if (!active.claimers.empty()) m_active[event.touchId] = std::move(active);
        return;
    }

    auto it = m_active.find(event.touchId);
    if (it == m_active.end()) return;
    it->second.touch.moveTo(event.location);
    // Touch and claimers are copied because a handler can change m_active, for example through
    // removeListenersFor, while the loop runs.
    Touch touch = it->second.touch;
    std::vector<Ptr<TouchListener>> claimers = it->second.claimers;
    // An end or cancel forgets the finger before the handlers run, so a handler that calls
    // cancelAllTouches does not cancel this touch again.
    if (event.kind != InputKind::TouchMoved) m_active.erase(it);
    for (const Ptr<TouchListener>& listener : claimers) {
        // Only registration is checked, so a listener disabled after its claim still hears the
        // rest of the touch.
        if (!isRegistered(listener.get())) continue;
        switch (event.kind) {
            case InputKind::TouchMoved:
                if (listener->onTouchMoved) listener->onTouchMoved(&touch);
                break;
            case InputKind::TouchEnded:
                if (listener->onTouchEnded) listener->onTouchEnded(&touch);
                break;
            default:
                if (listener->onTouchCancelled) listener->onTouchCancelled(&touch);
                break;
        }
    }
}

void InputDispatcher::dispatchKey(const InputEvent& event, Node* root) {
    if (!root) return;
    std::unordered_map<const Node*, size_t> order;
    numberInDrawOrder(root, order);
    std::vector<std::pair<size_t, Ptr<KeyListener>>> ranked;
    for (const KeyEntry& e : m_key) {
        if (!e.listener->isEnabled() || !e.node->isRunning()) continue;
        // Key listeners hear keys even under hidden parents, as long as the
        // node belongs to the tree under root.
        const Node* top = e.node;
        while (top->getParent()) top = top->getParent();
        if (top != root) continue;
        auto it = order.find(e.node);
        // Hidden nodes have no draw number and rank 0, level with the first node drawn. If root
        // itself is hidden, they all rank 0 and registration order decides.
        ranked.emplace_back(it == order.end() ? 0 : it->second, e.listener);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& r : ranked) {
        bool stillThere = false;
        // The references in ranked keep a listener removed by an earlier handler alive for this
        // comparison, which then skips it.
        for (const KeyEntry& e : m_key) stillThere = stillThere || e.listener == r.second.get();
        if (!stillThere) continue;
        if (event.kind == InputKind::KeyPressed) {
            if (r.second->onKeyPressed) r.second->onKeyPressed(event.keyCode);
        } else if (r.second->onKeyReleased) {
            r.second->onKeyReleased(event.keyCode);
        }
    }
}

void InputDispatcher::cancelAllTouches() {
    // The touches are moved out before any handler runs, so a nested call finds nothing to cancel
    // twice. The clear() is needed because a moved-from container is not guaranteed to be empty.
    auto active = std::move(m_active);
    m_active.clear();
    for (auto& a : active) {
        for (auto& listener : a.second.claimers) {
            if (isRegistered(listener.get()) && listener->onTouchCancelled) listener->onTouchCancelled(&a.second.touch);
        }
    }
}

}  // namespace engine
