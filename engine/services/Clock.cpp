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
};

Override& clockOverride() {
    static Override o;
    return o;
}

int64_t realSeconds() { return static_cast<int64_t>(std::time(nullptr)); }

int64_t realSteadySeconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

void beginOverride(Override& o) {
    if (o.active) return;
    o.active = true;
    o.steadyBase = realSteadySeconds();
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
    const int64_t now = (o.active ? o.steadyBase : realSteadySeconds()) + o.steadyOffset;
    if (now > o.steadyLast) o.steadyLast = now;
    return o.steadyLast;
}

}  // namespace engine
