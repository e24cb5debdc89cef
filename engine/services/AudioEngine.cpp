/*
 * Limits a requested volume to the accepted range.
 */
#include "engine/services/AudioEngine.h"

#include <cmath>

#include "engine/base/Log.h"

namespace engine {

float AudioEngine::clampVolume(float requested, float current, const char* what) {
    // NaN compares false with both limits, so without this test it would fall through and be
    // returned.
    if (std::isnan(requested)) {
        log("AudioEngine: ignoring NaN %s", what);
        return current;
    }
    if (requested < 0.0f) return 0.0f;
    if (requested > 1.0f) return 1.0f;
    return requested;
}

}  // namespace engine
