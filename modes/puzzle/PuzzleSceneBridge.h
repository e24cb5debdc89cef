#pragma once
// The Puzzle relay: the one way from the play layer to its HUD and to its
// scene. It keeps plain pointers to the current scene, play layer and HUD
// (a new scene sets them while it is made; the relay owns none of them) and
// lives from the first sharedInstance() until purge() at shut-down.
//
// Every forward does nothing (null, 0) while its target slot is empty. An
// object that goes away empties the slots that still point to it through
// the forget* calls; a slot already taken over by a newer object stays.
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {
class LabelBMFont;
}
class PuzzleScene;
class PuzzleGameLayer;
class SagaFrameLayer;

template <class Shared>
class SharedSlot;

class PuzzleSceneBridge : public engine::Object {
public:
    // The relay, made with all pointers null on first use.
    static PuzzleSceneBridge* sharedInstance();
    // Releases the relay and forgets it; nothing when there is none.
    static void purge();

    // Empty the slot when it still points to that object; they do not make
    // a relay when there is none.
    static void forgetScene(const PuzzleScene* scene);
    static void forgetGameLayer(const PuzzleGameLayer* layer);
    static void forgetFrameLayer(const SagaFrameLayer* frameLayer);

    ~PuzzleSceneBridge() override;
    // All three pointers null.
    virtual bool init();

    // The HUD's updateFrameLayer, only with a HUD and a play layer whose
    // score is above 0.
    void updateFrameLayer(const engine::Vec2& position, int score, int levelScore);
    // The HUD's updateTimeBar (the scene's level-end total).
    void updateTimeBar(int score, int levelScore);
    // The bar's value; 0 without a HUD.
    float getBarPercentage();
    // Bar to 0.
    void setBarPercentage();
    void updateLevelName(const char* text);
    // The scene's levelCleared.
    void levelCleared();
    // The HUD's score label; null without a HUD.
    engine::LabelBMFont* getLbScore();
    // All three pointers null.
    void reset();
    // As updateFrameLayer, but the label jumps to score.
    void updateFrameScore(int score);

    PuzzleScene* m_scene = nullptr;
    PuzzleGameLayer* m_gameLayer = nullptr;
    SagaFrameLayer* m_frameLayer = nullptr;

private:
    friend class SharedSlot<PuzzleSceneBridge>;
    PuzzleSceneBridge() = default;
};
