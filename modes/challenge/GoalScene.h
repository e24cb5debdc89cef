#pragma once
// The play scene of one Challenge level: it builds the stored level, hosts
// the chain layer and its five dialogs, turns touches into shooter
// commands, pauses and resumes the chains and the level clock, shows the
// help picture on the levels that have one, and polls the chain layer every
// 0.2 s for the cleared and failed flags. A cleared level's result, record,
// unlocks and rate prompt or advertisement are GoalResult's.
//
// States (m_gameState): 0 playing, 1 paused or help shown, 2 cleared,
// 3 failed. Touches act in 0 only; pause and help freeze the chain layer
// and the level clock until play or help-back (in state 1 only) resume
// them as they were; a level that has ended is not paused, and one that
// ends under the pause dialog closes it. A level that cannot start takes
// no input but the warning's back button. One scene change per scene.
#include <map>

#include "modes/chain/ChainPlayScene.h"

namespace engine {
class ColorLayer;
class MenuItemSprite;
class Node;
class Object;
class Scene;
class Touch;
}  // namespace engine
class GoalClearedLayer;
class GoalFailedLayer;
class GoalGameLayer;
class GoalHelpLayer;
class GoalPauseLayer;
class GoalRateLayer;

class GoalScene : public ChainPlayScene {
public:
    enum GameState { STATE_PLAYING = 0, STATE_PAUSED = 1, STATE_CLEARED = 2, STATE_FAILED = 3 };

    // A new scene holding the play scene of the stored Challenge level
    // (left empty when the set-up fails).
    static engine::Scene* scene();
    static GoalScene* create();

    GoalScene() : ChainPlayScene("GoalScene") {}
    ~GoalScene() override;

    bool init() override;

    void step(float dt);
    // The relay's call at the end of the remaining-score show (acts once).
    virtual void levelCleared();
    void levelClearedCallback(engine::Node* node);
    void levelFailedCallback(engine::Node* node);
    void levelFailedFinalCallback(engine::Node* node);

    // ---- help picture ------------------------------------------------------------
    void showHelpLayer(float dt);
    void pauseGameWaitHelpShow(float dt);
    void menuHelpBackButtonCallBack(engine::Object* sender);

    // ---- buttons ---------------------------------------------------------------------
    void menuPauseCallback(engine::Object* sender);
    void menuPlayCallback(engine::Object* sender);
    void menuDoubleCallback(engine::Object* sender);
    void menuHomeCallback(engine::Object* sender);
    void menuReplayCallback(engine::Object* sender);
    void menuSelectLevelCallback(engine::Object* sender);
    void menuNextLevelCallback(engine::Object* sender);
    void menuRatemeCallback(engine::Object* sender);
    void menuNothanksCallback(engine::Object* sender);

    void showWord(engine::Node* node);
    void spriteMoveFinished(engine::Node* node);

    // ---- not called by the game ----------------------------------------------------------
    int calcPlayTime();
    void levelFailed();
    void showRateMeLayer();
    void showSpotAdCallback(engine::Node* node);

    // ---- reads for tests ----------------------------------------------------------------
    GoalGameLayer* getGameLayer() const { return m_gameLayer; }
    int getLevelId() const { return m_levelId; }
    bool isNewRecord() const { return m_isNewRecord; }
    bool isHelpShown() const { return m_isHelpShown; }
    const std::map<int, bool>& getStarMap() const { return m_starMap; }
    engine::ColorLayer* getDimLayer() const { return m_dimLayer; }
    engine::ColorLayer* getRateDimLayer() const { return m_rateDimLayer; }
    GoalPauseLayer* getPauseLayer() const { return m_pauseLayer; }
    GoalClearedLayer* getClearedLayer() const { return m_clearedLayer; }
    GoalFailedLayer* getFailedLayer() const { return m_failedLayer; }
    GoalRateLayer* getRateLayer() const { return m_rateLayer; }
    GoalHelpLayer* getHelpLayer() const { return m_helpLayer; }

protected:
    ChainGameLayer* chainLayer() const override;
    bool takesTouches() const override;
    void forgetRelays() override;
    void initDialogs();
    // The level's play stops where it is: chains, actions, the level clock.
    void freezePlay() override;
    // Everything frozen goes on as it was.
    void thawPlay() override;
    bool acceptsInput() const;
    // The chain layer has cleared or lost the level (the poll may not have
    // seen it yet).
    bool levelHasEnded() const;

    bool m_isNewRecord = false;
    // Children of this layer, so weak.
    engine::ColorLayer* m_dimLayer = nullptr;
    engine::ColorLayer* m_rateDimLayer = nullptr;
    GoalPauseLayer* m_pauseLayer = nullptr;
    GoalClearedLayer* m_clearedLayer = nullptr;
    GoalFailedLayer* m_failedLayer = nullptr;
    GoalRateLayer* m_rateLayer = nullptr;
    GoalHelpLayer* m_helpLayer = nullptr;
    GoalGameLayer* m_gameLayer = nullptr;
    std::map<int, bool> m_starMap;

    int m_levelId = 1;
    bool m_isHelpShown = false;
    // The help picture froze the play (rather than finding it paused).
    bool m_helpFroze = false;
};
