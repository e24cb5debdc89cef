/*
 * Shows one of up to three image children according to the enabled and pressed flags. The create
 * functions end in initWithImages, which checks the whole set before it attaches anything through
 * replaceImage. Each later change of image or state goes through updateImages, which picks the
 * visible child and sets the item's size again.
 */
#include "engine/scene/MenuItemSprite.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {

const Color3B MenuItemSprite::SELECTED_TINT(100, 100, 100);

namespace {
// A sprite showing what the normal one shows, darkened.
Sprite* tintedCopy(Sprite* normal) {
    // A normal sprite without a frame gives an empty sprite, which then gets the same size below.
    Sprite* copy = normal->getSpriteFrame() ? Sprite::createWithSpriteFrame(normal->getSpriteFrame()) : Sprite::create();
    if (!copy) return nullptr;
    copy->setContentSize(normal->getContentSize());
    copy->setFlipX(normal->isFlippedX());
    copy->setFlipY(normal->isFlippedY());
    copy->setBlendFunc(normal->getBlendFunc());
    copy->setOpacity(normal->getOpacity());
    // The fixed tint replaces the normal sprite's own colour, which is not carried over.
    copy->setColor(MenuItemSprite::SELECTED_TINT);
    return copy;
}
}  // namespace

MenuItemSprite* MenuItemSprite::createWithTintedSelection(Sprite* normal, Callback callback) {
    if (!normal) {
        log("MenuItemSprite: missing normal image; no item made");
        return nullptr;
    }
    // If the copy could not be made, the null goes on to initWithImages, which logs it as a
    // missing selected image and fails.
    return create(normal, tintedCopy(normal), std::move(callback));
}

MenuItemSprite* MenuItemSprite::createWithTintedSelection(Sprite* normal, Node* disabled, Callback callback) {
    if (!normal) {
        log("MenuItemSprite: missing normal image; no item made");
        return nullptr;
    }
    return create(normal, tintedCopy(normal), disabled, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
    auto* item = new MenuItemSprite();
    if (!item->initWithImages(normal, selected, nullptr, std::move(callback))) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    // initWithImages takes a null disabled image as "none", so this overload has to stop here;
    // otherwise a disabled sprite that failed to load would pass unnoticed.
    if (!disabled) {
        log("MenuItemSprite: missing disabled image; no item made");
        return nullptr;
    }
    auto* item = new MenuItemSprite();
    if (!item->initWithImages(normal, selected, disabled, std::move(callback))) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemSprite::initWithImages(Node* normal, Node* selected, Node* disabled, Callback callback) {
    if (!normal || !selected) {
        log("MenuItemSprite: missing %s image; no item made", normal ? "selected" : "normal");
        return false;
    }
    // A node can have one parent and fill one slot: the second replaceImage would find it already
    // attached and refuse it.
    if (normal == selected || (disabled && (disabled == normal || disabled == selected))) {
        log("MenuItemSprite: one node passed as two images; no item made");
        return false;
    }
    // Checked for all images before the first is attached, so a refused set leaves none of them as
    // a child of an item that is about to be deleted.
    for (Node* image : {normal, selected, disabled}) {
        if (image && image->getParent()) {
            log("MenuItemSprite: image already has a parent; no item made");
            return false;
        }
    }
    if (!initWithCallback(std::move(callback))) return false;
    // The results can be ignored, since the checks above have ruled out an image with a parent.
    replaceImage(m_normal, normal, "normal");
    replaceImage(m_selected, selected, "selected");
    if (disabled) replaceImage(m_disabled, disabled, "disabled");
    updateImages();
    return true;
}

// slot is a reference to one of the three image members, so the same steps serve each of them.
// Returns false only when the image is refused, and the old one then stays.
bool MenuItemSprite::replaceImage(Node*& slot, Node* image, const char* what) {
    // Has to come before the parent check: the image already in the slot has this item as its
    // parent and would be refused.
    if (image == slot) return true;
    if (image && image->getParent()) {
        log("MenuItemSprite: %s image already has a parent; kept the old one", what);
        return false;
    }
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        image->setAnchorPoint({0.f, 0.f});
        image->setPosition(0.f, 0.f);
        addChild(image);
    }
    return true;
}

void MenuItemSprite::setNormalImage(Node* image) {
    if (!image) {
        log("MenuItemSprite: null normal image ignored");
        return;
    }
    if (!replaceImage(m_normal, image, "normal")) return;
    setContentSize(image->getContentSize());
    updateImages();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    if (!image) {
        log("MenuItemSprite: null selected image ignored");
        return;
    }
    if (replaceImage(m_selected, image, "selected")) updateImages();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    // A null image empties the slot, and updateImages then falls back to the normal image while
    // disabled.
    if (replaceImage(m_disabled, image, "disabled")) updateImages();
}

void MenuItemSprite::setEnabled(bool on) {
    MenuItem::setEnabled(on);
    updateImages();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImages();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImages();
}

void MenuItemSprite::updateImages() {
    if (m_normal) setContentSize(m_normal->getContentSize());
    Node* shown = m_normal;
    // Disabled wins over pressed: an item that is both shows the disabled image, or the normal one
    // if there is none, and never the selected one.
    if (!isEnabled()) {
        if (m_disabled) shown = m_disabled;
    } else if (isSelected() && m_selected) {
        shown = m_selected;
    }
    for (Node* image : {m_normal, m_selected, m_disabled}) {
        if (image) image->setVisible(image == shown);
    }
}

}  // namespace engine
