#include "modes/arcade/ArcadeGameLayer.h"

#include <climits>

#include "core/GameConfig.h"
#include "engine/base/Log.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SpriteBatchNode.h"
#include "modes/arcade/ArcadeFrameLayer.h"
#include "modes/arcade/ArcadeSceneBridge.h"
#include "modes/arcade/ArcadeStatistics.h"

namespace {

ChainRules arcadeRuleTable() {
    ChainRules rules = {
        "ArcadeGameLayer",      // layerName
        21,                     // ballZ
        100,                    // particleCapacity
        "effects/spark.plist",  // otherBurstFile
        1,                      // exitHoleFromEnd: the last track point
        false,                  // exitHoleTurned
        false,                  // widgetsTurnAndFlip
        false,                  // ownShooterFrame: always one of the four
        false,                  // mapFiveDrawsSet: map 5 always takes set 0
        true,                   // checkBeforeCover: the level check first
        16,                     // coveredZ: below the decorations (20)
        21,                     // uncoveredZ
        7,                      // fastFeedOn
        15,                     // fastFeedOff
        0.011111111f,           // fastFeedInterval: 1/90 s
        true,                   // fastFeedLogged
        false,                  // spinRecords
        14,                     // rearInsertOffset
        true,                   // clampInsertion
        true,                   // laserBallFlies
        false,                  // linkEndsAtChainStart
        3,                      // comboAfter: the fourth removal in a row
        true,                   // linkRaisesBestCombo
        30,                     // praiseZ
        25,                     // laserScoreLabelZ
        false,                  // clampScoreTexts
        true,                   // linkTextInDefaultFont
        0.9f,                   // wordTextScale
        48,                     // restStep: two ball spacings
        1.0f,                   // restEndWait
        true,                   // restEndOnLayer
    };
    rules.trackLoadLogged = false;  // the track file loads without log lines
    return rules;
}

}  // namespace

ArcadeGameLayer* ArcadeGameLayer::create(Level* level) { return createFor<ArcadeGameLayer>(level); }

ArcadeGameLayer::ArcadeGameLayer() : ChainGameLayer(arcadeRules()) {}

// Built on first use: the other modes' tables start from this one while
// their own files are initialised.
const ChainRules& ArcadeGameLayer::arcadeRules() {
    static const ChainRules rules = arcadeRuleTable();
    return rules;
}

ArcadeGameLayer::~ArcadeGameLayer() { ArcadeSceneBridge::forgetGameLayer(this); }

// ---- set-up -------------------------------------------------------------------

void ArcadeGameLayer::initWithLevel(Level* level) {
    if (!initBatches(level)) return;
    m_allScore = GameConfig::getArcadeCurrentScore();
    if (!level || level->getShooter().empty() || level->getSpeed() <= 0) {
        engine::log("[ArcadeGameLayer] level %d has no shooter point or no speed; it cannot be played",
                    level ? level->getId() : 0);
        initGameCantStartLayer();
        return;
    }
    schedule(&ArcadeGameLayer::ballRollIn);
    initMap(level);
    initFrameLayer();
    // Arcade runs every track the way its path file gives it.
    initPath(level->getPathId(), 0);
    if (!m_pathManager) return;

    initLevelParams(level);
    m_isGameOver = false;
    initParticleEffect();
    m_sparkParticle = m_ringParticle;
    m_trackTwoParticle = engine::ParticleSystem::create("effects/track_two.plist");
    if (m_trackTwoParticle) {
        m_trackTwoParticle->setPosition(100.f, 100.f);
        addChild(m_trackTwoParticle, 25);
        m_trackTwoParticle->stopSystem();
    }
    initShooter(level);
    initBall();
    // The relay gets the HUD only once the level can be played.
    ArcadeSceneBridge::sharedInstance()->m_frameLayer = m_frameLayer;
    startPlay();
}

void ArcadeGameLayer::initFrameLayer() {
    m_frameLayer = ArcadeFrameLayer::create();
    addHud(m_frameLayer);
}

void ArcadeGameLayer::initGameCantStartLayer() {
    if (m_cannotPlay) return;
    m_cannotPlay = true;
    engine::log("[ArcadeGameLayer] the level cannot be played");
}

void ArcadeGameLayer::save() {
    creditPendingScores();
    GameConfig::setArcadeCurrentScore(m_allScore);
}

// ---- the level's end ----------------------------------------------------------------------------

void ArcadeGameLayer::exitFinished(engine::Node*) {
    // One life per rolled-out level; a cleared level stays cleared.
    if (m_isLifeTaken || m_isCleared) return;
    m_isLifeTaken = true;
    unschedule(&ArcadeGameLayer::checkStar);
    creditPendingScores();
    GameConfig::setPlayLive(GameConfig::getPlayLive() - 1);
    const int lives = GameConfig::getPlayLive();
    engine::log("playLive:%d", lives);
    if (lives < 0) {
        m_isGameOver = true;
        m_isFailed = true;
    } else {
        m_isLifeLost = true;
    }
    m_isCleared = false;
    // The run is stored in this tick, not at the scene's next poll: a game
    // ended before it must not start again with lives -1.
    ArcadeSceneBridge* bridge = ArcadeSceneBridge::sharedInstance();
    if (bridge->m_gameLayer && bridge->m_gameLayer != this) {
        engine::log("[ArcadeGameLayer] a lost life of a layer the relay no longer serves");
        return;
    }
    bridge->lifeTaken();
}

void ArcadeGameLayer::showRestScoreCallback() { reportClear(ArcadeSceneBridge::sharedInstance()); }

// ---- hooks ----------------------------------------------------------------------------------------

void ArcadeGameLayer::onScoreAdded(long long points) {
    const long long total = static_cast<long long>(m_allScore) + points;
    m_allScore = total > static_cast<long long>(UINT_MAX) ? UINT_MAX : (total < 0 ? 0u : static_cast<unsigned>(total));
}

void ArcadeGameLayer::reportScore(const engine::Vec2&) {
    ArcadeSceneBridge::sharedInstance()->updateLbScoreAndBar(m_allScore, m_score, m_levelScore);
}

engine::Node* ArcadeGameLayer::scoreLabel() const { return ArcadeSceneBridge::sharedInstance()->getLbScore(); }

int ArcadeGameLayer::jumpScore(int n) const { return ArcadeStatistics::countJumpScore(n); }

int ArcadeGameLayer::linkScore(int n) const { return ArcadeStatistics::countLinkRemoveScore(n); }

int ArcadeGameLayer::comboScore(int n) const { return ArcadeStatistics::countCombScore(n); }
