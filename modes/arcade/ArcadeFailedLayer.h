#pragma once
// The Arcade game-over dialog: the title, three hidden top-place badges
// under it, the best score before this run, the final score that counts up
// from that best, and the home, replay and rank buttons.
#include "engine/base/Geometry.h"
#include "modes/arcade/ArcadeDialogLayer.h"

class ArcadeFailedLayer : public ArcadeDialogLayer {
public:
    // Tags of the top-one, top-two and top-three badges.
    static constexpr int kTopOneTag = 105;
    static constexpr int kTopTwoTag = 106;
    static constexpr int kTopThreeTag = 107;

    struct Buttons {
        Callback home, replay, rank;
    };

    // Built and hidden; null when the layer cannot be made.
    static ArcadeFailedLayer* create(unsigned int bestScore, Buttons buttons);

    // The final score counts from the number shown to score in 0.5 s.
    void countTo(unsigned int score);
    // The badge of place 1, 2 or 3 drops in from three times its size and
    // a burst of stars marks where it lands; other places show nothing.
    void showBadge(int place);
    // A burst of stars at position on this dialog.
    void showStarExploading(const engine::Vec2& position);

    engine::LabelBMFont* getBestCaption() const { return m_bestCaption; }
    engine::LabelBMFont* getBestNumber() const { return m_bestNumber; }
    engine::LabelBMFont* getFinalCaption() const { return m_finalCaption; }
    engine::LabelBMFont* getFinalScoreLabel() const { return m_finalScoreLabel; }

private:
    friend class ArcadeDialogLayer;
    void build(unsigned int bestScore, const Buttons& buttons);
    void showHighScoreCallback(engine::Node* badge);

    // Children of this layer, so weak.
    engine::LabelBMFont* m_bestCaption = nullptr;
    engine::LabelBMFont* m_bestNumber = nullptr;
    engine::LabelBMFont* m_finalCaption = nullptr;
    engine::LabelBMFont* m_finalScoreLabel = nullptr;
};
