/*
 * Checks a ball's factories, flight, track position and scene handling against sprite frames
 * registered by name in the context's cache. Two positions are compared throughout: the node
 * position and the logical mX and mY, which some calls move together and others move apart. Flight
 * needs setRadian first; updateShootBall and moveBall then move the ball along that direction.
 * Frame checks go by the pointer kept for each name, so the frames have to be in the cache before
 * a ball is made.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Layout.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/scene/Node.h"
#include "model/Ball.h"
#include "tests/model/ModelFixture.h"

namespace {

using engine::Vec2;

class BallTest : public ModelFixture {
protected:
    void SetUp() override {
        // The base set-up resets the game services, so it runs before the frames are registered.
        ModelFixture::SetUp();
        Layout::init();
        auto& cache = engine::Context::current().spriteFrames();
        for (const char* name : {"a_001.png", "g_001.png", "laser.png", "a_back.png", "d_slow.png", "g_laser.png",
                                 "c_bomb.png", "b_stop.png"}) {
            engine::SpriteFrame* frame = engine::SpriteFrame::create(nullptr, engine::Rect(0, 0, 48, 48));
            cache.addSpriteFrame(frame, name);
            m_frames[name] = frame;
        }
    }
    // A name that SetUp did not register would be added to the map here with a null frame, so a
    // new case needs its name in that list too.
    bool shows(Ball* ball, const char* name) { return ball->isFrameDisplayed(m_frames[name]); }

    std::map<std::string, engine::SpriteFrame*> m_frames;
};

TEST_F(BallTest, FactoriesPickTheFrameAndRecordTypeAndSkill) {
    Ball* a = Ball::randomBall(BUBBLE_TYPE_A, 10, 20);
    EXPECT_TRUE(shows(a, "a_001.png"));
    EXPECT_EQ(a->type, BUBBLE_TYPE_A);
    EXPECT_EQ(a->getPosition(), Vec2(10, 20));
    EXPECT_EQ(a->mX, 10.f);
    EXPECT_EQ(a->mY, 20.f);
    EXPECT_EQ(a->getSkill(), SKILL_NONE);
    EXPECT_FALSE(a->flagPoint.has_value());
    EXPECT_TRUE(shows(Ball::randomBall(BUBBLE_TYPE_G, 0, 0), "g_001.png"));
    EXPECT_TRUE(shows(Ball::randomBall(BUBBLE_TYPE_LASER, 0, 0), "laser.png"));

    // 9 matches no frame: the ball is still made and keeps its type and position.
    Ball* odd = Ball::randomBall(static_cast<BubbleTypes>(9), 5, 6);
    EXPECT_EQ(odd->getSpriteFrame(), nullptr);
    EXPECT_EQ(odd->type, 9);
    EXPECT_EQ(odd->getPosition(), Vec2(5, 6));

    struct Case {
        BubbleSkills skill;
        BubbleTypes type;
        const char* frame;
    };
    // A null frame marks pairs without a picture: the colour skill, no skill, and a skill on the
    // laser type. The ball still records both values.
    const Case cases[] = {{SKILL_BACK, BUBBLE_TYPE_A, "a_back.png"}, {SKILL_SLOW, BUBBLE_TYPE_D, "d_slow.png"},
                          {SKILL_LASER, BUBBLE_TYPE_G, "g_laser.png"}, {SKILL_BOMB, BUBBLE_TYPE_C, "c_bomb.png"},
                          {SKILL_STOP, BUBBLE_TYPE_B, "b_stop.png"},   {SKILL_COLOR, BUBBLE_TYPE_A, nullptr},
                          {SKILL_NONE, BUBBLE_TYPE_A, nullptr},        {SKILL_BACK, BUBBLE_TYPE_LASER, nullptr}};
    for (const Case& c : cases) {
        Ball* b = Ball::randomSkillBall(c.skill, c.type, 1, 2);
        if (c.frame) {
            EXPECT_TRUE(shows(b, c.frame)) << c.frame;
        } else {
            EXPECT_EQ(b->getSpriteFrame(), nullptr);
        }
        EXPECT_EQ(b->getSkill(), c.skill);
        EXPECT_EQ(b->type, c.type);
        EXPECT_EQ(b->mX, 1.f);
    }

    // The product factories give one reference to the caller and set no logical position.
    Ball* raw = Ball::productBall(BUBBLE_TYPE_A, 3, 4);
    EXPECT_EQ(raw->mX, 0.f);
    EXPECT_EQ(raw->getPosition(), Vec2(3, 4));
    EXPECT_EQ(raw->referenceCount(), 1);
    raw->release();
}

TEST_F(BallTest, FlightIsCappedPerStepAndBacksOff) {
    // With a zero velocity the comparisons below would hold even if nothing moved.
    ASSERT_GT(Layout::BUBBLE_VELOCITY, 0.f);
    Ball* slow = Ball::randomBall(BUBBLE_TYPE_A, 100, 100);
    Ball* fast = Ball::randomBall(BUBBLE_TYPE_A, 100, 100);
    slow->setRadian(static_cast<float>(M_PI / 2));
    fast->setRadian(static_cast<float>(M_PI / 2));
    EXPECT_NEAR(slow->vy, Layout::BUBBLE_VELOCITY, 1e-3);
    EXPECT_NEAR(slow->vx, 0.f, 1e-3);
    slow->updateShootBall(0.05f);
    fast->updateShootBall(0.2f);  // a long frame moves no further than the cap
    EXPECT_FLOAT_EQ(fast->mY, slow->mY);
    EXPECT_NEAR(slow->mY, 100 + Layout::BUBBLE_VELOCITY * 0.05f, 1e-3);
    EXPECT_EQ(slow->getPosition(), Vec2(slow->mX, slow->mY));
    slow->updateShootBall(0.01f);
    EXPECT_NEAR(slow->mY, 100 + Layout::BUBBLE_VELOCITY * 0.06f, 1e-2);

    Ball* hit = Ball::randomBall(BUBBLE_TYPE_A, 0, 0);
    hit->setRadian(0.f);
    // moveBall shifts the ball along its direction by the given distance less 48: 48 gives 0, 40
    // gives -8, and 50 then gives -8 + 2 = -6.
    hit->moveBall(48);
    EXPECT_EQ(hit->mX, 0.f);
    hit->moveBall(40);
    EXPECT_NEAR(hit->mX, -8.f, 1e-5);
    EXPECT_NEAR(hit->getPositionX(), -8.f, 1e-5);
    hit->moveBall(50);  // beyond the ball distance: forward
    EXPECT_NEAR(hit->mX, -6.f, 1e-5);
}

TEST_F(BallTest, TrackStepsAndLogicalPosition) {
    Ball* b = Ball::randomBall(BUBBLE_TYPE_A, 0, 0);
    b->setPathPosition(Vec2(10, 10), 5);
    EXPECT_EQ(b->pathIndex, 5);
    // 5 - 8 = -3 lies before the start of the track, so the index changes but the passed point is
    // ignored. Adding 3 reaches 0, which already counts as on the track, and (20, 30) is taken.
    b->increasePathPosition(Vec2(99, 99), -8);
    EXPECT_EQ(b->pathIndex, -3);
    EXPECT_EQ(b->getPosition(), Vec2(10, 10));
    EXPECT_EQ(b->mX, 10.f);
    b->increasePathPosition(Vec2(20, 30), 3);
    EXPECT_EQ(b->pathIndex, 0);
    EXPECT_EQ(b->getPosition(), Vec2(20, 30));
    EXPECT_EQ(b->mY, 30.f);

    // setMXY and setLazyPosition change the logical position alone; the node stays at (20, 30).
    b->setMXY(1, 2);
    EXPECT_EQ(b->getPosition(), Vec2(20, 30));
    b->setLazyPosition(Vec2(3, 4));
    EXPECT_EQ(b->mX, 3.f);
    EXPECT_EQ(b->getPosition(), Vec2(20, 30));
}

TEST_F(BallTest, SceneGraphAndProps) {
    engine::Node* parent = engine::Node::create();
    Ball* b = Ball::randomBall(BUBBLE_TYPE_A, 0, 0);
    b->attachToNode(parent, 21);
    EXPECT_EQ(b->getParent(), parent);
    EXPECT_EQ(b->getLocalZOrder(), 21);
    // Removal hides the ball here but leaves it attached to its parent.
    b->removeFromNode(parent, true);
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(b->getParent(), parent);

    engine::Sprite* marker = engine::Sprite::create();
    b->setPosition(7, 8);
    b->setProps(PROPS_DOUBLE_SCORE, marker);
    EXPECT_EQ(b->getProps(), marker);
    EXPECT_EQ(marker->getPosition(), Vec2(7, 8));
    // A null marker clears the old one even when a props type is named.
    b->setProps(PROPS_PUSH_UP, nullptr);
    EXPECT_EQ(b->getProps(), nullptr);

    auto* array = engine::RefArray<Ball>::create();
    addToCCArray(array, b);
    addToCCArray(array, nullptr);
    EXPECT_EQ(array->count(), 1);
}

}  // namespace
