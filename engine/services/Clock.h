#pragma once
// Wall-clock time in whole seconds, for things measured in real days such as
// daily rewards and cool-downs, and a steady clock for lengths of time that
// must not change when the user sets the wall clock. Tests pin or move the
// wall clock with the override; moving it forward also moves the steady
// clock (time passing), setting it or moving it back does not.
#include <cstdint>

namespace engine {

// Seconds since the Unix epoch, like time(nullptr), unless overridden.
int64_t wallClockSeconds();

void setWallClockOverride(int64_t seconds);
// Moves the clock by seconds (negative goes back); with no override set it
// starts one at the current real time.
void advanceWallClock(int64_t seconds);
void clearWallClockOverride();

// Whole seconds of a clock that only goes forward (from an arbitrary start).
int64_t steadySeconds();

// A host that plays frames of a fixed length (the headless driver) ties the
// steady clock to them, so that a run does not depend on how fast the
// machine plays it: from the tie on, the steady clock starts from the same
// value every time and, while the wall clock is not pinned, counts the frame
// time handed to advanceSteadyClockByFrame instead of real time. Pinned, it
// moves only with the wall clock, as above. Untied, it follows real time
// again.
void tieSteadyClockToFrames();
void advanceSteadyClockByFrame(double seconds);
void untieSteadyClock();

}  // namespace engine
