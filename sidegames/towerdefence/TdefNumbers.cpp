/*
 * Turns doubles into ints and random integers into fractions. The random source is shared by the
 * whole program.
 */
#include "sidegames/towerdefence/TdefNumbers.h"

#include <cmath>
#include <limits>

namespace tdef {

namespace {
std::function<int()>& source() {
    static std::function<int()> s;
    return s;
}
}  // namespace

int truncToInt(double value) {
    if (std::isnan(value)) return 0;
    // The limits are tested before the cast, because casting an out-of-range double is undefined:
    // 3e9 gives the int maximum, -2.9 gives -2.
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

double randomFraction() {
    const int r = source() ? source()() : std::rand();
    return static_cast<double>(r) / (static_cast<double>(RAND_MAX) + 1.0);
}

void setRandomSource(std::function<int()> source_) { source() = std::move(source_); }

}  // namespace tdef
