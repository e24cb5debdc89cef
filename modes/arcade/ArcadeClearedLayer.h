#pragma once
// A level-cleared dialog for Arcade levels: a hidden new-high-score mark,
// the title, the final-score caption and its number. The Arcade flow
// builds it with every scene and never shows it.
#include "modes/arcade/ArcadeDialogLayer.h"

class ArcadeClearedLayer : public ArcadeDialogLayer {
public:
    static constexpr int kHighScoreMarkTag = 104;

    // Built and hidden; null when the layer cannot be made.
    static ArcadeClearedLayer* create();

    engine::LabelBMFont* getClearedScoreLabel() const { return m_clearedScoreLabel; }

private:
    friend class ArcadeDialogLayer;
    void build();

    engine::LabelBMFont* m_clearedScoreLabel = nullptr;  // a child, so weak
};
