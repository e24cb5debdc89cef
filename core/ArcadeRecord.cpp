/*
 * Builds autoreleased table entries; a caller that keeps one must hold a reference.
 */
#include "core/ArcadeRecord.h"

ArcadeRecord* ArcadeRecord::make(int level, int score) {
    auto* r = new ArcadeRecord();
    r->level = level;
    r->score = score;
    r->autorelease();
    return r;
}

ArcadeRecord::~ArcadeRecord() = default;
