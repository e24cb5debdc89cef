/*
 * Reads the stored totals and turns them into score and unlock calls on the host activity. Opening
 * the leaderboard or the achievement page first sends the current values and then asks for the
 * page. The thresholds are checked against lifetime records, so a rule that has been met is sent
 * again on the next call.
 */
#include "core/GameCenterUtils.h"

#include <cstdint>

#include "core/AchivementManager.h"
#include "core/ActivityCall.h"
#include "core/GameConfig.h"
#include "core/GameModes.h"

namespace {

const GameModes kPuzzle = GAME_MODE_PUZZLE;

void sendScore(int board, unsigned score) {
    // The 32 bits cross the bridge as they are.
    ActivityCall::callVoid("submitScore", "(II)V", board, static_cast<int32_t>(score));
}

void sendUnlock(int id) { ActivityCall::callVoid("unlockAchievement", "(I)V", id); }

}  // namespace

void GameCenterUtils::submitAllScore() {
    AchivementManager* records = AchivementManager::sharedAchivementManager();
    // Boards 1 and 2 read the Puzzle records, while board 3 comes from the Arcade settings.
    sendScore(1, static_cast<unsigned>(records->getAllStar(kPuzzle)));
    sendScore(2, static_cast<unsigned>(records->getAllScore(kPuzzle)));
    sendScore(3, static_cast<unsigned>(GameConfig::getArcadeBestScore()));
}

void GameCenterUtils::openLeaderboard() {
    submitAllScore();
    ActivityCall::callVoid("openLeaderboard", "()V");
}

void GameCenterUtils::unlockAllAchievements() {
    AchivementManager* records = AchivementManager::sharedAchivementManager();
    // Worlds 1 to 3 finished, and with every star. "At least" rather than
    // "equal": a stored value past the maximum still counts as reached.
    for (int world = 1; world <= 3; ++world) {
        // The id follows from the world: world 2 at level number 100 sends 5.
        if (GameConfig::getPuzzleSeasonMaxLevel(world) >= 100) sendUnlock(3 + world);
    }
    for (int world = 1; world <= 3; ++world) {
        // Same scheme with another base: world 2 at 300 stars sends 8.
        if (records->getSeasonStar(kPuzzle, world) >= 300) sendUnlock(6 + world);
    }

    const int stars = records->getAllStar(kPuzzle);
    // Each higher step is tested only once the lower one holds, so 160 stars send 10 and then 11,
    // and 49 send nothing.
    if (stars >= 50) {
        sendUnlock(10);
        if (stars >= 150) {
            sendUnlock(11);
            if (stars >= 250) sendUnlock(12);
        }
    }

    // With nothing stored the best level is 1, below the first step; level 11 sends 13 and 14.
    const int bestLevel = GameConfig::getArcadeBestLevel();
    if (bestLevel >= 6) {
        sendUnlock(13);
        if (bestLevel >= 11) {
            sendUnlock(14);
            if (bestLevel >= 16) {
                sendUnlock(15);
                if (bestLevel >= 20) sendUnlock(16);
            }
        }
    }

    const int cleared = GameConfig::getClearBubbleCount();
    // Unlike the other rules this one is strict: exactly 1000 sends nothing, 1001 sends 17.
    if (cleared > 1000) {
        sendUnlock(17);
        if (cleared > 10000) {
            sendUnlock(18);
            if (cleared > 100000) sendUnlock(19);
        }
    }

    // The total is in the unit of StatisticsData::getPlayTime, which setStatisticsData adds
    // unscaled; 60060 sends 20 and 21.
    const auto playTime = static_cast<uint32_t>(GameConfig::getPlayGameTime());
    if (playTime >= 6060u) {
        sendUnlock(20);
        if (playTime >= 60060u) {
            sendUnlock(21);
            if (playTime >= 300060u) sendUnlock(22);
        }
    }
}

void GameCenterUtils::openAchievement() {
    unlockAllAchievements();
    ActivityCall::callVoid("openAchievement", "()V");
}

void GameCenterUtils::doMoreGames() { ActivityCall::callVoid("doMoreGames", "()V"); }

void GameCenterUtils::submitScore(int board, unsigned score) { sendScore(board, score); }

void GameCenterUtils::unlockAchievement(int id) { sendUnlock(id); }
