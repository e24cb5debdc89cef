/*
 * Checks what the challenge HUD shows and what it reports back. Most tests build a frame layer
 * straight from a ChallengePlan and feed it a PlayInfo filled by hand, so that limit text, goal
 * counters, marks and sums can be compared with exact numbers. One looks at the PlayInfo tally
 * alone, and the last runs a whole game layer to see how GoalSceneBridge passes calls on to the
 * HUD while its slots are filled and after they empty. Marks stay once set, so the order of the
 * updates matters to the results.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/resources/SpriteFrameCache.h"
#include "engine/runtime/Context.h"
#include "engine/scene/LabelBMFont.h"
#include "modes/challenge/PlayInfo.h"
#include "tests/modes/challenge/GoalLayerTestKit.h"

namespace {

class GoalFrameLayerTest : public GoalTest {
protected:
    // Builds the level first, then a layer on it with no game layer around it. m_keep holds just
    // the latest layer, so a pointer from an earlier call should not be used after the next one.
    GoalFrameLayer* hud(const ChallengePlan& plan) {
        Level* level = makeLevel(plan);
        GoalFrameLayer* layer = GoalFrameLayer::create(level);
        m_keep = layer;
        return layer;
    }
    // Searches the direct children and compares frame pointers rather than names, so it depends on
    // the cache handing out the same frame object that the sprite was given. Gives null when no
    // sprite shows the frame.
    static engine::Node* childWithFrame(engine::Node* parent, const char* frame) {
        engine::SpriteFrame* f = engine::Context::current().spriteFrames().spriteFrameByName(frame);
        for (engine::Node* child : parent->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getSpriteFrame() == f) return sprite;
        }
        return nullptr;
    }
    // Overwrites the count instead of adding to it. A type without an entry changes nothing and
    // reports nothing.
    static void setCount(PlayInfo::Tally* tally, int type, int n) {
        for (TypeNums* e : *tally) {
            if (e->getType() == type) e->setNums(n);
        }
    }
    engine::Ptr<GoalFrameLayer> m_keep;
};

TEST_F(GoalFrameLayerTest, LimitBoxAndLabelsFollowTheLimitKind) {
    struct Case {
        int maxTime, maxShoots;
        const char* box;  // null: no box
        const char* label;
    };
    const Case cases[] = {
        {60, 0, "bottom_time.png", "60"},
        {0, 25, "bottom_shoots.png", "25"},
        {90, 30, "bottom_time.png", "90"},  // both: the time, which the result is measured by
        {0, 0, nullptr, "0"},
    };
    for (const Case& c : cases) {
        ChallengePlan plan;
        plan.maxTime = c.maxTime;
        plan.maxShoots = c.maxShoots;
        GoalFrameLayer* layer = hud(plan);
        SCOPED_TRACE(c.label);
        // Both boxes are looked up whatever the case, so that the plan without limits is seen to
        // have neither.
        engine::Node* time = childWithFrame(layer, "bottom_time.png");
        engine::Node* shots = childWithFrame(layer, "bottom_shoots.png");
        engine::Node* box = c.box ? childWithFrame(layer, c.box) : nullptr;
        EXPECT_EQ(time != nullptr || shots != nullptr, c.box != nullptr);
        if (box) {
            EXPECT_EQ(box->getPosition(), engine::Vec2(320, 50));  // standing on the bottom edge
            EXPECT_EQ(box->getLocalZOrder(), 1);
        }
        EXPECT_EQ(layer->getLimitLabel()->getString(), c.label);
        EXPECT_EQ(layer->getLimitLabel()->getPosition(), engine::Vec2(225, 44));
        // The level name at y 32, x 43 unless a pack's last name would then
        // cross the left edge: it stands 6 clear of it.
        engine::LabelBMFont* name = layer->getLevelLabel();
        EXPECT_FLOAT_EQ(name->getPositionY(), 32.f);
        EXPECT_GE(name->getPositionX(), 43.f);
        name->setString("Level 100");
        EXPECT_TRUE(name->getPositionX() == 43.f || std::abs(name->getBoundingBox().minX() - 6.f) < 0.01f);
        EXPECT_GE(name->getBoundingBox().minX(), 6.f - 0.01f);

        // Time and shot updates write the one label; with both limits the
        // time keeps it.
        PlayInfo* info = PlayInfo::create();
        // With these values 60 seconds become 55 and 25 shots become 22. The plan with both limits
        // must show 85, from the time, and not 27, from the shots.
        info->setPlayTime(5);
        info->setPlayShoots(3);
        layer->updateShootTips(info);
        layer->updateTimeTips(info);
        const std::string expected = c.maxTime > 0 ? std::to_string(c.maxTime - 5)
                                     : c.maxShoots > 0 ? std::to_string(c.maxShoots - 3)
                                                       : "0";
        EXPECT_EQ(layer->getLimitLabel()->getString(), expected);
        // The shot update now comes last, so with both limits it would overwrite the time if it
        // wrote to the label at all.
        layer->updateShootTips(info);
        EXPECT_EQ(layer->getLimitLabel()->getString(), expected);
        // Far past either time limit: 60 - 500 would be -440 without the stop at 0.
        info->setPlayTime(500);
        layer->updateTimeTips(info);
        if (c.maxTime > 0) {
            EXPECT_EQ(layer->getLimitLabel()->getString(), "0");  // never below 0
        }
    }
    // The name goes into the label just as it is passed, with nothing put in front of it.
    GoalFrameLayer* layer = hud({});
    layer->updateLevelName("12");
    EXPECT_EQ(layer->getLevelLabel()->getString(), "12");
}

TEST_F(GoalFrameLayerTest, GoalsInOrderWithAnEmptySlotForABadGoal) {
    ChallengePlan plan;
    // Dropping the zero goal moves colour 9 up to index 1, right after colour 1. Two colours, two
    // chains and the combo make the five goals expected below.
    plan.colours = {{1, 20}, {3, 0}, {9, 4}};  // 0 is no goal; colour 9 has no icon
    plan.chains = {{2, 5}, {7, 1}};
    plan.combo = 3;
    GoalFrameLayer* layer = hud(plan);
    ASSERT_EQ(layer->getGoalCount(), 5);
    // The index in the message counts from 0 over the goals that are kept, so it is 1 here
    // although colour 9 stands third in the plan.
    EXPECT_TRUE(logged("[GoalFrameLayer] goal 1 (kind 1, value 9) has no icon"));

    engine::SpriteFrameCache& frames = engine::Context::current().spriteFrames();
    const char* icons[5] = {"a_001.png", nullptr, "two_chain.png", "seven_chain.png", "combo.png"};
    const float scales[5] = {0.7f, 1.f, 1.f, 1.f, 1.08f};
    const float iconXs[5] = {412, 476, 540, 604, 668};   // the fifth goes on along the row
    // Written out because no single offset from the icons fits: the first counter stands 1 to the
    // left of its icon, the others 2.
    const float counterXs[5] = {411, 474, 538, 602, 666};
    const char* counters[5] = {"20", "4", "5", "1", "5"};  // the combo asks for goal + 2
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        engine::Node* icon = layer->getGoalIcon(i);
        // Holds for the goal without an icon too: its slot has a plain node, which then fails the
        // cast to Sprite.
        ASSERT_NE(icon, nullptr);
        auto* sprite = dynamic_cast<engine::Sprite*>(icon);
        if (icons[i]) {
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->getSpriteFrame(), frames.spriteFrameByName(icons[i]));
        } else {
            EXPECT_EQ(sprite, nullptr);  // a placeholder keeps the slot
        }
        EXPECT_FLOAT_EQ(icon->getScale(), scales[i]);
        EXPECT_EQ(icon->getPosition(), engine::Vec2(iconXs[i], 57));
        EXPECT_EQ(icon->getLocalZOrder(), 25);
        EXPECT_EQ(layer->getGoalLabel(i)->getString(), counters[i]);
        EXPECT_EQ(layer->getGoalLabel(i)->getPosition(), engine::Vec2(counterXs[i], 36));
    }
    // Comes to 35. The combo counts with its raised value of 5, and colour 9 adds its 4 even
    // though it has no icon.
    EXPECT_EQ(layer->getAllGoalNums(), 20 + 4 + 5 + 1 + 5);
}

TEST_F(GoalFrameLayerTest, CountersCountDownAndMarksStay) {
    ChallengePlan plan;
    plan.colours = {{1, 20}};
    plan.chains = {{3, 2}, {5, 1}, {7, 1}};
    plan.combo = 3;
    GoalFrameLayer* layer = hud(plan);
    PlayInfo* info = PlayInfo::create();

    struct Step {
        int red, chain3, chain5, chain7, combo;
        // Colours and chains show what is left, stopping at 0: 20 - 10 gives "10", and 20 - 25
        // gives "0". The combo instead shows reached/asked, where asked is 3 + 2.
        const char* counters[5];
        bool marks[5];
        // The sum can be negative and can fall: the three steps give -3, 17 and 14. The last drop
        // comes from the combo going from 5 back to 0, which outweighs the two new chains.
        int reach;
    };
    // The combo goal's value comes off every entry of the reach sum.
    const Step steps[] = {
        {10, 0, 0, 0, 2, {"10", "2", "1", "1", "2/5"}, {false, false, false, false, false},
         (10 - 3) + (0 - 3) * 3 + (2 - 3)},
        {25, 1, 1, 0, 5, {"0", "1", "0", "1", "5/5"}, {true, false, true, false, true},
         (25 - 3) + (1 - 3) + (1 - 3) + (0 - 3) + (5 - 3)},
        // The combo broke and the chain of 7 came: marks stay, new ones join.
        {25, 2, 1, 1, 0, {"0", "0", "0", "0", "5/5"}, {true, true, true, true, true},
         (25 - 3) + (2 - 3) + (1 - 3) + (1 - 3) + (0 - 3)},
    };
    // One layer and one PlayInfo go through all the steps, so a mark set in the second has to
    // survive the third, where the combo is 0 again.
    for (const Step& s : steps) {
        setCount(info->getPlayBubbles(), 1, s.red);
        setCount(info->getPlayChains(), 3, s.chain3);
        setCount(info->getPlayChains(), 5, s.chain5);
        setCount(info->getPlayChains(), 7, s.chain7);
        info->setPlayComb(s.combo);
        layer->updateFrameLayer(info);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(layer->getGoalLabel(i)->getString(), s.counters[i]);
            EXPECT_EQ(layer->isGoalMarked(i), s.marks[i]);
            if (s.marks[i]) {
                // Each mark is a child of the layer under its own tag, the base plus the goal's
                // index, and sits at a fixed offset from that goal's counter.
                engine::Node* mark = layer->getChildByTag(GoalFrameLayer::kCheckTag + i);
                EXPECT_EQ(mark->getPosition(), layer->getGoalLabel(i)->getPosition() + engine::Vec2(11, 15));
            }
        }
        EXPECT_EQ(layer->getReachGoalNums(), s.reach);
    }
    // True although the reach sum is just 14 against goals adding up to 29, so completion has to
    // be judged by the marks and not by comparing the two sums.
    EXPECT_TRUE(layer->allGoalsMarked());
}

TEST_F(GoalFrameLayerTest, TallyHoldsEveryColourAndChainLength) {
    PlayInfo* info = PlayInfo::create();
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->getPlayBubbles()->count(), 7);
    ASSERT_EQ(info->getPlayChains()->count(), 7);
    for (int i = 0; i < 7; ++i) {
        // Entry i holds type i + 1, so types run from 1 to 7 and an index must not be used as a
        // type.
        EXPECT_EQ(info->getPlayBubbles()->at(i)->getType(), i + 1);
        EXPECT_EQ(info->getPlayChains()->at(i)->getType(), i + 1);
        EXPECT_EQ(info->getPlayChains()->at(i)->getNums(), 0);
    }
    PlayInfo::countType(info->getPlayChains(), 7);
    PlayInfo::countType(info->getPlayChains(), 8);  // longer reactions count nowhere
    // Type 0 lies below the first entry and is dropped in the same way as 8 is above the last.
    PlayInfo::countType(info->getPlayBubbles(), 0);
    EXPECT_EQ(PlayInfo::countOf(info->getPlayChains(), 7), 1);
    EXPECT_EQ(PlayInfo::countOf(info->getPlayChains(), 8), 0);
    EXPECT_EQ(PlayInfo::countOf(info->getPlayBubbles(), 0), 0);
}

TEST_F(GoalFrameLayerTest, RelayForwardsOnlyToWhatIsThere) {
    // The bridge is one shared object, so this part needs its slots to have been left empty by
    // whatever ran before.
    GoalSceneBridge* bridge = GoalSceneBridge::sharedInstance();
    PlayInfo* info = PlayInfo::create();
    // Empty slots: nothing happens, the sums are 0.
    bridge->updateFrameLayer(info);
    bridge->updateTimeTips(info);
    bridge->updateShootTips(info);
    bridge->updateLevelName("3");
    bridge->levelCleared();
    EXPECT_EQ(bridge->getAllGoalNums(), 0);
    EXPECT_EQ(bridge->getReachGoalNums(), 0);
    EXPECT_EQ(bridge->getLbScore(), nullptr);

    ChallengePlan plan;
    plan.colours = {{1, 3}};
    plan.maxTime = 60;
    GoalGameLayer* layer = start(plan);
    ASSERT_NE(layer, nullptr);
    // Starting the level is enough to fill the slot; the test never registers the layer itself.
    ASSERT_EQ(bridge->m_frameLayer, layer->getFrameLayer());
    EXPECT_EQ(bridge->getAllGoalNums(), 3);
    // Meets the goal of 3 in full while the score is still 0, so the unchanged "3" below can only
    // be due to the missing points.
    setCount(layer->getPlayInfo()->getPlayBubbles(), 1, 3);
    // Nothing is shown before the first points.
    bridge->updateFrameLayer(layer->getPlayInfo());
    EXPECT_EQ(layer->getFrameLayer()->getGoalLabel(0)->getString(), "3");
    // One point is enough to let the same tally through, and the counter goes from 3 to 3 - 3 = 0.
    GoalAccess::score(layer) = 1;
    bridge->updateFrameLayer(layer->getPlayInfo());
    EXPECT_EQ(layer->getFrameLayer()->getGoalLabel(0)->getString(), "0");

    // The slots empty as their objects go.
    driver.runScene(engine::Scene::create());
    // The old scene goes when the driver steps on to the new one, so the slots are read after this
    // step and not before.
    driver.step();
    EXPECT_EQ(bridge->m_frameLayer, nullptr);
    EXPECT_EQ(bridge->m_gameLayer, nullptr);
    EXPECT_EQ(bridge->getAllGoalNums(), 0);
}

}  // namespace
