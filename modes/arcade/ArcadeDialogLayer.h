#pragma once
// What the Arcade scene's dialogs share: each is a plain layer at the
// origin, hidden once built, whose background picture stands at the dialog
// position and is the reference of the placements inside it. A frame the
// pack lacks leaves its piece out, and a placement against a missing node
// places against the origin.
#include <string>
#include <utility>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace engine {
class LabelBMFont;
class MenuItemSprite;
class Sprite;
}  // namespace engine

class ArcadeDialogLayer : public engine::Layer {
public:
    using Callback = engine::MenuItem::Callback;

    // A bitmap-font label of text in "fonts/default_small.fnt".
    static engine::LabelBMFont* createWordLabel(const char* text);
    // A burst of stars at position on this dialog, gone when it ends.
    void showStarExploading(const engine::Vec2& position, int z);

protected:
    // A new dialog of type T, its content built from args by T::build,
    // hidden and autoreleased; null when the layer cannot be made.
    template <class T, class... Args>
    static T* make(Args&&... args) {
        auto* layer = new T();
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        layer->build(std::forward<Args>(args)...);
        layer->setVisible(false);
        return layer;
    }
    // "level_layer_bg.png" at the dialog position, not yet added.
    static engine::Sprite* makeBackground();
    // The dictionary's text of key ("Undefined" when it has none).
    static const char* text(const char* key);
    // A score as the dialogs print it; "" for 0 when emptyWhenZero.
    static std::string scoreText(unsigned int score, bool emptyWhenZero);
    // Adds child at z when both are there.
    void addPiece(engine::Node* child, int z, int tag = -1);
    // The dialog's title picture near the background's top, at z 1.
    engine::Sprite* addTitle(engine::Node* background, const char* frame);
    // The hidden new-record mark over the background's top edge (tag, z 3).
    engine::Sprite* addNewRecordMark(engine::Node* background, int tag);
    // Sound and music switches showing whether each is on.
    static engine::MenuItemSprite* soundButton(Callback callback);
    static engine::MenuItemSprite* musicButton(Callback callback);
    // The three buttons of a result dialog's bottom row: left, centre, right.
    static void placeBottomRow(engine::Node* background, engine::Node* left, engine::Node* centre,
                               engine::Node* right);
};
