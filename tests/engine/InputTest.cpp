// Touch dispatch: top-most first, swallowing, hidden nodes, the touch switch
// and an explicit listener on the same hooks; keys.
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/InputDispatcher.h"
#include "engine/runtime/Touch.h"
#include "tests/support/Recorder.h"

using namespace engine;
using testing_support::Journal;
using testing_support::RecordingLayer;

namespace {

// Members are built in the order declared, so the driver exists before the scene is created, and
// they are destroyed in reverse, which leaves the journal until last.
struct InputTest : ::testing::Test {
    Journal journal;  // outlives the driver: layers write to it as they die
    HeadlessDriver driver;
    Scene* scene = Scene::create();
    // claims decides whether the layer takes a touch when it begins, and swallow whether a claimed
    // touch is kept from the layers below. A higher z is asked first.
    RecordingLayer* add(const std::string& name, int z, bool claims, bool swallow) {
        RecordingLayer* layer = RecordingLayer::create(&journal, name, claims);
        layer->registerTouchHooks(swallow);
        scene->addChild(layer, z);
        return layer;
    }
    void start() {
        driver.runScene(scene);
        // Cleared after the scene starts, so the journal holds only what the test's own input
        // caused.
        journal.clear();
    }
};

TEST_F(InputTest, TopMostClaimerSwallowsTheTouch) {
    add("low", 0, true, true);
    add("high", 1, true, true);
    start();
    driver.touchBegan(Vec2{10.f, 10.f});
    driver.touchMoved(Vec2{12.f, 10.f});
    driver.touchEnded(Vec2{12.f, 10.f});
    driver.step(1);
    EXPECT_EQ(journal, (Journal{"high.began", "high.moved", "high.ended"}));
}

TEST_F(InputTest, UnclaimedOrNotSwallowedTouchesReachTheLayersBelow) {
    add("low", 0, true, true);
    add("middle", 1, true, false);
    // Swallowing counts only together with claiming: "high" refuses the touch, so it passes on and
    // "high" hears no end. "middle" claims without swallowing, so "low" can claim it too, and both
    // receive the end.
    add("high", 2, false, true);
    start();
    driver.tap(Vec2{10.f, 10.f});
    EXPECT_EQ(journal, (Journal{"high.began", "middle.began", "low.began", "middle.ended", "low.ended"}));
}

TEST_F(InputTest, HiddenLayersAndLayersUnderAHiddenParentGetNothing) {
    add("low", 0, true, true);
    RecordingLayer* hidden = add("hidden", 1, true, true);
    hidden->setVisible(false);
    Node* group = Node::create();
    scene->addChild(group, 2);
    // This layer is itself visible and is shut out only by its hidden parent, so dispatch has to
    // check the ancestors as well.
    RecordingLayer* nested = RecordingLayer::create(&journal, "nested");
    nested->registerTouchHooks(true);
    group->addChild(nested);
    group->setVisible(false);
    start();
    driver.tap(Vec2{10.f, 10.f});
    EXPECT_EQ(journal, (Journal{"low.began", "low.ended"}));
}

TEST_F(InputTest, TouchSwitchAndExplicitListenerDeliverEachEventOnce) {
    RecordingLayer* layer = add("layer", 0, true, true);
    layer->setTouchEnabled(true);
    // add() has already registered the hooks, so with the switch and this call the layer is signed
    // up in three ways. An event must still arrive once.
    layer->registerTouchHooks(true);
    start();
    driver.tap(Vec2{10.f, 10.f});
    EXPECT_EQ(journal, (Journal{"layer.began", "layer.ended"}));

    journal.clear();
    // Turning the switch off silences the layer completely, including the hooks that were
    // registered explicitly.
    layer->setTouchEnabled(false);
    driver.tap(Vec2{10.f, 10.f});
    EXPECT_TRUE(journal.empty());
}

TEST_F(InputTest, ALayerWithTouchesOnButNoHandlersClaimsNothing) {
    add("low", 0, true, true);
    Layer* plain = Layer::create();
    plain->setTouchEnabled(true);
    // The plain layer lies above "low", so it would block the tap if merely having touches on
    // counted as a claim.
    scene->addChild(plain, 1);
    start();
    driver.tap(Vec2{10.f, 10.f});
    EXPECT_EQ(journal, (Journal{"low.began", "low.ended"}));
}

TEST_F(InputTest, BackKeyReachesEveryKeyboardLayerOfTheRunningScene) {
    RecordingLayer* a = add("a", 0, false, false);
    RecordingLayer* b = add("b", 1, false, false);
    a->setKeyboardEnabled(true);
    b->setKeyboardEnabled(true);
    start();
    driver.pressKey(KeyCode::BACK);
    EXPECT_EQ(journal.size(), 2u);
    // Each entry is looked up by itself because the order in which the two layers hear the key is
    // left open.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "a.key6"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "b.key6"), journal.end());
}

class SelfRemoving : public Layer {
public:
    static SelfRemoving* create() { return makeAutoreleased<SelfRemoving>(); }
    // Leaves the scene in the middle of dispatch and still claims the touch, so the dispatcher has
    // to cope with a listener that vanishes during its own callback.
    bool onTouchBegan(Touch*) override {
        removeFromParent();
        return true;
    }
};

TEST_F(InputTest, LayerRemovingItselfInsideItsHandlerIsSafe) {
    add("low", 0, true, true);
    SelfRemoving* top = SelfRemoving::create();
    top->registerTouchHooks(true);
    scene->addChild(top, 5);
    start();
    // The first tap is claimed and swallowed by the top layer, which removes itself, so "low"
    // hears nothing. The second finds only "low", which is why the journal holds one began and one
    // ended.
    driver.tap(Vec2{10.f, 10.f});
    driver.tap(Vec2{10.f, 10.f});
    EXPECT_EQ(journal, (Journal{"low.began", "low.ended"}));
    // The removed layer must take its listener with it, leaving just the one of "low".
    EXPECT_EQ(Context::current().input().touchListenerCount(), 1u);
}

}  // namespace
