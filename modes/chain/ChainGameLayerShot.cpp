// The player's side: aiming, swapping the current and next ball, moving the
// shooter to another base, firing, drawing the next ball, the flight of
// fired balls with map-star hits, the hit test against the chains and the
// short move of a hit ball into its chain.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/GameUtils.h"
#include "core/Layout.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallbackActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/resources/AnimationCache.h"
#include "engine/runtime/Context.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "modes/chain/ChainGameLayer.h"

namespace {

constexpr float kPi = 3.14159265358979f;

// The longest flight step tested in one piece; longer steps (a fast shot
// on a large window, a slow frame) are split so no chain ball is skipped.
constexpr float kMaxFlightStep = 24.f;

// Turns a mathematical angle, anticlockwise from the right, into clockwise degrees from straight
// up. An aim of pi/2 gives -90 + 90 = 0, an aim of 0 gives 90 and an aim of pi gives -90.
float shooterRotationFor(float radians) { return radians * (-180.f / kPi) + 90.f; }

// Aiming, flight and hit tests measure from mX and mY, not from the sprite's node position,
// because an action can move the sprite on its own while the logical place stays put.
engine::Vec2 logicalOf(const Ball* ball) { return engine::Vec2(ball->mX, ball->mY); }

// Tests the ball's centre alone, and a centre exactly on an edge still counts as on screen.
bool offScreen(const Ball* ball) {
    return ball->mX < 0.f || ball->mX > static_cast<float>(Layout::WIDTH) || ball->mY < 0.f ||
           ball->mY > static_cast<float>(Layout::HEIGHT);
}

// A frame's flight in pieces of at most kMaxFlightStep units, so that no
// chain ball is skipped between two hit tests.
struct FlightPieces {
    int count;
    float time;
};

// The time step is capped first, so a slow frame slows the flight instead of stretching it. With a
// step of 0.02 s, a speed of 1500 gives 30 units, ceil(30 / 24) = 2 pieces of 0.01 s and 15 units
// each. A ball at rest has length 0, and the lower bound of one piece keeps the division valid.
FlightPieces flightPieces(const Ball* ball, float dt) {
    const float step = std::min(dt, Layout::ANIMATION_INTERVAL_MIN);
    const float length = std::sqrt(ball->vx * ball->vx + ball->vy * ball->vy) * step;
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / kMaxFlightStep)));
    return {pieces, step / static_cast<float>(pieces)};
}

}  // namespace

// Takes the node's position as the centre of the box, so it fits only nodes anchored at their
// middle. Scale and rotation do not enter into it.
engine::Rect ChainGameLayer::boxOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    const engine::Vec2& p = node->getPosition();
    return engine::Rect(p.x - size.width / 2.f, p.y - size.height / 2.f, size.width, size.height);
}

// ---- aiming ---------------------------------------------------------------------------

void ChainGameLayer::placeOnAim(Ball* ball, float distance) {
    // Null is accepted so that callers can hand over m_currentBall and m_nextBall unchecked;
    // either may be absent.
    if (!ball) return;
    const engine::Vec2 p = shooterPosition();
    const engine::Vec2 at(p.x + distance * std::cos(m_shooterAngle), p.y + distance * std::sin(m_shooterAngle));
    // The sprite and the logical place are set together; setting one alone would draw the ball in
    // one spot and test it in another.
    ball->setPosition(at);
    ball->setMXY(at.x, at.y);
}

// Takes the aim from the shooter to the touch point and carries both waiting balls round with it.
// The aim is frozen while a beam shows, since the beam copied the shooter's rotation when it was
// fired. Turning stays possible during a swap, which is why switchBubbleCallback places the balls
// again.
void ChainGameLayer::rotateShooter(float x, float y) {
    if (m_isLaserShowing) return;
    const engine::Vec2 p = shooterPosition();
    const float a = std::atan2(y - p.y, x - p.x);
    m_shooterAngle = a;
    if (m_shooter) m_shooter->setRotation(shooterRotationFor(a));
    if (m_currentBall) {
        m_currentBall->setRadian(a);
        placeOnAim(m_currentBall, static_cast<float>(Layout::BALL_DISTANCE));
    }
    if (m_nextBall) {
        m_nextBall->setRadian(a);
        placeOnAim(m_nextBall, static_cast<float>(Layout::NEXT_BALL_DISTANCE));
    }
}

bool ChainGameLayer::isClickShooterBottom(int x, int y) const {
    if (!m_shooter) return false;
    const engine::Size& size = m_shooter->getContentSize();
    const engine::Vec2 p = shooterPosition();
    const engine::Rect box(std::trunc(p.x - size.width / 2.f), std::trunc(p.y - size.height / 2.f), size.width,
                           size.height);
    return box.containsPoint(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
}

void ChainGameLayer::swapBall() {
    // Besides the end states of a level, this refuses a second swap before the first has finished:
    // the two moves would otherwise start from places that are still changing.
    if (m_isCleared || m_isFailed || m_isRollIn || m_isExitClosed || m_isLaserShowing || m_isSwapping) return;
    if (!m_currentBall || !m_nextBall) return;
    m_isLaserSkill = false;
    m_isSwapping = true;
    Ball* current = m_nextBall;
    Ball* next = m_currentBall;
    m_currentBall = current;
    m_nextBall = next;
    current->setScale(1.f);
    next->setScale(m_nextBallScale);

    // The member pointers have changed hands already but the balls have not moved yet, so the ball
    // now called next still stands at the firing place. Both places must be read before either
    // ball is given its new one.
    const engine::Vec2 currentPlace = logicalOf(next);  // where the old current ball stood
    const engine::Vec2 nextPlace = logicalOf(current);
    current->setLazyPosition(currentPlace);
    next->setLazyPosition(nextPlace);
    current->runAction(engine::MoveTo::create(0.1f, currentPlace));
    // Only one of the two moves carries the callback. Both last 0.1 s, so its end stands for the
    // end of the whole exchange and lifts the m_isSwapping lock that shoot() and swapBall() test.
    next->runAction(engine::Sequence::create(engine::MoveTo::create(0.1f, nextPlace),
                                             engine::CallFunc::create([this]() { switchBubbleCallback(); })));
    AudioManager::playButton();
}

void ChainGameLayer::switchBubbleCallback() {
    m_isSwapping = false;
    // Aiming during the exchange moved the logical places; the sprites,
    // which the exchange moved to the old places, follow them now.
    placeOnAim(m_currentBall, static_cast<float>(Layout::BALL_DISTANCE));
    placeOnAim(m_nextBall, static_cast<float>(Layout::NEXT_BALL_DISTANCE));
}

// Moves the shooter when the touch falls on one of the level's bases. The first base whose box
// holds the touch decides, and a level with a single base has nothing to switch to.
void ChainGameLayer::clickOtherShooter(int x, int y) {
    if (!m_level || !m_shooter) return;
    const std::vector<engine::Vec2> points = m_level->getShooter();
    if (points.size() <= 1) return;
    const engine::Size& size = m_shooter->getContentSize();
    const float boxW = size.width - 50.f;
    const float boxH = size.height - 50.f;
    // A shooter picture smaller than the margins has no touch box.
    if (boxW <= 0.f || boxH <= 0.f) return;
    int hw = static_cast<int>(size.width) / 2;
    int hh = static_cast<int>(size.height) / 2;
    const engine::Vec2 touch(static_cast<float>(x), static_cast<float>(y));
    for (const engine::Vec2& q : points) {
        // The base point is the top left corner of the shooter picture, with y growing upwards,
        // and the box is inset by 25 units on each side. For a 150 x 150 picture at (200, 400) it
        // covers x 225 to 325 and y 275 to 375, and the centre worked out below is (275, 325).
        const engine::Rect box(q.x + 25.f, q.y - size.height + 25.f, boxW, boxH);
        if (!box.containsPoint(touch)) continue;
        const engine::Vec2 target(q.x + static_cast<float>(hw), q.y - static_cast<float>(hh));
        // A touch on the base where the shooter already stands, within 20 units, changes nothing
        // but still ends the search.
        if (target.distance(shooterPosition()) > 20.f) changeShooterPosition(target.x, target.y);
        return;
    }
}

void ChainGameLayer::changeShooterPosition(float x, float y) {
    if (!m_shooter) return;
    // m_shooterAngle is left alone, so the shooter keeps its aim and the balls only shift along
    // with it. The position must be set first because placeOnAim reads it.
    m_shooter->setPosition(x, y);
    placeOnAim(m_currentBall, static_cast<float>(Layout::BALL_DISTANCE));
    placeOnAim(m_nextBall, static_cast<float>(Layout::NEXT_BALL_DISTANCE));
}

// ---- firing ---------------------------------------------------------------------------

void ChainGameLayer::shoot(float x, float y) {
    // A shot during the swap would leave the exchange moving its sprite.
    if (m_isCleared || m_isFailed || m_isRollIn || m_isExitClosed || m_isShotLocked || m_isLaserShowing ||
        m_isSwapping || !m_currentBall) {
        return;
    }
    // These counters belong to a single shot, so they are cleared before onShotFired and before
    // the ball can hit anything.
    m_isShotCleared = false;
    m_linkCount = 0;
    m_shotRemoved = 0;
    m_laserRemoved = 0;
    onShotFired();

    AudioManager::playShoot();
    // The lock holds until shootedAction runs, 0.1 s after the next ball has been drawn, which
    // sets the shortest time between two shots.
    m_isShotLocked = true;
    // This has to come before m_isLaserShowing is set further down, or rotateShooter would return
    // without turning the shooter towards the target.
    rotateShooter(x, y);

    Ball* ball = m_currentBall;
    const bool laser = ball->type == BUBBLE_TYPE_LASER;
    // Only balls in m_shootBalls are moved by shootBall. A laser ball that does not fly is kept
    // out of it and acts through its beam alone.
    if (!laser || m_rules.laserBallFlies) m_shootBalls->append(ball);

    const engine::Vec2 p = shooterPosition();
    const float a = std::atan2(y - p.y, x - p.x);
    ball->setRadian(a);
    const float d = static_cast<float>(Layout::BALL_DISTANCE);
    const engine::Vec2 at(p.x + d * std::cos(a), p.y + d * std::sin(a));
    ball->setPosition(at);
    ball->setMXY(at.x, at.y);

    // Stays null when the beam picture cannot be created. The end of the method relies on that to
    // tell whether a beam is there to take the hidden laser ball away later.
    engine::Sprite* beam = nullptr;
    if (!laser) {
        startTrail(ball);
    } else {
        ball->setVisible(false);
        beam = engine::Sprite::createWithSpriteFrameName("dian_001.png");
        if (beam) {
            beam->setPosition(ball->getPosition());
            // With the anchor at the middle of the lower edge, the beam turns about the ball and
            // reaches out from it along the aim.
            beam->setAnchorPoint(engine::Vec2(0.5f, 0.f));
            beam->setRotation(m_shooter ? m_shooter->getRotation() : 0.f);
            addChild(beam, 25);
            showLaser(beam);
            engine::Animation* animation =
                engine::Context::current().animations().animationByName("laser_animation");
            engine::Animate* animate = animation ? engine::Animate::create(animation) : nullptr;
            // The same finishing call runs after three rounds of the animation or, when there is
            // no animation, on its own, so the beam gets its clean-up either way.
            auto* finish = engine::CallFuncN::create([this](engine::Node* node) { removeLaserFinish(node); });
            if (animate) {
                beam->runAction(engine::Sequence::create(engine::Repeat::create(animate, 3), finish));
            } else {
                beam->runAction(finish);
            }
            m_isLaserShowing = true;
            if (!m_rules.laserBallFlies) m_laserBall = ball;
        }
    }

    shootCallback();
    // A laser ball that does not fly is only hidden by the shot; it leaves
    // the batch with its beam, or now when there is no beam.
    if (laser && !m_rules.laserBallFlies && !beam) ball->removeFromParent(true);
}

void ChainGameLayer::shootCallback() {
    if (!m_currentBall) return;
    m_isLaserSkill = false;
    // Worked out afresh for each shot while m_currentBall still points at the fired ball.
    // rebuildBoardColors may raise the flag later for a skill ball in a chain, but it does not
    // lower it. While it is set, randomBall gives plain balls only.
    m_hasSkillBall = (m_nextBall && m_nextBall->getSkill() > 0) || m_currentBall->getSkill() > 0;
    m_shooterAngle = m_currentBall->radian;
    // From here the fired ball no longer belongs to the shooter; shoot() goes on with its own
    // local pointer. shootingAction then fills the empty place.
    m_currentBall = nullptr;
    if (m_statisticsData) m_statisticsData->shootBubbleCount += 1;
    if (m_shooter) m_shooter->setRotation(shooterRotationFor(m_shooterAngle));
    shootingAction(nullptr);
}

// Moves the waiting ball up to the firing place at full size and draws a new one behind it. The
// order matters: m_nextBall is overwritten by the draw, so it must be handed to m_currentBall
// first.
void ChainGameLayer::shootingAction(engine::Node*) {
    const float rotation = m_shooter ? m_shooter->getRotation() : 0.f;
    if (m_nextBall) {
        m_currentBall = m_nextBall;
        m_currentBall->setScale(1.f);
        placeOnAim(m_currentBall, static_cast<float>(Layout::BALL_DISTANCE));
        m_currentBall->setRotation(rotation);
    }
    const engine::Vec2 p = shooterPosition();
    const float d = static_cast<float>(Layout::NEXT_BALL_DISTANCE);
    m_nextBall = randomBall(p.x + d * std::cos(m_shooterAngle), p.y + d * std::sin(m_shooterAngle));
    m_nextBall->attachToNode(m_ballBatch, m_rules.ballZ);
    m_nextBall->setScale(m_nextBallScale);
    m_nextBall->setRotation(rotation);
    runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                       engine::CallFuncN::create([this](engine::Node* node) { shootedAction(node); })));
}

void ChainGameLayer::shootedAction(engine::Node*) { m_isShotLocked = false; }

// ---- the next ball ------------------------------------------------------------------------

void ChainGameLayer::rebuildBoardColors() {
    // Collects the types in the chains from scratch, so a colour whose last ball has gone is no
    // longer drawn. The inner loop ends at the first null from at(i), which marks the end of the
    // chain.
    m_boardColors.clear();
    for (const auto& entry : m_pathBalls) {
        if (!entry.second) continue;
        for (int i = 0;; ++i) {
            Ball* ball = entry.second->at(i);
            if (!ball) break;
            m_boardColors.insert(ball->type);
            if (ball->getSkill() > 0) m_hasSkillBall = true;
        }
    }
}

int ChainGameLayer::drawBoardColor() {
    // The empty case must be caught first, since the range below would run from 0 to -1. With
    // three entries the index is 0, 1 or 2, counted on from the first.
    if (m_pathBalls.empty() || m_boardColors.empty()) return BUBBLE_TYPE_A;
    const int r = GameUtils::random(0, static_cast<int>(m_boardColors.size()) - 1);
    return *std::next(m_boardColors.begin(), r);
}

Ball* ChainGameLayer::randomBall(float x, float y) {
    rebuildBoardColors();
    const auto colour = static_cast<BubbleTypes>(drawBoardColor());
    const int r = GameUtils::random(1, 100);
    // The first range that holds the draw from 1 to 100 decides. If it names a skill outside the
    // accepted span, the search stops there and a plain ball results, as it does when no range
    // matches.
    if (!m_hasSkillBall && m_skillProbability) {
        for (int i = 0;; ++i) {
            SkillProbability* range = m_skillProbability->at(i);
            if (!range) break;
            if (!range->isInRange(r)) continue;
            const BubbleSkills skill = range->getSkill();
            // Only the five skills with a picture make a skill ball.
            if (skill >= SKILL_BACK && skill <= SKILL_LASER) return Ball::randomSkillBall(skill, colour, x, y);
            break;
        }
    }
    return Ball::randomBall(colour, x, y);
}

// ---- flight -----------------------------------------------------------------------------------

engine::ParticleSystem* ChainGameLayer::trackParticleOf(int colour) const {
    // The range test comes before the cast to an index, so a laser or any other special type gets
    // the common particle instead of reaching outside the array.
    if (colour < BUBBLE_TYPE_A || colour > BUBBLE_TYPE_G) return otherTrackParticle();
    return m_trackParticles[static_cast<size_t>(colour - 1)];
}

engine::ParticleSystem* ChainGameLayer::getShootParticle(int colour) const { return trackParticleOf(colour); }

engine::ParticleSystem* ChainGameLayer::getClearParticle(int colour) const {
    if (colour >= BUBBLE_TYPE_A && colour <= BUBBLE_TYPE_G) return m_ringParticles[static_cast<size_t>(colour - 1)];
    return m_ringParticle;
}

void ChainGameLayer::startTrail(Ball* ball) {
    // A trail belongs to a colour, not to a ball: balls of the same colour in flight share one
    // particle system, and starting or stopping it affects them all.
    if (engine::ParticleSystem* trail = trackParticleOf(ball->type)) {
        trail->setPosition(ball->getPosition());
        trail->resetSystem();
    }
}

void ChainGameLayer::stopTrail(Ball* ball) {
    if (engine::ParticleSystem* trail = trackParticleOf(ball->type)) trail->stopSystem();
}

// Flies a laser ball, which is not inserted into a chain but takes balls out of it and goes on
// until it leaves the screen. The screen test comes before the hit test in each piece, so the
// closing work is done once, on the way out.
ChainGameLayer::FlightResult ChainGameLayer::laserFlightStep(Ball* ball, float dt) {
    const FlightPieces split = flightPieces(ball, dt);
    const int pieces = split.count;
    const float pieceTime = split.time;
    for (int piece = 0; piece < pieces; ++piece) {
        if (offScreen(ball)) {
            // The gap at the last ball it took closes when its sides match.
            if (m_laserRemoved != 0 && m_laserFlagPoint) {
                const std::string track = m_laserFlagPoint->pathName;
                const int j = m_laserFlagPoint->ballIndex;
                if (!m_attractedBalls[track]) m_attractedBalls[track] = BallArray::create();
                BallArray* chain = chainOf(track);
                // The index marks the ball on the far side of the last gap and j - 1 the one on
                // the near side, so both must exist. With a spacing of 40, balls of one type at
                // path indexes 200 and 300 are 100 apart, more than 45, and the ball ahead is
                // listed for attraction.
                if (chain && j >= 1 && j < chain->count()) {
                    Ball* behind = chain->at(j - 1);
                    Ball* ahead = chain->at(j);
                    if (behind && ahead && behind->type == ahead->type &&
                        ahead->pathIndex - behind->pathIndex > m_ballSpacing + 5) {
                        addToBallAttracted(track, ahead);
                    }
                }
            }
            m_laserRemoved = 0;
            m_laserFlagPoint.reset();
            if (m_laserParticle) m_laserParticle->stopSystem();
            m_isLaserFlying = false;
            return FlightResult::Hidden;
        }
        m_isLaserFlying = true;
        if (std::optional<PathFlagPoint> hit = cheackcollision(ball)) {
            // One ball a frame: it stands still while it takes it.
            m_laserFlagPoint = hit;
            laserSkill(*hit, ball);
            return FlightResult::Flying;
        }
        ball->updateShootBall(pieceTime);
        if (m_laserParticle) m_laserParticle->setPosition(logicalOf(ball));
    }
    return FlightResult::Flying;
}

// Moves one ball by a frame and reports what became of it; shootBall does the removal. Each piece
// tests the screen edge, then the stars, then the chains, and moves the ball only when none of
// them applies.
ChainGameLayer::FlightResult ChainGameLayer::flightStep(Ball* ball, float dt) {
    if (ball->type == BUBBLE_TYPE_LASER) return laserFlightStep(ball, dt);
    const FlightPieces split = flightPieces(ball, dt);
    const int pieces = split.count;
    const float pieceTime = split.time;

    for (int piece = 0; piece < pieces; ++piece) {
        if (offScreen(ball)) {
            m_combCount = 0;  // a ball that leaves the screen ends the combo
            onComboChanged();
            m_isLaserFlying = false;
            stopTrail(ball);
            return FlightResult::Hidden;
        }
        if (collectStarIfHit(ball)) return FlightResult::StarCollected;
        if (std::optional<PathFlagPoint> hit = cheackcollision(ball)) {
            Ball* target = chainOf(hit->pathName)->at(hit->ballIndex);
            const int d = static_cast<int>(logicalOf(target).distance(logicalOf(ball)));
            ball->moveBall(d);
            // The side: ahead when the ball is strictly farther from the point
            // one spacing behind the hit ball than from the one ahead of it.
            int side = 1;
            const int i = target->pathIndex;
            const int s = m_ballSpacing;
            const int n = trackLength(hit->pathName);
            // Both comparison points must lie on the track, otherwise side 1, ahead, stands. With
            // index 100 and spacing 40 the points are 60 and 140; a ball 70 units from the first
            // and 30 from the second goes ahead. getInsertBallPosition makes the same choice for
            // the cover test, so the two must change together.
            if (i - s >= 1 && i - s <= n - 1 && i + s >= 1 && i + s <= n - 1) {
                const engine::Vec2 at = logicalOf(ball);
                side = at.distance(pointAt(hit->pathName, i - s)) > at.distance(pointAt(hit->pathName, i + s)) ? 1 : 2;
            }
            insertBall(ball, *hit, side);
            stopTrail(ball);
            return FlightResult::Gone;
        }
        ball->updateShootBall(pieceTime);
        if (engine::ParticleSystem* trail = trackParticleOf(ball->type)) trail->setPosition(logicalOf(ball));
    }
    return FlightResult::Flying;
}

void ChainGameLayer::shootBall(float dt) {
    if (!m_shootBalls->empty()) {
        std::vector<engine::Ptr<Ball>> gone;
        engine::Ptr<BallArray> hidden;
        // The pass runs over a copy of the list, and finished balls are taken out of m_shootBalls
        // only after the loop.
        for (Ball* ball : m_shootBalls->snapshot()) {
            const FlightResult result = flightStep(ball, dt);
            if (result == FlightResult::Flying) continue;
            // The counted pointer keeps the ball alive until the end of the pass. Only hidden and
            // star-collecting balls also go to removeSpriteArray; a ball reported as Gone is
            // either on its way into a chain or already off the batch.
            gone.emplace_back(ball);
            if (result != FlightResult::Gone) {
                if (!hidden) hidden = BallArray::create();
                hidden->append(ball);
            }
            // A collected star ends the pass over the flying balls this frame.
            if (result == FlightResult::StarCollected) break;
        }
        for (const engine::Ptr<Ball>& ball : gone) m_shootBalls->removeObject(ball.get());
        removeSpriteArray(hidden.get());
    }

    // The exchange waits until nothing is in flight.
    if (m_shootBalls->empty()) replaceVanishedCurrentBall();
    breakExpiredStars();
}

void ChainGameLayer::replaceVanishedCurrentBall() {
    if (m_boardColors.empty() || m_isFailed || m_isExitClosed || m_isRollIn) return;
    if (!m_currentBall || m_currentBall->type == BUBBLE_TYPE_LASER) return;
    // A ball whose colour is still on the board stays. Otherwise a plain ball of a colour that is
    // there takes its place on the same aim, so the player is not left holding a colour without
    // partners.
    if (m_boardColors.count(m_currentBall->type)) return;
    const auto colour = static_cast<BubbleTypes>(drawBoardColor());
    m_currentBall->removeFromNode(m_ballBatch, true);
    const engine::Vec2 p = shooterPosition();
    const float d = static_cast<float>(Layout::BALL_DISTANCE);
    Ball* ball = Ball::randomBall(colour, p.x + d * std::cos(m_shooterAngle), p.y + d * std::sin(m_shooterAngle));
    ball->attachToNode(m_ballBatch, 18);
    m_currentBall = ball;
}

// ---- the hit and the insertion ---------------------------------------------------------------

std::optional<PathFlagPoint> ChainGameLayer::cheackcollision(Ball* shot) {
    const int s = m_ballSpacing;
    // The spacing, elsewhere a count of track points, serves here as a distance: with a spacing of
    // 20 a hit needs the centres closer than 40 units.
    const float reach = 2.f * static_cast<float>(s);
    engine::RefArray<MapNPC>* covers = m_level ? m_level->getMapNPC() : nullptr;
    const engine::Vec2 at = logicalOf(shot);
    // Returns the first match in track order and then from the low end of the chain, which need
    // not be the nearest ball.
    for (const auto& [track, chain] : m_pathBalls) {
        if (!chain) continue;
        for (int k = 0; k < chain->count(); ++k) {
            Ball* ball = chain->at(k);
            // Only a ball that has fully entered its track can be hit.
            if (ball->pathIndex < s / 2 || logicalOf(ball).distance(at) >= reach) continue;
            PathFlagPoint hit(k, 0, track);
            const int v = getInsertBallPosition(shot, hit);
            bool covered = false;
            // Entry c of both index lists belongs to cover c, so the loop stops at the shorter
            // list.
            const size_t ranges = std::min(m_npcUpIndexes.size(), m_npcDownIndexes.size());
            for (size_t c = 0; covers && c < ranges; ++c) {
                MapNPC* cover = covers->at(static_cast<int>(c));
                // A cover hides the span of path indexes from down to up, both ends included. The
                // test uses the place where the shot would land, not the ball it touches: with a
                // span of 100 to 160, a landing at 120 is ignored and the search goes on with the
                // next ball.
                if (cover && cover->beCoveredPathName == track && m_npcDownIndexes[c] <= v && v <= m_npcUpIndexes[c]) {
                    covered = true;
                    break;
                }
            }
            if (!covered) return hit;
        }
    }
    return std::nullopt;
}

// Estimates the landing index without changing anything. With spacing 40 and a hit ball at 200,
// the far side gives 240. On the near side, a neighbour at 150 is closer than 80 and gives 190,
// while one at 100 leaves room and gives 160.
int ChainGameLayer::getInsertBallPosition(Ball* shot, const PathFlagPoint& hit) {
    BallArray* chain = chainOf(hit.pathName);
    Ball* ball = chain ? chain->at(hit.ballIndex) : nullptr;
    const int n = trackLength(hit.pathName);
    if (!ball || n == 0) return 0;
    const int s = m_ballSpacing;
    const int i = ball->pathIndex;
    const int k = hit.ballIndex;
    int v;
    if (i - s >= 1 && i - s <= n - 1 && i + s >= 1 && i + s <= n - 1) {
        const engine::Vec2 at = logicalOf(shot);
        if (at.distance(pointAt(hit.pathName, i - s)) > at.distance(pointAt(hit.pathName, i + s))) {
            v = i + s;
        } else if (k == 0) {
            v = i - s + 10;
        } else {
            Ball* behind = chain->at(k - 1);
            v = behind && i - behind->pathIndex < 2 * s ? behind->pathIndex + s : i - s;
        }
    } else {
        v = i + s;
    }
    if (v < 0) v = 3;
    // Keeps the result on the track: with 500 points, 510 becomes 498.
    if (v >= n) v = n - 2;
    return v;
}

void ChainGameLayer::insertBall(Ball* shot, const PathFlagPoint& hit, int side) {
    const std::string& track = hit.pathName;
    BallArray* chain = chainOf(track);
    const int b = hit.ballIndex;
    Ball* ball = chain ? chain->at(b) : nullptr;
    const int n = trackLength(track);
    if (!ball || n == 0) return;
    const int s = m_ballSpacing;

    // Holds the shot first and then the chain ball that must give way. It stays empty when the gap
    // is wide enough, and motionFinished recognises its own pair by the first entry.
    engine::Ptr<BallArray> pair(BallArray::create());
    int c;
    if (side == 1) {
        c = ball->pathIndex + s;
        Ball* ahead = chain->at(b + 1);
        // Two spacings are needed for a ball to fit between two others. With spacing 40 and balls
        // at 200 and 240, the shot lands at 240, where the ball ahead now stands, so that one has
        // to be pushed on.
        if (ahead && ahead->pathIndex - ball->pathIndex < 2 * s) {
            pair->append(shot);
            pair->append(ahead);
        }
    } else {
        Ball* behind = b > 0 ? chain->at(b - 1) : nullptr;
        if (behind && ball->pathIndex - behind->pathIndex < 2 * s) {
            c = behind->pathIndex + s;
            pair->append(shot);
            pair->append(ball);
        } else {
            c = ball->pathIndex - (b == 0 ? m_rules.rearInsertOffset : s);
        }
    }
    int e = c < 0 ? 1 : (c < n ? c : n - 1);
    // The outer clamp matters on very short tracks, where 3 or n - 2 would itself fall outside 0
    // to n - 1.
    if (m_rules.clampInsertion) e = std::clamp(c < 0 ? 3 : (c >= n ? n - 2 : c), 0, n - 1);
    if (!(m_rules.clampInsertion || (0 < e && e < n - 2))) {
        // No place on the track for it: the ball is lost like one that
        // leaves the screen.
        shot->removeFromNode(m_ballBatch, true);
        m_combCount = 0;
        onComboChanged();
        return;
    }

    // There is one pair per track, so a newer insertion replaces the one before it, even with an
    // empty pair.
    m_pushPairs[track] = pair;
    PathFlagPoint landing = hit;
    landing.pathIndex = e;
    // The finishing callback receives only the node, so the landing place travels on the ball
    // itself.
    shot->flagPoint = landing;
    m_insertingBalls->append(shot);
    shot->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.16f, pointAt(track, e)),
        engine::CallFuncN::create([this](engine::Node* node) { motionFinished(node); })));
}

void ChainGameLayer::motionFinished(engine::Node* node) {
    // Holds the ball while it passes from m_insertingBalls to the chain. Clearing flagPoint below
    // makes a second call for the same landing return at once.
    engine::Ptr<Ball> ball(static_cast<Ball*>(node));
    if (!ball || !ball->flagPoint) return;
    const PathFlagPoint landing = *ball->flagPoint;
    ball->flagPoint.reset();
    m_insertingBalls->removeObject(ball.get());
    const std::string& track = landing.pathName;
    const int e = landing.pathIndex;
    const int s = m_ballSpacing;

    if (!m_attractedBalls[track]) m_attractedBalls[track] = BallArray::create();
    if (m_rules.landingDropsTrackGaps) m_attractedBalls[track]->removeAll();
    BallArray* chain = chainOf(track);
    if (!chain) {
        m_pathBalls[track] = BallArray::create();
        chain = chainOf(track);
    }
    // The place is looked up again because the chain may have changed during the move. It goes
    // before the first ball with a higher path index, which keeps the chain in rising order: with
    // 100, 140 and 220, a landing at 180 gives place 2. If none is higher, it goes at the end.
    int b = chain->count();
    for (int k = 0; k < chain->count(); ++k) {
        if (chain->at(k)->pathIndex > e) {
            b = k;
            break;
        }
    }

    // Only this ball's room-making ends here; a later insertion on the track
    // keeps its own.
    if (engine::Ptr<BallArray>& pair = m_pushPairs[track]; pair && pair->first() == ball.get()) {
        // This frame's room push ran before the move's last step: it runs
        // once more from where the ball has now arrived.
        makeRoomForInsertion(track);
        pair->removeAll();
    }
    if (Path* path = trackOf(track); path && path->get(e)) {
        ball->setPathPosition(path->get(e)->position, e);
        ball->setRotation(path->get(e)->angle);
    } else {
        ball->pathIndex = e;
    }
    chain->insertAt(ball.get(), b);

    // A ball at the low end has no neighbour behind it. It is listed for attraction straight away
    // and no run check follows here.
    if (b == 0) {
        addToBallAttracted(track, ball.get());
        return;
    }
    bool listed = false;
    Ball* behind = chain->at(b - 1);
    Ball* ahead = chain->at(b + 1);
    // A gap is listed under the ball on its far side: this ball for the gap behind it, the next
    // ball for the gap ahead. With spacing 40, equal types at 100 and 180 are 80 apart, above 45,
    // so they attract. The gap behind takes precedence and at most one is listed.
    if (behind && behind->type == ball->type && ball->pathIndex - behind->pathIndex > s + 5) {
        addToBallAttracted(track, ball.get());
        listed = true;
    } else if (ahead && ahead->type == ball->type && ahead->pathIndex - ball->pathIndex > s + 5) {
        addToBallAttracted(track, ahead);
        listed = true;
    }
    // The run check waits for this ball's own gap to close; gaps elsewhere
    // on the track do not hold it up.
    if (!listed) clearCheack(track, b, true);
}
