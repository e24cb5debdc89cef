#pragma once
// The score rules of a Challenge level. They are Puzzle's, to the point:
// jump 20 × n / 160 / 60 × n, combo 50 × n, link 100 × n, fall 50 × n,
// total 50 × seconds + score, stars by the difference.
#include "modes/puzzle/PuzzleStatistics.h"

class GoalStatistics : public PuzzleStatistics {
public:
    GoalStatistics() = delete;
};
