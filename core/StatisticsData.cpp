#include "core/StatisticsData.h"

#include <cstdint>

#include "engine/services/Clock.h"

StatisticsData* StatisticsData::make() {
    auto* data = new StatisticsData();
    data->startTime = static_cast<time_t>(engine::wallClockSeconds());
    data->m_steadyStart = engine::steadySeconds();
    data->autorelease();
    return data;
}

StatisticsData::~StatisticsData() = default;

void StatisticsData::setBestCombCount(int n) {
    if (n > bestCombCount) bestCombCount = n;
}

void StatisticsData::setBestLinkCount(int n) {
    if (n > bestLinkCount) bestLinkCount = n;
}

int StatisticsData::getPlayTime() const {
    const int64_t seconds = engine::steadySeconds() - m_steadyStart;
    if (seconds <= 0) return 0;
    return seconds > INT32_MAX ? INT32_MAX : static_cast<int>(seconds);
}
