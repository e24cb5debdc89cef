/*
 * Builds small motions from engine move actions. The strike methods differ in distance and in
 * taking one ball or a map, and all meet in strikeBallHandle, which runs an out-and-back move.
 * Wandering is split: shakeAction only builds the endless loop, and shakeWithFollower runs it.
 */
#include "core/BallUtils.h"

#include <utility>

#include "core/GameUtils.h"
#include "core/Layout.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "model/Ball.h"

namespace {

constexpr float kStrikeTime = 0.2f;

// Up is positive y. Diagonals apply d on both axes, so they reach further: for d = 10 about 14.1,
// against 10 sideways.
engine::Vec2 strikeOffset(Directions direction, float d) {
    switch (direction) {
        case DIRECTION_UP_LEFT:    return {-d, d};
        case DIRECTION_UP_RIGHT:   return {d, d};
        case DIRECTION_LEFT:       return {-d, 0.f};
        case DIRECTION_RIGHT:      return {d, 0.f};
        case DIRECTION_DOWN_LEFT:  return {-d, -d};
        case DIRECTION_DOWN_RIGHT: return {d, -d};
    }
    return {0.f, 0.f};
}

}  // namespace

void BallUtils::shake(engine::Node*, int, int) {}

void BallUtils::strikeBallHandle(Ball* ball, Directions direction, int d) {
    if (!ball) return;
    engine::MoveBy* out = engine::MoveBy::create(kStrikeTime, strikeOffset(direction, static_cast<float>(d)));
    // Both moves are relative, so the ball ends where it began unless something else moves it
    // meanwhile.
    ball->runAction(engine::Sequence::create(out, out->reverse()));
}

void BallUtils::strikeBall(Ball* ball, Directions direction) {
    strikeBallHandle(ball, direction, Layout::MOVE_DELTA);
}

void BallUtils::strikeSecondBall(Ball* ball, Directions direction) {
    strikeBallHandle(ball, direction, Layout::SECOND_LEVEL_MOVE_DELTA);
}

void BallUtils::strikeBalls(std::map<Directions, Ball*>& balls) {
    // Null balls in the map are skipped inside strikeBallHandle.
    for (auto& entry : balls) strikeBallHandle(entry.second, entry.first, Layout::MOVE_DELTA);
}

void BallUtils::strikeSecondBalls(std::map<Directions, Ball*>& balls) {
    for (auto& entry : balls) strikeBallHandle(entry.second, entry.first, Layout::SECOND_LEVEL_MOVE_DELTA);
}

engine::Action* BallUtils::shakeAction(engine::Node* node, int a, int b) {
    if (!node) return nullptr;
    // A range given the wrong way round would make every draw the low end.
    if (a > b) std::swap(a, b);
    // Drawn once and shared by the four legs: 27 gives 2.7 s a leg, 10.8 s a round.
    const float stepTime = static_cast<float>(GameUtils::random(20, 30)) / 10.f;
    // The start is cut to whole units, so from x = 100.7 the loop returns to 100.
    const float x0 = static_cast<float>(static_cast<int>(node->getPositionX()));
    const float y0 = static_cast<float>(static_cast<int>(node->getPositionY()));
    const int pattern = GameUtils::random(1, 4);
    float r[6];
    for (float& v : r) v = static_cast<float>(GameUtils::random(a, b));

    engine::Vec2 p1, p2, p3;
    // With positive draws each pattern visits three of the four quadrants around the start.
    // Pattern 1 from (100, 200) with draws 3, 5, 4, 2, 6, 1 goes to (97, 205), (104, 202) and
    // (106, 199).
    switch (pattern) {
        case 1:
            p1 = {x0 - r[0], y0 + r[1]}; p2 = {x0 + r[2], y0 + r[3]}; p3 = {x0 + r[4], y0 - r[5]};
            break;
        case 2:
            p1 = {x0 + r[0], y0 - r[1]}; p2 = {x0 + r[2], y0 + r[3]}; p3 = {x0 - r[4], y0 + r[5]};
            break;
        case 3:
            p1 = {x0 - r[0], y0 - r[1]}; p2 = {x0 - r[2], y0 + r[3]}; p3 = {x0 + r[4], y0 + r[5]};
            break;
        default:
            p1 = {x0 + r[0], y0 + r[1]}; p2 = {x0 - r[2], y0 + r[3]}; p3 = {x0 - r[4], y0 - r[5]};
            break;
    }
    // The last leg closes the loop, so the next round begins without a jump.
    engine::Sequence* round = engine::Sequence::create(
        engine::MoveTo::create(stepTime, p1), engine::MoveTo::create(stepTime, p2),
        engine::MoveTo::create(stepTime, p3), engine::MoveTo::create(stepTime, {x0, y0}));
    return engine::RepeatForever::create(round);
}

void BallUtils::shakeWithFollower(engine::Node* node, engine::Node* follower, int a, int b) {
    engine::Action* wander = shakeAction(node, a, b);
    if (!wander) return;
    node->runAction(wander);
    // A running action belongs to one target, hence the clone. Its points are absolute, so a
    // follower standing elsewhere is drawn onto the node's path during the first leg.
    if (follower) follower->runAction(wander->clone());
}
