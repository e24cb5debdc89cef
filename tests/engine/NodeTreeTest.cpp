// The node tree: ownership through the autorelease pool, draw order, lookups
// that miss, transforms, hooks that change the tree while it is walked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefArray.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/support/Recorder.h"

using namespace engine;
using testing_support::Journal;
using testing_support::RecordingLayer;

namespace {

struct NodeTreeTest : ::testing::Test {
    HeadlessDriver driver;
};

// Constructions less destructions, shared by the whole program, so the test that uses it sets it
// to zero first.
int g_alive = 0;
class Counted : public Node {
public:
    static Counted* create() { return makeAutoreleased<Counted>(); }
    Counted() { ++g_alive; }
    ~Counted() override { --g_alive; }
};

TEST_F(NodeTreeTest, FactoryResultsLiveThroughTheFrameAndDieWithTheirLastOwner) {
    g_alive = 0;
    Scene* scene = Scene::create();
    Counted* kept = Counted::create();
    Counted::create();  // owned by the pool only
    scene->addChild(kept);
    driver.runScene(scene);
    // Two were made. The scene holds one; the other had no owner but the pool and is gone once the
    // scene has been started.
    EXPECT_EQ(g_alive, 1);
    // The scene was the last owner, so the pointer must not be used after this.
    kept->removeFromParent();
    driver.step(1);
    EXPECT_EQ(g_alive, 0);
}

TEST_F(NodeTreeTest, ArrayReadsOutsideTheRangeGiveNull) {
    RefArray<Node> array;
    array.append(Node::create());
    // Inserted ahead of the first node, which moves to index 1. Valid indices are then 0 and 1,
    // and 2, equal to the count, is the first one past the end.
    array.insertAt(Node::create(), 0);
    EXPECT_NE(array.at(1), nullptr);
    EXPECT_EQ(array.at(2), nullptr);
    EXPECT_EQ(array.at(-1), nullptr);
    EXPECT_EQ(array.count(), 2);
}

TEST_F(NodeTreeTest, ChildrenDrawInZOrderThenInsertionOrder) {
    Scene* scene = Scene::create();
    struct Entry { int z; int tag; };
    // By z this gives tag 3 at -1, tags 2 and 5 at 0, tags 1 and 4 at 2; within one z the order of
    // adding holds.
    const Entry entries[] = {{2, 1}, {0, 2}, {-1, 3}, {2, 4}, {0, 5}};
    for (const auto& e : entries) {
        ColorLayer* square = ColorLayer::create(Color4B{255, 255, 255, 255}, 10.f, 10.f);
        scene->addChild(square, e.z, e.tag);
    }
    driver.runScene(scene);
    std::vector<int> drawn;
    for (const auto& rec : driver.director().renderer().lastFrame()) drawn.push_back(rec.node->getTag());
    EXPECT_EQ(drawn, (std::vector<int>{3, 2, 5, 1, 4}));

    scene->reorderChild(scene->getChildByTag(3), 5);
    // The renderer's list describes the last frame drawn, so the new order shows only after
    // another step.
    driver.step(1);
    drawn.clear();
    for (const auto& rec : driver.director().renderer().lastFrame()) drawn.push_back(rec.node->getTag());
    EXPECT_EQ(drawn, (std::vector<int>{2, 5, 1, 4, 3}));
}

TEST_F(NodeTreeTest, HiddenSubtreesDrawNothing) {
    Scene* scene = Scene::create();
    Node* group = Node::create();
    group->addChild(ColorLayer::create(Color4B{1, 2, 3, 255}, 5.f, 5.f));
    scene->addChild(group);
    driver.runScene(scene);
    // The group draws nothing of its own, so the one record is its child's. Hiding the group must
    // remove that record though the child's own flag stays set.
    EXPECT_EQ(driver.director().renderer().lastFrame().size(), 1u);
    group->setVisible(false);
    driver.step(1);
    EXPECT_TRUE(driver.director().renderer().lastFrame().empty());
}

TEST_F(NodeTreeTest, LookupsThatMissGiveNull) {
    Node* parent = Node::create();
    parent->addChild(Node::create(), 0, 7);
    EXPECT_NE(parent->getChildByTag(7), nullptr);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    EXPECT_EQ(parent->getChildByName("absent"), nullptr);
    parent->removeChildByTag(8);  // nothing to remove, nothing breaks
    EXPECT_EQ(parent->getChildrenCount(), 1);
}

TEST_F(NodeTreeTest, WorldConversionFollowsPositionAnchorRotationAndScale) {
    Node* parent = Node::create();
    parent->setPosition(100.f, 200.f);
    parent->setRotation(90.f);  // clockwise
    parent->setScale(2.f);
    Node* child = Node::create();
    child->setContentSize(Size{20.f, 10.f});
    child->setAnchorPoint(Vec2{0.5f, 0.5f});
    child->setPosition(10.f, 0.f);
    parent->addChild(child);

    // The child's anchor sits at (10, 0) in the parent: scaled to (20, 0),
    // turned clockwise to (0, -20), moved to (100, 180).
    const Vec2 anchor = child->convertToWorldSpaceAR(Vec2{0.f, 0.f});
    // A tolerance, because turning by 90 degrees in floating point does not give exact zeros.
    EXPECT_NEAR(anchor.x, 100.f, 1e-3);
    EXPECT_NEAR(anchor.y, 180.f, 1e-3);
    const Vec2 back = child->convertToNodeSpaceAR(anchor);
    EXPECT_NEAR(back.x, 0.f, 1e-3);
    EXPECT_NEAR(back.y, 0.f, 1e-3);
    // Scaled by 2 the offset is (-20, -10), and a quarter turn clockwise takes (x, y) to (y, -x),
    // which gives (-10, 20).
    const Vec2 corner = child->convertToWorldSpace(Vec2{0.f, 0.f});  // (-10,-5) from the anchor
    EXPECT_NEAR(corner.x, 100.f - 10.f, 1e-3);
    EXPECT_NEAR(corner.y, 180.f + 20.f, 1e-3);
}

TEST_F(NodeTreeTest, HooksRunParentFirstOnEnterAndChildrenFirstOnExit) {
    // The layers write here even when destroyed, and the driver outlives this local, so they must
    // be gone before the test ends. The removal and the step below see to that.
    Journal journal;
    Scene* scene = Scene::create();
    RecordingLayer* outer = RecordingLayer::create(&journal, "outer");
    outer->addChild(RecordingLayer::create(&journal, "inner"));
    scene->addChild(outer);
    driver.runScene(scene);
    // The exits run from the inside out, but outer is destroyed first, since it still owns inner
    // until then.
    outer->removeFromParent();
    driver.step(1);
    EXPECT_EQ(journal, (Journal{"outer.enter", "inner.enter", "outer.enterDone", "inner.enterDone", "inner.exit",
                                "outer.exit", "outer.destroyed", "inner.destroyed"}));
}

// Changes its parent's list of children while the parent is going through it to enter them.
class Remover : public Layer {
public:
    static Remover* create() { return makeAutoreleased<Remover>(); }
    void onEnter() override {
        Layer::onEnter();
        // Changing the tree from a hook takes effect on the next walk.
        if (Node* sibling = getParent()->getChildByTag(2)) sibling->removeFromParent();
        getParent()->addChild(Node::create(), 0, 3);
    }
};

TEST_F(NodeTreeTest, HookThatChangesTheTreeDuringTheWalkIsSafe) {
    Scene* scene = Scene::create();
    // Added first, so its hook runs while the sibling with tag 2 has not been entered yet.
    scene->addChild(Remover::create(), 0, 1);
    scene->addChild(Node::create(), 0, 2);
    driver.runScene(scene);
    EXPECT_EQ(scene->getChildByTag(2), nullptr);
    ASSERT_NE(scene->getChildByTag(3), nullptr);
    // A node added in the middle of the walk must still be entered, or it would sit in a running
    // scene without running.
    EXPECT_TRUE(scene->getChildByTag(3)->isRunning());
}

TEST_F(NodeTreeTest, OpacityCascadesOnlyWhenAsked) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(100);
    // Cascading is off by default, so the parent's 100 does not reach the child.
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    child->setOpacity(128);
    // 128 x 128 / 255 is about 64.25; the margin of 1 leaves the rounding open.
    EXPECT_NEAR(child->getDisplayedOpacity(), 64, 1);
}

}  // namespace

namespace {

// Reads the list as it is stored, so the order means something only after the parent has sorted
// its children.
std::vector<int> childTags(const Node* parent) {
    std::vector<int> tags;
    for (const Node* child : parent->getChildren()) tags.push_back(child->getTag());
    return tags;
}

TEST_F(NodeTreeTest, RemovalsBetweenAddsAndReordersKeepTheOrder) {
    Node* parent = Node::create();
    // The z is the tag modulo 3: tags 3 and 6 get 0, tags 1 and 4 get 1, tags 2 and 5 get 2.
    // Taking out 2 and adding 7 at z 0 gives the first order checked below.
    for (int tag = 1; tag <= 6; ++tag) parent->addChild(Node::create(), tag % 3, tag);
    parent->removeChildByTag(2);
    parent->addChild(Node::create(), 0, 7);
    parent->sortChildrenIfNeeded();
    EXPECT_EQ(childTags(parent), (std::vector<int>{3, 6, 7, 1, 4, 5}));
    parent->removeChildByTag(6);
    parent->reorderChild(parent->getChildByTag(3), 9);
    parent->removeChildByTag(4);
    parent->removeChildByTag(4);  // gone already: nothing happens
    // Six, less tag 2, plus tag 7, less tags 6 and 4. It is read before the sort, so the count
    // must be right while the order is still pending.
    EXPECT_EQ(parent->getChildrenCount(), 4);
    parent->sortChildrenIfNeeded();
    EXPECT_EQ(childTags(parent), (std::vector<int>{7, 1, 5, 3}));
    // A child of another parent is not removed by this one.
    Node* other = Node::create();
    other->addChild(Node::create(), 0, 8);
    parent->removeChild(other->getChildByTag(8));
    EXPECT_EQ(other->getChildrenCount(), 1);
    parent->removeAllChildren();
    EXPECT_TRUE(parent->getChildren().empty());
}

// The processor time this thread has used: a busy machine that takes the
// processor away does not count.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // Joins whole seconds and nanoseconds: 2 s and 500000000 ns make 2.5.
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Seconds to remove n children of one parent, every other one first, then
// the rest.
double secondsToRemove(int n) {
    Node* parent = Node::create();
    std::vector<Node*> children;
    for (int i = 0; i < n; ++i) {
        children.push_back(Node::create());
        // Seven z values in turn, so that after the sort the order of removal is not the order of
        // the list.
        parent->addChild(children.back(), i % 7);
    }
    // Sorted before the clock starts, so that the time covers the removals only.
    parent->sortChildrenIfNeeded();
    const double t0 = threadSeconds();
    // The pool still holds every node, so the raw pointers stay valid and no destruction falls
    // into the timed part.
    for (size_t i = 0; i < children.size(); i += 2) children[i]->removeFromParent();
    EXPECT_EQ(parent->getChildrenCount(), n / 2);
    for (size_t i = 1; i < children.size(); i += 2) children[i]->removeFromParent();
    const double seconds = threadSeconds() - t0;
    EXPECT_TRUE(parent->getChildren().empty());
    // Frees the parent and the children after the time is taken, so that one run's nodes do not
    // pile up in the next.
    AutoreleasePool::current().drain();
    return seconds;
}

TEST_F(NodeTreeTest, ClearingManyChildrenCostsOnePass) {
    // A removal that searches or shifts the whole list makes four times the
    // children cost sixteen times as much; one pass costs four times. The
    // thread's processor time, best of a few runs of each, keeps a busy
    // machine out of the ratio.
    const int n = 10000;
    // Far above any real run, so the first measurement replaces it.
    double small = 1e9, large = 1e9;
    for (int run = 0; run < 7; ++run) {
        small = std::min(small, secondsToRemove(n));
        large = std::min(large, secondsToRemove(4 * n));
    }
    // Eight is twice the fourfold cost of one pass and half the sixteenfold cost of a search,
    // which leaves the same margin on both sides.
    EXPECT_LT(large / small, 8.0) << n << " children: " << small << " s, " << 4 * n << ": " << large << " s";
}

}  // namespace
