#include "engine/services/Clock.h"

#include <ctime>
#include <mutex>

namespace engine {

namespace {

struct Override {
    std::mutex mutex;
    bool active = false;
    int64_t seconds = 0;
};

Override& clockOverride() {
    static Override o;
    return o;
}

int64_t realSeconds() { return static_cast<int64_t>(std::time(nullptr)); }

}  // namespace

int64_t wallClockSeconds() {
    Override& o = clockOverride();
    std::lock_guard<std::mutex> lock(o.mutex);
    return o.active ? o.seconds : realSeconds();
}

void setWallClockOverride(int64_t seconds) {
    Override& o = clockOverride();
    std::lock_guard<std::mutex> lock(o.mutex);
    o.active = true;
    o.seconds = seconds;
}

void advanceWallClock(int64_t seconds) {
    Override& o = clockOverride();
    std::lock_guard<std::mutex> lock(o.mutex);
    if (!o.active) {
        o.active = true;
        o.seconds = realSeconds();
    }
    o.seconds += seconds;
}

void clearWallClockOverride() {
    Override& o = clockOverride();
    std::lock_guard<std::mutex> lock(o.mutex);
    o.active = false;
}

}  // namespace engine
