/*
 * Builds marbles and moves them along a track or through free flight. The product functions pick a
 * sprite frame from colour and skill and place the sprite; the random ones call them, then fill in
 * type and logical position and give up the creation reference. setRadian has to run before
 * updateShootBall, which steps along the stored vx and vy, and before moveBall, which reads the
 * angle itself.
 */
#include "model/Ball.h"

#include <cmath>
#include <string>

#include "core/Layout.h"

namespace {

// Colours count from 1, so type 4 gives 'a' + 3 = 'd'. Callers check isColour first, as other
// values fall outside a to g.
char colourLetter(BubbleTypes type) { return static_cast<char>('a' + (static_cast<int>(type) - 1)); }

bool isColour(BubbleTypes type) { return type >= BUBBLE_TYPE_A && type <= BUBBLE_TYPE_G; }

const char* skillSuffix(BubbleSkills skill) {
    switch (skill) {
        case SKILL_BACK: return "back";
        case SKILL_BOMB: return "bomb";
        case SKILL_STOP: return "stop";
        case SKILL_SLOW: return "slow";
        case SKILL_LASER: return "laser";
        // SKILL_NONE and SKILL_COLOR land here; the null makes productSkillBall set no frame.
        default: return nullptr;
    }
}

}  // namespace

Ball::~Ball() { m_props.reset(); }

Ball* Ball::productBall(BubbleTypes type, float x, float y) {
    auto* ball = new Ball();
    ball->init();
    if (isColour(type)) {
        ball->setSpriteFrame(std::string(1, colourLetter(type)) + "_001.png");
    } else if (type == BUBBLE_TYPE_LASER) {
        ball->setSpriteFrame("laser.png");
    }
    ball->setPosition(x, y);
    return ball;
}

Ball* Ball::randomBall(BubbleTypes type, float x, float y) {
    Ball* ball = productBall(type, x, y);
    ball->mX = x;
    ball->mY = y;
    ball->autorelease();
    ball->type = type;
    return ball;
}

Ball* Ball::productSkillBall(BubbleSkills skill, BubbleTypes type, float x, float y) {
    auto* ball = new Ball();
    ball->init();
    const char* suffix = skillSuffix(skill);
    if (suffix && isColour(type)) {
        ball->setSpriteFrame(std::string(1, colourLetter(type)) + "_" + suffix + ".png");
    }
    ball->setPosition(x, y);
    return ball;
}

Ball* Ball::randomSkillBall(BubbleSkills skill, BubbleTypes type, float x, float y) {
    Ball* ball = productSkillBall(skill, type, x, y);
    ball->mX = x;
    ball->mY = y;
    ball->autorelease();
    ball->type = type;
    ball->setSkill(skill);
    return ball;
}

void Ball::setMXY(float x, float y) {
    mX = x;
    mY = y;
}

void Ball::setLazyPosition(const engine::Vec2& p) {
    mX = p.x;
    mY = p.y;
}

void Ball::setPathPosition(const engine::Vec2& p, int index) {
    pathIndex = index;
    setPosition(p);
    mX = p.x;
    mY = p.y;
}

void Ball::increasePathPosition(const engine::Vec2& p, int delta) {
    pathIndex += delta;
    // The index keeps a negative result: from 2, a delta of -5 leaves -3, and the ball stays put
    // until later deltas bring it back to 0.
    if (pathIndex < 0) return;
    setPosition(p);
    mX = p.x;
    mY = p.y;
}

void Ball::setRadian(float r) {
    radian = r;
    vx = std::cos(r) * Layout::BUBBLE_VELOCITY;
    vy = std::sin(r) * Layout::BUBBLE_VELOCITY;
}

void Ball::updateShootBall(float dt) {
    // After a long frame the ball falls behind real time instead of jumping far ahead in one step.
    float step = dt > Layout::ANIMATION_INTERVAL_MIN ? Layout::ANIMATION_INTERVAL_MIN : dt;
    mX += vx * step;
    mY += vy * step;
    setPosition(mX, mY);
}

void Ball::moveBall(int d) {
    // Positive while d is below BALL_DISTANCE, which moves the ball back; a larger d turns k
    // negative and moves it forward.
    float k = static_cast<float>(Layout::BALL_DISTANCE - d);
    mX -= k * std::cos(radian);
    mY -= k * std::sin(radian);
    setPosition(mX, mY);
}

void Ball::attachToNode(engine::Node* parent, int z) {
    if (parent) parent->addChild(this, z);
}

void Ball::removeFromNode(engine::Node*, bool) { setVisible(false); }

void Ball::runActionAndProps(engine::Action* action) {
    if (action) runAction(action);
}

void Ball::setProps(PropsTypes, engine::Sprite* marker) {
    m_props = marker;
    // Uses the sprite's place, which can differ from mX and mY while an action runs.
    if (marker) marker->setPosition(getPosition());
}

void addToCCArray(engine::RefArray<Ball>* array, Ball* ball) {
    if (array && ball) array->append(ball);
}
