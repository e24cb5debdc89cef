#pragma once
// A menu item drawn by image nodes (usually sprites): the normal image, the
// selected one while pressed, and the disabled one (when given) while
// disabled. The images are children placed at the item's origin; the item's
// size is the normal image's size.
//
// A missing image (a sprite made from an absent frame is null) fails the
// item: create logs one line and returns null.
#include "engine/scene/MenuItem.h"

namespace engine {

class Sprite;

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback);
    template <class T>
    static MenuItemSprite* create(Node* normal, Node* selected, T* target, void (T::*fn)(Object*)) {
        return create(normal, selected, bind(target, fn));
    }
    template <class T>
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, T* target,
                                  void (T::*fn)(Object*)) {
        return create(normal, selected, disabled, bind(target, fn));
    }

    // The selected image is a copy of the normal sprite tinted (100, 100,
    // 100); the disabled one, when given, is shown while disabled.
    static MenuItemSprite* createWithTintedSelection(Sprite* normal, Callback callback);
    static MenuItemSprite* createWithTintedSelection(Sprite* normal, Node* disabled, Callback callback);
    template <class T>
    static MenuItemSprite* createWithTintedSelection(Sprite* normal, T* target, void (T::*fn)(Object*)) {
        return createWithTintedSelection(normal, bind(target, fn));
    }
    template <class T>
    static MenuItemSprite* createWithTintedSelection(Sprite* normal, Node* disabled, T* target,
                                                     void (T::*fn)(Object*)) {
        return createWithTintedSelection(normal, disabled, bind(target, fn));
    }
    static const Color3B SELECTED_TINT;

    // Null images are refused (optional disabled image: pass it only when
    // there is one).
    bool initWithImages(Node* normal, Node* selected, Node* disabled, Callback callback);

    // Swap the image child; null is refused with a log line (the disabled
    // image alone may be cleared with null).
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return m_normal; }
    Node* getSelectedImage() const { return m_selected; }
    Node* getDisabledImage() const { return m_disabled; }

    void setEnabled(bool on) override;
    void selected() override;
    void unselected() override;

protected:
    // Shows the one image that fits the item's state.
    void updateImages();

private:
    bool replaceImage(Node*& slot, Node* image, const char* what);

    // Children of this item, so weak.
    Node* m_normal = nullptr;
    Node* m_selected = nullptr;
    Node* m_disabled = nullptr;
};

}  // namespace engine
