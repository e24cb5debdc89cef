// The goal tally, the time and shot limits, the loss they bring, and the
// per-frame completion test read from the HUD's check marks.
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"
#include "model/Ball.h"
#include "modes/challenge/GoalFrameLayer.h"
#include "modes/challenge/GoalGameLayer.h"
#include "modes/challenge/GoalSceneBridge.h"

// ---- tally ------------------------------------------------------------------------------------

void GoalGameLayer::addPlayinfoForBubbles(Ball* ball) {
    if (ball && m_playInfo) PlayInfo::countType(m_playInfo->getPlayBubbles(), ball->type);
}

void GoalGameLayer::addPlayInfoForChains(int length) {
    // Exact length: a longer reaction than the tally holds counts nowhere.
    if (m_playInfo) PlayInfo::countType(m_playInfo->getPlayChains(), length);
}

void GoalGameLayer::setPlayCombo(int n) {
    if (m_playInfo) m_playInfo->setPlayComb(n);
}

void GoalGameLayer::onComboChanged() { setPlayCombo(m_combCount); }

void GoalGameLayer::linkEnded() {
    if (m_linkCount > 1) {
        addPlayInfoForChains(m_linkCount);
        showLinkScore(m_linkCount, engine::Vec2(450.f, 100.f));
    }
    m_linkCount = 0;
}

// ---- limits -------------------------------------------------------------------------------------

void GoalGameLayer::registerGamePlayTiming() {
    // A cleared or lost level's clock stays stopped.
    if (!m_level || m_level->getMaxTime() < 1 || m_isCleared || m_isLoserDone) return;
    if (isScheduled(&GoalGameLayer::gameTiming)) return;
    // The clock goes on with the part of a second it had counted: pausing
    // more often than once a second must not hold the time limit off.
    if (!rescheduleKeepingTime(&GoalGameLayer::gameTiming)) schedule(&GoalGameLayer::gameTiming, 1.0f);
}

void GoalGameLayer::removeGamePlayTiming() { unschedule(&GoalGameLayer::gameTiming); }

void GoalGameLayer::gameTiming(float) {
    // A cleared level's clock has stopped: it can no longer be lost.
    if (m_isCleared || !m_level || m_level->getMaxTime() < 1 || !m_playInfo) {
        unschedule(&GoalGameLayer::gameTiming);
        return;
    }
    m_playInfo->setPlayTime(m_playInfo->getPlayTime() + 1);
    GoalSceneBridge::sharedInstance()->updateTimeTips(m_playInfo.get());
    if (m_playInfo->getPlayTime() > m_level->getMaxTime()) {
        gameLoser();
        unschedule(&GoalGameLayer::gameTiming);
    }
}

void GoalGameLayer::statisticShootActions() {
    if (!m_level || m_level->getMaxShoots() < 1 || !m_playInfo) return;
    m_playInfo->setPlayShoots(m_playInfo->getPlayShoots() + 1);
    GoalSceneBridge::sharedInstance()->updateShootTips(m_playInfo.get());
    // The last allowed ball loses the level as it leaves the shooter.
    if (m_playInfo->getPlayShoots() >= m_level->getMaxShoots()) gameLoser();
}

void GoalGameLayer::gameLoser() {
    if (m_isLoserDone || m_isRollOut || m_isCleared || !m_pathManager) return;
    m_isLoserDone = true;
    m_isRollOut = true;
    unschedule(&GoalGameLayer::ballRollDriverPathOne);
    schedule(&GoalGameLayer::PathOneRollOut);
    if (trackOf(PATH_TWO)) {
        unschedule(&GoalGameLayer::ballRollDriverPathTwo);
        schedule(&GoalGameLayer::PathTwoRollOut);
        if (countTrackBalls(PATH_TWO) > 0 && !m_isExitTwoOpen && m_exitTwo) {
            m_exitTwo->setSpriteFrame("die_011.png");
            m_isExitTwoOpen = true;
        }
    }
    if (countTrackBalls(PATH_ONE) > 0 && !m_isExitOneOpen && m_exitOne) {
        m_exitOne->setSpriteFrame("die_011.png");
        m_isExitOneOpen = true;
    }
    setIsExitClosed(true);
}

// ---- completion -------------------------------------------------------------------------------

int GoalGameLayer::getGameGoalCount() const {
    if (!m_level) return 0;
    int n = 0;
    for (TypeNums* goal : *m_level->getBubbleGoals()) n += goal->getNums() > 0 ? 1 : 0;
    for (TypeNums* goal : *m_level->getChainGoals()) n += goal->getNums() > 0 ? 1 : 0;
    return n + (m_level->getCombGoal() > 0 ? 1 : 0);
}

bool GoalGameLayer::isCompletedGoal() const {
    const int n = getGameGoalCount();
    for (int i = 0; i < n; ++i) {
        if (!m_frameLayer || !m_frameLayer->getChildByTag(GoalFrameLayer::kCheckTag + i)) return false;
    }
    return true;
}

void GoalGameLayer::afterCoverPass() {
    if (m_isGoalCompleted || !m_pathManager) return;
    GoalSceneBridge::sharedInstance()->updateFrameLayer(m_playInfo.get());
    if (!isCompletedGoal()) return;
    if (getGameGoalCount() == 0 && !m_noGoalsLogged) {
        m_noGoalsLogged = true;
        engine::log("[GoalGameLayer] level %d has no goals", m_level ? m_level->getId() : 0);
    }
    m_isGoalCompleted = true;
}
