// The per-frame level check (the mode's map stars, the colours on the
// tracks, the fast feed of a one-track level, the laser ball, the rolled-out
// and two of the cleared cases), the cover depth of balls under map
// decorations, the remaining-score show of a cleared level, and the
// statistics save.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/AnimationFactory.h"
#include "core/GameConfig.h"
#include "core/GameUtils.h"
#include "core/Layout.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallbackActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "model/MapNPC.h"
#include "modes/chain/ChainGameLayer.h"


// ---- the per-frame level check --------------------------------------------------------------

void ChainGameLayer::checkStar(float) {
    updateMapStars();

    rebuildBoardColors();

    if (!trackOf(PATH_TWO)) updateFastFeed();

    if (m_isLaserSkill && m_currentBall && m_currentBall->type != BUBBLE_TYPE_LASER) {
        m_currentBall->removeFromNode(m_ballBatch, true);
        const engine::Vec2 p = shooterPosition();
        const float d = static_cast<float>(Layout::BALL_DISTANCE);
        Ball* laser = Ball::randomBall(BUBBLE_TYPE_LASER, p.x + d * std::cos(m_shooterAngle),
                                       p.y + d * std::sin(m_shooterAngle));
        laser->attachToNode(m_ballBatch, m_rules.laserBallZ);
        m_currentBall = laser;
    }

    if (m_currentBall) {
        if (m_isLaserShowing) {
            if (m_currentBall->isVisible()) m_currentBall->setVisible(false);
        } else if (!m_currentBall->isVisible()) {
            m_currentBall->setVisible(true);
        }
    }

    const bool empty = countAllTrackBalls() == 0;
    if (empty && m_isExitClosed) {
        // The chain ran into its exit and the roll-out has emptied the
        // tracks: the mode's loss, once.
        if (!m_isExitQueued && !m_isCleared) {
            m_isExitQueued = true;
            unschedule(&ChainGameLayer::checkStar);
            runAction(engine::Sequence::create(
                engine::CallFuncN::create([this](engine::Node* node) { exitFinished(node); })));
        }
        return;
    }

    if (!empty || !heldLevelAimReached() || m_isExitClosed) return;
    // This check runs before the roll drivers in a frame, so a level emptied
    // during a back skill is cleared here, with the bonus over whole tracks.
    if (m_isBackSkill) {
        m_restIndexOne = 0;
        m_restIndexTwo = 0;
        m_restLengthOne = trackLength(PATH_ONE);
        if (trackOf(PATH_TWO)) m_restLengthTwo = trackLength(PATH_TWO);
    } else if (!m_isStopSkill) {
        return;
    }
    m_isCleared = true;
    unschedule(&ChainGameLayer::checkStar);
}

void ChainGameLayer::updateFastFeed() {
    BallArray* chain = chainOf(PATH_ONE);
    const int n = chain ? chain->count() : 0;
    const bool reschedule = !(m_isCleared && m_isFailed);
    if (n <= m_rules.fastFeedOn && !m_isFastFeed && !m_isRollIn && !m_isFailed && !m_isCleared && !m_isExitClosed &&
        !m_isStopSkill && fastFeedWanted()) {
        m_isFastFeed = true;
        if (m_rules.fastFeedLogged) engine::log("speed:%f", static_cast<double>(m_rules.fastFeedInterval));
        if (reschedule) scheduleRollDriver(PATH_ONE, m_rules.fastFeedInterval, true);
    } else if (m_isFastFeed && (n >= m_rules.fastFeedOff || !fastFeedWanted())) {
        m_isFastFeed = false;
        if (reschedule) scheduleRollDriver(PATH_ONE, static_cast<float>(m_speedOne) / 1000.f, true);
    }
}

// ---- cover depth --------------------------------------------------------------------------

void ChainGameLayer::collision(float) {
    coverPass();
    afterCoverPass();
}

void ChainGameLayer::coverPass() {
    if (!m_isExitClosed && !m_isCleared && !m_isFailed && getBallCount(m_pathBalls) < 2) return;
    if (!m_ballBatch) return;
    engine::RefArray<MapNPC>* covers = m_level ? m_level->getMapNPC() : nullptr;
    const size_t ranges = std::min(m_npcUpIndexes.size(), m_npcDownIndexes.size());
    for (const auto& [track, chain] : m_pathBalls) {
        if (!chain) continue;
        for (Ball* ball : *chain) {
            int z = m_rules.uncoveredZ;
            for (size_t k = 0; covers && k < ranges; ++k) {
                MapNPC* cover = covers->at(static_cast<int>(k));
                if (cover && cover->beCoveredPathName == track && m_npcDownIndexes[k] <= ball->pathIndex &&
                    ball->pathIndex <= m_npcUpIndexes[k]) {
                    z = m_rules.coveredZ;
                    break;
                }
            }
            if (ball->getParent() == m_ballBatch && ball->getLocalZOrder() != z) m_ballBatch->reorderChild(ball, z);
        }
    }
}

// ---- the level's end ----------------------------------------------------------------------------

void ChainGameLayer::showRestScore() {
    if (m_isRestScoreShown) return;
    m_isRestScoreShown = true;

    struct Run {
        const char* track;
        int index;
        int length;
        engine::Node* last = nullptr;
        float seconds = 0.f;
    };
    Run runs[2] = {{PATH_ONE, m_restIndexOne, m_restLengthOne}, {PATH_TWO, m_restIndexTwo, m_restLengthTwo}};
    for (Run& run : runs) {
        if (run.length < 1 || !trackOf(run.track)) continue;
        const int end = std::min(run.index + run.length, trackLength(run.track));
        int labels = 0;
        for (int i = std::max(0, run.index); i < end; i += m_rules.restStep) {
            engine::Node* label =
                showScoreDelay(m_rules.restPoints, pointAt(run.track, i), m_rules.restDelay * static_cast<float>(labels));
            if (label) run.last = label;
            ++labels;
        }
        run.seconds = m_rules.restDelay * static_cast<float>(labels);
    }

    // The end hangs on the last label of the track whose show lasts longer.
    const Run* longer = nullptr;
    if (runs[0].last && (!runs[1].last || runs[0].seconds >= runs[1].seconds)) {
        longer = &runs[0];
    } else if (runs[1].last) {
        longer = &runs[1];
    }
    if (!longer) {
        // Nothing to show (the last removals were the laser's): the level
        // goes on to its dialog at once.
        showRestScoreCallback();
        return;
    }
    engine::Node* waiter = m_rules.restEndOnLayer ? static_cast<engine::Node*>(this) : longer->last;
    waiter->runAction(engine::Sequence::create(engine::DelayTime::create(longer->seconds + m_rules.restEndWait),
                                               engine::CallFunc::create([this]() { showRestScoreCallback(); })));
}

void ChainGameLayer::saveStatisticsData() {
    if (!m_pathManager || !m_statisticsData || m_isStatisticsSaved) return;
    m_isStatisticsSaved = true;
    GameConfig::setStatisticsData(m_statisticsData.get());
}
