/*
 * Builds the per-level tally and counts in it by looking entries up by type. The constructor makes
 * two empty arrays and init fills them, so init must run once only: a second run would append
 * every type again, countType would raise both entries and countOf would add them up.
 */
#include "modes/challenge/PlayInfo.h"

namespace {

engine::Ptr<PlayInfo::Tally> emptyTally() {
    auto* tally = new PlayInfo::Tally();
    engine::Ptr<PlayInfo::Tally> held(tally);
    // Given back only after held has its own reference; the other way round the array would be
    // destroyed here.
    tally->release();
    return held;
}

void fill(PlayInfo::Tally* tally, int last) {
    for (int type = 1; type <= last; ++type) {
        auto* entry = new TypeNums();
        entry->setType(type);
        tally->append(entry);
        entry->release();
    }
}

}  // namespace

PlayInfo* PlayInfo::create() {
    auto* info = new PlayInfo();
    if (!info->init()) {
        info->release();
        return nullptr;
    }
    info->autorelease();
    return info;
}

PlayInfo::PlayInfo() : playChains(emptyTally()), playBubbles(emptyTally()) {}

PlayInfo::~PlayInfo() = default;

bool PlayInfo::init() {
    if (!playChains || !playBubbles) return false;
    fill(playBubbles.get(), kColours);
    fill(playChains.get(), kChainLengths);
    return true;
}

void PlayInfo::addPlayBubbles(TypeNums* entry) {
    if (entry) playBubbles->append(entry);
}

void PlayInfo::addPlayChains(TypeNums* entry) {
    if (entry) playChains->append(entry);
}

void PlayInfo::countType(Tally* tally, int type) {
    if (!tally) return;
    for (TypeNums* entry : *tally) {
        if (entry->getType() == type) entry->setNums(entry->getNums() + 1);
    }
}

int PlayInfo::countOf(const Tally* tally, int type) {
    if (!tally) return 0;
    int n = 0;
    for (TypeNums* entry : *tally) {
        if (entry->getType() == type) n += entry->getNums();
    }
    return n;
}
