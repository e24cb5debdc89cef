// The per-frame level check (map stars coming up, the colours on the
// tracks, the fast feed of a one-track level, the laser ball, the failed
// and two of the cleared cases), the cover depth of balls under map
// decorations, the ends of the star flights, the level's end with the
// remaining-score show, and the statistics save.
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
#include "modes/puzzle/PuzzleGameLayer.h"
#include "modes/puzzle/PuzzleSceneBridge.h"

namespace {

constexpr int kStarZ = 26;
// The fast feed refills a short one-track chain at this interval.
constexpr float kFastFeedInterval = 0.011111111f;
constexpr int kFastFeedOn = 8;
constexpr int kFastFeedOff = 18;
// Balls under a decoration are drawn below it (20), the others above.
constexpr int kCoveredZ = 19;
constexpr int kUncoveredZ = 22;
// The remaining-score show: one label per this many track points, each
// this much later than the one before, worth this much.
constexpr int kRestStep = 40;
constexpr float kRestDelay = 0.1f;
constexpr int kRestPoints = 100;

}  // namespace

// ---- the per-frame level check --------------------------------------------------------------

void PuzzleGameLayer::checkStar(float) {
    PuzzleSceneBridge* bridge = PuzzleSceneBridge::sharedInstance();
    const float thresholds[3] = {25.f, 50.f, 75.f};
    for (int k = 1; k <= 3; ++k) {
        const size_t slot = static_cast<size_t>(k - 1);
        if (bridge->getBarPercentage() > thresholds[slot] && !m_isRollIn && !m_mapStars[slot] && !m_isStarDone[slot]) {
            placeMapStar(k);
        }
    }

    rebuildBoardColors();

    if (!trackOf(PATH_TWO)) updateFastFeed();

    if (m_isLaserSkill && m_currentBall && m_currentBall->type != BUBBLE_TYPE_LASER) {
        m_currentBall->removeFromNode(m_ballBatch, true);
        const engine::Vec2 p = shooterPosition();
        const float d = static_cast<float>(Layout::BALL_DISTANCE);
        Ball* laser = Ball::randomBall(BUBBLE_TYPE_LASER, p.x + d * std::cos(m_shooterAngle),
                                       p.y + d * std::sin(m_shooterAngle));
        laser->attachToNode(m_ballBatch, 30);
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
        // tracks: the level is lost, once.
        if (!m_isExitQueued && !m_isCleared) {
            m_isExitQueued = true;
            runAction(engine::Sequence::create(
                engine::CallFuncN::create([this](engine::Node* node) { exitFinished(node); })));
        }
        return;
    }

    if (!empty || m_score < m_levelScore || m_isExitClosed) return;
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
    unschedule(&PuzzleGameLayer::checkStar);
}

void PuzzleGameLayer::placeMapStar(int k) {
    const size_t slot = static_cast<size_t>(k - 1);
    // Star 1 takes one of the first three points, star 2 one of the first two
    // left, star 3 the first left; the points taken by 1 and 2 go.
    const int reach = k == 1 ? 2 : (k == 2 ? 1 : 0);
    const int last = std::min(reach, static_cast<int>(m_starPoints.size()) - 1);
    engine::Sprite* star = last >= 0 ? engine::Sprite::createWithSpriteFrameName("large_star.png") : nullptr;
    if (!star) {
        engine::log("[PuzzleGameLayer] map star %d cannot be placed (%d star points left)", k,
                    static_cast<int>(m_starPoints.size()));
        m_isStarDone[slot] = true;
        m_collectStarMap[k] = false;
        return;
    }
    const int pick = last > 0 ? GameUtils::random(0, last) : 0;
    const engine::Vec2 point = m_starPoints[static_cast<size_t>(pick)];
    if (k < 3) m_starPoints.erase(m_starPoints.begin() + pick);

    m_mapStars[slot] = star;
    const engine::Size& size = star->getContentSize();
    const int halfW = static_cast<int>(size.width) / 2;
    const int halfH = static_cast<int>(size.height) / 2;
    const engine::Vec2 target(point.x + static_cast<float>(halfW), point.y - static_cast<float>(halfH));

    addChild(star, kStarZ, k);
    star->setPosition(static_cast<float>(Layout::HALF_WIDTH), static_cast<float>(Layout::HALF_HEIGHT));
    star->setScale(3.0f);
    star->runAction(engine::ScaleTo::create(0.8f, 1.0f));
    void (PuzzleGameLayer::*landed)(engine::Node*) = k == 1   ? &PuzzleGameLayer::firstStarMoveFinished
                                                     : k == 2 ? &PuzzleGameLayer::secondStarMoveFinished
                                                              : &PuzzleGameLayer::thirdStarMoveFinished;
    star->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.7f, target),
        engine::CallFuncN::create([this, landed](engine::Node* node) { (this->*landed)(node); })));
    if (engine::Animation* coin = AnimationFactory::createCoinAnimation()) {
        if (engine::Animate* spin = engine::Animate::create(coin)) star->runAction(engine::RepeatForever::create(spin));
    }
    m_mapStarTimes[slot] = getPlayClock();
}

void PuzzleGameLayer::updateFastFeed() {
    BallArray* chain = chainOf(PATH_ONE);
    const int n = chain ? chain->count() : 0;
    const bool reschedule = !(m_isCleared && m_isFailed);
    if (n <= kFastFeedOn && !m_isFastFeed && !m_isRollIn && !m_isFailed && !m_isCleared && !m_isExitClosed &&
        !m_isStopSkill && m_score < m_levelScore) {
        m_isFastFeed = true;
        if (reschedule) scheduleRollDriver(PATH_ONE, kFastFeedInterval, true);
    } else if (m_isFastFeed && (n >= kFastFeedOff || m_score >= m_levelScore)) {
        m_isFastFeed = false;
        if (reschedule) scheduleRollDriver(PATH_ONE, static_cast<float>(m_speedOne) / 1000.f, true);
    }
}

// ---- cover depth --------------------------------------------------------------------------

void PuzzleGameLayer::collision(float) {
    if (!m_isExitClosed && !m_isCleared && !m_isFailed && getBallCount(m_pathBalls) < 2) return;
    if (!m_ballBatch) return;
    engine::RefArray<MapNPC>* covers = m_level ? m_level->getMapNPC() : nullptr;
    const size_t ranges = std::min(m_npcUpIndexes.size(), m_npcDownIndexes.size());
    for (const auto& [track, chain] : m_pathBalls) {
        if (!chain) continue;
        for (Ball* ball : *chain) {
            int z = kUncoveredZ;
            for (size_t k = 0; covers && k < ranges; ++k) {
                MapNPC* cover = covers->at(static_cast<int>(k));
                if (cover && cover->beCoveredPathName == track && m_npcDownIndexes[k] <= ball->pathIndex &&
                    ball->pathIndex <= m_npcUpIndexes[k]) {
                    z = kCoveredZ;
                    break;
                }
            }
            if (ball->getParent() == m_ballBatch && ball->getLocalZOrder() != z) m_ballBatch->reorderChild(ball, z);
        }
    }
}

// ---- star flights ---------------------------------------------------------------------------

void PuzzleGameLayer::firstStarMoveFinished(engine::Node*) { m_isMapStarReady[0] = true; }

void PuzzleGameLayer::secondStarMoveFinished(engine::Node*) { m_isMapStarReady[1] = true; }

void PuzzleGameLayer::thirdStarMoveFinished(engine::Node*) { m_isMapStarReady[2] = true; }

void PuzzleGameLayer::starMoveFinished(engine::Node* node) {
    auto* star = dynamic_cast<engine::Sprite*>(node);
    if (!star) return;
    star->stopAllActions();
    star->setSpriteFrame("star_001.png");
}

void PuzzleGameLayer::starBrokenMoveFinished(engine::Node* node) {
    auto* star = dynamic_cast<engine::Sprite*>(node);
    if (!star) return;
    star->stopAllActions();
    star->setSpriteFrame("star_broken.png");
    const size_t slot = star->getTag() == 1 ? 0 : (star->getTag() == 2 ? 1 : 2);
    if (engine::Sprite* grey = m_blackStars[slot]) {
        m_blackStars[slot] = nullptr;
        grey->removeFromParent(true);
    }
}

// ---- the level's end ----------------------------------------------------------------------------

void PuzzleGameLayer::exitFinished(engine::Node*) {
    // A cleared level stays cleared, and a level is lost only once.
    if (m_isCleared || m_isFailed) return;
    m_isFailed = true;
    unschedule(&PuzzleGameLayer::checkStar);
    creditPendingScores();
}

void PuzzleGameLayer::showRestScore() {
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
        for (int i = std::max(0, run.index); i < end; i += kRestStep) {
            engine::Node* label =
                showScoreDelay(kRestPoints, pointAt(run.track, i), kRestDelay * static_cast<float>(labels));
            if (label) run.last = label;
            ++labels;
        }
        run.seconds = kRestDelay * static_cast<float>(labels);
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
    longer->last->runAction(
        engine::Sequence::create(engine::DelayTime::create(longer->seconds + 0.5f),
                                 engine::CallFunc::create([this]() { showRestScoreCallback(); })));
}

void PuzzleGameLayer::showRestScoreCallback() {
    // The labels still fading and any score still flying count before the
    // scene reads the score.
    creditPendingScores();
    PuzzleSceneBridge* bridge = PuzzleSceneBridge::sharedInstance();
    if (bridge->m_gameLayer && bridge->m_gameLayer != this) {
        engine::log("[PuzzleGameLayer] level end of a layer the relay no longer serves");
        return;
    }
    bridge->levelCleared();
}

void PuzzleGameLayer::saveStatisticsData() {
    if (!m_pathManager || !m_statisticsData || m_isStatisticsSaved) return;
    m_isStatisticsSaved = true;
    GameConfig::setStatisticsData(m_statisticsData.get());
}
