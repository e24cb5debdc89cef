// Chain motion: the roll-in, the roll drivers that advance and feed each
// chain, pushing touching groups, making room for an inserted ball, closing
// same-colour gaps with the recoil after them, the back skill's run, the
// roll-out into the exit hole, the exit hole's warning and the balls' spin.
#include <algorithm>
#include <string>
#include <vector>

#include "core/AnimationFactory.h"
#include "core/AudioManager.h"
#include "core/Layout.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallbackActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/resources/AnimationCache.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "modes/chain/ChainGameLayer.h"

namespace {

// A gap between two same-colour balls closes by this many indices a frame,
// fastest while it is wide.
int attractStep(int gap) {
    // The comparisons are strict and run from wide to narrow, so a gap of exactly 200 gives 11, 71
    // gives 6 and 40 or less gives 3. The gap passed in is the whole index distance between the
    // two balls, spacing included. attractPath asks for a step while at least 3 indices beyond the
    // spacing remain, so the smallest step cannot overshoot.
    if (gap > 200) return 12;
    if (gap > 170) return 11;
    if (gap > 145) return 9;
    if (gap > 125) return 8;
    if (gap > 105) return 7;
    if (gap > 70) return 6;
    if (gap > 40) return 5;
    return 3;
}

// The names are copied, so a loop over them can look each entry up again while its body adds
// entries to the map.
std::vector<std::string> keysOf(const ChainGameLayer::TrackBalls& map) {
    std::vector<std::string> keys;
    keys.reserve(map.size());
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

// Colours count from 1, so 1 gives 'a' and 7 gives 'g'. Callers check the range first, since no
// check is made here.
char colourLetter(int colour) { return static_cast<char>('a' + colour - 1); }

}  // namespace

// ---- roll-in ------------------------------------------------------------------------

void ChainGameLayer::ballRollIn(float) {
    // A chain that reached its exit meanwhile (a short track whose roll-in
    // ended early) rolls everything out: the roll-in is over.
    if (m_isExitClosed) {
        endRollIn();
        return;
    }
    // A pass may add a chain array (a driver started here feeds an empty
    // track), so walk the names as they were.
    for (const std::string& track : keysOf(m_pathBalls)) {
        // A finished track already has its driver; starting it again would give the chain an extra
        // immediate tick.
        if (m_rollInDone.count(track)) continue;
        if (!rollInTrack(track)) {
            m_rollInDone.insert(track);
            startSagaRollDriver(track);
        }
    }
    // With no chains the loop below would find nothing unfinished and end the roll-in before a
    // ball has entered.
    if (m_pathBalls.empty()) return;
    // This walks the live map, not the copied names. A chain added by a driver during this pass is
    // not in m_rollInDone yet, so the roll-in goes on and the next pass handles it.
    for (const auto& entry : m_pathBalls) {
        if (!m_rollInDone.count(entry.first)) return;
    }
    endRollIn();
}

// Returns true while the track is still rolling in. False means finished: no chain or path, enough
// balls, or a lead ball about to reach the track end. The caller then hands the track to its roll
// driver. Index 0 is the newest ball at the start, the last one leads towards the exit.
bool ChainGameLayer::rollInTrack(const std::string& track) {
    BallArray* chain = chainOf(track);
    Path* path = trackOf(track);
    if (!chain || !path) return false;
    const int n = chain->count();
    if (n == 3) AudioManager::playRolling();
    if (n >= m_rollInCount) return false;

    const int speed = Layout::ROLL_IN_SPEED;
    const int length = path->points->count();
    Ball* lead = chain->last();
    if (lead && lead->pathIndex + speed >= length) {
        // A track too short for the roll-in count ends its roll-in at its end.
        return false;
    }
    for (Ball* ball : chain->snapshot()) {
        // Without a point at the new index the ball keeps its place on screen, but the step is
        // still passed on, so its index advances with the rest.
        PathPoint* point = path->get(ball->pathIndex + speed);
        ball->increasePathPosition(point ? point->position : ball->getPosition(), speed);
    }
    Ball* newest = chain->first();
    // The test is for equality, so the newest ball must land exactly on m_feedSpacing. The
    // distance from m_startIndex must therefore be a multiple of the roll-in speed: from 0 to 40
    // at speed 5 a ball follows after 8 passes, while at speed 7 the indices go 35, 42 and none
    // would follow.
    if (newest && newest->pathIndex == m_feedSpacing) {
        const engine::Vec2 start = track == PATH_ONE ? m_startPointOne : m_startPointTwo;
        Ball* ball = Ball::randomBall(static_cast<BubbleTypes>(drawLevelColor()), start.x, start.y);
        startBallRotateAnimation(ball);
        chain->insertAt(ball, 0);
        ball->attachToNode(m_ballBatch, m_rules.ballZ);
        ball->setPathPosition(start, m_startIndex);
    }
    return true;
}

// Serves both the normal end and the early one after the exit has closed. The drivers already
// started for the tracks are left running.
void ChainGameLayer::endRollIn() {
    unschedule(&ChainGameLayer::ballRollIn);
    m_isRollIn = false;
    setIsRollIn(false);
    AudioManager::stopSounds();
}

// ---- roll drivers -------------------------------------------------------------------------

void ChainGameLayer::startSagaRollDriver(const std::string& track) {
    if (!trackOf(track)) return;
    if (m_isCleared && m_isFailed) return;
    // The speed is the number of milliseconds between ticks, so a smaller value is a faster chain:
    // 30 gives a tick each 0.03 seconds.
    const int speed = track == PATH_ONE ? m_speedOne : m_speedTwo;
    scheduleRollDriver(track, static_cast<float>(speed) / 1000.f, true);
}

// The interval noted in m_driverIntervals stays as it was. A name other than PATH_ONE is taken as
// the second track.
void ChainGameLayer::stopSagaRollDriver(const std::string& track) {
    if (track == PATH_ONE) {
        unschedule(&ChainGameLayer::ballRollDriverPathOne);
    } else {
        unschedule(&ChainGameLayer::ballRollDriverPathTwo);
    }
}

void ChainGameLayer::scheduleRollDriver(const std::string& track, float interval, bool runNow) {
    const bool one = track == PATH_ONE;
    void (ChainGameLayer::*driver)(float) =
        one ? &ChainGameLayer::ballRollDriverPathOne : &ChainGameLayer::ballRollDriverPathTwo;
    // The old timer goes first, so the driver is rearmed with the new interval instead of keeping
    // the former one.
    unschedule(driver);
    if (runNow) (this->*driver)(interval);
    // A negative interval is raised to 0 for the scheduler, while the map below keeps the value as
    // it was given.
    schedule(driver, std::max(0.f, interval));
    m_driverIntervals[one ? PATH_ONE : PATH_TWO] = interval;
}

// Spins end here too. A later forward push finds a ball with no running action and starts its spin
// again, unless a stop or back skill is on.
void ChainGameLayer::stopAllBallActions(const std::string& track) {
    if (!trackOf(track)) return;
    if (BallArray* chain = chainOf(track)) {
        for (Ball* ball : *chain) ball->stopAllActions();
    }
}

void ChainGameLayer::ballRollDriverPathOne(float) { rollDriverTick(PATH_ONE); }

void ChainGameLayer::ballRollDriverPathTwo(float) { rollDriverTick(PATH_TWO); }

void ChainGameLayer::rollDriverTick(const std::string& track) {
    if (!trackOf(track)) return;
    // The count covers both the chains and the balls still being inserted, so a shot on its way
    // into a chain holds back the clear.
    if (countAllTrackBalls() == 0 && levelAimReached() && !m_isExitClosed) {
        stopSagaRollDriver(track);
        m_isCleared = true;
        unschedule(&ChainGameLayer::checkStar);
        return;
    }

    BallArray* chain = chainOf(track);
    const int n = chain ? chain->count() : 0;
    auto steps = m_pathSteps.find(track);
    // A track without an entry gets 0 steps, which means no feeding and no pushing. The recoil and
    // the back skill set 0 to hold the chain while its driver keeps ticking, and set 1 when they
    // are done.
    const int pushSteps = steps == m_pathSteps.end() ? 0 : steps->second;
    const bool canFeed = !levelAimReached() && pushSteps > 0 && !m_isExitClosed;
    const engine::Vec2 start = track == PATH_ONE ? m_startPointOne : m_startPointTwo;

    auto feed = [&]() {
        Ball* ball = Ball::randomBall(static_cast<BubbleTypes>(drawLevelColor()), start.x, start.y);
        // An emptied track may still have its array, which is then reused; addBall is for a track
        // that has none.
        if (BallArray* array = chainOf(track)) {
            array->insertAt(ball, 0);
        } else {
            addBall(track, ball);
        }
        ball->attachToNode(m_ballBatch, m_rules.ballZ);
        ball->setPathPosition(start, m_startIndex);
    };

    if (n > 0) {
        // Feeding comes before the push, so the new ball at index 0 heads the pushed group and
        // moves in this same tick. The test is >= because recoil and gap closing can leave the
        // first ball at any index, not just on the spacing.
        if (canFeed && chain->first()->pathIndex >= m_feedSpacing) feed();
        pushBallFromPath(track, 0, pushSteps);
    } else if (canFeed) {
        feed();
    }
}

// ---- pushing ---------------------------------------------------------------------------

void ChainGameLayer::pushBallFromPath(const std::string& track, int index, int steps) {
    // Moves the ball at the given index and the ones touching it ahead, towards the exit for
    // positive steps and back for negative ones. With a spacing of 40 and balls at 0, 30, 70 and
    // 150, a push by 1 from the first snaps the next two to 40 and 80. The ball at 150 is 70 away
    // and ends the group, so the result is 1, 41, 81 and 150.
    if (steps == 0) return;
    BallArray* chain = chainOf(track);
    Path* path = trackOf(track);
    if (!chain || !path || !chain->at(index)) return;
    const int length = path->points->count();
    const int s = m_ballSpacing;

    std::vector<Ball*> group{chain->at(index)};
    for (int k = index + 1; k < chain->count(); ++k) {
        Ball* previous = chain->at(k - 1);
        Ball* ball = chain->at(k);
        // Compared with the place the previous ball has just been snapped to, so one correction
        // carries on along the group. Overlapping balls pass this test as well and are moved out
        // to the full spacing.
        if (ball->pathIndex - previous->pathIndex > s) {
            // Past the first gap the rest of the chain stands still.
            for (int r = k; r < chain->count(); ++r) chain->at(r)->stopAllActions();
            break;
        }
        const int snapped = previous->pathIndex + s;
        // A snapped place beyond the last point is not taken; the ball keeps its index but still
        // belongs to the group.
        if (snapped < length) {
            if (PathPoint* point = path->get(snapped)) {
                ball->setPathPosition(point->position, snapped);
            } else {
                ball->pathIndex = snapped;  // behind the track start: index only
            }
        }
        group.push_back(ball);
    }

    for (Ball* ball : group) {
        const int target = ball->pathIndex + steps;
        if (target >= length) continue;  // never past the last point
        PathPoint* point = path->get(target);
        ball->increasePathPosition(point ? point->position : ball->getPosition(), steps);
        // With spinRecords on, -2 marks a ball still spinning backwards from the back skill. Its
        // action has to be stopped first, or both spins would run on it at once.
        const bool reverse = m_rules.spinRecords && ball->getActionRotate() == -2;
        if (!m_isStopSkill && !m_isBackSkill && (ball->runningActionCount() == 0 || reverse)) {
            if (reverse) ball->stopAllActions();
            startBallRotateAnimation(ball);
        }
        if (point) ball->setRotation(point->angle);
    }

    Ball* lead = chain->last();
    // With 1000 points and a spacing of 40 the roll-out starts once the lead ball is at 959 or
    // beyond. m_isRollOut lets this block run once, whichever track gets there first.
    if (lead && lead->pathIndex >= length - s - 1 && !m_isRollOut) {
        m_isRollOut = true;
        stopSagaRollDriver(track);
        // Both tracks roll out, even though one lead ball started it, so the other track's hole is
        // opened below if balls are still due there and its warning has not opened it yet.
        schedule(&ChainGameLayer::PathOneRollOut);
        schedule(&ChainGameLayer::PathTwoRollOut);
        if (track == PATH_ONE) {
            BallArray* other = chainOf(PATH_TWO);
            if (trackOf(PATH_TWO) && other && other->count() > 0 && !m_isExitTwoOpen && m_exitTwo) {
                m_exitTwo->setSpriteFrame("die_011.png");
                m_isExitTwoOpen = true;
            }
        } else {
            BallArray* other = chainOf(PATH_ONE);
            if (other && other->count() > 0 && !m_isExitOneOpen && m_exitOne) {
                m_exitOne->setSpriteFrame("die_011.png");
                m_isExitOneOpen = true;
            }
        }
        // From here on the drivers feed no more balls, the exit warning unschedules itself and a
        // roll-in still running ends.
        m_isExitClosed = true;
        setIsExitClosed(true);
    }
}

void ChainGameLayer::cheackPushCollisionPath(float) {
    for (const std::string& track : keysOf(m_pushPairs)) makeRoomForInsertion(track);
}

void ChainGameLayer::makeRoomForInsertion(const std::string& track) {
    // The spacing, counted in path indices, is used here as an on-screen distance: the two balls
    // either side of the new one must end up two spacings apart.
    const float room = 2.f * static_cast<float>(m_ballSpacing);
    engine::Ptr<BallArray> pair = m_pushPairs[track];
    // The pair holds the ball moving in and the ball ahead of its place, in that order. With any
    // other count there is nothing to make room for.
    if (!pair || pair->count() != 2) return;
    Ball* moving = pair->at(0);
    Ball* ahead = pair->at(1);
    Path* path = trackOf(track);
    BallArray* chain = chainOf(track);
    if (!path || !chain) return;
    const int length = path->points->count();
    // The moving ball's sprite against the logical places ahead of A.
    const engine::Vec2 from = moving->getPosition();
    int h = 0;
    if (from.distance(engine::Vec2(ahead->mX, ahead->mY)) < room) {
        // Finds how many indices the ball ahead must advance to leave enough room. On a straight
        // path with points one unit apart, a spacing of 40 and the ball ahead 70 units away, the
        // place 10 indices further on is the first at distance 80, so h becomes 10. The search
        // also ends at the last point. It is measured afresh on each pass, so the gap opens as the
        // shot moves in.
        for (h = 1;; ++h) {
            const int index = ahead->pathIndex + h;
            if (index < 1 || index > length - 1) break;
            if (from.distance(path->get(index)->position) >= room) break;
        }
    }
    const int i = chain->indexOf(ahead);
    // An h of 0 means there is room already, and pushBallFromPath then returns at once. A ball
    // that heads the array or is not found in the chain is not pushed.
    if (i > 0) pushBallFromPath(track, i, h);
}

// ---- gap closing and recoil -----------------------------------------------------------

void ChainGameLayer::addToBallAttracted(const std::string& track, Ball* ball) {
    if (!ball) return;
    // The reference goes into the map itself, so a list created on the next line is stored there.
    engine::Ptr<BallArray>& list = m_attractedBalls[track];
    if (!list) list = BallArray::create();
    // A ball listed twice would close its gap twice as fast.
    if (!list->contains(ball)) list->append(ball);
}

// Each listed ball is pulled back towards its neighbour at the next lower index while the two
// colours match. When they touch, the ball leaves the list and clearCheack looks at the run. Once
// a track's list is empty, the recoil gets its steps.
void ChainGameLayer::attractPath(float) {
    const int s = m_ballSpacing;
    bool anyList = false;
    for (const std::string& track : keysOf(m_attractedBalls)) {
        engine::Ptr<BallArray> list = m_attractedBalls[track];
        engine::Ptr<BallArray> chain = chainOf(track);
        if (!list || !chain) continue;
        anyList = true;
        if (list->empty()) continue;

        // Balls listed during this pass (a removal that opens a new gap)
        // wait for the next frame.
        std::vector<engine::Ptr<Ball>> pass(list->begin(), list->end());
        for (const engine::Ptr<Ball>& x : pass) {
            // Looked up for each ball, because a removal earlier in this pass shifts the places in
            // the chain.
            const int i = chain->indexOf(x.get());
            // Stays true when the neighbour has another colour or the ball has left the chain:
            // there is nothing to close, so the ball is dropped from the list.
            bool done = true;
            int check = -1;
            // The first ball has nothing behind it to close up to, so just the colour of the ball
            // ahead is compared.
            if (i == 0) {
                Ball* ahead = chain->at(1);
                if (chain->count() >= 2 && ahead && ahead->type == x->type) check = 0;
            } else if (i >= 1) {
                Ball* y = chain->at(i - 1);
                if (y && y->type == x->type) {
                    const int f = x->pathIndex - y->pathIndex;
                    const int l = f - s;
                    // The last indices are taken in one exact step. With a spacing of 40, a gap of
                    // 100 closes by 6 to 94, and a gap of 42 by 2 to exactly 40. A gap of 38 gives
                    // -2, which moves the ball forward to the full spacing.
                    const int step = l >= 3 ? attractStep(f) : l;
                    pushBallFromPath(track, i, -step);
                    // Kept for the recoil, which starts from this place once the gaps of the track
                    // are closed.
                    m_backIndexes[track] = i;
                    if (x->pathIndex - y->pathIndex <= s) {
                        AudioManager::playCollision();
                        check = i - 1;
                    } else {
                        done = false;
                    }
                }
            }
            // The ball leaves the list before clearCheack runs, so one that the removal lists
            // again is not taken off by this line.
            if (done) list->removeObject(x.get());
            if (check >= 0) clearCheack(track, check, true);
        }

        // The budget is set when none is left, so a recoil already running is not refilled by
        // another closed gap.
        if (list->empty() && m_backIndexes[track] > 0 && m_backSteps <= 0) m_backSteps = 40;
    }

    // The link of a shot ends once no track is closing a gap any more.
    if (!anyList) return;
    for (const auto& [track, list] : m_attractedBalls) {
        if (list && chainOf(track) && !list->empty()) return;
    }
    // The emptied lists stay in the map here, so later passes come to this call again; linkEnded
    // must bear being called repeatedly.
    linkEnded();
}

// Spends m_backSteps in shrinking steps, so the chain recoils hard and then settles. From 40 it
// moves back 9, 7, 5, 4, 4, 3, 2, 2, 1, 1, 1 and 1, which adds up to 40. The budget is one number
// for all tracks.
void ChainGameLayer::goBackSomeStepsPath(float) {
    for (const std::string& track : keysOf(m_pathBalls)) {
        BallArray* chain = chainOf(track);
        auto back = m_backIndexes.find(track);
        const int b = back == m_backIndexes.end() ? -1 : back->second;
        if (chain && chain->count() > 0 && m_backSteps >= 1 && b >= 1 && !m_isFailed) {
            const int step = -(m_backSteps / 5 + 1);
            findNeedBackBall(track, b, step);
            m_backSteps += step;
            // Holds the roll driver, which would otherwise push the chain forward against the
            // recoil and feed new balls.
            m_pathSteps[track] = 0;
        } else if (b >= 1) {
            // The budget is spent, the level has failed or the chain is empty, so the driver may
            // push again. This also runs while a gap is still closing, when an index is noted but
            // no budget is set; attractPath notes the index anew on its next step.
            m_pathSteps[track] = 1;
            m_backSteps = -1;
            m_backIndexes[track] = -1;
        }
    }
}

// Moves one touching group back by negative steps. The index is one past the ball to start from:
// the recoil passes the place of the ball that closed the gap, so its neighbour behind it is the
// start, and the back skill passes the chain's count to start from the lead ball.
void ChainGameLayer::findNeedBackBall(const std::string& track, int index, int steps) {
    engine::Ptr<BallArray> chain = chainOf(track);
    Path* path = trackOf(track);
    if (!chain || chain->empty() || !path) return;
    const int s = m_ballSpacing;
    const int count = chain->count();
    const int j = std::min(index - 1, count - 1);
    if (j < 0) return;

    std::vector<Ball*> group{chain->at(j)};
    // Collects the touching balls behind. Inserting at the front keeps the group in track order; a
    // gap or a hidden ball ends it.
    for (int k = j; k >= 1; --k) {
        Ball* ball = chain->at(k);
        Ball* behind = chain->at(k - 1);
        if (!ball || !behind || !behind->isVisible() || ball->pathIndex - behind->pathIndex > s) break;
        group.insert(group.begin(), behind);
    }
    // Collects the touching balls ahead as well. The back skill starts from the last ball and has
    // none.
    if (count > index) {
        for (int k = index - 1; k + 1 < count; ++k) {
            Ball* ball = chain->at(k);
            Ball* ahead = chain->at(k + 1);
            if (!ball || !ahead || ahead->pathIndex - ball->pathIndex > s) break;
            group.push_back(ahead);
        }
    }

    engine::Ptr<BallArray> lost(BallArray::create());
    for (Ball* ball : group) {
        // A ball must stay beyond the start index. With the start at 0 and a step of -9, a ball at
        // 10 goes to 1, while one at 9 would land on 0 and is lost.
        if (ball->pathIndex + steps > m_startIndex) {
            PathPoint* point = path->get(ball->pathIndex + steps);
            ball->increasePathPosition(point ? point->position : ball->getPosition(), steps);
            if (point) ball->setRotation(point->angle);
            // The spin is reversed during the back skill alone; a recoil moves the balls and
            // leaves their spin as it is. A forward spin, recorded as 2, is stopped before the
            // reverse one starts.
            if (!m_isStopSkill && m_isBackSkill &&
                (ball->runningActionCount() == 0 || (m_rules.spinRecords && ball->getActionRotate() == 2))) {
                if (m_rules.spinRecords && ball->getActionRotate() == 2) ball->stopAllActions();
                startBallReverseRotateAnimation(ball);
            }
        } else {
            // Pushed back out of the track start: lost, unscored.
            lost->append(ball);
        }
    }
    // Taken out after the loop, so the chain does not change while the group is being moved.
    for (Ball* ball : *lost) chain->removeObject(ball);
    removeSpriteArray(lost.get());
}

void ChainGameLayer::backSkillPathOne(float) {
    BallArray* chain = chainOf(PATH_ONE);
    if (chain && chain->count() > 0 && m_backSkillTicksOne >= 1 && !m_isFailed) {
        // Passing the count starts from the lead ball, so the group at the exit end moves back one
        // index per pass. Balls behind a gap stay until it has closed.
        findNeedBackBall(PATH_ONE, chain->count(), -1);
        m_pathSteps[PATH_ONE] = 0;
    }
    // Tests the value before the decrement. A counter of 200 gives 200 passes that move the chain,
    // and the next one, finding 0, ends the skill and sets the counter for the next use.
    if (m_backSkillTicksOne-- <= 0) {
        unschedule(&ChainGameLayer::backSkillPathOne);
        m_pathSteps[PATH_ONE] = 1;
        m_backSkillTicksOne = 200;
        m_isBackSkill = false;
        // Ends the reverse spins, so the next push finds idle balls and starts them spinning
        // forward.
        stopAllBallActions(PATH_ONE);
        AudioManager::stopSounds();
    }
}

void ChainGameLayer::backSkillPathTwo(float) {
    BallArray* chain = chainOf(PATH_TWO);
    // The same run as on the first track with a tick counter of its own; m_isBackSkill is one flag
    // for both.
    if (chain && chain->count() > 0 && m_backSkillTicksTwo >= 1 && !m_isFailed) {
        findNeedBackBall(PATH_TWO, chain->count(), -1);
        m_pathSteps[PATH_TWO] = 0;
    }
    if (m_backSkillTicksTwo-- <= 0) {
        unschedule(&ChainGameLayer::backSkillPathTwo);
        m_pathSteps[PATH_TWO] = 1;
        m_backSkillTicksTwo = 200;
        m_isBackSkill = false;
        stopAllBallActions(PATH_TWO);
        AudioManager::stopSounds();
    }
}

void ChainGameLayer::restorePathOneSpeed(float) {
    // The flag is cleared after the restart, so an immediate driver tick made here moves the chain
    // without starting spins. The following tick starts them.
    endSpeedSkill(PATH_ONE, true);
    m_isStopSkill = false;
}

void ChainGameLayer::restorePathTwoSpeed(float) {
    endSpeedSkill(PATH_TWO, true);
    m_isStopSkill = false;
}

void ChainGameLayer::recoverPathOneSpeed(float) {
    // The driver is rescheduled at the interval taken from m_speedOne, which replaces the one in
    // force during the skill.
    endSpeedSkill(PATH_ONE, false);
    m_isSlowSkill = false;
}

void ChainGameLayer::recoverPathTwoSpeed(float) {
    endSpeedSkill(PATH_TWO, false);
    m_isSlowSkill = false;
}

void ChainGameLayer::endSpeedSkill(const std::string& track, bool) {
    // A stop and a slow armed together end in the same frame: the first end
    // restarts the driver, the second finds it restarted in this frame and
    // leaves it, so the track gets one immediate tick, not two.
    engine::Director* director = engine::Director::instance();
    const uint64_t frame = director ? director->getFrameCount() : 0;
    auto restarted = m_skillEndFrames.find(track);
    // Without a director there is no frame to compare, so the driver is restarted on every call.
    if (director && restarted != m_skillEndFrames.end() && restarted->second == frame) return;
    m_skillEndFrames[track] = frame;
    startSagaRollDriver(track);
}

// ---- roll-out and the exit hole ------------------------------------------------------

void ChainGameLayer::PathOneRollOut(float) { rollOutTrack(PATH_ONE, Layout::ROLL_OUT_SPEED, m_exitOne); }

void ChainGameLayer::PathTwoRollOut(float) {
    if (!trackOf(PATH_TWO)) return;
    rollOutTrack(PATH_TWO, 10, m_exitTwo);
}

void ChainGameLayer::rollOutTrack(const std::string& track, int step, engine::Sprite* exit) {
    Path* path = trackOf(track);
    if (!path) return;
    engine::Ptr<BallArray> chain = chainOf(track);
    // Includes balls still being inserted into this track, so the hole does not close before they
    // have joined the chain and rolled out.
    if (countTrackBalls(track) > 0) {
        if (!chain) return;  // only a ball still moving in: it joins first
        const int length = path->points->count();
        engine::Ptr<BallArray> gone(BallArray::create());
        for (int k = chain->count() - 1; k >= 0; --k) {
            Ball* ball = chain->at(k);
            // With 1000 points and a spacing of 40, a ball beyond 960 has gone into the hole,
            // while one at exactly 960 still moves on.
            if (ball->pathIndex > length - m_ballSpacing) {
                gone->append(ball);
                continue;
            }
            PathPoint* point = path->get(ball->pathIndex + step);
            // A ball behind the track start has no point but still advances. One whose next place
            // lies past the end stays put, so the step must be smaller than the spacing, or a ball
            // could stop short of the limit above.
            if (point || ball->pathIndex + step < 0) {
                ball->increasePathPosition(point ? point->position : ball->getPosition(), step);
            }
        }
        removeSpriteArray(gone.get());
        for (Ball* ball : *gone) chain->removeObject(ball);
        return;
    }
    if (exit) {
        // An opening still running would end by setting the open frame over the closing animation.
        if (exit->runningActionCount() > 0) exit->stopAllActions();
        if (engine::Animate* closing = engine::Animate::create(AnimationFactory::createDiedAnimation())) {
            exit->runAction(closing);
        }
    }
    // Unscheduled with the same pass that starts the closing animation, so it plays once.
    if (track == PATH_ONE) {
        unschedule(&ChainGameLayer::PathOneRollOut);
    } else {
        unschedule(&ChainGameLayer::PathTwoRollOut);
    }
}

void ChainGameLayer::runMapExitAnimation(float) {
    if (m_isCleared || m_isFailed || m_isExitClosed) {
        unschedule(&ChainGameLayer::runMapExitAnimation);
        return;
    }
    // Tracks emptied while playing fill again on the next driver tick; the
    // warning goes on then.
    if (countAllTrackBalls() == 0) return;
    // The warning distance is 8 balls of track: a spacing of 40 gives 320 indices.
    const int warning = 8 * m_ballSpacing;
    for (const char* name : {PATH_ONE, PATH_TWO}) {
        const std::string track(name);
        BallArray* chain = chainOf(track);
        if (!chain || chain->empty() || !trackOf(track)) continue;
        const bool one = track == PATH_ONE;
        engine::Sprite* exit = one ? m_exitOne : m_exitTwo;
        bool& open = one ? m_isExitOneOpen : m_isExitTwoOpen;
        if (!exit) continue;
        const int d = trackLength(track) - chain->last()->pathIndex;
        // The flag limits this to one start per approach. With a warning distance of 320 on a
        // track of length 1000, a lead ball at 681 is 319 away and opens the hole, while at 680
        // nothing changes yet.
        if (d < warning && !open) {
            engine::Animate* opening = engine::Animate::create(AnimationFactory::createDyingAnimation());
            if (opening) {
                exit->runAction(engine::Sequence::create(
                    opening, engine::CallFuncN::create([this](engine::Node* node) { spriteExitOpen(node); })));
            }
            // Set as the animation starts, not when it ends, or each pass until then would start
            // another one.
            open = true;
        } else if (d >= warning && open) {
            // The chain has drawn back. The opening must be stopped before the closed frame is
            // set, or its callback would show the open hole afterwards.
            exit->stopAllActions();
            exit->setSpriteFrame("die_001.png");
            open = false;
        }
    }
}

void ChainGameLayer::spriteExitOpen(engine::Node* exit) {
    // The tag tells the holes apart: 1 is the first, and another tag or a null node means the
    // second.
    engine::Sprite* hole = exit && exit->getTag() == 1 ? m_exitOne : m_exitTwo;
    if (hole) hole->setSpriteFrame("die_011.png");
}

// ---- spin ---------------------------------------------------------------------------------

void ChainGameLayer::startBallRotateAnimation(Ball* ball) {
    // Balls with a skill and types outside the seven colours get no spin. For the others the
    // colour picks the animation, so type 3 uses "bubble_c_rotation".
    if (!ball || ball->getSkill() > 0 || ball->type < BUBBLE_TYPE_A || ball->type > BUBBLE_TYPE_G) return;
    engine::Animation* animation = engine::Context::current().animations().animationByName(
        std::string("bubble_") + colourLetter(ball->type) + "_rotation");
    engine::Animate* animate = animation ? engine::Animate::create(animation) : nullptr;
    if (!animate) return;
    engine::RepeatForever* spin = engine::RepeatForever::create(animate);
    if (m_rules.spinRecords) spin->setTag(ball->pathIndex);
    ball->runAction(spin);
    // Recorded once the spin runs, so the back skill can tell a forward spin from a reverse one
    // and replace it.
    if (m_rules.spinRecords) ball->setActionRotate(2);
}

void ChainGameLayer::startBallReverseRotateAnimation(Ball* ball) {
    if (!ball || ball->getSkill() > 0 || ball->type < BUBBLE_TYPE_A || ball->type > BUBBLE_TYPE_G) return;
    engine::Animation* animation = engine::Context::current().animations().animationByName(
        std::string("bubble_") + colourLetter(ball->type) + "_reverse_rotation");
    engine::Animate* animate = animation ? engine::Animate::create(animation) : nullptr;
    if (!animate) return;
    // The counterpart of the 2 set by the forward spin: pushBallFromPath sees -2 and swaps the
    // spin back when the chain rolls on.
    if (m_rules.spinRecords) ball->setActionRotate(-2);
    engine::RepeatForever* spin = engine::RepeatForever::create(animate);
    if (m_rules.spinRecords) spin->setTag(ball->pathIndex);
    ball->runAction(spin);
}

// ---- counts -------------------------------------------------------------------------------

int ChainGameLayer::getBallCount(const TrackBalls& map) const {
    int total = 0;
    for (const auto& entry : map) {
        // A track may be listed with a null array, which counts as no balls.
        if (entry.second) total += entry.second->count();
    }
    return total;
}

void ChainGameLayer::rotateBall(Ball* ball, float angle) {
    if (ball) ball->setRotation(angle);
}

int ChainGameLayer::countTrackBalls(const std::string& track) const {
    BallArray* chain = chainOf(track);
    int total = chain ? chain->count() : 0;
    // A ball moving in belongs to the track named by its flagPoint. One without a flagPoint counts
    // for neither track here, though countAllTrackBalls does include it.
    for (Ball* ball : *m_insertingBalls) {
        if (ball->flagPoint && ball->flagPoint->pathName == track) ++total;
    }
    return total;
}

int ChainGameLayer::countAllTrackBalls() const {
    return getBallCount(m_pathBalls) + m_insertingBalls->count();
}
