#include "engine/services/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace engine {

namespace {

struct Override {
    std::mutex mutex;
    bool active = false;
    int64_t seconds = 0;
    // While the wall clock is overridden the steady clock stands where it
    // was when the override began, plus what moving the wall clock on added.
    int64_t steadyBase = 0;
    int64_t steadyOffset = 0;
    int64_t steadyLast = 0;
    // Tied to played frames (by this many hosts): their time so far.
    int framesTied = 0;
    double frameSeconds = 0.0;
};

// Where a tied steady clock starts; above zero, which callers may take for
// "never".
constexpr int64_t kTiedSteadyStart = 1000;

Override& clockOverride() {
    static Override o;
    return o;
}

int64_t realSeconds() { return static_cast<int64_t>(std::time(nullptr)); }

int64_t realSteadySeconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

// The steady clock's own time, before the wall clock's moves are added.
int64_t steadyBaseNow(const Override& o) {
    return o.framesTied > 0 ? kTiedSteadyStart + static_cast<int64_t>(o.frameSeconds) : realSteadySeconds();
}

void beginOverride(Override& o) {
    if (o.active) return;
    o.active = true;
    o.steadyBase = steadyBaseNow(o);
}

}  // namespace

int64_t wallClockSeconds() {
    Override& o = clockOverride();
    std::lock_guard<std::mutex> lock(o.mutex);
    return o.active ? o.seconds : realSeconds();
}

void setWallClockOverride(int64_t seconds) {
    Override& o = clockOverride();
    std::lock_guard<std::mutex> lock(o.mutex);
    beginOverride(o);
    o.seconds = seconds;
}

void advanceWallClock(int64_t seconds) {
    Override& o = clockOverride();
    std::lock_guard<std::mutex> lock(o.mutex);
    if (!o.active) {
        beginOverride(o);
        o.seconds = realSeconds();
    }
    o.seconds += seconds;
    if (seconds > 0) o.steadyOffset += seconds;
}

void clearWallClockOverride() {
    Override& o = clockOverride();
    std::lock_guard<std::mutex> lock(o.mutex);
    o.active = false;
}

int64_t steadySeconds() {
    Override& o = clockOverride();
    std::lock_guard<std::mutex> lock(o.mutex);
    const int64_t now = (o.active ? o.steadyBase : steadyBaseNow(o)) + o.steadyOffset;
    if (now > o.steadyLast) o.steadyLast = now;
    return o.steadyLast;
}

void tieSteadyClockToFrames() {
    Override& o = clockOverride();
    std::lock_guard<std::mutex> lock(o.mutex);
    // A host inside another plays on the same clock.
    if (o.framesTied++ > 0) return;
    // Nothing of an earlier run carries over: its frames, its moves of the
    // wall clock, its highest reading.
    o.frameSeconds = 0.0;
    o.steadyOffset = 0;
    o.steadyLast = 0;
    if (o.active) o.steadyBase = kTiedSteadyStart;
}

void advanceSteadyClockByFrame(double seconds) {
    Override& o = clockOverride();
    std::lock_guard<std::mutex> lock(o.mutex);
    if (o.framesTied > 0 && seconds > 0.0) o.frameSeconds += seconds;
}

void untieSteadyClock() {
    Override& o = clockOverride();
    std::lock_guard<std::mutex> lock(o.mutex);
    if (o.framesTied > 0) --o.framesTied;
}

}  // namespace engine
