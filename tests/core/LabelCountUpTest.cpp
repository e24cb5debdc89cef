#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/OLabelGrowBy.h"
#include "core/OLabelGrowTo.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Ptr.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Scene.h"

namespace {

using orrery2d::OLabelGrowBy;
using orrery2d::OLabelGrowTo;

class LabelCountUpTest : public ::testing::Test {
protected:
    engine::LabelBMFont* label(const std::string& text) { return engine::LabelBMFont::create(text, ""); }
    engine::HeadlessDriver driver;
};

TEST_F(LabelCountUpTest, TextAtFractionsTable) {
    struct Case {
        const char* shown;
        int target;
        float t;
        const char* expected;
    };
    const Case cases[] = {
        {"120", 200, 0.f, "120"},
        {"120", 200, 0.5f, "160"},
        {"120", 200, 1.f, "200"},
        {"200", 120, 0.5f, "160"},  // counting down
        {"120", 200, 0.33f, "146"}, // 80 × 0.33 = 26.4, cut toward zero
        {"200", 120, 0.33f, "174"}, // -26.4 cut toward zero
        {"abc", 10, 0.f, "0"},      // no number: from 0
        {"abc", 10, 0.5f, "5"},
        {"007", 7, 0.f, "7"},       // rewritten through %d
        {"+12x", 12, 0.f, "12"},
        {"-40", 0, 0.25f, "-30"},
        // Far ends of the int range neither overflow nor lose the end value.
        {"-2147483648", INT_MAX, 1.f, "2147483647"},
        {"99999999999", 0, 0.f, "2147483647"},  // clamped start
        {"16777217", 16777219, 1.f, "16777219"},
    };
    for (const Case& c : cases) {
        engine::LabelBMFont* l = label(c.shown);
        OLabelGrowTo* action = OLabelGrowTo::actionWithDuration(0.5f, c.target);
        action->startWithTarget(l);
        action->update(c.t);
        EXPECT_EQ(l->getString(), c.expected) << c.shown << " -> " << c.target << " at " << c.t;
    }
}

TEST_F(LabelCountUpTest, GrowByAndItsReverse) {
    engine::LabelBMFont* l = label("10");
    OLabelGrowBy* by = OLabelGrowBy::actionWithDuration(0.5f, 50);
    by->startWithTarget(l);
    by->update(1.f);
    EXPECT_EQ(l->getString(), "60");
    OLabelGrowBy* back = by->reverse();
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->getDuration(), 0.5f);
    back->startWithTarget(l);
    back->update(0.5f);
    EXPECT_EQ(l->getString(), "35");
    back->update(1.f);
    EXPECT_EQ(l->getString(), "10");
}

TEST_F(LabelCountUpTest, RunsOnALabelAndRestartsFromTheNumberShown) {
    driver.runScene(engine::Scene::create());
    engine::LabelBMFont* l = label("0120");
    driver.director().getRunningScene()->addChild(l);
    l->runAction(OLabelGrowTo::actionWithDuration(0.5f, 200));
    driver.step(1);  // the first step rewrites the start value
    EXPECT_EQ(l->getString(), "120");
    driver.step(15);  // 0.25 s
    EXPECT_EQ(l->getString(), "160");
    // A new count-up in the middle starts from 160.
    engine::Ptr<OLabelGrowTo> second(OLabelGrowTo::actionWithDuration(0.5f, 360));
    l->runAction(second.get());
    driver.step(1);
    EXPECT_EQ(second->getStartValue(), 160);
    driver.stepSeconds(0.6f);
    EXPECT_EQ(l->getString(), "360");
    EXPECT_EQ(l->runningActionCount(), 0);

    // A copy counts to the same target from whatever it finds.
    engine::Ptr<OLabelGrowTo> copy(second->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getTargetValue(), 360);
    l->setString("400");
    l->runAction(copy.get());
    driver.stepSeconds(0.6f);
    EXPECT_EQ(l->getString(), "360");
}

TEST_F(LabelCountUpTest, ANodeWithoutTextIsLeftAlone) {
    engine::Node* plain = engine::Node::create();
    OLabelGrowTo* action = OLabelGrowTo::actionWithDuration(0.5f, 5);
    action->startWithTarget(plain);
    action->update(0.5f);  // nothing to write, nothing breaks
    EXPECT_EQ(action->getStartValue(), 0);
}

}  // namespace
