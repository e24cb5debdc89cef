#pragma once
// The counters of one level, filled in by the play layer and folded into
// the stored totals once, when the play scene is left.
#include <cstdint>
#include <ctime>

#include "engine/base/Object.h"

class StatisticsData : public engine::Object {
public:
    // Every counter 0, startTime the current wall clock.
    static StatisticsData* make();
    ~StatisticsData() override;

    // Raise the best value when n is larger.
    void setBestCombCount(int n);
    void setBestLinkCount(int n);
    // Whole seconds since the record was made, on the steady clock, so that
    // setting the wall clock neither takes time away nor adds any.
    int getPlayTime() const;

    // Set by the fold so that one level's counters count only once.
    bool isFolded() const { return m_folded; }
    void markFolded() { m_folded = true; }

    int bestCombCount = 0;
    int bestLinkCount = 0;
    int shootBubbleCount = 0;
    int clearBubbleCount = 0;
    int combCount = 0;
    int linkCount = 0;
    time_t startTime = 0;

private:
    bool m_folded = false;
    int64_t m_steadyStart = 0;
};
