#pragma once
// The Arcade play scene in least form: the relay's target for the end of a
// cleared level's remaining-score show. The scene's set-up, its polling of
// the chain layer and its dialogs come with the play scene itself.
#include "engine/scene/Layer.h"

class ArcadeScene : public engine::Layer {
public:
    // Empties the relay's scene slot when it still points here.
    ~ArcadeScene() override;
    // The remaining-score show has ended; the level-up follows here.
    virtual void levelCleared();
};
