#pragma once
// Small node-motion helpers: a shake that does nothing, short strike moves
// of a ball towards a neighbour direction and back, and an endless wander
// around a start point.
#include <map>

#include "core/Directions.h"

namespace engine {
class Action;
class Node;
}
class Ball;

class BallUtils {
public:
    BallUtils() = delete;

    // Does nothing; menu screens call it on some of their sprites.
    static void shake(engine::Node* node, int min, int max);

    // Moves the ball by the direction's offset for distance d in 0.2 s and
    // back in 0.2 s. Nothing for a null ball.
    static void strikeBallHandle(Ball* ball, Directions direction, int d);
    // Distance Layout::MOVE_DELTA / Layout::SECOND_LEVEL_MOVE_DELTA.
    static void strikeBall(Ball* ball, Directions direction);
    static void strikeSecondBall(Ball* ball, Directions direction);
    // Every entry, in ascending direction order.
    static void strikeBalls(std::map<Directions, Ball*>& balls);
    static void strikeSecondBalls(std::map<Directions, Ball*>& balls);

    // A new endless wander for the node (not run): from its position,
    // through three points offset by GameUtils::random(a, b) in a pattern
    // drawn at random, and back, each leg lasting 2.0-3.0 s. Bounds given
    // the wrong way round are swapped.
    static engine::Action* shakeAction(engine::Node* node, int a, int b);
    // Runs the node's wander on it and a copy on the follower, so both go
    // through the same points at the same pace.
    static void shakeWithFollower(engine::Node* node, engine::Node* follower, int a, int b);
};
