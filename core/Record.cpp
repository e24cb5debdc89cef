#include "core/Record.h"

#include <cstdint>

Record* Record::make(int stars, int score) {
    auto* r = new Record();
    r->stars = stars;
    r->score = score;
    r->autorelease();
    return r;
}

Record::~Record() = default;

bool Record::update(Record* other) {
    if (!other) return false;
    bool changed = false;
    if (other->stars > stars) {
        stars = other->stars;
        changed = true;
    }
    if (static_cast<uint32_t>(other->score) > static_cast<uint32_t>(score)) {
        score = other->score;
        changed = true;
    }
    return changed;
}

bool Record::updateGoadRecord(Record* other) {
    if (!other) return false;
    bool changed = false;
    if (other->stars > stars) {
        stars = other->stars;
        changed = true;
    }
    const uint32_t mine = static_cast<uint32_t>(score);
    const uint32_t theirs = static_cast<uint32_t>(other->score);
    if (theirs != 0 && (mine == 0 || theirs < mine)) {
        score = other->score;
        changed = true;
    }
    return changed;
}
