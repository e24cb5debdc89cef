#pragma once
// The best result of one Puzzle or Challenge level. Puzzle scores are points
// (higher is better); Challenge scores are the goal result, time or shots
// (lower is better). Scores compare as unsigned 32-bit numbers.
#include "engine/base/Object.h"

class Record : public engine::Object {
public:
    static Record* make(int stars, int score);
    ~Record() override;

    // Puzzle: keeps the larger stars and the larger score of the two; true
    // when either changed. False for null.
    bool update(Record* other);
    // Challenge: keeps the larger stars and the smaller result. A result of
    // 0 means "no result" (a level that could not start): it never replaces
    // a real one and a real one always replaces it.
    bool updateGoadRecord(Record* other);

    int stars = 0;
    int score = 0;
};
