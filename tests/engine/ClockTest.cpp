#include "engine/services/Clock.h"

#include <gtest/gtest.h>

#include <ctime>

#include "engine/backend/headless/HeadlessDriver.h"

namespace {

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { engine::clearWallClockOverride(); }
};

TEST_F(ClockTest, OverrideHoldsAndAdvancesUntilCleared) {
    engine::setWallClockOverride(1700000000);
    EXPECT_EQ(engine::wallClockSeconds(), 1700000000);
    engine::advanceWallClock(86400);
    engine::advanceWallClock(-1);
    EXPECT_EQ(engine::wallClockSeconds(), 1700000000 + 86399);

    engine::clearWallClockOverride();
    const int64_t now = static_cast<int64_t>(std::time(nullptr));
    EXPECT_NEAR(static_cast<double>(engine::wallClockSeconds()), static_cast<double>(now), 2.0);
}

TEST_F(ClockTest, AdvanceWithoutOverrideStartsFromRealTime) {
    const int64_t now = static_cast<int64_t>(std::time(nullptr));
    engine::advanceWallClock(3600);
    EXPECT_NEAR(static_cast<double>(engine::wallClockSeconds()), static_cast<double>(now + 3600), 2.0);
    // Now pinned: it no longer follows real time.
    const int64_t pinned = engine::wallClockSeconds();
    engine::advanceWallClock(0);
    EXPECT_EQ(engine::wallClockSeconds(), pinned);
}

// Headless, the steady clock is the frames' time, not the machine's: a
// level plays the same however fast or loaded the machine is.
TEST_F(ClockTest, ADriversFramesMoveTheSteadyClockAndRealTimeDoesNot) {
    engine::HeadlessDriver driver;
    const int64_t start = engine::steadySeconds();
    driver.step(59);
    EXPECT_EQ(engine::steadySeconds(), start);
    driver.step(1);
    EXPECT_EQ(engine::steadySeconds(), start + 1);
    driver.stepWith(0.25f);
    driver.stepSeconds(2.f);
    EXPECT_EQ(engine::steadySeconds(), start + 3);

    // Pinned, only moving the wall clock on moves it; unpinned, the frames
    // count again from where it stood.
    engine::setWallClockOverride(1700000000);
    driver.stepSeconds(5.f);
    EXPECT_EQ(engine::steadySeconds(), start + 3);
    engine::advanceWallClock(10);
    EXPECT_EQ(engine::steadySeconds(), start + 13);
    engine::clearWallClockOverride();
    EXPECT_GE(engine::steadySeconds(), start + 13);
}

TEST_F(ClockTest, EveryDriverStartsTheSteadyClockAlike) {
    int64_t first = 0;
    {
        engine::HeadlessDriver driver;
        first = engine::steadySeconds();
        driver.stepSeconds(30.f);
        engine::advanceWallClock(500);
        engine::clearWallClockOverride();
        EXPECT_GE(engine::steadySeconds(), first + 530);
    }
    engine::HeadlessDriver again;
    EXPECT_EQ(engine::steadySeconds(), first) << "nothing of the run before carries over";
}

}  // namespace
