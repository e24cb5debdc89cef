#pragma once
// The layer shown after a cleared Arcade level: the "level up" banner, the
// current-score caption and the run score counting up below it. No
// background, no buttons.
#include "modes/arcade/ArcadeDialogLayer.h"

class ArcadeLevelUpLayer : public ArcadeDialogLayer {
public:
    // Built and hidden; null when the layer cannot be made.
    static ArcadeLevelUpLayer* create();

    // After the last level there is no next one to announce.
    void hideBanner();
    // The score label counts to score in 0.5 s.
    void countTo(unsigned int score);

    engine::Sprite* getLevelUpBanner() const { return m_levelUpBanner; }
    engine::LabelBMFont* getCaption() const { return m_caption; }
    engine::LabelBMFont* getLevelUpScoreLabel() const { return m_levelUpScoreLabel; }

private:
    friend class ArcadeDialogLayer;
    void build();

    // Children of this layer, so weak.
    engine::Sprite* m_levelUpBanner = nullptr;
    engine::LabelBMFont* m_caption = nullptr;
    engine::LabelBMFont* m_levelUpScoreLabel = nullptr;
};
