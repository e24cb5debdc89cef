// The draw node: what it records and the triangles it draws, in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Renderer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Holds a headless driver of its own for each test. drawn() returns the renderer's record of the
// last frame, so a test has to step the driver after adding shapes before it reads anything there.
struct DrawNodeTest : ::testing::Test {
    HeadlessDriver driver;
    const std::vector<DrawRecord>& drawn() { return driver.director().renderer().lastFrame(); }
};

TEST_F(DrawNodeTest, QuadBezierIsNStraightSegmentsFromStartToEnd) {
    const Vec2 p0(0, 0), control(50, 100), p2(100, 0);
    const Color4F red(1, 0, 0, 1);
    struct Case {
        unsigned segments;
        size_t expected;
    };
    // Zero segments is raised to one, so even that case gives a straight line from p0 to p2.
    const Case cases[] = {{5, 5}, {4, 4}, {100, 100}, {1, 1}, {0, 1}};
    for (const Case& c : cases) {
        DrawNode* node = DrawNode::create();
        EXPECT_EQ(node->getLineWidth(), DrawNode::DEFAULT_LINE_WIDTH);
        node->setLineWidth(3.f);
        node->drawQuadBezier(p0, control, p2, c.segments, red);
        const std::vector<DrawNode::Segment>& s = node->segments();
        ASSERT_EQ(s.size(), c.expected) << c.segments;
        EXPECT_EQ(s.front().from, p0) << c.segments;
        EXPECT_EQ(s.back().to, p2) << c.segments;
        // Joints are compared exactly, not within a tolerance: each segment must start from the
        // very point where the one before it ended, or the curve could show gaps.
        for (size_t i = 1; i < s.size(); ++i) EXPECT_EQ(s[i].from, s[i - 1].to) << c.segments << " at " << i;
        for (const DrawNode::Segment& seg : s) {
            EXPECT_EQ(seg.width, 3.f);
            EXPECT_TRUE(seg.color == red);
        }
        // An even count puts a joint at t = 1/2. With 4 segments that is s[1].to, at t = 2/4,
        // where x = 0/4 + 50/2 + 100/4 = 50 and y = 100/2 = 50. Odd counts have no joint there.
        if (c.expected % 2 == 0) {
            // The curve's middle, B(1/2) = p0/4 + control/2 + p2/4.
            const Vec2 mid = s[c.expected / 2 - 1].to;
            EXPECT_NEAR(mid.x, 50.f, 1e-3f) << c.segments;
            EXPECT_NEAR(mid.y, 50.f, 1e-3f) << c.segments;
        }
        // A segment becomes a quad of two triangles, hence six vertices.
        EXPECT_EQ(node->vertices().size(), c.expected * 6) << c.segments;
    }
}

TEST_F(DrawNodeTest, ShapesDrawInTheOrderAddedInOneCall) {
    Scene* scene = Scene::create();
    DrawNode* node = DrawNode::create();
    node->setBlendFunc(BlendFunc::PREMULTIPLIED);
    node->setPosition(10, 20);
    scene->addChild(node);
    driver.runScene(scene);

    const Color4F green(0, 1, 0, 1), blue(0, 0, 1, 1);
    node->drawSegment(Vec2(0, 0), Vec2(10, 0), 2.f, green);  // 4 wide
    node->drawLine(Vec2(0, 0), Vec2(0, 10), blue);           // line width 2
    const Vec2 square[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    // The border width is 0, so the polygon adds no outline segments and the count below stays at
    // 2.
    node->drawPolygon(square, 4, green, 0.f, blue);
    node->drawDot(Vec2(0, 0), 3.f, blue);
    ASSERT_EQ(node->segments().size(), 2u);
    EXPECT_EQ(node->segments()[0].width, 4.f);
    EXPECT_EQ(node->segments()[1].width, 2.f);

    const std::vector<Vertex>& v = node->vertices();
    // The segment first: its quad spans 2 either side of the x axis.
    float minY = 0.f, maxY = 0.f;
    for (size_t i = 0; i < 6; ++i) {
        minY = std::min(minY, v[i].y);
        maxY = std::max(maxY, v[i].y);
        EXPECT_EQ(v[i].color, Color4B(0, 255, 0, 255));
    }
    EXPECT_FLOAT_EQ(minY, -2.f);
    EXPECT_FLOAT_EQ(maxY, 2.f);
    // Then the line, the polygon's two triangles, and the dot.
    EXPECT_EQ(v[6].color, Color4B(0, 0, 255, 255));
    // Vertices 0 to 5 are the segment, 6 to 11 the line and 12 to 17 the polygon, so index 12 is
    // the first one in the fill colour. The dot takes the rest.
    EXPECT_EQ(v[12].color, Color4B(0, 255, 0, 255));
    EXPECT_EQ(v.back().color, Color4B(0, 0, 255, 255));

    driver.step(1);
    // Four shapes from one node must reach the renderer as a single untextured draw that holds
    // every vertex.
    ASSERT_EQ(drawn().size(), 1u);
    EXPECT_EQ(drawn()[0].node, node);
    EXPECT_EQ(drawn()[0].texture, 0u);
    EXPECT_EQ(drawn()[0].vertexCount, v.size());

    node->clear();
    EXPECT_TRUE(node->segments().empty());
    driver.step(1);
    // A cleared node adds no draw at all, not one with zero vertices.
    EXPECT_TRUE(drawn().empty());
}

}  // namespace
