#pragma once
// The pieces the modes' pause dialogs share: the level line at the top of
// the background, the best result beside its caption under it, and the
// sound and music switches. A dialog derives from it beside its layer class
// and builds the rest itself.
#include <string>

namespace engine {
class LabelBMFont;
class MenuItemSprite;
class Node;
}  // namespace engine

class PauseDialogParts {
public:
    engine::LabelBMFont* getLevelLine() const { return m_levelLine; }
    engine::LabelBMFont* getBestCaption() const { return m_bestCaption; }
    engine::LabelBMFont* getBestNumber() const { return m_bestNumber; }
    engine::MenuItemSprite* getSoundItem() const { return m_soundItem; }
    engine::MenuItemSprite* getMusicItem() const { return m_musicItem; }

protected:
    // The level line in font at the pause scale, inside the top of
    // background, added to dialog at z 2.
    void addLevelLine(engine::Node* dialog, engine::Node* background, const std::string& line, const char* font);
    // The caption under the level line (captionX along it) and number to
    // its right, both in font at 0.8, added to dialog at z 2.
    void addBest(engine::Node* dialog, const char* caption, const std::string& number, const char* font,
                 int captionX);

    // Children of the dialog, so weak.
    engine::LabelBMFont* m_levelLine = nullptr;
    engine::LabelBMFont* m_bestCaption = nullptr;
    engine::LabelBMFont* m_bestNumber = nullptr;
    engine::MenuItemSprite* m_soundItem = nullptr;
    engine::MenuItemSprite* m_musicItem = nullptr;
};
