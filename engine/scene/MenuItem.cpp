/*
 * Keeps one callback plus the enabled and pressed flags. create returns an autoreleased item, or
 * null when init fails. activate checks the enabled flag and passes on to callBack, which does not
 * check it and calls the stored function with the item as sender.
 */
#include "engine/scene/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create(Callback callback) {
    auto* item = new MenuItem();
    if (!item->initWithCallback(std::move(callback))) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItem::init() { return initWithCallback(nullptr); }

bool MenuItem::initWithCallback(Callback callback) {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    m_callback = std::move(callback);
    m_enabled = true;
    m_selected = false;
    return true;
}

void MenuItem::setEnabled(bool on) { m_enabled = on; }

void MenuItem::selected() { m_selected = true; }

void MenuItem::unselected() { m_selected = false; }

void MenuItem::activate() {
    if (m_enabled) callBack();
}

void MenuItem::callBack() {
    if (!m_callback) return;
    // Keeps the item alive until fn returns, even if the callback removes it.
    Ptr<MenuItem> hold(this);
    // A copy: the callback may replace itself or drop the item's last owner.
    Callback fn = m_callback;
    fn(this);
}

Rect MenuItem::rect() const { return Rect({0.f, 0.f}, getContentSize()); }

}  // namespace engine
