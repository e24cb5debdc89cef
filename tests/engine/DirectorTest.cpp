// Scene changes: hook order with and without a fade, the frozen outgoing
// scene, replaces queued behind a running transition, and end().
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/runtime/Director.h"
#include "engine/actions/CallbackActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/runtime/Transition.h"
#include "engine/runtime/View.h"
#include "engine/resources/Image.h"
#include "engine/scene/Layer.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Recorder.h"

using namespace engine;
using testing_support::entriesWith;
using testing_support::Journal;
using testing_support::RecordingLayer;
using testing_support::recordingScene;

namespace {

// Members are destroyed in reverse order of declaration, so the driver goes first and its dying
// scenes can still write to the journal. Swapping the two fields would leave those layers with a
// dangling pointer.
struct DirectorTest : ::testing::Test {
    Journal journal;  // outlives the driver: layers write to it as they die
    HeadlessDriver driver;
};

TEST_F(DirectorTest, PlainReplaceRunsNewEnterThenFinishThenOldExitAndReleasesTheOld) {
    driver.runScene(recordingScene(&journal, "a"));
    journal.clear();
    driver.director().replaceScene(recordingScene(&journal, "b"));
    driver.step(1);
    // Comparing the whole journal checks the order and also that no hook runs twice.
    EXPECT_EQ(journal, (Journal{"b.enter", "b.enterDone", "a.exit", "a.destroyed"}));
}

TEST_F(DirectorTest, FadeFreezesTheOutgoingSceneAndDelaysTheFinishHook) {
    // A plain pointer that owns nothing: the layer dies with its scene when the fade ends, so it
    // must not be used after that.
    RecordingLayer* a = nullptr;
    driver.runScene(recordingScene(&journal, "a", &a));
    int aTicks = 0;
    a->schedule("tick", [&](float) { ++aTicks; });
    driver.step(2);
    ASSERT_EQ(aTicks, 2);
    journal.clear();

    driver.director().replaceScene(FadeTransition::create(0.5f, recordingScene(&journal, "b")));
    driver.step(1);
    EXPECT_EQ(journal, (Journal{"b.enter"}));
    // Sampled after the step that starts the fade, so the test leaves open whether the outgoing
    // scene still ticks in that one frame.
    const int frozenAt = aTicks;

    // Touches go to neither scene during the fade.
    driver.tap(Vec2{320.f, 568.f});
    // One frame plus 0.4 s stays short of the 0.5 s fade; the 0.2 s stepped later carries it past
    // the end.
    driver.stepSeconds(0.4f);
    EXPECT_EQ(aTicks, frozenAt);
    EXPECT_TRUE(entriesWith(journal, "a.began").empty());
    EXPECT_TRUE(entriesWith(journal, "b.began").empty());
    EXPECT_TRUE(driver.director().isInTransition());

    driver.stepSeconds(0.2f);
    EXPECT_FALSE(driver.director().isInTransition());
    EXPECT_EQ(journal, (Journal{"b.enter", "b.enterDone", "a.exit", "a.destroyed"}));

    driver.tap(Vec2{320.f, 568.f});
    EXPECT_EQ(entriesWith(journal, "b.began").size(), 1u);
}

TEST_F(DirectorTest, ReplaceDuringAFadeIsCarriedOutWhenItEnds) {
    driver.runScene(recordingScene(&journal, "a"));
    driver.director().replaceScene(FadeTransition::create(0.2f, recordingScene(&journal, "b")));
    driver.step(2);
    // Two frames into a 0.2 s fade, this request has to wait. Scene b still gets its enterDone
    // before its exit, so its hooks stay paired although it is replaced at once.
    driver.director().replaceScene(recordingScene(&journal, "c"));
    driver.stepSeconds(0.5f);
    EXPECT_EQ(entriesWith(journal, "c."), (Journal{"c.enter", "c.enterDone"}));
    EXPECT_EQ(entriesWith(journal, "b."), (Journal{"b.enter", "b.enterDone", "b.exit", "b.destroyed"}));
    EXPECT_EQ(entriesWith(journal, "a.exit").size(), 1u);
}

TEST_F(DirectorTest, EndRunsExitOnceAfterTheCurrentFrame) {
    RecordingLayer* a = nullptr;
    driver.runScene(recordingScene(&journal, "a", &a));
    // The call comes from a timer on a layer that ending destroys, so the teardown has to wait
    // until the frame is over.
    a->schedule("quit", [&](float) { driver.director().end(); });
    journal.clear();
    // The extra steps show that a director that has ended neither runs the exit hooks again nor
    // fails when stepped.
    driver.step(3);
    EXPECT_TRUE(driver.director().hasEnded());
    EXPECT_EQ(journal, (Journal{"a.exit", "a.destroyed"}));
}

TEST_F(DirectorTest, ViewFitsTheDesignAreaWithOneScale) {
    struct Case {
        Size frame;
        float scale;
    };
    // The scale is the smaller of width / 640 and height / 1136. For 1080 x 1136 that is
    // min(1.6875, 1) = 1, leaving 220 pixels free on either side, so pixel 540 maps to 540 - 220 =
    // 320. For 320 x 1136 it is 0.5, with the free space above and below.
    const Case cases[] = {{{640.f, 1136.f}, 1.f}, {{1280.f, 2272.f}, 2.f}, {{1080.f, 1136.f}, 1.f}, {{320.f, 1136.f}, 0.5f}};
    for (const auto& c : cases) {
        View* view = View::create("Kesh");
        view->setFrameSize(c.frame);
        view->setDesignResolutionSize(640.f, 1136.f, ResolutionPolicy::ShowAll);
        EXPECT_FLOAT_EQ(view->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(view->getScaleY(), c.scale);
        const Vec2 centre = view->pixelsToDesign(Vec2{c.frame.width / 2.f, c.frame.height / 2.f});
        EXPECT_NEAR(centre.x, 320.f, 1e-3);
        EXPECT_NEAR(centre.y, 568.f, 1e-3);
    }
    // The views made in the loop must not disturb the one the director already uses.
    EXPECT_FLOAT_EQ(driver.director().getView()->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(driver.director().getVisibleSize().width, 640.f);
}

}  // namespace

namespace {

// A call-back still pending when the engine goes away may hold the last
// reference to a scene; tearing down must release it while everything the
// scene's nodes touch still exists.
// Undrawn frames still play: timers, actions and scene changes go on.
TEST_F(DirectorTest, UndrawnFramesPlayAsDrawnOnesAndDrawNothing) {
    struct Counted : Layer {
        int* draws = nullptr;
        void draw(Renderer& renderer, const Transform2D& world) override {
            ++*draws;
            Layer::draw(renderer, world);
        }
    };
    int draws = 0, ticks = 0;
    bool acted = false;
    Scene* scene = Scene::create();
    auto* layer = makeAutoreleased<Counted>();
    // Has to be set before the first drawn frame, because draw() dereferences the pointer without
    // a check.
    layer->draws = &draws;
    scene->addChild(layer);
    layer->schedule("tick", [&](float) { ++ticks; });
    layer->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { acted = true; })));
    driver.director().setDrawsScenes(false);
    driver.runScene(scene);
    driver.stepSeconds(1.f);
    EXPECT_EQ(draws, 0);
    // One second is 60 frames; the bound leaves one frame of slack.
    EXPECT_GE(ticks, 59);
    EXPECT_TRUE(acted);
    driver.director().setDrawsScenes(true);
    driver.step(1);
    // Exactly one draw: the frames skipped before are not made up for.
    EXPECT_EQ(draws, 1);
    driver.director().setDrawsScenes(false);
    driver.director().replaceScene(recordingScene(&journal, "b"));
    driver.step(1);
    EXPECT_EQ(journal, (Journal{"b.enter", "b.enterDone"}));
}

TEST(ContextTeardownTest, PendingCallbackHoldingItsOwnSceneIsReleasedSafely) {
    // The driver is declared before the journal, so at the end of the scope it would be destroyed
    // after it. The explicit reset further down is therefore needed: it makes the layers write
    // their last entries while the journal still exists.
    auto driver = std::make_unique<HeadlessDriver>();
    Journal journal;
    Scene* held = recordingScene(&journal, "held");
    driver->runScene(held);
    // The scene holds the node, the node's action holds the scene.
    engine::Ptr<Scene> keep(held);
    Node* runner = Node::create();
    held->addChild(runner);
    // This closes a cycle of scene, node, action, callback and back to the scene. The 100 s delay
    // cannot run out in two steps, so the callback is still pending at teardown.
    runner->runAction(Sequence::create(DelayTime::create(100.f), CallFunc::create([keep] { (void)keep; })));
    keep = nullptr;
    driver->step(2);
    driver.reset();
    ASSERT_FALSE(journal.empty());
    // The entry appears only if teardown breaks the cycle; otherwise the scene would stay alive
    // and the journal would end earlier.
    EXPECT_EQ(journal.back(), "held.destroyed");
}

}  // namespace

namespace {

// One flat colour per scene lets a single pixel tell which scene is showing at that spot.
Scene* colourScene(Color4B c) {
    Scene* s = Scene::create();
    s->addChild(ColorLayer::create(c));
    return s;
}

TEST(PageTurnTest, HooksAsAFadeAndHalfwayBothScenesShow) {
    const Color4B red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    struct Case {
        bool backwards;
        uint32_t left, right;  // pixels at x 100 and 500 halfway
    };
    // Pixels are packed as red, green, blue, alpha from the top byte down, so 0xFF0000FF is opaque
    // red. Halfway through a forward turn the old red scene still shows on the left and the new
    // blue one on the right; backwards swaps them.
    const Case cases[] = {{false, 0xFF0000FFu, 0x0000FFFFu}, {true, 0x0000FFFFu, 0xFF0000FFu}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.backwards);
        Journal journal;  // outlives the driver
        // Real drawing is asked for here since the test reads pixels back from the frame.
        HeadlessDriver driver({640.f, 1136.f}, HeadlessDriver::Drawing::Software);
        driver.runScene(colourScene(red));
        Scene* next = colourScene(blue);
        next->addChild(RecordingLayer::create(&journal, "next"));
        driver.director().setDepthTest(true);
        driver.director().replaceScene(PageTurnTransition::create(0.5f, next, c.backwards));
        driver.stepSeconds(0.25f);
        EXPECT_EQ(journal, (Journal{"next.enter"}));
        Image frame = testing_support::grabFrame();
        // Only the red byte is compared, within 70: red passes from 185 up and blue up to 70, so
        // the two cannot be confused. The right-hand pixel has to match exactly.
        EXPECT_NEAR(static_cast<double>(frame.pixelAt(100, 568) >> 24), static_cast<double>(c.left >> 24), 70.0);
        EXPECT_EQ(frame.pixelAt(500, 568), c.right);
        // In total 0.55 s, just past the 0.5 s turn.
        driver.stepSeconds(0.3f);
        EXPECT_EQ(journal, (Journal{"next.enter", "next.enterDone"}));
        EXPECT_EQ(testing_support::grabFrame().pixelAt(100, 568), 0x0000FFFFu);
        // The depth test was switched on before the turn and must still be on once it is over.
        EXPECT_TRUE(driver.director().isDepthTest());
    }
}

}  // namespace
