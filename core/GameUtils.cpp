#include "core/GameUtils.h"

#include <cstdint>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/services/Clock.h"

void GameUtils::init() {
    std::srand(static_cast<unsigned>(engine::wallClockSeconds()));
}

int GameUtils::random(int a, int b) {
    if (b < a) {
        engine::log("[GameUtils] random(%d, %d): empty range, giving %d", a, b, a);
        return a;
    }
    // In 64 bits: a range as wide as the whole int type still has a size.
    const int64_t n = static_cast<int64_t>(b) - a + 1;
    const int64_t r = std::rand();
    return static_cast<int>(a + r % n);
}
