#pragma once
// Reads of a built node tree for dialog and screen tests: children of a
// kind, sprites and buttons by the frame they show, the one menu of a
// dialog.
#include <string>
#include <vector>

#include "engine/resources/SpriteFrameCache.h"
#include "engine/runtime/Context.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace testing_support {

inline bool showsFrame(engine::Node* node, const std::string& frame) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    return sprite && sprite->getSpriteFrame() &&
           sprite->getSpriteFrame() == engine::Context::current().spriteFrames().spriteFrameByName(frame);
}

template <class T>
std::vector<T*> childrenOf(engine::Node* parent) {
    std::vector<T*> out;
    if (!parent) return out;
    for (engine::Node* child : parent->getChildren()) {
        if (auto* t = dynamic_cast<T*>(child)) out.push_back(t);
    }
    return out;
}

// The first child sprite showing frame, or null.
inline engine::Sprite* spriteShowing(engine::Node* parent, const std::string& frame) {
    for (engine::Sprite* sprite : childrenOf<engine::Sprite>(parent)) {
        if (showsFrame(sprite, frame)) return sprite;
    }
    return nullptr;
}

// The first child label reading text, or null.
inline engine::LabelBMFont* labelReading(engine::Node* parent, const std::string& text) {
    for (engine::LabelBMFont* label : childrenOf<engine::LabelBMFont>(parent)) {
        if (label->getString() == text) return label;
    }
    return nullptr;
}

// The texts of the child labels, in child order.
inline std::vector<std::string> labelTexts(engine::Node* parent) {
    std::vector<std::string> out;
    for (engine::LabelBMFont* label : childrenOf<engine::LabelBMFont>(parent)) out.push_back(label->getString());
    return out;
}

// Every child label reading text.
inline std::vector<engine::LabelBMFont*> labelsReading(engine::Node* parent, const std::string& text) {
    std::vector<engine::LabelBMFont*> out;
    for (engine::LabelBMFont* label : childrenOf<engine::LabelBMFont>(parent)) {
        if (label->getString() == text) out.push_back(label);
    }
    return out;
}

// The dialog's menu when it has exactly one.
inline engine::Menu* onlyMenu(engine::Node* dialog) {
    std::vector<engine::Menu*> menus = childrenOf<engine::Menu>(dialog);
    return menus.size() == 1 ? menus[0] : nullptr;
}

// The normal frames of the menu's sprite buttons, in menu order, among
// the names asked for.
inline std::vector<std::string> buttonFaces(engine::Menu* menu, const std::vector<std::string>& names) {
    std::vector<std::string> out;
    if (!menu) return out;
    for (engine::Node* item : menu->getChildren()) {
        auto* button = dynamic_cast<engine::MenuItemSprite*>(item);
        for (const std::string& name : names) {
            if (button && showsFrame(button->getNormalImage(), name)) out.push_back(name);
        }
    }
    return out;
}

// The button of the dialog's menu whose normal image shows frame, or null.
inline engine::MenuItemSprite* buttonShowing(engine::Node* dialog, const std::string& frame) {
    engine::Menu* menu = onlyMenu(dialog);
    if (!menu) return nullptr;
    for (engine::Node* item : menu->getChildren()) {
        auto* button = dynamic_cast<engine::MenuItemSprite*>(item);
        if (button && showsFrame(button->getNormalImage(), frame)) return button;
    }
    return nullptr;
}

}  // namespace testing_support
