#pragma once
// The HUD of an Arcade level: the bottom strip with the bar towards the
// level's target, the level label, the run's score label and the life
// icons of the stored lives. The chain layer makes it and keeps it as a
// child; all later traffic reaches it through ArcadeSceneBridge.
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class LabelBMFont;
class ProgressBar;
}  // namespace engine

class ArcadeFrameLayer : public engine::Layer {
public:
    // A layer with its children built (initTimeBar), autoreleased.
    static ArcadeFrameLayer* create();
    // Empties the relay's HUD slot when it still points here.
    ~ArcadeFrameLayer() override;

    bool initTimeBar();
    // Counts the score label up to allScore in 0.5 s and sets the bar to
    // score / levelScore, storing that percentage as the run's bar (a
    // target of 0 or less counts as met: 100; values above 100 are stored
    // as they are and the bar shows full).
    void updateLbScoreAndBar(unsigned int allScore, int score, int levelScore);
    void updateLevelName(const char* text);
    // Score label to n at once.
    void updateEndingScore(int n);
    engine::LabelBMFont* getLbScore() const { return m_scoreLabel; }
    // Not called by the game.
    void updateFrameLayer(const engine::Vec2& position, int score, int levelScore);
    void updateLbScore(unsigned int value);
    void updateBar(int score, int levelScore);
    void updateTimeBar(unsigned int allScore, int score);
    float getTimeBarPercentage() const;

    engine::LabelBMFont* getLevelLabel() const { return m_levelLabel; }
    engine::ProgressBar* getProgressBar() const { return m_progressBar; }

private:
    ArcadeFrameLayer() = default;

    unsigned int m_shownScore = 0;
    int m_shownLevelScore = 0;
    // Children of this layer, so weak.
    engine::ProgressBar* m_progressBar = nullptr;
    engine::LabelBMFont* m_scoreLabel = nullptr;
    engine::LabelBMFont* m_levelLabel = nullptr;
};
