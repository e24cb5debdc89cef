#pragma once
// Smooth value noise and its fractal sum, seeded, for the grain, water
// light and stone of the backgrounds.
#include <cmath>
#include <cstdint>

namespace art {

class Noise {
public:
    explicit Noise(uint32_t seed) : m_seed(seed) {}

    // In [0, 1], smooth, about one feature per unit.
    double at(double x, double y) const {
        const double fx = std::floor(x), fy = std::floor(y);
        const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
        const double tx = smooth(x - fx), ty = smooth(y - fy);
        const double a = lattice(ix, iy), b = lattice(ix + 1, iy);
        const double c = lattice(ix, iy + 1), d = lattice(ix + 1, iy + 1);
        const double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
        return top + (bottom - top) * ty;
    }

    // Octaves of at(), each twice as fine and half as strong; in [0, 1].
    double fractal(double x, double y, int octaves) const {
        double sum = 0, weight = 1, total = 0;
        for (int i = 0; i < octaves; ++i) {
            sum += at(x, y) * weight;
            total += weight;
            weight *= 0.5;
            x = x * 2.03 + 17.1;
            y = y * 2.03 + 5.3;
        }
        return sum / total;
    }

private:
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    double lattice(int x, int y) const {
        uint32_t h = m_seed ^ (static_cast<uint32_t>(x) * 374761393u) ^ (static_cast<uint32_t>(y) * 668265263u);
        h = (h ^ (h >> 13)) * 1274126177u;
        h ^= h >> 16;
        return (h & 0xFFFFFF) / 16777215.0;
    }

    uint32_t m_seed;
};

}  // namespace art
