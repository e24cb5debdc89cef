#pragma once
// The chain engine of one Arcade level: the shared chain core with Arcade's
// numbers, its HUD (ArcadeFrameLayer) reached through ArcadeSceneBridge, a
// score that also counts into the run's score, and a life taken when a
// chain has rolled out. Arcade has no map stars and no cannot-start screen:
// a level it cannot play is reported (canPlay) for the scene to leave.
//
// The core's fields carry the names the Puzzle layer gave them; where the
// Arcade layer's own names differ, this table finds them:
//   m_batchNode            m_ballBatch
//   m_npcUps, m_npcDowns   m_npcUpIndexes, m_npcDownIndexes
//   m_hasTrackLines        m_isSingleTexture
//   m_laserTrackParticle   m_laserParticle
//   m_sparkParticle        also the core's m_ringParticle (one system)
//   m_bubbleProbabilities  m_bubbleProbability
//   m_skillProbabilities   m_skillProbability
//   m_isShooting           m_isShotLocked
//   m_isLaserActive        m_isLaserShowing
//   m_laserPending         m_isLaserSkill
//   m_laserHitCount        m_laserRemoved
//   m_shotCleared          m_isShotCleared
//   m_shotClearCount       m_shotRemoved
//   m_backStepBudget       m_backSteps
//   m_backPoints           m_backIndexes
//   m_backStepsOne, Two    m_backSkillTicksOne, m_backSkillTicksTwo
//   m_restStartOne, Two    m_restIndexOne, m_restIndexTwo
//   m_hasBomb              m_isBombSkill
//   m_isRollOutStarted     m_isRollOut
//   m_feedGap              m_feedSpacing
//   m_isGameOver           also raises the core's m_isFailed, which guards
//                          the chain's moves and the shooter as it does
// (m_isReloading has no field: the aim is simply not changed during a shot.)
#include "modes/chain/ChainGameLayer.h"

class ArcadeFrameLayer;

class ArcadeGameLayer : public ChainGameLayer {
public:
    // A layer for the level (kept alive by the caller's tree); a level it
    // cannot play still gives a layer, with canPlay() false. Null only when
    // the engine layer itself cannot be made.
    static ArcadeGameLayer* create(Level* level);
    ArcadeGameLayer();
    ~ArcadeGameLayer() override;
    // Arcade's numbers, for a mode that shares most of them.
    static const ChainRules& arcadeRules();

    void initWithLevel(Level* level);
    void initFrameLayer();
    // The level cannot be played: logged and reported by canPlay().
    void initGameCantStartLayer() override;
    bool canPlay() const { return !m_cannotPlay; }

    // The run's score: the stored one at set-up plus every point since.
    unsigned int getAllScore() const { return m_allScore; }
    // Stores the run's score (score texts still on their way count first).
    void save();

    void exitFinished(engine::Node* sender) override;
    void showRestScoreCallback() override;

    // Polled by the play scene.
    bool m_isGameOver = false;
    bool m_isLifeLost = false;

protected:
    friend struct ArcadeGameLayerTestAccess;

    void onScoreAdded(long long points) override;
    void reportScore(const engine::Vec2& position) override;
    engine::Node* scoreLabel() const override;
    engine::ParticleSystem* otherTrackParticle() const override { return m_trackTwoParticle; }
    int jumpScore(int n) const override;
    int linkScore(int n) const override;
    int comboScore(int n) const override;

    ArcadeFrameLayer* m_frameLayer = nullptr;
    unsigned int m_allScore = 0;
    engine::ParticleSystem* m_sparkParticle = nullptr;
    engine::ParticleSystem* m_trackTwoParticle = nullptr;
    bool m_cannotPlay = false;
    bool m_isLifeTaken = false;
};
