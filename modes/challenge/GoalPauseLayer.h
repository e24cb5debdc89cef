#pragma once
// The Challenge pause dialog: the level line (pack and number in the pack),
// the stored best result beside its caption (the caption hidden and the
// line lower when there is none) and six buttons: home, replay and play,
// and below sound, select level and music. The scene slides it in from
// below and decides in which states the buttons act.
#include "modes/arcade/ArcadeDialogLayer.h"

class GoalPauseLayer : public ArcadeDialogLayer {
public:
    struct Buttons {
        Callback home, selectLevel, replay, sound, play, music;
    };

    // Built and hidden; null when the layer cannot be made.
    static GoalPauseLayer* create(int levelId, int bestResult, Buttons buttons);

    engine::LabelBMFont* getLevelLine() const { return m_levelLine; }
    engine::LabelBMFont* getBestCaption() const { return m_bestCaption; }
    engine::LabelBMFont* getBestNumber() const { return m_bestNumber; }
    engine::MenuItemSprite* getSoundItem() const { return m_soundItem; }
    engine::MenuItemSprite* getMusicItem() const { return m_musicItem; }

private:
    void build(int levelId, int bestResult, const Buttons& buttons);

    // Children of this layer, so weak.
    engine::LabelBMFont* m_levelLine = nullptr;
    engine::LabelBMFont* m_bestCaption = nullptr;
    engine::LabelBMFont* m_bestNumber = nullptr;
    engine::MenuItemSprite* m_soundItem = nullptr;
    engine::MenuItemSprite* m_musicItem = nullptr;
};
