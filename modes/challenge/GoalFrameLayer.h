#pragma once
// The HUD strip of a Challenge level: the box of seconds or shots left,
// the level label, and one icon and counter per goal, in goal order
// (colour goals, chain goals, the combo goal). A reached goal gets a check
// mark, a child tagged kCheckTag + its index, which stays for the rest of
// the level: the play layer reads completion from those marks. The HUD also
// sums the goals into the two numbers the map stars follow.
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"
#include "engine/base/RefArray.h"
#include "engine/scene/Layer.h"

namespace engine {
class LabelBMFont;
class Node;
}  // namespace engine
class Level;
class PlayInfo;

class GoalFrameLayer : public engine::Layer {
public:
    static constexpr int kCheckTag = 1000;
    // Icon kinds of getSpriteByGoalType.
    static constexpr int kColourGoal = 1;
    static constexpr int kChainGoal = 2;
    static constexpr int kComboGoal = 3;

    // A HUD for the level (initTimeBar run), autoreleased.
    static GoalFrameLayer* create(Level* level);
    // Empties the relay's HUD slot when it still points here.
    ~GoalFrameLayer() override;

    void initTimeBar(Level* level);
    void initGoalBottomLayer();
    void initWithBubbleGoal();
    void initWithChainGoal();
    void initWithComboGoal();

    // Counters and check marks from the tally; the reach sum.
    void updateFrameLayer(PlayInfo* info);
    // The time left (levels with a time limit).
    void updateTimeTips(PlayInfo* info);
    // The shots left (levels with a shot limit and no time limit: a level
    // with both shows its time, the limit its result is measured by).
    void updateShootTips(PlayInfo* info);
    void updateLevelName(const char* text);
    // Sum of the goals' targets (the combo goal counts as goal + 2).
    int getAllGoalNums() const;
    int getReachGoalNums() const { return m_reachGoalNums; }
    // The icon of a goal, new and not placed; null when the kind and value
    // name no icon.
    static engine::Node* getSpriteByGoalType(int kind, int value);

    // The Challenge HUD shows no score.
    engine::LabelBMFont* getLbScore() const { return nullptr; }
    float getTimeBarPercentage() const { return 0.f; }
    void setTimeBarPercentage() {}
    void updateEndingScore(int) {}

    // For the play layer and tests.
    int getGoalCount() const { return static_cast<int>(m_targetNums.size()); }
    engine::LabelBMFont* getLevelLabel() const { return m_levelLabel; }
    engine::LabelBMFont* getLimitLabel() const { return m_limitLabel; }
    engine::Node* getGoalIcon(int i) const { return m_goalIcons->at(i); }
    engine::LabelBMFont* getGoalLabel(int i) const { return m_goalLabels->at(i); }
    bool isGoalMarked(int i) const;
    bool allGoalsMarked() const;

private:
    GoalFrameLayer();
    // One goal: its icon (an empty placeholder when it has none), counter
    // and target.
    void addGoal(int kind, int value, int target, const std::string& counterText);
    // Counter i's position: the four slots of the row, later ones on along
    // it at the same spacing.
    static engine::Vec2 iconPosition(int i);
    static engine::Vec2 counterPosition(int i);

    engine::LabelBMFont* m_levelLabel = nullptr;
    engine::LabelBMFont* m_limitLabel = nullptr;
    Level* m_level = nullptr;
    engine::Ptr<engine::RefArray<engine::Node>> m_goalIcons;
    engine::Ptr<engine::RefArray<engine::LabelBMFont>> m_goalLabels;
    std::vector<int> m_achievedNums;
    std::vector<int> m_targetNums;
    int m_reachGoalNums = 0;
    // The combo goal is the last goal when the level has one.
    bool m_hasComboGoal = false;
};
