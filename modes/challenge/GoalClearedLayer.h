#pragma once
// The Challenge level-cleared dialog: a hidden new-record mark, the title,
// three grey star slots, the record and result lines, the limit line (time
// when the level has a time limit, else shots) and select level, replay
// and, inside a pack, next level. The star show lands the collected stars
// on the slots.
#include <functional>
#include <map>

#include "modes/arcade/ArcadeDialogLayer.h"

class GoalClearedLayer : public ArcadeDialogLayer {
public:
    static constexpr int kFirstSlotTag = 101;  // slots of stars 1..3: 101..103
    static constexpr int kNewRecordTag = 104;

    struct Buttons {
        Callback selectLevel, replay, nextLevel;
    };

    // Built and hidden; null when the layer cannot be made.
    static GoalClearedLayer* create(int levelId, int maxTime, int maxShoots, Buttons buttons);

    // The collected stars fly in (see ClearedStarShow), then the mark when
    // isNewRecord; ended runs as the show ends.
    void startStarShow(std::map<int, bool> collected, int stars, bool isNewRecord, std::function<void()> ended);

    engine::LabelBMFont* getHistoryScoreLabel() const { return m_historyScoreLabel; }
    engine::LabelBMFont* getClearedScoreLabel() const { return m_clearedScoreLabel; }
    engine::LabelBMFont* getLimitCaption() const { return m_limitCaption; }
    engine::LabelBMFont* getLimitNumber() const { return m_limitNumber; }

private:
    void build(int levelId, int maxTime, int maxShoots, const Buttons& buttons);

    // Children of this layer, so weak.
    engine::LabelBMFont* m_historyScoreLabel = nullptr;
    engine::LabelBMFont* m_clearedScoreLabel = nullptr;
    engine::LabelBMFont* m_limitCaption = nullptr;
    engine::LabelBMFont* m_limitNumber = nullptr;
};
