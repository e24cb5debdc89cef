#pragma once
// One marble: in a chain on a track, on the shooter, or in flight. It
// keeps its colour, skill, place on its track and a logical position (mX,
// mY) that every hit and distance test uses; engine actions that move it
// move only the sprite until they end. The play layers hold the rules.
#include <optional>

#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"
#include "engine/base/RefArray.h"
#include "engine/scene/Sprite.h"
#include "model/BubbleSkills.h"
#include "model/BubbleTypes.h"
#include "model/PathFlagPoint.h"
#include "model/PropsTypes.h"

namespace engine {
class Action;
}

class Ball : public engine::Sprite {
public:
    // A plain ball of the given colour at (x, y), logical position set,
    // autoreleased. The caller chooses the colour.
    static Ball* randomBall(BubbleTypes type, float x, float y);
    // A new ball (one reference for the caller) showing the colour's frame
    // ("a_001.png" .. "g_001.png", "laser.png" for 8; none for other
    // values), placed at (x, y). Sets neither type nor mX / mY.
    static Ball* productBall(BubbleTypes type, float x, float y);
    // A skill ball ("a_back.png", "d_slow.png" ...), autoreleased, with its
    // type, skill and logical position set.
    static Ball* randomSkillBall(BubbleSkills skill, BubbleTypes type, float x, float y);
    // A new ball (one reference for the caller) showing the colour letter
    // and skill suffix frame; none for skill 0 or 6 or a colour outside 1..7.
    static Ball* productSkillBall(BubbleSkills skill, BubbleTypes type, float x, float y);

    Ball() = default;
    ~Ball() override;

    virtual BubbleSkills getSkill() const { return m_skill; }
    virtual void setSkill(BubbleSkills skill) { m_skill = skill; }
    virtual float getRotate() const { return m_rotate; }
    virtual void setRotate(float r) { m_rotate = r; }
    virtual int getActionRotate() const { return m_actionRotate; }
    virtual void setActionRotate(int r) { m_actionRotate = r; }

    // The logical position only; the sprite stays.
    void setMXY(float x, float y);
    void setLazyPosition(const engine::Vec2& p);
    // pathIndex = index; sprite and logical position to p.
    void setPathPosition(const engine::Vec2& p, int index);
    // pathIndex += delta; only at an index of 0 or more do the sprite and
    // the logical position move to p (the point of the new index).
    void increasePathPosition(const engine::Vec2& p, int delta);
    // Flight direction in radians; the velocity follows at
    // Layout::BUBBLE_VELOCITY.
    void setRadian(float r);
    // One flight step of dt, at most Layout::ANIMATION_INTERVAL_MIN.
    void updateShootBall(float dt);
    // Backs a shot ball off along its flight line by BALL_DISTANCE - d.
    void moveBall(int d);

    void attachToNode(engine::Node* parent, int z);
    // Hides the ball; it stays a child of its parent.
    void removeFromNode(engine::Node* parent, bool cleanup);
    void runActionAndProps(engine::Action* action);
    // Holds marker (releasing the one before) and puts it at the ball.
    void setProps(PropsTypes type, engine::Sprite* marker);
    engine::Sprite* getProps() const { return m_props.get(); }

    // Read and written directly by the play layers.
    BubbleTypes type = BUBBLE_TYPE_A;
    float radian = 0.f;
    float mX = 0.f;
    float mY = 0.f;
    int pathIndex = 0;
    float vx = 0.f;
    float vy = 0.f;
    // The hit of a shot ball on a chain, kept from the insert move's start
    // to its end.
    std::optional<PathFlagPoint> flagPoint;

private:
    BubbleSkills m_skill = SKILL_NONE;
    float m_rotate = 0.f;
    int m_actionRotate = 0;
    engine::Ptr<engine::Sprite> m_props;
};

// Appends a ball that is not null.
void addToCCArray(engine::RefArray<Ball>* array, Ball* ball);
