#pragma once
// The chain engine of one Puzzle level: the shared chain core with Puzzle's
// numbers, its HUD (SagaFrameLayer) reached through PuzzleSceneBridge, the
// three map stars that come up as the score passes a quarter, a half and
// three quarters of the target, the cannot-start warning, and a level lost
// when a chain has rolled out.
//
// The implementation: PuzzleGameLayer.cpp (set-up, the cannot-start
// warning, the level's end and the hooks), PuzzleGameLayerStars.cpp (map
// stars); the mechanisms live in modes/chain/.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "modes/chain/ChainGameLayer.h"

class SagaFrameLayer;

class PuzzleGameLayer : public ChainGameLayer {
public:
    // A layer for the level (kept alive by the caller's tree); a level that
    // cannot start still gives a layer, showing the cannot-start warning.
    // Null only when the engine layer itself cannot be made.
    static PuzzleGameLayer* create(Level* level);
    PuzzleGameLayer();
    ~PuzzleGameLayer() override;

    // ---- set-up ------------------------------------------------------------
    void initWithLevel(Level* level);
    void initFrameLayer();
    void initGameCantStartLayer() override;
    // "3 (level/puzzle/3.dqv)": the stored current level and its file.
    std::string openedLevelName(Level* level) const override;
    // Not called by the game: the unlock of the cannot-start path for an id.
    void jumpToNextLevel(int id);

    // ---- what the play scene reads ----------------------------------------
    std::map<int, bool> getCollectStarMap() const { return m_collectStarMap; }

    // ---- map stars and the level's end ---------------------------------------
    void firstStarMoveFinished(engine::Node* star);
    void secondStarMoveFinished(engine::Node* star);
    void thirdStarMoveFinished(engine::Node* star);
    void starMoveFinished(engine::Node* star);
    void starBrokenMoveFinished(engine::Node* star);
    void exitFinished(engine::Node* sender) override;
    void showRestScoreCallback() override;

protected:
    friend struct PuzzleGameLayerTestAccess;

    // ---- hooks ---------------------------------------------------------------------
    void updateMapStars() override;
    bool collectStarIfHit(Ball* ball) override;
    void breakExpiredStars() override;
    void reportScore(const engine::Vec2& position) override;
    engine::Node* scoreLabel() const override;
    void linkEnded() override;
    int jumpScore(int n) const override;
    int linkScore(int n) const override;
    int comboScore(int n) const override;

    void placeMapStar(int k);

    // ---- fields ----------------------------------------------------------------
    SagaFrameLayer* m_frameLayer = nullptr;
    std::vector<engine::Vec2> m_starPoints;
    // Entry k - 1 for map star k (1 to 3).
    std::array<bool, 3> m_isStarDone{};
    std::map<int, bool> m_collectStarMap;
    std::array<engine::Sprite*, 3> m_mapStars{};
    // Grey stars on the HUD bar: left, middle, right (map stars 1, 2, 3).
    std::array<engine::Sprite*, 3> m_blackStars{};
    // Play-clock seconds at which map star k appeared (entry k - 1).
    std::array<int64_t, 3> m_mapStarTimes{};
    std::array<bool, 3> m_isMapStarReady{};
};
