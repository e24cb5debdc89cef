#pragma once
// The HUD of a Puzzle level: a bottom bar with the score-progress bar, the
// level label and the score label. The play layer makes it and keeps it as
// a child; all later traffic reaches it through PuzzleSceneBridge.
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class LabelBMFont;
class ProgressBar;
}

class SagaFrameLayer : public engine::Layer {
public:
    // A layer with its bar and labels built (initTimeBar).
    static SagaFrameLayer* create();
    // Empties the relay's HUD slot when it still points here.
    ~SagaFrameLayer() override;

    void initTimeBar();
    // Stores the target, counts the score label up to score in 0.5 s and
    // sets the bar to score / levelScore (0..100; a target of 0 or less
    // shows 100 once anything is scored). The position is not used.
    void updateFrameLayer(const engine::Vec2& position, int score, int levelScore);
    // The same count-up; the bar against the stored target (the second
    // argument is not used).
    void updateTimeBar(int score, int levelScore);
    float getTimeBarPercentage() const;
    // Bar to 0.
    void setTimeBarPercentage();
    void updateLevelName(const char* text);
    // Score label to score at once.
    void updateEndingScore(int score);
    engine::LabelBMFont* getLbScore() const { return m_lbScore; }

    engine::LabelBMFont* getLbLevel() const { return m_lbLevel; }
    engine::ProgressBar* getProgressBar() const { return m_progressBar; }
    int getLevelScore() const { return m_levelScore; }

private:
    SagaFrameLayer() = default;
    void setBarFor(int score, int levelScore);

    int m_levelScore = 0;
    // Children of this layer, so weak.
    engine::ProgressBar* m_progressBar = nullptr;
    engine::LabelBMFont* m_lbScore = nullptr;
    engine::LabelBMFont* m_lbLevel = nullptr;
};
