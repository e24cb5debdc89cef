#pragma once
// One entry of the Arcade top-20 table. Scores compare as unsigned.
#include "engine/base/Object.h"

class ArcadeRecord : public engine::Object {
public:
    static ArcadeRecord* make(int level, int score);
    ~ArcadeRecord() override;

    int level = 0;
    int score = 0;
};
