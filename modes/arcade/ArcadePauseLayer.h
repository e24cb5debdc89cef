#pragma once
// The Arcade pause dialog: the level line, the best Arcade score beside its
// caption (both left blank when there is no best yet) and five buttons:
// home, play and, below, sound, music and rank. The scene slides it in
// from below and decides in which states the buttons act.
#include "modes/arcade/ArcadeDialogLayer.h"

namespace engine {
class MenuItemSprite;
}

class ArcadePauseLayer : public ArcadeDialogLayer {
public:
    struct Buttons {
        Callback home, play, sound, music, rank;
    };

    // Built and hidden; null when the layer cannot be made.
    static ArcadePauseLayer* create(int levelId, unsigned int bestScore, Buttons buttons);

    engine::LabelBMFont* getLevelLine() const { return m_levelLine; }
    engine::LabelBMFont* getBestCaption() const { return m_bestCaption; }
    engine::LabelBMFont* getBestNumber() const { return m_bestNumber; }
    engine::MenuItemSprite* getSoundItem() const { return m_soundItem; }
    engine::MenuItemSprite* getMusicItem() const { return m_musicItem; }

private:
    friend class ArcadeDialogLayer;
    void build(int levelId, unsigned int bestScore, const Buttons& buttons);

    // Children of this layer, so weak.
    engine::LabelBMFont* m_levelLine = nullptr;
    engine::LabelBMFont* m_bestCaption = nullptr;
    engine::LabelBMFont* m_bestNumber = nullptr;
    engine::MenuItemSprite* m_soundItem = nullptr;
    engine::MenuItemSprite* m_musicItem = nullptr;
};
