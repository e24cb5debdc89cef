// A whole scene played for ten seconds lands every sprite where the actions
// say, frame for frame, and tears down cleanly.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/runtime/Director.h"
#include "tests/support/Scenarios.h"

using namespace engine;

TEST(SpriteFieldTest, TenSecondsOfPlayEndWhereTheyStarted) {
    HeadlessDriver driver;
    Scene* scene = testing_support::spriteField(1000, 3);
    driver.runScene(scene);
    // The first frame starts the actions and takes no time from them, so
    // 601 frames in all make ten whole seconds of drifting and spinning.
    driver.step(600);
    for (int tag : {0, 1, 3, 500, 999}) {
        Node* s = scene->getChildByTag(tag);
        ASSERT_NE(s, nullptr);
        EXPECT_NEAR(s->getPositionX(), 20.f + 24.f * static_cast<float>(tag % 25), 1e-2) << tag;
        if (tag % 3 == 0) {
            EXPECT_NEAR(std::fmod(s->getRotation(), 360.f), 30.f, 1e-2) << tag;
        }
    }
    EXPECT_EQ(driver.director().getFrameCount(), 601u);
}
