#pragma once
// The play scene of one Arcade level. An Arcade run is a chain of these
// scenes: each cleared level and each lost life ends the scene and a fresh
// one starts from the run state in the settings store (level, run score,
// lives, bar, bonus-life flags; see ArcadeRunStore). The scene builds the
// stored level, hosts the chain layer and its dialogs, turns touches into
// shooter commands, pauses and resumes, and polls the chain layer every
// 0.2 s for the end of the level: cleared (rest-score show, level up, next
// level), a life lost (the life breaks, the level starts again) or game
// over (the game-over dialog). A lost life and the game over are stored
// in the tick the chain layer takes the life, before the poll sees them.
//
// States (m_gameState): 0 playing, 1 paused, 2 level up, 3 game over.
// Touches act in 0 only; pause freezes the chain layer and everything
// under it until play resumes. Play acts only in 1; sound and music only
// outside 0. One scene change per scene: once one is under way no button
// starts another.
//
// The level-up, life and game-over flows live in ArcadeSceneFlows.cpp.
#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/scene/ParticleSystem.h"
#include "modes/chain/ChainPlayScene.h"

namespace engine {
class ColorLayer;
class LabelBMFont;
class MenuItemSprite;
class Node;
class Object;
class Scene;
class Touch;
}  // namespace engine
class ArcadeClearedLayer;
class ArcadeFailedLayer;
class ArcadeGameLayer;
class ArcadeLevelUpLayer;
class ArcadePauseLayer;

class ArcadeScene : public ChainPlayScene {
public:
    enum GameState { STATE_PLAYING = 0, STATE_PAUSED = 1, STATE_LEVEL_UP = 2, STATE_GAME_OVER = 3 };

    // A new scene holding the play scene of the stored Arcade level. When
    // the level cannot be played, a loading hop back to the menu (nothing
    // of the run is stored then).
    static engine::Scene* scene();
    // The layer alone (null when init fails).
    static ArcadeScene* create();

    ArcadeScene() : ChainPlayScene("ArcadeScene") {}
    ~ArcadeScene() override;

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    // The 0.2 s poll of the chain layer's cleared, game-over and life-lost
    // flags.
    void step(float dt);
    // The relay's call once the remaining-score show has ended (acts once).
    virtual void levelCleared();
    // The relay's call in the tick the chain layer takes a life: the run
    // score of a lost life, or the game over (record, best score and level,
    // the run reset) of the last one, against the record table as it was.
    // Acts once; the poll stores a life it finds not stored yet.
    void storeLifeTaken();

    // ---- buttons -------------------------------------------------------------------
    void menuPauseCallback(engine::Object* sender);
    void menuPlayCallback(engine::Object* sender);
    void menuDoubleCallback(engine::Object* sender);
    void menuHomeCallback(engine::Object* sender);
    void menuRankCallback(engine::Object* sender);
    void menuReplayCallback(engine::Object* sender);

    // ---- flows (ArcadeSceneFlows.cpp) -------------------------------------------------
    void levelUp();
    // The finished level's bookkeeping: next level, bonus life, run score.
    void showLbScore();
    void goToNextLevel(engine::Node* node);
    // A life flies in from a top corner to the slot of the given count.
    void liveAddAction(int lives);
    // The life of the slot of the count left breaks; the level restarts.
    void liveSubAction(int lives);
    void levelFailedCallback();
    void levelFailedFinalCallback();
    // The badge of the record's place drops in.
    void countTotalScore();
    void showStarExploading(const engine::Vec2& position);

    // ---- action call-backs -----------------------------------------------------------------
    void spriteMoveFinished(engine::Node* node);
    void spriteBrokenFinished(engine::Node* node);
    void removeEmitter(engine::Node* node);
    void liveparticleCallback(engine::Node* node);
    void showWord(engine::Node* node);

    // ---- not called by the game ----------------------------------------------------------------
    void debugAtuoNextLevel(float dt);
    int calcPlayTime();
    // The game-over branch of the poll without its stored resets.
    void levelFailed();
    void switchBubbleCallback(engine::Object* sender);
    void menuCloseCallback(engine::Object* sender);
    void deleOldLevel(float dt);
    engine::LabelBMFont* createWordLabel(const char* text);

    // Drops the textures of level from the caches (the map on screen keeps
    // its own through the fade), frames by file name; the Challenge
    // scene's next level does too.
    static void dropLevelTextures(const Level* level);

    // ---- reads for tests ----------------------------------------------------------------------
    ArcadeGameLayer* getGameLayer() const { return m_gameLayer; }
    int getLevelId() const { return m_levelId; }
    int getFinalScore() const { return m_finalScore; }
    bool isNewRecord() const { return m_isNewRecord; }
    // 1, 2, 3 for a record in that place, else 0.
    int topPlace() const { return m_isTopOne ? 1 : m_isTopTwo ? 2 : m_isTopThree ? 3 : 0; }
    engine::ColorLayer* getDimLayer() const { return m_dimLayer; }
    ArcadePauseLayer* getPauseLayer() const { return m_pauseLayer; }
    ArcadeLevelUpLayer* getLevelUpLayer() const { return m_levelUpLayer; }
    ArcadeFailedLayer* getFailedLayer() const { return m_failedLayer; }
    ArcadeClearedLayer* getClearedLayer() const { return m_clearedLayer; }

protected:
    ChainGameLayer* chainLayer() const override;
    bool takesTouches() const override;
    // The session forgets the scene too.
    void forgetRelays() override;
    void initDialogs();
    // Leaves the pause when the level ended under it.
    void leavePauseForLevelEnd();
    // The seconds played go to the session unless the run is over.
    void keepPlayTime();

    bool m_isNewRecord = false;
    bool m_isTopOne = false;
    bool m_isTopTwo = false;
    bool m_isTopThree = false;
    int64_t m_startTime = 0;
    int m_finalScore = 0;
    // Children of this layer, so weak.
    engine::ColorLayer* m_dimLayer = nullptr;
    ArcadePauseLayer* m_pauseLayer = nullptr;
    ArcadeClearedLayer* m_clearedLayer = nullptr;
    ArcadeFailedLayer* m_failedLayer = nullptr;
    ArcadeLevelUpLayer* m_levelUpLayer = nullptr;
    ArcadeGameLayer* m_gameLayer = nullptr;

    int m_levelId = 1;
    // The flying bonus life's sun, held until it lands.
    engine::Ptr<engine::ParticleSystem> m_liveEmitter;
    // A life has been lost: the level starts again as a new scene.
    bool m_isLifeLostShown = false;
    // The lost life or the game over is in the store.
    bool m_isLifeStored = false;
};
