#pragma once
// A small fixed-seed generator, so every run draws and plays the same pack.
#include <cstdint>

namespace art {

class Random {
public:
    explicit Random(uint32_t seed) : m_state(seed ? seed : 0x9E3779B9u) {}

    uint32_t next() {
        // xorshift32: plenty for scattering shards and grains.
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    // Uniform in [0, 1).
    double unit() { return (next() >> 8) * (1.0 / 16777216.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    int integer(int lo, int hi) { return lo + static_cast<int>(unit() * (hi - lo + 1)); }

    // The same seed for the same text, whatever the order things are drawn in.
    static uint32_t seedOf(const char* text) {
        uint32_t h = 2166136261u;
        for (const char* p = text; *p; ++p) h = (h ^ static_cast<uint8_t>(*p)) * 16777619u;
        return h ? h : 1u;
    }

private:
    uint32_t m_state;
};

}  // namespace art
