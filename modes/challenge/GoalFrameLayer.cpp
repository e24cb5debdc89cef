/*
 * Builds the HUD of one Challenge level and turns the running tally into counters and check marks.
 * Set-up fills three parallel lists (icons, counters, targets), and updateFrameLayer later gathers
 * the achieved counts in the same order, so one index means one goal throughout. When a goal is
 * reached, a tagged child node is added; isGoalMarked looks for that node, and the update then
 * leaves the goal's counter alone. The time and shot updates write to one shared limit label, and
 * the level's limits decide which of them may.
 */
#include "modes/challenge/GoalFrameLayer.h"

#include <algorithm>

#include "core/AssetsHelper.h"
#include "core/Layout.h"
#include "engine/base/Log.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "model/Level.h"
#include "modes/chain/ChainHudStrip.h"
#include "modes/challenge/GoalSceneBridge.h"
#include "modes/challenge/PlayInfo.h"

namespace {

constexpr int kHudZ = 25;
// Beyond the row's fourth slot goals go on at the step of the last two.
constexpr int kGoalStep = 64;
// The widest level name the scene writes (a pack's levels run 1 to 100),
// and its least distance from the screen's left edge.
constexpr const char* kWidestLevelName = "Level 100";
constexpr float kLevelNameMargin = 6.f;

// Falls back to an empty name when no default font is set, so the labels are never handed a null
// pointer.
const char* defaultFont() { return AssetsHelper::FONT_DEFAULT ? AssetsHelper::FONT_DEFAULT : ""; }

template <class T>
engine::Ptr<engine::RefArray<T>> heldArray() {
    // The new array starts with a reference of its own and the Ptr adds another; the release gives
    // up the first, which leaves the Ptr as sole owner.
    engine::Ptr<engine::RefArray<T>> held(new engine::RefArray<T>());
    held->release();
    return held;
}

}  // namespace

GoalFrameLayer::GoalFrameLayer()
    : m_goalIcons(heldArray<engine::Node>()), m_goalLabels(heldArray<engine::LabelBMFont>()) {}

GoalFrameLayer* GoalFrameLayer::create(Level* level) {
    return ChainHudStrip::made(new GoalFrameLayer(), [level](GoalFrameLayer* hud) { hud->initTimeBar(level); });
}

GoalFrameLayer::~GoalFrameLayer() { GoalSceneBridge::forgetFrameLayer(this); }

void GoalFrameLayer::initTimeBar(Level* level) {
    m_level = level;
    initGoalBottomLayer();
}

// Also works without a level: both limits read as 0, no box is drawn, the limit label shows "0"
// and no goals are added. Time goes before shots: a level with 60 seconds and 20 shots gets the
// time box and the number 60.
void GoalFrameLayer::initGoalBottomLayer() {
    const int maxTime = m_level ? m_level->getMaxTime() : 0;
    const int maxShoots = m_level ? m_level->getMaxShoots() : 0;
    const char* box = maxTime >= 1 ? "bottom_time.png" : maxShoots >= 1 ? "bottom_shoots.png" : nullptr;
    if (box) {
        if (engine::Sprite* limit = engine::Sprite::createWithSpriteFrameName(box)) {
            limit->setPosition(static_cast<float>(Layout::HALF_WIDTH), limit->getContentSize().height / 2.f);
            addChild(limit, 1);
        }
    }

    // Created with the widest name only to be measured, after the scale is set so that the width
    // is the one on screen; the text becomes "0" once the half-width is known. A scaled width of
    // 120 gives a half of 60, so the centre stands at x 66 or further right.
    m_levelLabel = engine::LabelBMFont::create(kWidestLevelName, defaultFont());
    m_levelLabel->setScale(0.9f);
    m_levelLabel->setAnchorPoint({0.5f, 0.5f});
    // The name grows both ways from its centre: the centre stands far enough
    // right that the widest name keeps clear of the screen's left edge.
    const float nameHalf = m_levelLabel->getBoundingBox().size.width / 2.f;
    m_levelLabel->setString("0");
    m_levelLabel->setPosition(std::max(static_cast<float>(Layout::GOAL_GAME_BOTTOM_LEVELX), kLevelNameMargin + nameHalf),
                              static_cast<float>(Layout::GOAL_GAME_BOTTOM_LEVELY));
    addChild(m_levelLabel, kHudZ);

    m_limitLabel = engine::LabelBMFont::create("0", defaultFont());
    m_limitLabel->setPosition(225.f, 44.f);
    // Anchored at its left edge, so the number keeps its start at x 225 as it loses digits.
    m_limitLabel->setAnchorPoint({0.f, 0.5f});
    m_limitLabel->setScale(0.93f);
    m_limitLabel->setString(std::to_string(maxTime > 0 ? maxTime : maxShoots));
    addChild(m_limitLabel, kHudZ);

    if (!m_level) return;
    // These three calls fix the goal order. updateFrameLayer collects its counts in the same order
    // and takes the last index for the combo goal, so a change here needs the same change there.
    initWithBubbleGoal();
    initWithChainGoal();
    initWithComboGoal();
}

void GoalFrameLayer::initWithBubbleGoal() {
    engine::RefArray<TypeNums>* goals = m_level ? m_level->getBubbleGoals() : nullptr;
    if (!goals) return;
    for (TypeNums* goal : *goals) {
        // A colour goal with a count of 0 gets no slot. updateFrameLayer skips the same entries;
        // if the two tests differed, later counts would land on the wrong counters.
        if (goal->getNums() >= 1)
            addGoal(kColourGoal, goal->getType(), goal->getNums(), std::to_string(goal->getNums()));
    }
}

void GoalFrameLayer::initWithChainGoal() {
    engine::RefArray<TypeNums>* goals = m_level ? m_level->getChainGoals() : nullptr;
    if (!goals) return;
    for (TypeNums* goal : *goals) {
        if (goal->getNums() > 0)
            addGoal(kChainGoal, goal->getType(), goal->getNums(), std::to_string(goal->getNums()));
    }
}

void GoalFrameLayer::initWithComboGoal() {
    if (!m_level || m_level->getCombGoal() <= 0) return;
    // A combo goal of g asks for g + 2 removals in a row.
    const int target = m_level->getCombGoal() + 2;
    // A combo goal of 3 gives a target of 5. The counter starts as "5" and reads like "2/5" after
    // an update.
    addGoal(kComboGoal, 0, target, std::to_string(target));
    m_hasComboGoal = true;
}

void GoalFrameLayer::addGoal(int kind, int value, int target, const std::string& counterText) {
    // The index is the number of targets so far, so it must be read before the push at the end.
    // Icon, counter and target are then added together, which keeps the three lists the same
    // length.
    const int i = getGoalCount();
    engine::Node* icon = getSpriteByGoalType(kind, value);
    if (!icon) {
        // The goal keeps its slot, so the counters and marks stay aligned.
        engine::log("[GoalFrameLayer] goal %d (kind %d, value %d) has no icon", i, kind, value);
        icon = engine::Node::create();
    }
    icon->setPosition(iconPosition(i));
    addChild(icon, kHudZ);
    m_goalIcons->append(icon);

    engine::LabelBMFont* counter = engine::LabelBMFont::create(counterText, defaultFont());
    counter->setScale(0.85f);
    counter->setPosition(counterPosition(i));
    addChild(counter, kHudZ);
    m_goalLabels->append(counter);
    m_targetNums.push_back(target);
}

engine::Vec2 GoalFrameLayer::iconPosition(int i) {
    const int xs[4] = {Layout::GOAL_LABEL_FIRST_X, Layout::GOAL_LABEL_SECOND_X, Layout::GOAL_LABEL_THIRD_X,
                       Layout::GOAL_LABEL_FOUR_X};
    const int ys[4] = {Layout::GOAL_LABEL_FIRST_Y, Layout::GOAL_LABEL_SECOND_Y, Layout::GOAL_LABEL_THIRD_Y,
                       Layout::GOAL_LABEL_FOUR_Y};
    if (i < 4) return {static_cast<float>(xs[i]), static_cast<float>(ys[i])};
    // Goal index 5, the sixth goal, stands 64 * 2 = 128 to the right of the fourth slot, at the
    // same height.
    return {static_cast<float>(xs[3] + kGoalStep * (i - 3)), static_cast<float>(ys[3])};
}

engine::Vec2 GoalFrameLayer::counterPosition(int i) {
    const int xs[4] = {Layout::GOAL_PLAY_FIRST_X, Layout::GOAL_PLAY_SECOND_X, Layout::GOAL_PLAY_THIRD_X,
                       Layout::GOAL_PLAY_FOUR_X};
    const int ys[4] = {Layout::GOAL_PLAY_FIRST_Y, Layout::GOAL_PLAY_SECOND_Y, Layout::GOAL_PLAY_THIRD_Y,
                       Layout::GOAL_PLAY_FOUR_Y};
    if (i < 4) return {static_cast<float>(xs[i]), static_cast<float>(ys[i])};
    return {static_cast<float>(xs[3] + kGoalStep * (i - 3)), static_cast<float>(ys[3])};
}

// Colour values run from 1 to 7 (3 gives "c_001.png") and chain values from 2 to 7 (4 gives
// "four_chain.png"); outside these ranges the result is null. A kind that is neither colour nor
// chain gives the combo icon, whatever the value.
engine::Node* GoalFrameLayer::getSpriteByGoalType(int kind, int value) {
    static const char* const kColourIcons[7] = {"a_001.png", "b_001.png", "c_001.png", "d_001.png",
                                                "e_001.png", "f_001.png", "g_001.png"};
    static const char* const kChainIcons[6] = {"two_chain.png",  "three_chain.png", "four_chain.png",
                                               "five_chain.png", "six_chain.png",   "seven_chain.png"};
    const char* frame = nullptr;
    float scale = 1.f;
    if (kind == kColourGoal) {
        if (value >= 1 && value <= 7) frame = kColourIcons[value - 1];
        scale = 0.7f;
    } else if (kind == kChainGoal) {
        if (value >= 2 && value <= 7) frame = kChainIcons[value - 2];
    } else {
        frame = "combo.png";
        scale = 1.08f;
    }
    if (!frame) return nullptr;
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frame);
    if (icon) icon->setScale(scale);
    return icon;
}

void GoalFrameLayer::updateFrameLayer(PlayInfo* info) {
    if (!info || !m_level) return;
    // The sum is rebuilt from zero on each call, so repeated calls do not add up. A call without a
    // tally or level returns before this and keeps the previous sum.
    m_reachGoalNums = 0;
    // One achieved count per goal, in goal order.
    for (TypeNums* goal : *m_level->getBubbleGoals()) {
        if (goal->getNums() >= 1) m_achievedNums.push_back(PlayInfo::countOf(info->getPlayBubbles(), goal->getType()));
    }
    for (TypeNums* goal : *m_level->getChainGoals()) {
        if (goal->getNums() >= 1) m_achievedNums.push_back(PlayInfo::countOf(info->getPlayChains(), goal->getType()));
    }
    if (m_hasComboGoal) m_achievedNums.push_back(info->getPlayComb());

    const int combGoal = m_level->getCombGoal();
    // The shorter of the two lists sets the bound, so neither the targets nor the counters are
    // read past their end.
    const int n = std::min(static_cast<int>(m_achievedNums.size()), getGoalCount());
    for (int i = 0; i < n; ++i) {
        const int a = m_achievedNums[static_cast<size_t>(i)];
        const int t = m_targetNums[static_cast<size_t>(i)];
        engine::LabelBMFont* counter = m_goalLabels->at(i);
        // The combo goal's value comes off every entry of the sum.
        m_reachGoalNums += a - std::max(combGoal, 0);
        // Stands after the sum on purpose of order: a marked goal still adds to it, while its
        // counter and mark stay as they are.
        if (isGoalMarked(i)) continue;
        bool reached = false;
        // The combo goal counts up and the others count down. With a target of 5, a combo of 3
        // shows "3/5" and one of 7 shows "5/5"; a colour goal of 12 with 5 removed shows "7", and
        // with 14 removed "0".
        if (m_hasComboGoal && i == getGoalCount() - 1) {
            if (a < t) {
                // A negative combo count leaves the counter's text unchanged.
                if (a >= 0) counter->setString(std::to_string(a) + "/" + std::to_string(t));
            } else {
                counter->setString(std::to_string(t) + "/" + std::to_string(t));
                reached = true;
            }
        } else if (a < t) {
            counter->setString(std::to_string(t - a));
        } else {
            counter->setString("0");
            reached = true;
        }
        if (!reached) continue;
        // Completion is read from the marks: a missing picture still marks.
        engine::Node* mark = engine::Sprite::createWithSpriteFrameName("check_icon.png");
        if (!mark) mark = engine::Node::create();
        mark->setPosition(counter->getPosition() + engine::Vec2(11.f, 15.f));
        // The tag is what isGoalMarked searches for, so from the next update on this goal is
        // skipped and gets no second mark.
        addChild(mark, kHudZ, kCheckTag + i);
    }
    // The counts are only scratch space for one call; left in place, they would push the next
    // call's counts to the wrong indices.
    m_achievedNums.clear();
}

void GoalFrameLayer::updateTimeTips(PlayInfo* info) {
    if (!info || !m_level || m_level->getMaxTime() < 1) return;
    // Clamped at zero: with a limit of 60, a play time of 61 still shows "0".
    m_limitLabel->setString(std::to_string(std::max(0, m_level->getMaxTime() - info->getPlayTime())));
}

void GoalFrameLayer::updateShootTips(PlayInfo* info) {
    if (!info || !m_level || m_level->getMaxShoots() < 1 || m_level->getMaxTime() >= 1) return;
    m_limitLabel->setString(std::to_string(std::max(0, m_level->getMaxShoots() - info->getPlayShoots())));
}

void GoalFrameLayer::updateLevelName(const char* text) {
    if (m_levelLabel) m_levelLabel->setString(text ? text : "");
}

int GoalFrameLayer::getAllGoalNums() const {
    // Added up in 64 bits and capped at the largest 32-bit int, so very large targets cannot
    // overflow the result.
    long long sum = 0;
    for (int t : m_targetNums) sum += t;
    return static_cast<int>(std::min<long long>(sum, 0x7fffffff));
}

bool GoalFrameLayer::isGoalMarked(int i) const { return getChildByTag(kCheckTag + i) != nullptr; }

// With no goals the loop does not run and the answer is true.
bool GoalFrameLayer::allGoalsMarked() const {
    for (int i = 0; i < getGoalCount(); ++i) {
        if (!isGoalMarked(i)) return false;
    }
    return true;
}
