#pragma once
// The Arcade pause dialog: the level line, the best Arcade score beside its
// caption (both left blank when there is no best yet) and five buttons:
// home, play and, below, sound, music and rank. The scene slides it in
// from below and decides in which states the buttons act.
#include "modes/arcade/ArcadeDialogLayer.h"
#include "modes/chain/PauseDialogParts.h"

class ArcadePauseLayer : public ArcadeDialogLayer, public PauseDialogParts {
public:
    struct Buttons {
        Callback home, play, sound, music, rank;
    };

    // Built and hidden; null when the layer cannot be made.
    static ArcadePauseLayer* create(int levelId, unsigned int bestScore, Buttons buttons);

private:
    friend class ArcadeDialogLayer;
    void build(int levelId, unsigned int bestScore, const Buttons& buttons);
};
