#pragma once
// A menu item that shows a label node (bitmap-font, TTF or any other node
// with a content size). The label is a child at the item's origin; the
// item's size follows the label's. While pressed the item grows by a
// fifth; while disabled the label takes the disabled colour.
#include "engine/scene/MenuItem.h"

namespace engine {

class MenuItemLabel : public MenuItem {
public:
    static constexpr float SELECTED_SCALE = 1.2f;

    // A null label fails (logged, null).
    static MenuItemLabel* create(Node* label, Callback callback = nullptr);
    template <class T>
    static MenuItemLabel* create(Node* label, T* target, void (T::*fn)(Object*)) {
        return create(label, bind(target, fn));
    }
    bool initWithLabel(Node* label, Callback callback);

    // Swaps the label child; null is refused with a log line.
    void setLabel(Node* label);
    Node* getLabel() const { return m_label; }
    // Call after the label's text changed, so the tap box follows.
    void updateSizeFromLabel();

    void setDisabledColor(const Color3B& color) { m_disabledColor = color; updateLabelColor(); }
    const Color3B& getDisabledColor() const { return m_disabledColor; }

    void setEnabled(bool on) override;
    void selected() override;
    void unselected() override;

private:
    void updateLabelColor();

    Node* m_label = nullptr;  // child, so weak
    Color3B m_enabledColor;
    Color3B m_disabledColor{126, 126, 126};
    float m_restScaleX = 1.f;
    float m_restScaleY = 1.f;
};

}  // namespace engine
