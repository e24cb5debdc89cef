/*
 * Checks the sprite and animation factories against a sprite sheet made up for the test. SetUp
 * writes a sheet with the frame names the factories ask for and loads it into the frame cache. The
 * tests then compare the frames of each animation or sprite with the cached frames of the expected
 * names. Wrong patterns, reversed ranges and missing frames must give an animation without frames,
 * not a null one.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/AnimationFactory.h"
#include "core/AssetsHelper.h"
#include "core/SpriteFactory.h"
#include "core/SpriteHelper.h"
#include "engine/actions/Animate.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/resources/Animation.h"
#include "engine/resources/Files.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "model/Ball.h"
#include "tests/support/AssetFixture.h"

namespace {

using Names = std::vector<std::string>;

// pattern(from) .. pattern(to), counting down when to < from.
Names frames(const char* pattern, int from, int to) {
    Names names;
    const int stepSign = to >= from ? 1 : -1;
    // The loop has no condition of its own and ends only after the name for to has been added. So
    // both ends are included, equal ends give one name, and 15 down to 1 gives fifteen.
    for (int n = from;; n += stepSign) {
        char name[100];
        std::snprintf(name, sizeof(name), pattern, n);
        names.push_back(name);
        if (n == to) break;
    }
    return names;
}

// The left list is taken by value and grows as a copy, so neither operand changes. Repeated names
// stay: 1 to 11 plus 11 to 1 makes 22 entries.
Names operator+(Names a, const Names& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class SpriteFactoriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        AssetsHelper::init();
        // The sheet goes below the writable folder, which is then added as a search root, so that
        // the relative name used further down can be found.
        const std::string root = engine::Context::current().files().writablePath() + "assets";
        engine::Context::current().files().addSearchRoot(root, true);
        Names all;
        // Each of the seven colours gets 15 rolling and 5 exploding frames.
        for (const char* letter : {"a", "b", "c", "d", "e", "f", "g"}) {
            all = all + frames((std::string(letter) + "_%03d.png").c_str(), 1, 15) +
                  frames((std::string(letter) + "_explode_%03d.png").c_str(), 1, 5);
        }
        // Some ranges matter to the tests: star frames stop at 4, which the missing-frames check
        // relies on, and level stars start at 0. The two names with a comma inside are for the
        // frame list whose pattern itself has a comma.
        all = all + frames("dian_%03d.png", 1, 2) + frames("live_broken_%03d.png", 1, 5) +
              frames("star_%03d.png", 1, 4) + frames("shooter_%03d.png", 1, 3) + frames("deadline_%03d.png", 1, 10) +
              frames("bubble_fixed_%03d.png", 1, 4) + frames("level_failed_tortoise_%03d.png", 1, 2) +
              frames("sleep_tortoise_%03d.png", 1, 4) + frames("tortoise_%03d.png", 1, 3) +
              frames("tortoise_egg_%03d.png", 1, 4) + frames("die_%03d.png", 1, 11) +
              frames("level_star_%03d.png", 0, 3) +
              Names{"amazing.png", "cool.png", "good.png", "great.png", "excellent.png", "wonderful.png",
                    "awesome.png", "double_score.png", "pull_down.png", "push_up.png", "s,001.png", "s,002.png"};
        ASSERT_TRUE(testing_support::writeSheet(root, "factories", all));
        // Must come after the sheet is written and its root is searched. If either step fails the
        // test stops here, since every comparison below needs the cached frames.
        ASSERT_TRUE(cache().addSpriteFramesWithFile("images/factories.plist"));
    }

    engine::SpriteFrameCache& cache() { return engine::Context::current().spriteFrames(); }

    // The animation shows exactly these cached frames, in this order.
    void expectFrames(engine::Animation* animation, const Names& names, const std::string& what) {
        ASSERT_NE(animation, nullptr) << what;
        // The count is checked first, so the loop never asks for a frame beyond the end.
        ASSERT_EQ(animation->frameCount(), static_cast<int>(names.size())) << what;
        // Frames are compared as pointers: the animation must hold the very objects the cache
        // returns for these names, not equal copies.
        for (size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(animation->frameAt(static_cast<int>(i)), cache().spriteFrameByName(names[i]))
                << what << " frame " << i << " should be " << names[i];
    }

    engine::HeadlessDriver driver;
};

TEST_F(SpriteFactoriesTest, NamedAnimationsTable) {
    struct Case {
        std::string what;
        std::function<engine::Animation*()> make;
        Names names;
        float delay;
        bool restore;
    };
    // A rolling ball does not use its argument unchanged: 0.02 comes out as 0.026 per frame. A
    // colour without frames of its own ignores it, so the laser gives 4.5 even for 9. The live-add
    // animation has no frames, but it is still an object with a delay.
    const std::vector<Case> cases = {
        {"laser", AnimationFactory::createLaserAnimation, frames("dian_%03d.png", 1, 2), 0.1f, true},
        {"live broken", AnimationFactory::createLiveBrokenAnimation, frames("live_broken_%03d.png", 1, 5), 0.1f, false},
        {"live add", AnimationFactory::createLiveAddAnimation, {}, 0.1f, false},
        {"coin", AnimationFactory::createCoinAnimation, frames("star_%03d.png", 1, 4), 0.1f, true},
        {"shooter", AnimationFactory::createShooterAnimation, frames("shooter_%03d.png", 1, 3), 0.1f, false},
        {"deadline", AnimationFactory::createDeadline, frames("deadline_%03d.png", 1, 10), 0.2f, false},
        {"fixed", AnimationFactory::createBubbleFixed, frames("bubble_fixed_%03d.png", 1, 4), 0.08f, false},
        {"explode a", AnimationFactory::createABubbleExplode, frames("a_explode_%03d.png", 1, 5), 0.07f, false},
        {"explode d", AnimationFactory::createDBubbleExplode, frames("d_explode_%03d.png", 1, 5), 0.07f, false},
        {"explode g", AnimationFactory::createGBubbleExplode, frames("g_explode_%03d.png", 1, 5), 0.07f, false},
        {"failed tortoise", AnimationFactory::createLevelFailedTortoise,
         frames("level_failed_tortoise_%03d.png", 1, 2), 0.2f, false},
        {"sleep tortoise", AnimationFactory::createSleepTortoise, frames("sleep_tortoise_%03d.png", 1, 4), 0.5f, false},
        {"tortoise", AnimationFactory::createTortoise, frames("tortoise_%03d.png", 1, 3), 0.5f, false},
        // The egg starts at its third frame.
        {"egg break", AnimationFactory::createTortoiseEggBreak, frames("tortoise_egg_%03d.png", 3, 4), 0.5f, false},
        {"roll c", [] { return AnimationFactory::createBallRotate(BUBBLE_TYPE_C, 0.02f); },
         frames("c_%03d.png", 1, 15), 0.026f, true},
        {"reverse roll f", [] { return AnimationFactory::createBallReverseRotate(BUBBLE_TYPE_F, 0.02f); },
         frames("f_%03d.png", 15, 1), 0.026f, true},
        // Colours outside 1..7: colour a at a fixed 4.5 s, or nothing.
        {"roll 0", [] { return AnimationFactory::createBallRotate(static_cast<BubbleTypes>(0), 0.02f); },
         frames("a_%03d.png", 1, 15), 4.5f, true},
        {"roll laser", [] { return AnimationFactory::createBallRotate(BUBBLE_TYPE_LASER, 9.f); },
         frames("a_%03d.png", 1, 15), 4.5f, true},
        {"reverse roll laser", [] { return AnimationFactory::createBallReverseRotate(BUBBLE_TYPE_LASER, 0.02f); },
         {}, 4.5f, true},
        // Frame 11 twice, at positions 11 and 12.
        {"die", AnimationFactory::createDieAnimation, frames("die_%03d.png", 1, 11) + frames("die_%03d.png", 11, 1),
         0.25f, true},
        {"dying", AnimationFactory::createDyingAnimation, frames("die_%03d.png", 1, 11), 0.25f, false},
        {"died", AnimationFactory::createDiedAnimation, frames("die_%03d.png", 11, 1), 0.1f, false},
    };
    for (const Case& c : cases) {
        engine::Animation* animation = c.make();
        expectFrames(animation, c.names, c.what);
        // Compared with a small tolerance, because a delay worked out in float need not match the
        // literal bit for bit.
        EXPECT_FLOAT_EQ(animation->delayPerUnit(), c.delay) << c.what;
        EXPECT_EQ(animation->restoreOriginalFrame(), c.restore) << c.what;
    }
}

TEST_F(SpriteFactoriesTest, RangesAndFrameLists) {
    // Equal ends give one frame. create only counts up and createReverse only counts down; a range
    // the wrong way round gives no frames rather than being swapped.
    expectFrames(AnimationFactory::create("star_%03d.png", 2, 2, 1.f, false), {"star_002.png"}, "one frame");
    expectFrames(AnimationFactory::create("star_%03d.png", 3, 1, 1.f, false), {}, "to below from");
    expectFrames(AnimationFactory::createReverse("star_%03d.png", 1, 3, 1.f, false), {}, "from below to");
    // The count follows the last comma.
    expectFrames(AnimationFactory::createWithFormat("die_%03d.png,11", 0.25f, false), frames("die_%03d.png", 1, 11),
                 "frame list");
    // Splitting at the first comma would take "s" for the pattern. Splitting at the last gives
    // "s,%03d.png" and a count of 2, with numbering from 1.
    expectFrames(AnimationFactory::createWithFormat("s,%03d.png,2", 0.25f, false), {"s,001.png", "s,002.png"},
                 "two commas");
    expectFrames(AnimationFactory::createWithFormat("star_%03d.png", 0.25f, false), {}, "no comma");
    // Patterns that are not a single integer conversion give nothing.
    expectFrames(AnimationFactory::create("star_%s.png", 1, 2, 1.f, false), {}, "string conversion");
    // The pattern serves as a printf format with one integer. A second conversion would read an
    // argument that was never passed, so such a pattern has to be refused before formatting.
    expectFrames(AnimationFactory::create("star_%d_%d.png", 1, 2, 1.f, false), {}, "two conversions");
    expectFrames(AnimationFactory::create(nullptr, 1, 2, 1.f, false), {}, "null pattern");
    // Frames missing from the cache are left out.
    expectFrames(AnimationFactory::create("star_%03d.png", 3, 6, 1.f, false), {"star_003.png", "star_004.png"},
                 "missing frames");
}

TEST_F(SpriteFactoriesTest, AnimationsWithoutFramesPlayHarmlessly) {
    // The sprite must sit in a running scene, or stepping the driver would not advance its
    // actions.
    driver.runScene(engine::Scene::create());
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("a_001.png");
    ASSERT_NE(sprite, nullptr);
    driver.director().getRunningScene()->addChild(sprite);
    using Make = engine::Animation* (*)();
    // The lambda captures nothing, so it converts to the same plain function pointer type as the
    // named factory.
    const Make empties[] = {[] { return AnimationFactory::createBallReverseRotate(BUBBLE_TYPE_LASER, 1.f); },
                            AnimationFactory::createLiveAddAnimation};
    for (Make make : empties) {
        sprite->runAction(engine::Animate::create(make()));
        // After a few steps the empty animation must have ended by itself, with no action left
        // running and the sprite's frame untouched.
        driver.step(3);
        EXPECT_EQ(sprite->getSpriteFrame(), cache().spriteFrameByName("a_001.png"));
        EXPECT_EQ(sprite->runningActionCount(), 0);
    }
    // A sprite made from an animation shows its first frame. Without a first frame, or without an
    // animation, the result is null, so callers have to check it.
    EXPECT_EQ(SpriteHelper::createWithAnimation(AnimationFactory::createLiveAddAnimation()), nullptr);
    EXPECT_EQ(SpriteHelper::createWithAnimation(nullptr), nullptr);
    engine::Sprite* exit = SpriteHelper::createWithAnimation(AnimationFactory::createDieAnimation());
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->getSpriteFrame(), cache().spriteFrameByName("die_001.png"));
}

TEST_F(SpriteFactoriesTest, PraiseWordsAndStars) {
    struct Case {
        int count;
        const char* frame;  // null: no word
    };
    // Counts up to 4 give no word. From 6 on the word changes every two counts, until 16 and 19
    // share one; 20 and 25 return to the word for 5.
    const Case cases[] = {{-3, nullptr},        {4, nullptr},         {5, "amazing.png"},    {6, "cool.png"},
                          {7, "cool.png"},      {8, "good.png"},      {9, "good.png"},       {10, "great.png"},
                          {11, "great.png"},    {12, "excellent.png"}, {13, "excellent.png"}, {14, "wonderful.png"},
                          {15, "wonderful.png"}, {16, "awesome.png"},  {19, "awesome.png"},  {20, "amazing.png"},
                          {25, "amazing.png"}};
    for (const Case& c : cases) {
        engine::Sprite* word = SpriteFactory::productPraiseWord(c.count);
        // A null word is the expected result for these rows, so the frame comparison below is
        // skipped.
        if (!c.frame) {
            EXPECT_EQ(word, nullptr) << c.count;
            continue;
        }
        ASSERT_NE(word, nullptr) << c.count;
        EXPECT_EQ(word->getSpriteFrame(), cache().spriteFrameByName(c.frame)) << c.count;
    }
    // Zero stars is a valid input with a frame of its own, so the result is never null in this
    // range.
    for (int stars = 0; stars <= 3; ++stars) {
        engine::Sprite* star = SpriteFactory::productLevelStar(stars);
        ASSERT_NE(star, nullptr);
        EXPECT_EQ(star->getSpriteFrame(), cache().spriteFrameByName(frames("level_star_%03d.png", stars, stars)[0]));
    }
}

TEST_F(SpriteFactoriesTest, PropMarkers) {
    SpriteFactory::addProps(nullptr, PROPS_DOUBLE_SCORE);  // nothing happens
    struct Case {
        int type;
        const char* frame;
    };
    // The last two rows are numbers that stand for none of the three props. They are held as int
    // and cast at the call, and the ball must stay without a marker.
    const Case cases[] = {{PROPS_DOUBLE_SCORE, "double_score.png"},
                          {PROPS_PULL_DOWN, "pull_down.png"},
                          {PROPS_PUSH_UP, "push_up.png"},
                          {1, nullptr},
                          {5, nullptr}};
    for (const Case& c : cases) {
        // Each row gets a new ball, so a marker from the row before cannot make a null check fail.
        Ball* ball = Ball::randomBall(BUBBLE_TYPE_A, 10.f, 10.f);
        SpriteFactory::addProps(ball, static_cast<PropsTypes>(c.type));
        if (!c.frame) {
            EXPECT_EQ(ball->getProps(), nullptr) << c.type;
        } else {
            ASSERT_NE(ball->getProps(), nullptr) << c.type;
            EXPECT_EQ(ball->getProps()->getSpriteFrame(), cache().spriteFrameByName(c.frame)) << c.type;
        }
    }
}

}  // namespace
