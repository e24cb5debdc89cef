/*
 * Sets up a Challenge level on the shared chain core and settles what happens when it cannot
 * start. create runs initWithLevel, which goes from batches and tally through tracks, play pieces
 * and HUD to the start of play, and leaves early when a step gives nothing to go on with. If the
 * tally exists, an early exit still yields a layer, and an empty record and the next level's
 * unlock may be stored for it. The HUD is reached through GoalSceneBridge, which is pointed at it
 * here and told to forget this layer on destruction.
 */
#include "modes/challenge/GoalGameLayer.h"

#include "core/AchivementManager.h"
#include "core/GameConfig.h"
#include "core/GameModes.h"
#include "core/Layout.h"
#include "core/Record.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "modes/challenge/GoalFrameLayer.h"
#include "modes/challenge/GoalSceneBridge.h"
#include "modes/challenge/GoalStatistics.h"
#include "modes/arcade/ArcadeGameLayer.h"
#include "model/LevelFactoryRapid.h"

namespace {

// Challenge level ids run from 1 to this; the last one unlocks nothing.
constexpr int kLastLevelId = 300;

// Challenge plays by Arcade's numbers but for these.
ChainRules goalRules() {
    ChainRules rules = ArcadeGameLayer::arcadeRules();
    rules.layerName = "GoalGameLayer";
    rules.particleCapacity = 160;
    rules.otherBurstFile = "effects/exploding_ring_two.plist";
    // The exit hole five points before the track's end, facing back along it.
    rules.exitHoleFromEnd = 5;
    rules.exitHoleTurned = true;
    rules.widgetsTurnAndFlip = true;
    rules.mapFiveDrawsSet = true;
    // The cover depths first, then the level check.
    rules.checkBeforeCover = false;
    rules.coveredZ = 19;
    rules.fastFeedOn = 8;
    rules.fastFeedOff = 18;
    rules.fastFeedInterval = 1.f / 120.f;
    rules.fastFeedLogged = false;
    rules.spinRecords = true;
    rules.laserBallFlies = false;
    rules.linkEndsAtChainStart = true;
    rules.comboAfter = 2;
    rules.linkRaisesBestCombo = false;
    rules.laserScoreLabelZ = 100;
    rules.clampScoreTexts = true;
    rules.wordTextScale = 1.1f;
    rules.linkTextScale = 1.2f;
    rules.wordFadeSeconds = 2.5f;
    rules.restStep = 40;
    rules.restEndWait = 0.5f;
    rules.backStepInterval = 0.f;
    rules.scoreTexts = false;
    rules.comboTextDrop = 0;
    rules.landingDropsTrackGaps = true;
    rules.mirrorSecondTrackLines = false;
    return rules;
}

const ChainRules kGoalRules = goalRules();

}  // namespace

GoalGameLayer* GoalGameLayer::create(Level* level) {
    auto* layer = new GoalGameLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    // The layer is already autoreleased, so a failed initWithLevel only returns null; deleting it
    // here as well would free it twice.
    return layer->initWithLevel(level) ? layer : nullptr;
}

GoalGameLayer::GoalGameLayer() : ChainGameLayer(kGoalRules) {}

GoalGameLayer::~GoalGameLayer() {
    GoalSceneBridge::forgetGameLayer(this);
    m_collectStarMap.clear();
    m_starPoints.clear();
}

// ---- set-up -------------------------------------------------------------------

std::string GoalGameLayer::openedLevelName(Level*) const {
    const int opened = GameConfig::getClassicalCurrentLevel();
    return std::to_string(opened) + " (" + LevelFactoryRapid::taskFileName(GAME_MODE_CHALLENGE, opened) + ")";
}

bool GoalGameLayer::initWithLevel(Level* level) {
    // The HUD of an earlier level is gone; nothing may reach it.
    GoalSceneBridge::sharedInstance()->m_frameLayer = nullptr;

    // The result is kept rather than acted on at once, because a layer that cannot start still
    // needs its tally for callers of getPlayInfo.
    const bool batches = initBatches(level);
    schedule(&GoalGameLayer::ballRollIn);

    m_playInfo = PlayInfo::create();
    if (!m_playInfo) {
        engine::log("[GoalGameLayer] the goal tally cannot be made");
        return false;
    }
    if (batches && !level) {
        engine::log("[GoalGameLayer] no level; the level cannot start");
        initGameCantStartLayer();
    }
    // Returns true although play cannot begin: false would make create return null, and there
    // would be no layer to show.
    if (!batches || !level) {
        recordCannotStart();
        return true;
    }

    layTracks(level);
    for (const engine::Vec2& p : level->getStarsPoint()) m_starPoints.push_back(p);
    // Without a path manager there is nothing to roll along. Leaving here, before the HUD is made,
    // keeps m_frameLayer null, and isCompletedGoal then cannot find a mark.
    if (!m_pathManager) {
        recordCannotStart();
        return true;
    }

    initPlayPieces(level);
    initFrameLayer(level);
    startPlay();
    // Only a time limit needs the one-second clock. A shot limit is counted as shots are fired, in
    // statisticShootActions, so such a level starts no timer.
    if (level->getMaxTime() >= 1) {
        schedule(&GoalGameLayer::gameTiming, 1.0f);
    } else if (level->getMaxShoots() < 1) {
        engine::log("[GoalGameLayer] level %d has neither a time nor a shot limit; it plays without one",
                    level->getId());
    }
    return true;
}

void GoalGameLayer::recordCannotStart() {
    // The record goes under the scene's level id; a broken file's own id
    // may be anything.
    const int id = GameConfig::getClassicalCurrentLevel();
    if (id < 1 || id > kLastLevelId) {
        engine::log("[GoalGameLayer] level id %d is outside 1 to %d; nothing is stored", id, kLastLevelId);
        return;
    }
    jumpToNextLevel(id);
}

// For level 7 with no score and no stars, an empty record is saved and the stored current level
// rises to 8. If the current level is already 12 it stays 12, so progress is never taken back.
void GoalGameLayer::jumpToNextLevel(int id) {
    AchivementManager* records = AchivementManager::sharedAchivementManager();
    // A real record stays as it is: the empty one would only lower it.
    if (records->getScore(GAME_MODE_CHALLENGE, id) == 0 && records->getStar(GAME_MODE_CHALLENGE, id) == 0)
        records->save(GAME_MODE_CHALLENGE, id, Record::make(0, 0));
    if (id < kLastLevelId) {
        if (GameConfig::getClassicalCurrentLevel() < id + 1) GameConfig::setClassicalCurrentLevel(id + 1);
        GameConfig::setClassicalSeasonMaxLevel(id + 1);
    }
}

void GoalGameLayer::initFrameLayer(Level* level) {
    m_frameLayer = GoalFrameLayer::create(level);
    addHud(m_frameLayer);
    // Registered with the bridge because the tally updates reach the HUD through it and not
    // through m_frameLayer.
    GoalSceneBridge::sharedInstance()->m_frameLayer = m_frameLayer;
    // Made second, first, third; kept as first, second, third.
    const engine::Vec2 at[3] = {
        {static_cast<float>(Layout::SECOND_GOAL_STAR_BLACK_X), static_cast<float>(Layout::SECOND_GOAL_STAR_BLACK_Y)},
        {static_cast<float>(Layout::FIRST_GOAL_STAR_BLACK_X), static_cast<float>(Layout::FIRST_GOAL_STAR_BLACK_Y)},
        {static_cast<float>(Layout::THIRD_GOAL_STAR_BLACK_X), static_cast<float>(Layout::THIRD_GOAL_STAR_BLACK_Y)}};
    // Maps creation order to star number: the slot made first (i = 0) stands at the second star's
    // place and is kept in m_starSlots[1].
    const size_t slots[3] = {1, 0, 2};
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* slot = engine::Sprite::createWithSpriteFrameName("star_black.png");
        if (slot) {
            slot->setScale(0.55f);
            slot->setPosition(at[i]);
            addChild(slot, 6);
        }
        // Stored even when the picture is missing, so an entry of m_starSlots may be null.
        m_starSlots[slots[i]] = slot;
    }
}

void GoalGameLayer::initGameCantStartLayer() { showCantStartWarning(-465); }

// ---- the level's end ----------------------------------------------------------------------------

void GoalGameLayer::exitFinished(engine::Node*) { loseOnce(); }

void GoalGameLayer::showRestScoreCallback() { reportClear(GoalSceneBridge::sharedInstance()); }

void GoalGameLayer::saveStatisticsData() {
    // m_pathManager is still null when set-up stopped before the tracks were laid, and the base
    // class's saving is then skipped.
    if (m_pathManager) ChainGameLayer::saveStatisticsData();
}

// ---- hooks ----------------------------------------------------------------------------------------

int GoalGameLayer::jumpScore(int n) const { return GoalStatistics::countJumpScore(n); }

int GoalGameLayer::linkScore(int n) const { return GoalStatistics::countLinkRemoveScore(n); }

int GoalGameLayer::comboScore(int n) const { return GoalStatistics::countCombScore(n); }
