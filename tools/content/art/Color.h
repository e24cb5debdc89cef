/*
 * Three-channel colour with linear blends: each method computes a new value and leaves the colour
 * it is called on unchanged.
 */
#pragma once
// Colours as three channels in 0..1, with the few blends the drawings use.
#include <algorithm>
#include <cstdint>

namespace art {

struct Color {
    double r = 0, g = 0, b = 0;

    static Color hex(uint32_t rgb) {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
    }
    Color mix(const Color& o, double t) const { return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t}; }
    Color lighter(double t) const { return mix(Color{1, 1, 1}, t); }
    Color darker(double t) const { return mix(Color{0, 0, 0}, t); }
    double luma() const { return 0.299 * r + 0.587 * g + 0.114 * b; }
    Color greyed(double t) const {
        const double l = luma();
        return mix(Color{l, l, l}, t);
    }
    // Each channel is clamped alone, so a bright colour can shift hue: 0.8 times 1.5 stops at 1,
    // while 0.4 reaches 0.6.
    Color scaled(double k) const {
        return {std::clamp(r * k, 0.0, 1.0), std::clamp(g * k, 0.0, 1.0), std::clamp(b * k, 0.0, 1.0)};
    }
};

}  // namespace art
