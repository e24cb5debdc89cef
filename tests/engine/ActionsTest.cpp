// Timed and instant actions on a running node, frame by frame at 1/60 s:
// values along the way and at the end, the frame each step fires on,
// reverses, composites, frame animation and call-backs that tear down their
// own node.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

struct ActionsTest : ::testing::Test {
    HeadlessDriver driver;
    // Not owned here: the driver runs it. A test that switches scenes must update this pointer,
    // since addNode() attaches to it.
    Scene* scene = nullptr;
    int frame = 0;              // frames played since the last run()
    std::vector<int> marks;     // frames on which mark() steps fired

    void SetUp() override {
        scene = Scene::create();
        driver.runScene(scene);
    }
    // Without an argument it makes a plain node. The scene holds the node afterwards, so the
    // returned pointer is good until the node is removed.
    Node* addNode(Node* node = nullptr) {
        if (!node) node = Node::create();
        scene->addChild(node);
        return node;
    }
    // Restarts the frame count, so marks are relative to this action. Tests that add an action
    // while another is being timed call runAction() directly to keep the count going.
    void run(Node* node, Action* action) {
        frame = 0;
        node->runAction(action);
    }
    void play(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the step, so a call-back that fires during the first step records 1,
            // not 0.
            ++frame;
            driver.step(1);
        }
    }
    // The frame number is read when the call-back fires, not when the action is made.
    CallFunc* mark() {
        return CallFunc::create([this] { marks.push_back(frame); });
    }
};

struct NodeState {
    Vec2 position;
    float scaleX, scaleY, rotation;
    int opacity;
};

NodeState stateOf(const Node* n) {
    return {n->getPosition(), n->getScaleX(), n->getScaleY(), n->getRotation(), n->getOpacity()};
}

// The tolerance covers the float fields; opacity must match exactly in any case. A tolerance of 0
// demands exact equality everywhere.
void expectState(const NodeState& want, const Node* n, float tolerance, const std::string& where) {
    const NodeState got = stateOf(n);
    EXPECT_NEAR(got.position.x, want.position.x, tolerance) << where;
    EXPECT_NEAR(got.position.y, want.position.y, tolerance) << where;
    EXPECT_NEAR(got.scaleX, want.scaleX, tolerance) << where;
    EXPECT_NEAR(got.scaleY, want.scaleY, tolerance) << where;
    EXPECT_NEAR(got.rotation, want.rotation, tolerance) << where;
    EXPECT_EQ(got.opacity, want.opacity) << where;
}

// Start: at (100, 200), scale (2, 4), rotation 10, opacity 200. Every action
// lasts 1 s: t = 0.5 on frame 31, t = 1 on frame 61.
TEST_F(ActionsTest, IntervalActionsPassTheirMidpointAndEndExactlyOnTheirValues) {
    struct Case {
        const char* name;
        // A factory rather than an action, so each case builds its action when its node is ready.
        std::function<Action*()> make;
        NodeState mid, end;
    };
    const NodeState start{{100.f, 200.f}, 2.f, 4.f, 10.f, 200};
    // Changes a copy of the start state. A case names just the fields its action moves, and the
    // comparison then also proves that the others stayed put.
    auto with = [&](std::function<void(NodeState&)> change) {
        NodeState s = start;
        change(s);
        return s;
    };
    // Midpoints follow from the start state: MoveTo passes x = (100 + 300) / 2 = 200. RotateTo
    // goes from 10 down through 0, yet must end on 350 and not -10. FadeIn and FadeOut ignore the
    // starting 200 and run over the full range, where 127.5 rounds to 128. JumpBy adds its whole
    // height of 50 at mid-time, while JumpTo with two hops touches down there, leaving the
    // straight-line y of 100.
    const Case cases[] = {
        {"MoveTo", [] { return MoveTo::create(1.f, {300.f, -100.f}); },
         with([](NodeState& s) { s.position = {200.f, 50.f}; }),
         with([](NodeState& s) { s.position = {300.f, -100.f}; })},
        {"MoveBy", [] { return MoveBy::create(1.f, {60.f, -30.f}); },
         with([](NodeState& s) { s.position = {130.f, 185.f}; }),
         with([](NodeState& s) { s.position = {160.f, 170.f}; })},
        {"ScaleTo", [] { return ScaleTo::create(1.f, 3.f); },
         with([](NodeState& s) { s.scaleX = 2.5f; s.scaleY = 3.5f; }),
         with([](NodeState& s) { s.scaleX = 3.f; s.scaleY = 3.f; })},
        {"ScaleTo xy", [] { return ScaleTo::create(1.f, 1.f, 0.5f); },
         with([](NodeState& s) { s.scaleX = 1.5f; s.scaleY = 2.25f; }),
         with([](NodeState& s) { s.scaleX = 1.f; s.scaleY = 0.5f; })},
        {"ScaleBy", [] { return ScaleBy::create(1.f, 0.5f); },
         with([](NodeState& s) { s.scaleX = 1.5f; s.scaleY = 3.f; }),
         with([](NodeState& s) { s.scaleX = 1.f; s.scaleY = 2.f; })},
        {"ScaleBy xy", [] { return ScaleBy::create(1.f, 2.f, 0.5f); },
         with([](NodeState& s) { s.scaleX = 3.f; s.scaleY = 3.f; }),
         with([](NodeState& s) { s.scaleX = 4.f; s.scaleY = 2.f; })},
        {"RotateBy", [] { return RotateBy::create(1.f, -90.f); },
         with([](NodeState& s) { s.rotation = -35.f; }),
         with([](NodeState& s) { s.rotation = -80.f; })},
        {"RotateTo the short way", [] { return RotateTo::create(1.f, 350.f); },
         with([](NodeState& s) { s.rotation = 0.f; }),
         with([](NodeState& s) { s.rotation = 350.f; })},
        {"FadeIn from transparent", [] { return FadeIn::create(1.f); },
         with([](NodeState& s) { s.opacity = 128; }),
         with([](NodeState& s) { s.opacity = 255; })},
        {"FadeOut from opaque", [] { return FadeOut::create(1.f); },
         with([](NodeState& s) { s.opacity = 128; }),
         with([](NodeState& s) { s.opacity = 0; })},
        {"FadeTo from the current opacity", [] { return FadeTo::create(1.f, 100); },
         with([](NodeState& s) { s.opacity = 150; }),
         with([](NodeState& s) { s.opacity = 100; })},
        {"JumpBy at the top of its hop", [] { return JumpBy::create(1.f, {100.f, 0.f}, 50.f, 1); },
         with([](NodeState& s) { s.position = {150.f, 250.f}; }),
         with([](NodeState& s) { s.position = {200.f, 200.f}; })},
        {"JumpTo lands between two hops", [] { return JumpTo::create(1.f, {0.f, 0.f}, 40.f, 2); },
         with([](NodeState& s) { s.position = {50.f, 100.f}; }),
         with([](NodeState& s) { s.position = {0.f, 0.f}; })},
        {"DelayTime", [] { return DelayTime::create(1.f); }, start, start},
    };
    for (const Case& c : cases) {
        Node* node = addNode();
        node->setPosition(start.position);
        node->setScale(start.scaleX, start.scaleY);
        node->setRotation(start.rotation);
        node->setOpacity(static_cast<uint8_t>(start.opacity));
        run(node, c.make());
        // The first frame counts as time 0, so 31 frames make 30 / 60 = 0.5 s.
        play(31);
        expectState(c.mid, node, 1e-3f, std::string(c.name) + " at t = 0.5");
        // Now at frame 60, or 59 / 60 s: one frame short, so the action must still be running.
        play(29);
        EXPECT_EQ(node->runningActionCount(), 1) << c.name << " ended early";
        play(1);
        EXPECT_EQ(node->runningActionCount(), 0) << c.name << " did not end on frame 61";
        // No tolerance: the last step has to land on the exact values, without rounding left over
        // from the way there.
        expectState(c.end, node, 0.f, std::string(c.name) + " at the end");
        node->removeFromParent();
    }
}

// Frames counted from runAction; frame 1 is the first action pass after it.
TEST_F(ActionsTest, StepsFireOnTheFrameTheyAreDue) {
    struct Case {
        const char* name;
        float frameTime;
        int frames;
        std::function<Action*()> make;
        std::vector<int> want;
    };
    const float f60 = 1.f / 60.f;
    // A step fires on the first frame whose elapsed time reaches its due time, with frame 1 at
    // time 0. So 0.1 s is six frames later, on frame 7. At 1/30 s, 0.35 s falls between frame 11
    // (0.333 s) and frame 12 (0.367 s), giving 12. The long delays check that summed float frame
    // times do not slip by a frame. Repeating an instant step three times finishes within one
    // frame, while repeating it forever must yield after each pass or the frame would never end.
    const Case cases[] = {
        {"a lone call-back waits for the next step", f60, 3, [&] { return Sequence::create(mark()); }, {1}},
        {"after a 0.1 s delay", f60, 10, [&] { return Sequence::create(DelayTime::create(0.1f), mark()); }, {7}},
        {"between delays", f60, 30,
         [&] {
             return Sequence::create(mark(), DelayTime::create(0.1f), mark(), DelayTime::create(0.2f), mark());
         },
         {1, 7, 19}},
        {"after 2 s of summed frame times", f60, 125,
         [&] { return Sequence::create(DelayTime::create(2.f), mark()); }, {121}},
        {"after 1 s at 0.02 s frames", 0.02f, 55,
         [&] { return Sequence::create(DelayTime::create(1.f), mark()); }, {51}},
        {"mid-frame due time at 1/30 s", 1.f / 30.f, 15,
         [&] { return Sequence::create(DelayTime::create(0.35f), mark()); }, {12}},
        {"spawn members keep their own times", f60, 10,
         [&] { return Spawn::create(Sequence::create(DelayTime::create(0.1f), mark()), mark()); }, {1, 7}},
        {"repeat three passes", f60, 30,
         [&] { return Repeat::create(Sequence::create(DelayTime::create(0.1f), mark()), 3); }, {7, 13, 19}},
        {"repeat of an instant step", f60, 3, [&] { return Repeat::create(mark(), 3); }, {1, 1, 1}},
        {"repeat forever keeps an exact period", f60, 40,
         [&] { return RepeatForever::create(Sequence::create(DelayTime::create(0.1f), mark())); },
         {7, 13, 19, 25, 31, 37}},
        {"repeat forever, call first", f60, 20,
         [&] { return RepeatForever::create(Sequence::create(mark(), DelayTime::create(0.1f))); }, {1, 7, 13, 19}},
        {"repeat forever of an instant step runs once a frame", f60, 3,
         [&] { return RepeatForever::create(mark()); }, {1, 2, 3}},
        // t^2 reaches 0.5 at t = 0.7071: 0.3536 s into the 0.5 s ease.
        {"eased time", f60, 31,
         [&] { return EaseIn::create(Sequence::create(DelayTime::create(0.25f), mark(), DelayTime::create(0.25f)), 2.f); },
         {23}},
    };
    for (const Case& c : cases) {
        // The frame time stays set on the driver, so each case sets its own.
        driver.setFrameTime(c.frameTime);
        marks.clear();
        Node* node = addNode();
        run(node, c.make());
        // Even a step that is due at once has to wait for the next action pass.
        EXPECT_TRUE(marks.empty()) << c.name << ": fired inside runAction";
        play(c.frames);
        EXPECT_EQ(marks, c.want) << c.name;
        // Also ends the repeat-forever cases, which would otherwise go on adding marks during the
        // next case.
        node->removeFromParent();
    }
}

TEST_F(ActionsTest, FiniteCompositesEndAndRepeatForeverDoesNot) {
    Node* node = addNode();
    run(node, Repeat::create(MoveBy::create(0.1f, {10.f, 0.f}), 3));
    // Three passes of 0.1 s take 18 frames after the first one, so frame 18 is still one short of
    // the end.
    play(18);
    EXPECT_EQ(node->runningActionCount(), 1);
    play(1);
    EXPECT_EQ(node->runningActionCount(), 0);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30.f);

    run(node, RepeatForever::create(RotateBy::create(0.5f, 360.f)));
    play(601);  // 10 s after the first step
    EXPECT_EQ(node->runningActionCount(), 1);
    // 20 whole turns: no pass loses a frame where it meets the next.
    EXPECT_NEAR(node->getRotation(), 20.f * 360.f, 0.05f);
}

TEST_F(ActionsTest, ForwardThenReverseReturnsToTheStart) {
    struct Case {
        const char* name;
        // Typed as a finite action because the test needs reverse() and getDuration().
        std::function<FiniteTimeAction*()> make;
    };
    const Case cases[] = {
        {"MoveBy", [] { return MoveBy::create(0.2f, {40.f, -25.f}); }},
        {"ScaleBy", [] { return ScaleBy::create(0.2f, 0.8f); }},
        {"ScaleBy xy", [] { return ScaleBy::create(0.2f, 1.2f, 0.5f); }},
        {"RotateBy", [] { return RotateBy::create(0.2f, 75.f); }},
        {"JumpBy", [] { return JumpBy::create(0.3f, {30.f, 10.f}, 20.f, 2); }},
        {"Sequence",
         [] {
             return Sequence::create(MoveBy::create(0.1f, {5.f, 0.f}), ScaleBy::create(0.1f, 1.5f),
                                     RotateBy::create(0.1f, 30.f));
         }},
        {"Spawn of unequal members",
         [] { return Spawn::create(MoveBy::create(0.3f, {0.f, 50.f}), ScaleBy::create(0.1f, 2.f)); }},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.1f, {3.f, 4.f}), 2); }},
        {"EaseIn", [] { return EaseIn::create(MoveBy::create(0.2f, {-20.f, 0.f}), 2.5f); }},
        {"EaseSineOut", [] { return EaseSineOut::create(RotateBy::create(0.2f, 45.f)); }},
    };
    for (const Case& c : cases) {
        Node* node = addNode();
        node->setPosition(100.f, 200.f);
        node->setScale(1.5f);
        node->setRotation(20.f);
        const NodeState start = stateOf(node);
        FiniteTimeAction* forward = c.make();
        // Made before the forward action has run, so the reverse cannot depend on values recorded
        // at its start.
        FiniteTimeAction* back = forward->reverse();
        ASSERT_NE(back, nullptr) << c.name;
        run(node, Sequence::create(forward, back));
        // Total time in frames plus the one at time 0: for MoveBy, (0.2 + 0.2) * 60 + 1 = 25.
        // Rounding keeps a float sum just under a whole number from losing a frame.
        play(static_cast<int>(std::lround((forward->getDuration() + back->getDuration()) * 60.f)) + 1);
        EXPECT_EQ(node->runningActionCount(), 0) << c.name;
        // A small tolerance is needed here, since relative steps there and back can leave rounding
        // in the floats.
        expectState(start, node, 1e-4f, c.name);
        node->removeFromParent();
    }
}

TEST_F(ActionsTest, ReversedSequenceRunsItsStepsBackwardsAndAbsoluteStepsHaveNoReverse) {
    std::vector<std::string> order;
    auto say = [&](const char* word) { return CallFunc::create([&order, word] { order.push_back(word); }); };
    Node* node = addNode();
    // Reversed, b fires on frame 1 and a on frame 7, after the delay; eight frames cover both.
    run(node, Sequence::create(say("a"), DelayTime::create(0.1f), say("b"))->reverse());
    play(8);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));

    node->setOpacity(255);
    run(node, Sequence::create(FadeOut::create(0.1f), FadeIn::create(0.1f))->reverse());
    // Stops exactly where the first reversed fade ends, at 0.1 s, before the second one can raise
    // the opacity again.
    play(7);
    EXPECT_EQ(node->getOpacity(), 0);  // the reversed FadeIn is a FadeOut

    std::vector<std::string> lines;
    setLogSink([&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(MoveTo::create(0.1f, {1.f, 1.f})->reverse(), nullptr);
    // One step without a reverse makes the result null for the whole sequence, not a partly
    // reversed script.
    EXPECT_EQ(Sequence::create(MoveBy::create(0.1f, {1.f, 0.f}), MoveTo::create(0.1f, {1.f, 1.f}))->reverse(),
              nullptr);
    // Undoing a factor of 0 would need 1 / 0, so there is no reverse.
    EXPECT_EQ(ScaleBy::create(0.1f, 0.f)->reverse(), nullptr);
    // The sink refers to a local vector, so it must be removed before the test returns.
    setLogSink(nullptr);
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(ActionsTest, EasesReshapeTimeButEndOnTheInnerEnd) {
    struct Case {
        const char* name;
        std::function<Action*()> make;
        // Expected x at half time.
        float mid;
    };
    auto move = [] { return MoveBy::create(1.f, {100.f, 0.f}); };
    // Half time of a 100 unit move gives about 17.7 for EaseIn at rate 2.5, 70.7 for EaseSineOut
    // and 29.3 for EaseSineIn.
    const Case cases[] = {
        {"EaseIn 2.5", [&] { return EaseIn::create(move(), 2.5f); }, 100.f * std::pow(0.5f, 2.5f)},
        {"EaseSineOut", [&] { return EaseSineOut::create(move()); }, 100.f * std::sin(0.25f * 3.14159265f)},
        {"EaseSineIn", [&] { return EaseSineIn::create(move()); }, 100.f * (1.f - std::cos(0.25f * 3.14159265f))},
    };
    for (const Case& c : cases) {
        Node* node = addNode();
        run(node, c.make());
        play(31);
        EXPECT_NEAR(node->getPositionX(), c.mid, 1e-3f) << c.name;
        play(30);
        // Exact, because an ease must hand its inner action a final time of 1 whatever the curve
        // computes.
        EXPECT_EQ(node->getPositionX(), 100.f) << c.name;
        EXPECT_EQ(node->runningActionCount(), 0) << c.name;
        node->removeFromParent();
    }
}

// Nodes that count themselves, to see the torn-down node really go.
int g_alive = 0;
// The count falls in the destructor, so it shows when the last reference goes, not when the node
// leaves its parent.
class CountedNode : public Node {
public:
    static CountedNode* create() { return makeAutoreleased<CountedNode>(); }
    CountedNode() { ++g_alive; }
    ~CountedNode() override { --g_alive; }
};

// Game code hands member functions to the call-back actions.
class Owner : public Object {
public:
    void removeWithCleanup(Node* node) { node->removeFromParent(true); }
    void stopAll(Node* node) { node->stopAllActions(); }
    void done() { ++calls; }
    void withData(Node* node, void* data) {
        lastNode = node;
        lastData = data;
    }
    int calls = 0;
    Node* lastNode = nullptr;
    void* lastData = nullptr;
};

TEST_F(ActionsTest, CallBackThatTearsDownItsNodeEndsTheScriptSafely) {
    enum class Teardown { RemoveWithCleanup, StopAllActions, ReplaceScene, RemoveSelfStep };
    // The teardown sits at a different depth in each wrap, so each enclosing composite must also
    // notice that its script has been stopped.
    enum class Wrap { Plain, InSpawn, InRepeat, Nested };
    for (Teardown how : {Teardown::RemoveWithCleanup, Teardown::StopAllActions, Teardown::ReplaceScene,
                         Teardown::RemoveSelfStep}) {
        for (Wrap wrap : {Wrap::Plain, Wrap::InSpawn, Wrap::InRepeat, Wrap::Nested}) {
            SCOPED_TRACE(testing::Message() << "teardown " << static_cast<int>(how) << ", wrap "
                                            << static_cast<int>(wrap));
            marks.clear();
            // The member is replaced as well, so addNode() below attaches to the scene that is now
            // running.
            scene = Scene::create();
            driver.runScene(scene);  // the last round's scene and node go here
            // Reset after the old scene is gone, because a node left over from a StopAllActions
            // round still lowers the count when it is destroyed.
            g_alive = 0;
            Node* node = addNode(CountedNode::create());
            Ptr<Owner> owner(new Owner());
            // The object starts with one reference and the Ptr adds its own. Releasing the first
            // leaves the Ptr, and later the actions, as holders.
            owner->release();
            FiniteTimeAction* teardown = nullptr;
            switch (how) {
                case Teardown::RemoveWithCleanup:
                    teardown = CallFuncN::create(owner.get(), &Owner::removeWithCleanup);
                    break;
                case Teardown::StopAllActions:
                    teardown = CallFuncN::create(owner.get(), &Owner::stopAll);
                    break;
                case Teardown::ReplaceScene:
                    // The new scene is made inside the call-back, in the frame that uses it.
                    teardown = CallFunc::create([this] { driver.director().replaceScene(Scene::create()); });
                    break;
                case Teardown::RemoveSelfStep:
                    teardown = RemoveSelf::create();
                    break;
            }
            // The teardown is due on frame 7. The marks behind it stand for later steps and must
            // never fire.
            FiniteTimeAction* script = Sequence::create(DelayTime::create(0.1f), teardown, mark(),
                                                        MoveBy::create(0.1f, {5.f, 0.f}), mark());
            switch (wrap) {
                case Wrap::Plain: break;
                case Wrap::InSpawn:
                    // The sibling's mark is due on frame 13, after the teardown, so a spawn that
                    // kept its other member running would be caught.
                    script = Spawn::create(script, Sequence::create(DelayTime::create(0.2f), mark()));
                    break;
                // A second pass would start the script again on a node that may be gone.
                case Wrap::InRepeat: script = Repeat::create(script, 2); break;
                case Wrap::Nested: script = Sequence::create(Sequence::create(script), mark()); break;
            }
            run(node, script);
            play(6);
            // Still alive on frame 6, so the drop on the next frame comes from the teardown and
            // nothing earlier.
            EXPECT_EQ(g_alive, 1);
            play(1);  // the teardown fires here
            // Stopping the actions leaves the node in the scene, so here it survives with no
            // actions; the other teardowns destroy it.
            if (how == Teardown::StopAllActions) {
                EXPECT_EQ(g_alive, 1);
                EXPECT_EQ(node->runningActionCount(), 0);
            } else {
                EXPECT_EQ(g_alive, 0);  // gone within the frame: nothing may touch it after
            }
            // Goes well past the last due time of the longest wrap: two 0.2 s passes would finish
            // on frame 25, and this reaches 37.
            play(30);
            EXPECT_TRUE(marks.empty());
        }
    }
}

TEST_F(ActionsTest, StepsAfterACallBackThatPausesTheNodeWaitForItToResume) {
    Node* node = addNode();
    // Both steps are due on frame 1, so the pause has to take effect between two steps of one
    // pass.
    run(node, Sequence::create(CallFunc::create([node] { node->pause(); }), mark()));
    play(3);
    EXPECT_TRUE(marks.empty());
    // Pausing holds the rest of the sequence; it does not drop it.
    EXPECT_EQ(node->runningActionCount(), 1);
    node->resume();
    play(1);
    // The three frames before the resume count too, so the held step fires on frame 4.
    EXPECT_EQ(marks, (std::vector<int>{4}));
    EXPECT_EQ(node->runningActionCount(), 0);
}

// Adds nothing of its own: it makes the object's type differ from the class whose methods are
// passed.
class OwnerSubclass : public Owner {};

TEST_F(ActionsTest, MemberFunctionCallBacksGetTheirNodeAndDataAndKeepTheirObject) {
    Node* node = addNode();
    // Methods of a base class work too. Held by this test and, until they
    // are released, the actions.
    auto* owner = new OwnerSubclass();
    int payload = 7;
    run(node, Sequence::create(CallFunc::create(owner, &Owner::done),
                               CallFuncND::create(owner, &Owner::withData, &payload)));
    // The unfinished actions hold references too, so the object could not vanish before its
    // call-backs run.
    EXPECT_GT(owner->referenceCount(), 1);
    play(1);
    EXPECT_EQ(owner->calls, 1);
    EXPECT_EQ(owner->lastNode, node);
    EXPECT_EQ(owner->lastData, &payload);

    Node* seen = nullptr;
    run(node, CallFuncN::create([&seen](Node* n) { seen = n; }));
    play(2);
    EXPECT_EQ(seen, node);
    EXPECT_EQ(owner->referenceCount(), 1);  // finished actions let go of it
    // Gives back the reference from new, which no Ptr took over.
    owner->release();
}

// A node that shows frames, as sprites do.
class FrameNode : public Node, public FrameDisplay {
public:
    static FrameNode* create() { return makeAutoreleased<FrameNode>(); }
    // A null frame is ignored: the current one stays and nothing is recorded.
    void showFrame(SpriteFrame* frame) override {
        if (!frame) return;
        m_frame = frame;
        shown.push_back(frame);
    }
    SpriteFrame* shownFrame() const override { return m_frame.get(); }
    // Each frame in the order shown, kept as plain pointers. Just the latest is held by a
    // reference, so the test must keep the others alive.
    std::vector<SpriteFrame*> shown;

private:
    Ptr<SpriteFrame> m_frame;
};

TEST_F(ActionsTest, AnimateStepsThroughFramesAndRestoresTheOriginalWhenAsked) {
    // Held across the cases: each case's frames outlive its frame pool.
    const Ptr<SpriteFrame> frames[] = {
        SpriteFrame::create(nullptr, Rect(0, 0, 8, 8)), SpriteFrame::create(nullptr, Rect(0, 0, 1, 1)),
        SpriteFrame::create(nullptr, Rect(1, 0, 1, 1)), SpriteFrame::create(nullptr, Rect(2, 0, 1, 1))};
    SpriteFrame* original = frames[0].get();
    SpriteFrame* a = frames[1].get();
    SpriteFrame* b = frames[2].get();
    SpriteFrame* c = frames[3].get();
    struct Case {
        bool restore;
        int loops;
        int framesToPlay;  // stop there
        std::vector<SpriteFrame*> shown;
    };
    // Three frames of 0.1 s end on frame 19 and two loops on frame 37. In the last case a shows on
    // frame 1 and b on frame 7; the stop after frame 8 must still bring the original back.
    const Case cases[] = {
        {false, 1, 19, {a, b, c}},
        {true, 1, 19, {a, b, c, original}},
        {false, 2, 37, {a, b, c, a, b, c}},
        {true, 1, 8, {a, b, original}},  // stopped halfway
    };
    for (const Case& cs : cases) {
        FrameNode* node = FrameNode::create();
        addNode(node);
        node->showFrame(original);
        // Forgets the frame shown during set-up, so the list holds just what the animation
        // displays.
        node->shown.clear();
        Animation* animation = Animation::createWithFrames({a, b, c}, 0.1f, cs.loops);
        animation->setRestoreOriginalFrame(cs.restore);
        Animate* animate = Animate::create(animation);
        EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f * static_cast<float>(cs.loops));
        run(node, animate);
        play(1);
        EXPECT_EQ(node->shownFrame(), a);
        play(6);
        EXPECT_EQ(node->shownFrame(), b);  // 0.1 s in
        // Seven frames have been played by now, so this plays the rest of the case's total.
        play(cs.framesToPlay - 7);
        // Does the restoring in the case cut short; in the others the action has already ended,
        // and the stop must not show another frame.
        node->stopAllActions();
        EXPECT_EQ(node->shown, cs.shown) << "restore " << cs.restore << ", loops " << cs.loops;
        node->removeFromParent();
    }
}

TEST_F(ActionsTest, AnimateWithoutFramesOrWithoutAFrameTargetOnlyWaits) {
    FrameNode* frameNode = FrameNode::create();
    addNode(frameNode);
    Animation* empty = Animation::create();
    empty->setDelayPerUnit(0.1f);
    empty->setRestoreOriginalFrame(true);
    // With no frames the animation lasts no time despite its delay setting, so the mark fires on
    // frame 1. With no frame ever shown, the restore option must do nothing either.
    run(frameNode, Sequence::create(Animate::create(empty), mark()));
    play(2);
    EXPECT_EQ(marks, (std::vector<int>{1}));
    EXPECT_TRUE(frameNode->shown.empty());

    std::vector<std::string> lines;
    setLogSink([&](const std::string& line) { lines.push_back(line); });
    Node* plain = addNode();
    SpriteFrame* f = SpriteFrame::create(nullptr, Rect(0, 0, 1, 1));
    // A plain node cannot show frames, but the two 0.1 s frames still take their time, so the mark
    // comes on frame 13.
    run(plain, Sequence::create(Animate::create(Animation::createWithFrames({f, f}, 0.1f)), mark()));
    play(13);
    setLogSink(nullptr);
    EXPECT_EQ(marks, (std::vector<int>{1, 13}));
    // Reported once for the whole run, not once a frame.
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

// Removed without cleanup and released, a node stops its restoring
// actions from its destructor: they must not restore onto it then.
TEST_F(ActionsTest, NodeDestroyedMidActionDropsItsActionsQuietly) {
    // Held by the test, so the frame stays valid however the node and its animation end.
    Ptr<SpriteFrame> frame(SpriteFrame::create(nullptr, Rect(0, 0, 1, 1)));
    FrameNode* node = FrameNode::create();
    addNode(node);
    node->showFrame(frame.get());
    Animation* animation = Animation::createWithFrames({frame.get(), frame.get()}, 0.1f);
    animation->setRestoreOriginalFrame(true);
    node->runAction(Animate::create(animation));
    // A second restoring action, this one for visibility, so both kinds are stopped from the
    // destructor.
    node->runAction(Blink::create(1.f, 3));
    play(3);
    // Without cleanup the actions are still registered when the scene lets go of the node.
    node->removeFromParent(false);
    play(1);
    EXPECT_EQ(driver.context().actions().totalActionCount(), 0u);
}

TEST_F(ActionsTest, BlinkTogglesAndGivesBackTheOriginalVisibility) {
    for (bool startVisible : {true, false}) {
        // 61 frames complete the 1 s blink; 20 stop it inside the second of its five periods.
        for (int stopAt : {61, 20}) {  // at the end, and stopped part-way
            Node* node = addNode();
            node->setVisible(startVisible);
            run(node, Blink::create(1.f, 5));
            int changes = 0;
            bool last = node->isVisible();
            for (int i = 0; i < stopAt; ++i) {
                play(1);
                if (node->isVisible() != last) ++changes;
                last = node->isVisible();
            }
            if (stopAt == 61) {
                // Five blinks have ten half-periods with nine boundaries between them, so at least
                // nine changes must be seen.
                EXPECT_GE(changes, 9) << "five blinks";
            } else {
                node->stopAllActions();
            }
            // A node that began hidden must end hidden, so finishing by simply showing it would
            // fail here.
            EXPECT_EQ(node->isVisible(), startVisible) << "stopped at " << stopAt;
            node->removeFromParent();
        }
    }
}

TEST_F(ActionsTest, InstantStepsShowHideAndPlace) {
    Node* node = addNode();
    // The steps before the delay share frame 1; Show follows on frame 7, once the 0.1 s have
    // passed.
    run(node, Sequence::create(Hide::create(), mark(), Place::create({7.f, 9.f}), DelayTime::create(0.1f),
                               Show::create()));
    play(1);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(7.f, 9.f));
    play(6);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionsTest, TagsFindAndStopOneActionAndDoneActionsLeaveTheCount) {
    Node* node = addNode();
    Action* spin = RotateBy::create(1.f, 90.f);
    spin->setTag(12);
    Action* move = MoveBy::create(0.1f, {10.f, 0.f});
    move->setTag(13);
    node->runAction(spin);
    node->runAction(move);
    EXPECT_EQ(node->getActionByTag(12), spin);
    EXPECT_EQ(node->getActionByTag(99), nullptr);
    EXPECT_EQ(node->runningActionCount(), 2);
    play(3);
    // Stops the spin part-way through its 1 s, while the move on the same node must carry on.
    node->stopActionByTag(12);
    EXPECT_EQ(node->getActionByTag(12), nullptr);
    EXPECT_EQ(node->runningActionCount(), 1);
    // A stopped action leaves its value where it was, so this angle has to stay the same.
    const float rotation = node->getRotation();
    // Takes the total to 13 frames, past the move's end on frame 7.
    play(10);
    EXPECT_EQ(node->getRotation(), rotation);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.f);
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(ActionsTest, CloneIsAFreshIndependentCopy) {
    Node* first = addNode();
    Node* second = addNode();
    second->setPosition(50.f, 0.f);
    auto* script = Sequence::create(MoveBy::create(0.2f, {10.f, 0.f}), mark());
    script->setTag(5);
    run(first, script);
    play(6);
    // Cloned while the original is half done, so any progress carried over would show in the
    // copy's timing.
    Sequence* copy = script->clone();
    ASSERT_NE(copy, nullptr);
    // The tag belongs to the original and is not copied.
    EXPECT_EQ(copy->getTag(), Action::INVALID_TAG);
    EXPECT_EQ(copy->stepCount(), 2);
    // Started directly, not through run(), which would reset the frame count and shift the marks.
    second->runAction(copy);
    play(7);  // the original ends; the copy began six frames later
    EXPECT_FLOAT_EQ(first->getPositionX(), 10.f);
    // The copy's first frame was 7, so on frame 13 it is 0.1 s into its 0.2 s: half of 10, added
    // to its own node's start of 50.
    EXPECT_NEAR(second->getPositionX(), 55.f, 1e-3f);
    EXPECT_EQ(marks, (std::vector<int>{13}));
    play(6);
    EXPECT_FLOAT_EQ(second->getPositionX(), 60.f);
    // The copied mark fires through the same call-back, six frames after the original's.
    EXPECT_EQ(marks, (std::vector<int>{13, 19}));
}

}  // namespace
