#include "engine/services/Clock.h"

#include <gtest/gtest.h>

#include <ctime>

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

}  // namespace
