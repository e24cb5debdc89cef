#pragma once
// Number helpers of the tower-defence kit.
#include <cstdlib>
#include <functional>

namespace tdef {

// Cut toward zero, saturating at the int limits; NaN gives 0.
int truncToInt(double value);

// A fraction in [0, 1) from rand(): rand() / (RAND_MAX + 1.0), whatever
// RAND_MAX the C library has.
double randomFraction();

// Tests put a fixed source in place of rand(); an empty function restores it.
void setRandomSource(std::function<int()> source);

}  // namespace tdef
