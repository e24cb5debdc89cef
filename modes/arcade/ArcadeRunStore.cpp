/*
 * Writes each step of an Arcade run to the settings store, from which the next play scene starts.
 * The functions hold no state of their own, so the order of writes and calls is what keeps a run
 * consistent. A cleared level goes through levelCleared(), levelUp() and nextLevel(); a lost life
 * through lifeLost(); the end of the run through gameOver(), which finishes with replay().
 */
#include "modes/arcade/ArcadeRunStore.h"

#include "core/ArcadeAchivementManager.h"
#include "core/ArcadeRecord.h"
#include "core/GameConfig.h"
#include "modes/arcade/ArcadeSessionManager.h"

namespace {

// One bonus level with the getter and setter of its stored flag, so levelUp() and gameOver() can
// treat the rows alike.
struct BonusLevel {
    int level;
    bool (*taken)();
    void (*take)(bool);
};

const BonusLevel kBonusLevels[] = {
    {7, GameConfig::getFirstAddHP, GameConfig::setFirstAddHP},
    {15, GameConfig::getSecondAddHP, GameConfig::setSecondAddHP},
    {24, GameConfig::getThirdAddHP, GameConfig::setThirdAddHP},
    {35, GameConfig::getFourthAddHP, GameConfig::setFourthAddHP},
    {50, GameConfig::getFiveAddHP, GameConfig::setFiveAddHP},
    {70, GameConfig::getSixAddHP, GameConfig::setSixAddHP},
    {90, GameConfig::getSevenAddHP, GameConfig::setSevenAddHP},
};

// The bonus row of a level; only the first match counts.
const BonusLevel* bonusOf(int level) {
    for (const BonusLevel& bonus : kBonusLevels) {
        if (bonus.level == level) return &bonus;
    }
    return nullptr;
}

void emptySession() { ArcadeSessionManager::sharedArcadeSessionManager()->clear(); }

void zeroLevelProgress() {
    GameConfig::setArcadeCurrentBar(0);
    GameConfig::setArcadeCurrentLevelScore(0);
}

}  // namespace

int ArcadeRunStore::sceneStarted() {
    GameConfig::setGameMode(GAME_MODE_ARCADE);
    GameConfig::setPlayLevelTimes(GameConfig::getPlayLevelTimes() + 1);
    return GameConfig::getArcadeCurrentLevel();
}

void ArcadeRunStore::levelCleared() { emptySession(); }

ArcadeRunStore::LevelUp ArcadeRunStore::levelUp(int finishedLevel, unsigned int runScore) {
    LevelUp result;
    // The last level is played again and again.
    if (finishedLevel < kLastLevel) {
        GameConfig::setArcadeCurrentLevel(finishedLevel + 1);
        result.advanced = true;
    }
    const BonusLevel* bonus = bonusOf(finishedLevel);
    if (bonus && !bonus->taken()) {
        // The flag is spent even with full lives: clearing level 15 with three lives gives
        // nothing, with two it reports 2 and stores 3.
        bonus->take(true);
        result.bonusTaken = true;
        const int lives = GameConfig::getPlayLive();
        if (lives < kMaxLives) {
            result.livesBeforeBonus = lives;
            GameConfig::setPlayLive(lives + 1);
        }
    }
    GameConfig::setArcadeCurrentScore(runScore);
    return result;
}

void ArcadeRunStore::nextLevel() { zeroLevelProgress(); }

void ArcadeRunStore::lifeLost(unsigned int runScore) {
    zeroLevelProgress();
    GameConfig::setArcadeCurrentScore(runScore);
    emptySession();
}

ArcadeRunStore::GameOver ArcadeRunStore::gameOver(int level, unsigned int finalScore) {
    zeroLevelProgress();
    // Clearing the flags lets the next run earn its bonus lives again.
    for (const BonusLevel& bonus : kBonusLevels) bonus.take(false);
    emptySession();
    GameConfig::setPlayLive(kFreshLives);

    GameOver result;
    ArcadeAchivementManager* records = ArcadeAchivementManager::sharedArcadeAchivementManager();
    for (int place = 0; place < 3; ++place) {
        // Compared before the record is saved, otherwise the score would meet itself in the table.
        // With 900, 500 and 300 stored, 600 takes place 2; an equal score does not beat an entry.
        if (finalScore > static_cast<unsigned int>(records->getScore(place))) {
            result.topPlace = place + 1;
            break;
        }
    }
    if (finalScore > GameConfig::getArcadeBestScore()) GameConfig::setArcadeBestScore(finalScore, level);
    records->save(ArcadeRecord::make(level, static_cast<int>(finalScore)));
    replay();
    return result;
}

void ArcadeRunStore::replay() {
    GameConfig::setArcadeCurrentScore(0);
    GameConfig::setArcadeCurrentLevel(1);
    GameConfig::setArcadeCurrentBar(0);
}
