/*
 * Checks how an animation holds sprite frames and how the animation cache stores animations by
 * name. The fixture fills the sprite frame cache with three small frames, and the tests build
 * animations from lookups in it. They then read back counts, delays and loops. Two of the tests
 * turn on reference counts: an animation keeps its frames alive after their cache lets go, and the
 * animation cache holds a reference to what it stores until that entry is replaced or removed.
 */
#include "engine/resources/Animation.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/base/Ptr.h"
#include "engine/resources/AnimationCache.h"
#include "engine/resources/SpriteFrameCache.h"
#include "tests/engine/ResourceTestSupport.h"

using engine::Animation;
using engine::Ptr;
using engine::Rect;
using engine::SpriteFrame;

namespace {

class AnimationTest : public resource_tests::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        // Metrics-only frames: an animation needs no texture.
        for (const char* name : {"a_001.png", "a_002.png", "a_003.png"}) {
            ctx().spriteFrames().addSpriteFrame(SpriteFrame::create(nullptr, Rect(0, 0, 8, 8)), name);
        }
    }
    engine::SpriteFrameCache& frames() { return ctx().spriteFrames(); }
};

TEST_F(AnimationTest, FramesFromTheCacheInOrder) {
    Animation* animation = Animation::create();
    char name[16];
    for (int i = 1; i <= 4; ++i) {  // the pattern names one frame too many
        std::snprintf(name, sizeof name, "a_%03d.png", i);
        // The fourth name, a_004.png, is not in the cache, so the call returns false and adds
        // nothing; the count below stays at 3.
        EXPECT_EQ(animation->addSpriteFrameByName(frames(), name), i <= 3) << name;
    }
    animation->setDelayPerUnit(0.07f);
    animation->setRestoreOriginalFrame(true);

    ASSERT_EQ(animation->frameCount(), 3);
    EXPECT_EQ(animation->frameAt(0), frames().spriteFrameByName("a_001.png"));
    EXPECT_EQ(animation->frameAt(2), frames().spriteFrameByName("a_003.png"));
    for (int outside : {-1, 3, 100}) EXPECT_EQ(animation->frameAt(outside), nullptr) << outside;
    EXPECT_FLOAT_EQ(animation->delayPerUnit(), 0.07f);
    // Three frames at 0.07 s each make 0.21 s.
    EXPECT_FLOAT_EQ(animation->totalDuration(), 0.21f);
    EXPECT_TRUE(animation->restoreOriginalFrame());
    EXPECT_EQ(animation->loops(), 1);
}

TEST_F(AnimationTest, EmptyAndDegenerateAnimations) {
    Animation* empty = Animation::createWithFrames({}, 0.1f);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->frameCount(), 0);
    EXPECT_EQ(empty->frameAt(0), nullptr);
    EXPECT_FLOAT_EQ(empty->totalDuration(), 0.f);
    EXPECT_FALSE(empty->restoreOriginalFrame());

    // Missing frames (null lookups the caller did not check) are left out.
    Animation* holes = Animation::createWithFrames(
        {frames().spriteFrameByName("a_001.png"), frames().spriteFrameByName("none.png")}, -1.f, 3);
    // Two frames go in and one is null, so one remains. The negative delay is raised to 0, while
    // the loop count of 3 is kept as given.
    EXPECT_EQ(holes->frameCount(), 1);
    EXPECT_FLOAT_EQ(holes->delayPerUnit(), 0.f);
    EXPECT_EQ(holes->loops(), 3);
}

TEST_F(AnimationTest, HoldsItsFramesAfterTheCacheDropsThem) {
    // The Ptr holds its own reference, so the animation outlives the end of the frame.
    Ptr<Animation> animation = Animation::createWithFrames({frames().spriteFrameByName("a_002.png")}, 0.1f);
    endFrame();
    // Only a_002.png is still referenced from outside the cache, so it alone survives this call.
    frames().removeUnusedSpriteFrames();
    EXPECT_EQ(frames().spriteFrameByName("a_001.png"), nullptr);
    EXPECT_NE(frames().spriteFrameByName("a_002.png"), nullptr);
    // This empties the cache even of frames in use; from here the animation's reference is what
    // keeps the frame valid.
    frames().removeAll();
    ASSERT_NE(animation->frameAt(0), nullptr);
    EXPECT_EQ(animation->frameAt(0)->rect(), Rect(0, 0, 8, 8));
}

TEST_F(AnimationTest, CacheAddsReplacesAndRemovesByName) {
    engine::AnimationCache& cache = ctx().animations();
    Ptr<Animation> first = Animation::create();
    Animation* second = Animation::create();

    cache.addAnimation(first.get(), "bubble_a_explode");
    EXPECT_EQ(cache.animationByName("bubble_a_explode"), first.get());
    EXPECT_EQ(first->referenceCount(), 3);  // ours, the pool's, the cache's

    // Every new layer replaces the entries; the old one is released.
    cache.addAnimation(second, "bubble_a_explode");
    EXPECT_EQ(cache.animationByName("bubble_a_explode"), second);
    EXPECT_EQ(first->referenceCount(), 2);
    EXPECT_EQ(cache.count(), 1);

    EXPECT_EQ(cache.animationByName("laser_animation"), nullptr);
    // Removing a name that is not stored must do no harm.
    cache.removeAnimation("laser_animation");
    cache.addAnimation(first.get(), "laser_animation");
    cache.removeAnimation("bubble_a_explode");
    EXPECT_EQ(cache.animationByName("bubble_a_explode"), nullptr);
    // Adding null under a used name drops that entry: laser_animation was the last one left, so
    // the count falls to 0.
    cache.addAnimation(nullptr, "laser_animation");
    EXPECT_EQ(cache.count(), 0);
}

}  // namespace
