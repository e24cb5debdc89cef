#include "modes/challenge/GoalResult.h"

#include "core/AchivementManager.h"
#include "core/GameConfig.h"
#include "core/GamePlatform.h"
#include "core/Record.h"
#include "core/Season.h"
#include "engine/base/Log.h"

int GoalResult::resultValue(int maxTime, int maxShoots, int playSeconds, int playShoots) {
    if (maxTime >= 1) return playSeconds;
    // Shots are counted only under a shot limit, so such a level always
    // ends with 0, which reads as "no record".
    if (maxShoots < 1) engine::log("GoalScene: level has neither a time nor a shot limit");
    return playShoots;
}

bool GoalResult::isNewRecord(int stored, int result) {
    // The same test the record store makes, so the mark never shows over a
    // record the store keeps: a result of 0 is "no result" there.
    if (stored == 0) return true;
    return result != 0 && static_cast<unsigned int>(result) < static_cast<unsigned int>(stored);
}

GoalResult::Cleared GoalResult::storeCleared(int levelId, int stars, int result) {
    AchivementManager* records = AchivementManager::sharedAchivementManager();
    Cleared out;
    out.isNewRecord = isNewRecord(records->getScore(GAME_MODE_CHALLENGE, levelId), result);
    records->save(GAME_MODE_CHALLENGE, levelId, Record::make(stars, result));
    const int stored = records->getScore(GAME_MODE_CHALLENGE, levelId);
    out.history = stored != 0 ? stored : result;

    GameConfig::setClassicalCurrentLevel(levelId);
    // The next level of the pack; past a pack's end this only sets the next
    // pack's counter to its default, the pack itself opens by stars.
    if (levelId < kLastLevel) GameConfig::setClassicalSeasonMaxLevel(levelId + 1);
    out.packs = Season::getUnlockGoalSeason(GAME_MODE_CHALLENGE, records->getAllStar(GAME_MODE_CHALLENGE));
    engine::log("Current Max Season : %d", out.packs);
    GameConfig::setGoalMaxSeason(out.packs);
    return out;
}

bool GoalResult::askAfterCleared(int levelId) {
    if (levelId == kRateLevel) return true;
    GamePlatform::sharedInstance()->showSpotAD();
    return false;
}

void GoalResult::askAfterFailed() { GamePlatform::sharedInstance()->showSpotAD(); }

bool GoalResult::hasNextAfterCleared(int levelId) {
    return Season::getSeasonId(levelId) == Season::getSeasonId(levelId + 1);
}

bool GoalResult::hasNextAfterFailed(int levelId) {
    return levelId < kLastLevel && GameConfig::isUnlockChallengeLevel(levelId + 1);
}

int GoalResult::nextLevelId(int levelId) { return levelId < kLastLevel ? levelId + 1 : levelId; }
