#include <gtest/gtest.h>

#include "core/IntersectionUtil.h"
#include "core/OrientedBoundingBox.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/scene/Node.h"

namespace {

class OrientedBoxTest : public ::testing::Test {
protected:
    engine::Node* box(float w, float h, engine::Vec2 at, float rotation = 0.f, engine::Node* parent = nullptr) {
        engine::Node* node = engine::Node::create();
        node->setContentSize({w, h});
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(at);
        node->setRotation(rotation);
        if (parent) parent->addChild(node);
        return node;
    }
    // Overlap must not depend on the order of the two nodes.
    bool overlap(engine::Node* a, engine::Node* b) {
        const bool ab = IntersectionUtil::IsNodeOverlapsToNode(a, b);
        EXPECT_EQ(ab, IntersectionUtil::IsNodeOverlapsToNode(b, a));
        return ab;
    }

    engine::HeadlessDriver m_driver;
};

TEST_F(OrientedBoxTest, SquaresApartTouchingAndContained) {
    struct Case {
        const char* what;
        float w, h;
        engine::Vec2 at;
        bool overlaps;
    };
    const Case cases[] = {
        {"gap beside", 10, 10, {12, 0}, false},
        {"edges touch", 10, 10, {10, 0}, true},
        {"corners touch", 10, 10, {10, 10}, true},
        {"gap above", 10, 10, {0, 10.5f}, false},
        {"half over", 10, 10, {5, 3}, true},
        {"inside", 2, 2, {1, 1}, true},
        {"around", 50, 50, {0, 0}, true},
    };
    engine::Node* base = box(10, 10, {0, 0});
    for (const Case& c : cases) EXPECT_EQ(overlap(base, box(c.w, c.h, c.at)), c.overlaps) << c.what;
}

TEST_F(OrientedBoxTest, TurnedBeamMissesWhatOnlyItsBoundsCover) {
    // A 200 × 10 beam turned 45° clockwise runs from upper left to lower right.
    engine::Node* beam = box(200, 10, {0, 0}, 45.f);
    engine::Node* offBeam = box(10, 10, {60, 60});
    engine::Node* onBeam = box(10, 10, {60, -60});
    EXPECT_FALSE(overlap(beam, offBeam));
    EXPECT_TRUE(overlap(beam, onBeam));

    // The square's own axes see only the bounds: the beam's axes separate.
    OrientedBoundingBox beamBox, squareBox;
    beamBox.Init(beam);
    squareBox.Init(offBeam);
    EXPECT_TRUE(squareBox.IsOverlapsTo(beamBox));
    EXPECT_FALSE(beamBox.IsOverlapsTo(squareBox));
}

TEST_F(OrientedBoxTest, BoxesAreTakenInWorldSpace) {
    engine::Node* scaled = engine::Node::create();
    scaled->setScale(2.f);
    engine::Node* grown = box(10, 10, {0, 0}, 0.f, scaled);  // 20 × 20 in the world
    EXPECT_TRUE(overlap(grown, box(10, 10, {14, 0})));
    EXPECT_FALSE(overlap(grown, box(10, 10, {16, 0})));

    engine::Node* turned = engine::Node::create();
    turned->setRotation(90.f);
    engine::Node* moved = box(10, 10, {30, 0}, 0.f, turned);  // ends up at (0, -30)
    EXPECT_TRUE(overlap(moved, box(4, 4, {0, -30})));
    EXPECT_FALSE(overlap(moved, box(4, 4, {30, 0})));

    engine::Node* anchored = box(10, 10, {0, 0});
    anchored->setAnchorPoint({0.f, 0.f});  // covers (0,0)..(10,10)
    EXPECT_TRUE(overlap(anchored, box(2, 2, {9, 9})));
    EXPECT_FALSE(overlap(anchored, box(2, 2, {-2, -2})));
}

TEST_F(OrientedBoxTest, BoxWithoutWidthOrHeightOverlapsNothing) {
    engine::Node* solid = box(100, 100, {0, 0});
    EXPECT_FALSE(overlap(solid, box(0, 0, {0, 0})));
    EXPECT_FALSE(overlap(solid, box(0, 40, {0, 0})));
    EXPECT_FALSE(overlap(solid, box(40, 0, {0, 0})));
    EXPECT_FALSE(overlap(box(0, 0, {0, 0}), box(0, 0, {0, 0})));
    engine::Node* flattened = box(40, 40, {0, 0});
    flattened->setScaleY(0.f);
    EXPECT_FALSE(overlap(solid, flattened));
    EXPECT_FALSE(IntersectionUtil::IsNodeOverlapsToNode(solid, nullptr));
}

}  // namespace
