#pragma once
// The Challenge pause dialog: the level line (pack and number in the pack),
// the stored best result beside its caption (the caption hidden and the
// line lower when there is none) and six buttons: home, replay and play,
// and below sound, select level and music. The scene slides it in from
// below and decides in which states the buttons act.
#include "modes/arcade/ArcadeDialogLayer.h"
#include "modes/chain/PauseDialogParts.h"

class GoalPauseLayer : public ArcadeDialogLayer, public PauseDialogParts {
public:
    struct Buttons {
        Callback home, selectLevel, replay, sound, play, music;
    };

    // Built and hidden; null when the layer cannot be made.
    static GoalPauseLayer* create(int levelId, int bestResult, Buttons buttons);

private:
    friend class ArcadeDialogLayer;
    void build(int levelId, int bestResult, const Buttons& buttons);
};
