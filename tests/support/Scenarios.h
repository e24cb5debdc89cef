#pragma once
// Scenes built once and shared by tests, benchmarks and demos.
#include "engine/scene/Scene.h"

namespace testing_support {

// count sprites of one 32 × 32 texture on a grid, each drifting back and
// forth forever; every rotatedEvery-th one also spins (0: none spin). The
// sprite with tag i is the i-th made.
engine::Scene* spriteField(int count, int rotatedEvery);

}  // namespace testing_support
