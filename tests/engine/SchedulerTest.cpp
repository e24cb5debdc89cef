// Timing of scheduled callbacks: per-frame, interval catch-up, once, slot
// order, pause, and changes made from inside a callback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/MoveActions.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// A layer whose callbacks write a letter to a log, so tests can check both how often and in which
// order they ran. Only a() also keeps the time it was given. The member function pointer
// identifies a timer, as in unschedule(&Counter::a).
class Counter : public Layer {
public:
    static Counter* create() { return makeAutoreleased<Counter>(); }
    void a(float dt) { log.push_back("a"); dts.push_back(dt); }
    void b(float) { log.push_back("b"); }
    void c(float) { log.push_back("c"); }
    void selfStop(float) {
        log.push_back("s");
        unschedule(&Counter::selfStop);
    }
    // Taking the node off its parent may release the last reference, so nothing may touch the
    // object after this call.
    void selfRemove(float) {
        log.push_back("r");
        removeFromParent(true);
    }
    std::vector<std::string> log;
    std::vector<float> dts;
};

// Runs one Counter in a scene. Both pointers are plain and own nothing: the running scene keeps
// the node alive, so node must not be used once it has been removed.
struct SchedulerTest : ::testing::Test {
    HeadlessDriver driver;
    Counter* node = nullptr;
    Scene* scene = nullptr;
    void SetUp() override {
        scene = Scene::create();
        node = Counter::create();
        scene->addChild(node);
        driver.runScene(scene);
    }
    int count(const std::string& what) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& e : node->log) n += e == what;
        return n;
    }
};

struct IntervalCase {
    const char* name;
    float interval;
    float frameTime;
    int frames;
    int expected;
};

TEST_F(SchedulerTest, IntervalTimersFireOncePerWholeIntervalAtAnyFrameRate) {
    // Frames and intervals need not line up. At 30 fps a frame holds 1.67 intervals of 0.02 s, so
    // some frames fire once and others twice, and 30 frames still add up to 50. In the 29-frame
    // case 0.483 s stays short of 0.5 s.
    const IntervalCase cases[] = {
        {"0.02 s at 60 fps for 1 s", 0.02f, 1.f / 60.f, 60, 50},
        {"0.02 s at 30 fps for 1 s", 0.02f, 1.f / 30.f, 30, 50},
        {"1/90 s at 60 fps for 1 s", 1.f / 90.f, 1.f / 60.f, 60, 90},
        {"0.5 s at 60 fps for 1 s", 0.5f, 1.f / 60.f, 60, 2},
        {"0.5 s at 60 fps, 29 frames", 0.5f, 1.f / 60.f, 29, 0},
        {"frame time equals interval", 0.1f, 0.1f, 10, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        node->log.clear();
        node->dts.clear();
        driver.setFrameTime(c.frameTime);
        node->schedule(&Counter::a, c.interval);
        driver.step(c.frames);
        EXPECT_EQ(count("a"), c.expected);
        // A timer is told its interval, not the frame time, even when it fires twice in a frame.
        for (float dt : node->dts) EXPECT_FLOAT_EQ(dt, c.interval);
        // Removed so that the next case registers it anew with its own interval.
        node->unschedule(&Counter::a);
    }
}

TEST_F(SchedulerTest, StallFiresAtMostEightTimesAndDropsTheRest) {
    // Of the 12.5 intervals, eight fire, four whole ones are dropped and the half, 0.01 s, is
    // carried over. If the four were kept too, the short second step would fire five times instead
    // of once.
    node->schedule(&Counter::a, 0.02f);
    driver.stepWith(0.25f);  // 12.5 intervals
    EXPECT_EQ(count("a"), 8);
    driver.stepWith(1.f / 60.f);  // 0.01 carried + 0.0167 → one more
    EXPECT_EQ(count("a"), 9);
}

TEST_F(SchedulerTest, PerFrameCallbacksGetTheFrameTimeFromTheNextFrameOn) {
    // Without an interval the callback runs every frame. Registering it does not call it.
    node->schedule(&Counter::a);
    EXPECT_EQ(count("a"), 0);
    driver.stepWith(0.03f);
    driver.stepWith(0.05f);
    ASSERT_EQ(node->dts.size(), 2u);
    EXPECT_FLOAT_EQ(node->dts[0], 0.03f);
    EXPECT_FLOAT_EQ(node->dts[1], 0.05f);
}

// Input comes first in a frame: what a touch handler registers waits for
// the next frame, like what a callback registers.
TEST_F(SchedulerTest, CallbacksRegisteredByATouchFirstFireInTheNextFrame) {
    struct Toucher : Counter {
        bool onTouchBegan(Touch*) override {
            schedule(&Counter::a);
            scheduleOnce(&Counter::b, 0.f);
            return true;
        }
    };
    auto* toucher = makeAutoreleased<Toucher>();
    toucher->setTouchEnabled(true);
    // The touch at (100, 100) has to fall inside the layer to reach its handler.
    toucher->setContentSize(Size(640.f, 1136.f));
    scene->addChild(toucher);
    driver.step(1);
    driver.touchBegan(Vec2(100.f, 100.f));
    // This frame delivers the touch and then runs the callbacks. The empty log shows that the two
    // just registered were left out, even the one with zero delay.
    driver.step(1);
    EXPECT_TRUE(toucher->log.empty());
    driver.step(1);
    EXPECT_EQ(toucher->log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(SchedulerTest, UnscheduledCallbackTakesBackItsSlotAndRescheduleTakesNewInterval) {
    node->schedule(&Counter::a);
    node->schedule(&Counter::b);
    node->schedule(&Counter::c);
    driver.step(1);
    node->unschedule(&Counter::a);
    driver.step(1);
    // Registered last but fires first, because it gets its old slot back.
    node->schedule(&Counter::a);
    node->log.clear();
    driver.step(1);
    EXPECT_EQ(node->log, (std::vector<std::string>{"a", "b", "c"}));

    node->log.clear();
    // Scheduling an active callback again replaces its interval. Six frames of 1/60 s make 0.1 s,
    // so b fires once while a fires six times.
    node->schedule(&Counter::b, 0.1f);  // from every frame to every 0.1 s
    driver.step(6);
    EXPECT_EQ(count("b"), 1);
    EXPECT_EQ(count("a"), 6);
}

TEST_F(SchedulerTest, RescheduledTimerGoesOnWithThePartOfItsIntervalAlreadyCounted) {
    EXPECT_FALSE(node->rescheduleKeepingTime(&Counter::a)) << "never scheduled";
    node->schedule(&Counter::a, 1.0f);
    // The count stands at 0.7 s when the timer stops. After the restart 0.25 s brings it to 0.95
    // s, too little; another 0.1 s makes 1.05 s and fires. The 0.05 s left over counts towards the
    // second call.
    driver.stepSeconds(0.7f);
    node->unschedule(&Counter::a);
    driver.stepSeconds(5.f);  // stopped time does not count
    EXPECT_TRUE(node->rescheduleKeepingTime(&Counter::a));
    EXPECT_TRUE(node->rescheduleKeepingTime(&Counter::a)) << "an active timer is left as it is";
    driver.stepSeconds(0.25f);
    EXPECT_EQ(count("a"), 0);
    driver.stepSeconds(0.1f);
    EXPECT_EQ(count("a"), 1);
    EXPECT_EQ(node->dts, (std::vector<float>{1.0f}));
    driver.stepSeconds(1.0f);
    EXPECT_EQ(count("a"), 2);
}

TEST_F(SchedulerTest, OnceCallbackFiresOnceAndReArmingRestartsItsDelay) {
    node->scheduleOnce(&Counter::a, 0.1f);
    driver.step(5);
    // The delay is six frames. Without a restart the callback would have fired in the first frame
    // after this line; with it, the sixth frame from here is the one.
    node->scheduleOnce(&Counter::a, 0.1f);  // re-armed before it was due
    driver.step(5);
    EXPECT_EQ(count("a"), 0);
    driver.step(1);
    EXPECT_EQ(count("a"), 1);
    driver.step(60);
    EXPECT_EQ(count("a"), 1);
    EXPECT_FALSE(node->isScheduled(&Counter::a));
}

TEST_F(SchedulerTest, CallbackMayUnscheduleItselfOrRemoveItsNode) {
    node->schedule(&Counter::selfStop);
    node->schedule(&Counter::a);
    // Callback s drops out during the first frame, and a, which comes after it, must not miss its
    // turn: it fires in all three.
    driver.step(3);
    EXPECT_EQ(count("s"), 1);
    EXPECT_EQ(count("a"), 3);

    node->schedule(&Counter::selfRemove);
    // From here on only the scene is checked, since node may point to a freed object.
    driver.step(3);  // the node is gone after the first call; no use after free
    EXPECT_EQ(scene->getChildrenCount(), 0);
}

// A timer's callback that schedules many more (the slot list grows and
// moves) must not touch its old slot afterwards.
TEST_F(SchedulerTest, TimerCallbackMaySchedulePlentyOfOthers) {
    // Keeps the 200 nodes referenced outside the scene as well.
    std::vector<Ptr<Node>> others;
    int fired = 0;
    node->scheduleOnce("grow", [&](float) {
        ++fired;
        for (int i = 0; i < 200; ++i) {
            Node* other = Node::create();
            others.emplace_back(other);
            scene->addChild(other);
            other->schedule("tick", [](float) {}, 0.5f);
        }
    }, 0.05f);
    node->schedule("every", [&](float) { ++fired; }, 0.01f);
    // Four frames are 0.067 s, past the 0.05 s after which the first timer fires and adds the
    // others.
    driver.step(4);
    EXPECT_GE(fired, 2);
    EXPECT_FALSE(node->isScheduled("grow"));
}

TEST_F(SchedulerTest, PausedNodesAndNodesNotRunningWait) {
    node->schedule(&Counter::a, 0.1f);
    node->pause();
    driver.step(30);
    EXPECT_EQ(count("a"), 0);
    // Paused time is not saved up. The 30 frames would have held five intervals, yet six frames
    // after the resume give just one call.
    node->resume();
    driver.step(6);
    EXPECT_EQ(count("a"), 1);

    // Callbacks and actions started on a node before it enters wait for it.
    Counter* loose = Counter::create();
    // No parent holds this node yet, so the autorelease pool would free it during the steps below.
    // The release at the end balances this.
    loose->retain();
    loose->schedule(&Counter::a);
    loose->runAction(MoveBy::create(0.05f, Vec2(30.f, 0.f)));
    driver.step(3);
    EXPECT_TRUE(loose->log.empty());
    EXPECT_FLOAT_EQ(loose->getPositionX(), 0.f);
    scene->addChild(loose);
    // Two frames are 0.033 s of the 0.05 s move, so the node is strictly between start and end.
    // Had the move run during the three frames of waiting, it would already be at 30.
    driver.step(2);
    EXPECT_EQ(loose->log.size(), 2u);
    EXPECT_GT(loose->getPositionX(), 0.f);
    EXPECT_LT(loose->getPositionX(), 30.f);
    loose->release();
}

TEST_F(SchedulerTest, DirectorPauseStopsCallbacks) {
    node->schedule(&Counter::a);
    driver.director().pause();
    // Frames go by while the director is paused, but callbacks are not run, nor made up for later:
    // the one frame after the resume gives one call.
    driver.step(5);
    EXPECT_EQ(count("a"), 0);
    driver.director().resume();
    driver.step(1);
    EXPECT_EQ(count("a"), 1);
}

}  // namespace
