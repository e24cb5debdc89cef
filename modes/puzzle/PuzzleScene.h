#pragma once
// The play scene of one Puzzle level. It builds the level from the stored
// current level id, hosts the play layer and the four dialogs (pause,
// cleared, failed, rate-me), turns touches into aiming, shooting, swapping
// and shooter moves, polls the play layer every 0.2 s for the level's end,
// runs pause and resume, and at a cleared level computes the time bonus and
// the total, stores the record and the unlocks, and shows the rate-me
// dialog (levels 31 and 51) or asks for an advertisement. Leaving the scene
// folds the level's play counters into the stored totals.
//
// States (m_gameState): 0 playing, 1 paused, 2 cleared, 3 failed. Touches
// act in 0 only. Pause freezes the play layer and everything under it
// until play resumes. The dialog buttons act only outside 0 (play only in
// 1, next level only in 2 and 3), and once a scene change is under way no
// button starts another.
//
// The dialogs' contents and the cleared dialog's star show live in
// PuzzleSceneDialogs.cpp.
#include <cstdint>
#include <map>

#include "modes/chain/ChainPlayScene.h"

namespace engine {
class LabelBMFont;
class MenuItemSprite;
class Node;
class Object;
class Scene;
class Touch;
}  // namespace engine
class PuzzleGameLayer;

class PuzzleScene : public ChainPlayScene {
public:
    enum GameState { STATE_PLAYING = 0, STATE_PAUSED = 1, STATE_CLEARED = 2, STATE_FAILED = 3 };

    // A new scene holding the play scene of the stored current level. When
    // the play scene cannot be made, a loading hop back to the menu.
    static engine::Scene* scene();
    // The layer alone (null when init fails).
    static PuzzleScene* create();

    PuzzleScene() : ChainPlayScene("PuzzleScene") {}
    ~PuzzleScene() override;

    bool init() override;

    // The 0.2 s poll of the play layer's cleared and failed flags.
    void step(float dt);
    // The relay's call once the remaining-score show has ended: the cleared
    // dialog pops in (once per scene).
    void levelCleared();

    // ---- buttons ---------------------------------------------------------------
    void menuPauseCallback(engine::Object* sender);
    void menuPlayCallback(engine::Object* sender);
    void menuReplayCallback(engine::Object* sender);
    void menuHomeCallback(engine::Object* sender);
    void menuSelectLevelCallback(engine::Object* sender);
    void menuNextLevelCallback(engine::Object* sender);
    void menuRatemeCallback(engine::Object* sender);
    void menuNothanksCallback(engine::Object* sender);
    void menuDoubleCallback(engine::Object* sender);

    // ---- end of the level ----------------------------------------------------------
    // Once the cleared dialog has popped in: time bonus, total, record,
    // unlocks, star show, rate-me or advertisement.
    void levelClearedCallback();
    // The failed dialog pops in, then levelFailedFinalCallback.
    void levelFailedCallback();
    // The failed score counts up; then the advertisement.
    void levelFailedFinalCallback();

    // ---- dialogs (PuzzleSceneDialogs.cpp) ------------------------------------------
    void initPauseLayer();
    void initLevelClearedLayer();
    void initLevelFailedLayer();
    void initRatemeLayer();
    // The star show of the cleared dialog (see ClearedStarShow), started
    // by levelClearedCallback; the new-high-score mark ends it.
    void startStarShow();

    // ---- not called by the game ------------------------------------------------------
    // The failed branch of step.
    void levelFailed();
    // Stores and returns the seconds since the last (re)start.
    int calcPlayTime();
    void showRateMeLayer();
    void showSpotAdCallback(engine::Node* node);
    void menuCloseCallback(engine::Object* sender);
    engine::LabelBMFont* createWordLabel(const char* text);
    void menuPhotoCallback(engine::Object* sender);
    void deleOldLevel(float dt);
    void debugAtuoNextLevel(float dt);
    // Fades a word in and out while it pops and rises, then removes it.
    void showWord(engine::Node* node);

    // ---- reads for the dialogs and tests ------------------------------------------------
    PuzzleGameLayer* getGameLayer() const { return m_gameLayer; }
    bool isNewHighScore() const { return m_isNewHighScore; }
    engine::Layer* getMaskLayer() const { return m_maskLayer; }
    engine::Layer* getRateMaskLayer() const { return m_rateMaskLayer; }
    engine::Layer* getPauseLayer() const { return m_pauseLayer; }
    engine::Layer* getLevelClearedLayer() const { return m_levelClearedLayer; }
    engine::Layer* getLevelFailedLayer() const { return m_levelFailedLayer; }
    engine::Layer* getRateMeLayer() const { return m_rateMeLayer; }

protected:
    ChainGameLayer* chainLayer() const override;
    // A level that could not start has no shooter: only its warning's back
    // button acts.
    bool takesTouches() const override;
    void forgetRelays() override;
    // The clock of the play time starts again.
    void thawPlay() override;
    // Leaves the pause when the level ended under it.
    void leavePauseForLevelEnd();

    bool m_isNewHighScore = false;
    int64_t m_startTime = 0;
    // Children of this layer, so weak.
    engine::Layer* m_maskLayer = nullptr;
    engine::Layer* m_rateMaskLayer = nullptr;
    engine::Layer* m_pauseLayer = nullptr;
    engine::Layer* m_levelClearedLayer = nullptr;
    engine::Layer* m_rateMeLayer = nullptr;
    // Made by the dialogs; null until they are.
    engine::LabelBMFont* m_lbHighScoreName = nullptr;
    engine::LabelBMFont* m_lbHighScore = nullptr;
    engine::LabelBMFont* m_lbFinalScore = nullptr;
    engine::LabelBMFont* m_lbTimeScore = nullptr;
    engine::LabelBMFont* m_lbFailedScore = nullptr;
    engine::Layer* m_levelFailedLayer = nullptr;
    PuzzleGameLayer* m_gameLayer = nullptr;
    std::map<int, bool> m_starMap;
};
