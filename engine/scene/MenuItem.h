#pragma once
// A tappable node inside a Menu. The menu decides hits and calls selected(),
// unselected() and activate(); the item only shows its state and calls back.
//
// Callbacks get the item as the sender. A member function of the form
// `void T::fn(Object* sender)` binds through MenuItem::bind (the item keeps a
// plain pointer to the target, which must outlive the item, as the layer
// that holds a menu does).
#include <functional>

#include "engine/scene/Node.h"

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Object* sender)>;

    template <class T>
    static Callback bind(T* target, void (T::*fn)(Object*)) {
        if (!target || !fn) return nullptr;
        return [target, fn](Object* sender) { (target->*fn)(sender); };
    }

    static MenuItem* create(Callback callback = nullptr);
    bool init() override;
    bool initWithCallback(Callback callback);

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    template <class T>
    void setCallback(T* target, void (T::*fn)(Object*)) { m_callback = bind(target, fn); }

    // Disabled items get no hits and do not call back.
    virtual void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }

    // Pressed / released look; overrides call the base.
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return m_selected; }

    // Calls back with this item as the sender (enabled items only). The
    // callback may remove the item or its menu: the item lives through it.
    virtual void activate();

    // The tap box in the item's own space.
    Rect rect() const;

protected:
    void callBack();

private:
    Callback m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

}  // namespace engine
