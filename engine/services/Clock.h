#pragma once
// Wall-clock time in whole seconds, for things measured in real days such as
// daily rewards and cool-downs. Tests pin or move it with the override.
#include <cstdint>

namespace engine {

// Seconds since the Unix epoch, like time(nullptr), unless overridden.
int64_t wallClockSeconds();

void setWallClockOverride(int64_t seconds);
// Moves the clock by seconds (negative goes back); with no override set it
// starts one at the current real time.
void advanceWallClock(int64_t seconds);
void clearWallClockOverride();

}  // namespace engine
