#include "modes/puzzle/PuzzleGameLayer.h"

#include "core/AchivementManager.h"
#include "core/AssetsHelper.h"
#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/GameModes.h"
#include "core/Layout.h"
#include "core/Record.h"
#include "engine/base/Log.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/ParticleBatchNode.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "model/LevelFactoryRapid.h"
#include "modes/puzzle/PuzzleSceneBridge.h"
#include "modes/puzzle/PuzzleStatistics.h"
#include "modes/puzzle/SagaFrameLayer.h"

namespace {

// The last Puzzle level id; no id past it unlocks anything.
constexpr int kLastUnlockingId = 599;

const ChainRules kPuzzleRules = {
    "PuzzleGameLayer",                   // layerName
    22,                                  // ballZ
    180,                                 // particleCapacity
    "effects/exploding_ring_two.plist",  // otherBurstFile
    6,                                   // exitHoleFromEnd
    true,                                // exitHoleTurned
    true,                                // widgetsTurnAndFlip
    true,                                // ownShooterFrame
    true,                                // mapFiveDrawsSet
    false,                               // checkBeforeCover: cover depths first
    19,                                  // coveredZ: below the decorations (20)
    22,                                  // uncoveredZ
    8,                                   // fastFeedOn
    18,                                  // fastFeedOff
    0.011111111f,                        // fastFeedInterval: 1/90 s
    false,                               // fastFeedLogged
    true,                                // spinRecords
    24,                                  // rearInsertOffset
    false,                               // clampInsertion
    false,                               // laserBallFlies: the beam only
    true,                                // linkEndsAtChainStart
    2,                                   // comboAfter: the third removal in a row
    false,                               // linkRaisesBestCombo
    31,                                  // praiseZ
    100,                                 // laserScoreLabelZ
    true,                                // clampScoreTexts
    false,                               // linkTextInDefaultFont
    1.1f,                                // wordTextScale
    40,                                  // restStep
    0.5f,                                // restEndWait
    false,                               // restEndOnLayer
};

}  // namespace

PuzzleGameLayer* PuzzleGameLayer::create(Level* level) { return createFor<PuzzleGameLayer>(level); }

PuzzleGameLayer::PuzzleGameLayer() : ChainGameLayer(kPuzzleRules) {}

PuzzleGameLayer::~PuzzleGameLayer() { PuzzleSceneBridge::forgetGameLayer(this); }

// ---- set-up -------------------------------------------------------------------

std::string PuzzleGameLayer::openedLevelName(Level*) const {
    const int opened = Config::getCurrentLevel();
    return std::to_string(opened) + " (" + LevelFactoryRapid::taskFileName(GAME_MODE_PUZZLE, opened) + ")";
}

void PuzzleGameLayer::initWithLevel(Level* level) {
    if (!initBatches(level)) return;
    schedule(&PuzzleGameLayer::ballRollIn);
    if (!level) {
        engine::log("[PuzzleGameLayer] no level; the level cannot start");
        initGameCantStartLayer();
        return;
    }

    layTracks(level);
    for (const engine::Vec2& p : level->getStarsPoint()) m_starPoints.push_back(p);

    if (!m_pathManager) {
        // Recorded as played, and the next level opens, so a broken file
        // never blocks the way on. A file that did not read has no id of its
        // own: the level the scene opened stands for it, so neither a record
        // under id 0 nor a current level of 1 is stored.
        int id = level->getId();
        if (id < 1) id = Config::getCurrentLevel();
        if (id < 1 || id > kLastUnlockingId + 1) {
            engine::log("[PuzzleGameLayer] level id %d is outside 1 to %d; nothing is stored", id,
                        kLastUnlockingId + 1);
            return;
        }
        jumpToNextLevel(id);
        return;
    }

    initPlayPieces(level);
    initFrameLayer();
    startPlay();
}

void PuzzleGameLayer::initFrameLayer() {
    m_frameLayer = SagaFrameLayer::create();
    addHud(m_frameLayer);
    PuzzleSceneBridge::sharedInstance()->m_frameLayer = m_frameLayer;
    // Made middle first, then left and right.
    const int xs[3] = {Layout::SECOND_STAR_BLACK_X, Layout::FIRST_STAR_BLACK_X, Layout::THIRD_STAR_BLACK_X};
    const size_t slots[3] = {1, 0, 2};
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* star = engine::Sprite::createWithSpriteFrameName("star_black.png");
        if (star) {
            star->setPosition(static_cast<float>(xs[i]), static_cast<float>(Layout::SECOND_STAR_BLACK_Y));
            addChild(star, 6);
        }
        m_blackStars[slots[i]] = star;
    }
}

void PuzzleGameLayer::initGameCantStartLayer() { showCantStartWarning(-466); }

void PuzzleGameLayer::jumpToNextLevel(int id) {
    AchivementManager::sharedAchivementManager()->save(GAME_MODE_PUZZLE, id, Record::make(0, 0));
    if (id <= kLastUnlockingId) {
        Config::setCurrentLevel(id + 1);
        GameConfig::setPuzzleSeasonMaxLevel(id + 1);
    }
}

// ---- the level's end ----------------------------------------------------------------------------

void PuzzleGameLayer::exitFinished(engine::Node*) { loseOnce(); }

// The labels still fading and any score still flying count before the scene
// reads the score.
void PuzzleGameLayer::showRestScoreCallback() { reportClear(PuzzleSceneBridge::sharedInstance()); }

// ---- hooks ----------------------------------------------------------------------------------------

void PuzzleGameLayer::reportScore(const engine::Vec2& position) {
    PuzzleSceneBridge::sharedInstance()->updateFrameLayer(position, m_score, m_levelScore);
}

engine::Node* PuzzleGameLayer::scoreLabel() const { return PuzzleSceneBridge::sharedInstance()->getLbScore(); }

void PuzzleGameLayer::linkEnded() { m_linkCount = 0; }

int PuzzleGameLayer::jumpScore(int n) const { return PuzzleStatistics::countJumpScore(n); }

int PuzzleGameLayer::linkScore(int n) const { return PuzzleStatistics::countLinkRemoveScore(n); }

int PuzzleGameLayer::comboScore(int n) const { return PuzzleStatistics::countCombScore(n); }
