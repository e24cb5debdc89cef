/*
 * Keeps a list of sub-items and has only the chosen one as a child. Ptr entries in the list own
 * the sub-items, so one that is swapped out lives on until its turn comes again. activate steps
 * the index, swaps the child through setSelectedIndex and then calls back. Pressed state goes to
 * the chosen sub-item, enabled state to all of them.
 */
#include "engine/scene/MenuItemToggle.h"

#include "engine/base/Log.h"

namespace engine {

MenuItemToggle* MenuItemToggle::createWithItems(const std::vector<MenuItem*>& items, Callback callback) {
    auto* toggle = new MenuItemToggle();
    if (!toggle->initWithItems(items, std::move(callback))) {
        delete toggle;
        return nullptr;
    }
    toggle->autorelease();
    return toggle;
}

bool MenuItemToggle::initWithItems(const std::vector<MenuItem*>& items, Callback callback) {
    if (!initWithCallback(std::move(callback))) return false;
    for (MenuItem* item : items) addSubItem(item);
    if (m_items.empty()) {
        log("MenuItemToggle: no sub-items; no item made");
        return false;
    }
    return true;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) return;
    m_items.emplace_back(item);
    // The index is -1 until the first item arrives, so only that one is selected here.
    if (m_index < 0) setSelectedIndex(0);
}

MenuItem* MenuItemToggle::getSubItem(int index) const {
    if (index < 0 || index >= getSubItemCount()) return nullptr;
    return m_items[static_cast<size_t>(index)].get();
}

MenuItem* MenuItemToggle::getSelectedItem() const { return getSubItem(m_index); }

void MenuItemToggle::setSelectedIndex(int index) {
    MenuItem* next = getSubItem(index);
    if (!next) return;
    MenuItem* current = getSelectedItem();
    m_index = index;
    if (current == next) return;
    // No cleanup, so the hidden sub-item keeps its actions and scheduled callbacks for when it is
    // shown again.
    if (current) removeChild(current, false);
    if (next->getParent()) {
        log("MenuItemToggle: sub-item already has a parent; not shown");
        return;
    }
    // The item takes the shown state's size and covers it exactly.
    const Size size = next->getContentSize();
    setContentSize(size);
    const Vec2& a = next->getAnchorPoint();
    // Puts the sub-item's lower left corner at the origin whatever its anchor: size 100 by 40 with
    // anchor (0.5, 0.5) gives position (50, 20).
    next->setPosition(size.width * a.x, size.height * a.y);
    next->setEnabled(isEnabled());
    addChild(next);
}

void MenuItemToggle::activate() {
    if (!isEnabled()) return;
    // Wraps after the last state: with two sub-items, index 1 goes to (1 + 1) % 2 = 0.
    if (!m_items.empty()) setSelectedIndex((m_index + 1) % getSubItemCount());
    callBack();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool on) {
    MenuItem::setEnabled(on);
    for (auto& item : m_items) item->setEnabled(on);
}

}  // namespace engine
