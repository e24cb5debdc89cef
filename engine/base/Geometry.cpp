/*
 * Defines the shared constants and the rounding conversion from float colours to byte colours.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

const Vec2 Vec2::ZERO{0.f, 0.f};
const Size Size::ZERO{0.f, 0.f};
const Rect Rect::ZERO{0.f, 0.f, 0.f, 0.f};
const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};

namespace {
// Adding 0.5 makes the truncating cast round: 0.5 gives 128, while 1.2 is clamped first and gives
// 255.
uint8_t toByte(float f) { return static_cast<uint8_t>(std::clamp(f, 0.f, 1.f) * 255.f + 0.5f); }
}  // namespace

Color4B::Color4B(const Color4F& f) : r(toByte(f.r)), g(toByte(f.g)), b(toByte(f.b)), a(toByte(f.a)) {}

}  // namespace engine
