#pragma once
// Touch and key input.
//
// Touch listeners are bound to nodes and asked one by one in reverse draw
// order (the top-most first); only listeners of running, visible nodes
// (every ancestor visible) are asked. A listener claims a touch by
// answering true to began; moved, ended and cancelled then go to the
// claimers only. A swallowing claimer hides the touch from the listeners
// below it. Key listeners of running nodes all hear every key; nothing is
// swallowed. Listeners go away with their node.
#include <functional>
#include <map>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/base/Object.h"
#include "engine/base/Ptr.h"
#include "engine/runtime/Touch.h"

namespace engine {

class Node;

class TouchListener : public Object {
public:
    static TouchListener* create();

    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

    void setSwallowTouches(bool on) { m_swallow = on; }
    bool isSwallowTouches() const { return m_swallow; }
    void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }

private:
    bool m_swallow = false;
    bool m_enabled = true;
};

class KeyListener : public Object {
public:
    static KeyListener* create();

    std::function<void(int keyCode)> onKeyPressed;
    std::function<void(int keyCode)> onKeyReleased;

    void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }

private:
    bool m_enabled = true;
};

class InputDispatcher {
public:
    void addTouchListener(TouchListener* listener, Node* node);
    void removeTouchListener(TouchListener* listener);
    void addKeyListener(KeyListener* listener, Node* node);
    void removeKeyListener(KeyListener* listener);
    void removeListenersFor(Node* node);
    size_t touchListenerCount() const { return m_touch.size(); }

    // Delivers one event to the listeners under root (the running scene).
    void dispatch(const InputEvent& event, Node* root);
    // Ends every claimed touch with a cancel (scene changes, background).
    void cancelAllTouches();

private:
    struct TouchEntry {
        Ptr<TouchListener> listener;
        Node* node = nullptr;
    };
    struct KeyEntry {
        Ptr<KeyListener> listener;
        Node* node = nullptr;
    };
    struct ActiveTouch {
        Touch touch;
        std::vector<Ptr<TouchListener>> claimers;
    };

    std::vector<TouchEntry> orderedTouchListeners(Node* root) const;
    bool isRegistered(const TouchListener* listener) const;
    void dispatchTouch(const InputEvent& event, Node* root);
    void dispatchKey(const InputEvent& event, Node* root);

    std::vector<TouchEntry> m_touch;
    std::vector<KeyEntry> m_key;
    std::map<int, ActiveTouch> m_active;
};

}  // namespace engine
