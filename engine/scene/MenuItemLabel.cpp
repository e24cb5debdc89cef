/*
 * Wraps a label node as a child and keeps the item's size, colour and scale in step with it.
 * initWithLabel checks the label first, then sets the base state, then lets setLabel attach it.
 * The enabled colour and the resting scale are saved on the way into the disabled or pressed state
 * and put back on the way out.
 */
#include "engine/scene/MenuItemLabel.h"

#include "engine/base/Log.h"

namespace engine {

MenuItemLabel* MenuItemLabel::create(Node* label, Callback callback) {
    auto* item = new MenuItemLabel();
    if (!item->initWithLabel(label, std::move(callback))) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemLabel::initWithLabel(Node* label, Callback callback) {
    if (!label || label->getParent()) {
        log("MenuItemLabel: %s; no item made", label ? "label already has a parent" : "missing label");
        return false;
    }
    if (!initWithCallback(std::move(callback))) return false;
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (!label || label->getParent()) {
        log("MenuItemLabel: %s ignored", label ? "label with a parent" : "null label");
        return;
    }
    if (m_label) removeChild(m_label, true);
    m_label = label;
    // Read before updateLabelColor, which may paint the disabled colour over it.
    m_enabledColor = label->getColor();
    label->setAnchorPoint({0.f, 0.f});
    label->setPosition(0.f, 0.f);
    addChild(label);
    updateSizeFromLabel();
    updateLabelColor();
}

void MenuItemLabel::updateSizeFromLabel() {
    if (m_label) setContentSize(m_label->getContentSize());
}

void MenuItemLabel::updateLabelColor() {
    if (m_label) m_label->setColor(isEnabled() ? m_enabledColor : m_disabledColor);
}

void MenuItemLabel::setEnabled(bool on) {
    // Saves the colour only when going from enabled to disabled; a second disable would otherwise
    // store the disabled colour as the enabled one.
    if (on != isEnabled() && m_label && isEnabled()) m_enabledColor = m_label->getColor();
    MenuItem::setEnabled(on);
    updateLabelColor();
}

void MenuItemLabel::selected() {
    // Without this check a repeated press would save the grown scale as the resting one: 1.2, then
    // 1.44.
    if (!isSelected()) {
        m_restScaleX = getScaleX();
        m_restScaleY = getScaleY();
        setScale(m_restScaleX * SELECTED_SCALE, m_restScaleY * SELECTED_SCALE);
    }
    MenuItem::selected();
}

void MenuItemLabel::unselected() {
    if (isSelected()) setScale(m_restScaleX, m_restScaleY);
    MenuItem::unselected();
}

}  // namespace engine
