#pragma once
// Small builders the front-end screens, the play scenes and their dialogs
// share: sprites and two-image buttons from cached sprite frames, bitmap-font
// labels, and short formatted texts.
// A frame that is missing gives null (the engine logs its name), so a screen
// with a broken sheet still builds and simply lacks that piece.
#include <string>

#include "engine/scene/MenuItem.h"

namespace engine {
class LabelBMFont;
class MenuItemSprite;
class Node;
class Sprite;
}

class ScreenParts {
public:
    ScreenParts() = delete;

    // A sprite of the cached frame; null when it is missing.
    static engine::Sprite* sprite(const std::string& frame);
    // The sprite added to parent at (x, y) and z; null (nothing added) when
    // the frame or the parent is missing.
    static engine::Sprite* addSprite(engine::Node* parent, const std::string& frame, float x, float y, int z = 0);
    // The sprite centred on the design area.
    static engine::Sprite* addCentred(engine::Node* parent, const std::string& frame, int z = 0);

    // A button of two frames; null when either is missing.
    static engine::MenuItemSprite* button(const std::string& normal, const std::string& selected,
                                          engine::MenuItem::Callback callback);
    template <class T>
    static engine::MenuItemSprite* button(const std::string& normal, const std::string& selected, T* target,
                                          void (T::*fn)(engine::Object*)) {
        return button(normal, selected, engine::MenuItem::bind(target, fn));
    }
    // The back button of a screen at (x, y), alone in a menu at the origin
    // that is added to parent at z 1; null (nothing added) when a frame is
    // missing.
    static engine::MenuItemSprite* addBackButton(engine::Node* parent, float x, float y,
                                                 engine::MenuItem::Callback callback);
    template <class T>
    static engine::MenuItemSprite* addBackButton(engine::Node* parent, float x, float y, T* target,
                                                 void (T::*fn)(engine::Object*)) {
        return addBackButton(parent, x, y, engine::MenuItem::bind(target, fn));
    }
    // Swaps the normal and selected images of a switch button.
    static void setButtonImages(engine::MenuItemSprite* item, const std::string& normal, const std::string& selected);

    // A bitmap-font label, added to parent at z when a parent is given.
    static engine::LabelBMFont* label(const std::string& text, const std::string& font, engine::Node* parent = nullptr,
                                      int z = 0);

    // printf into a 100-byte buffer: longer texts are cut at 99 bytes, on
    // the start of a character.
    static std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
};
