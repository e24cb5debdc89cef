// The drawable nodes: sprites, the sprite batch, the progress bar, a tile
// map that cannot be read, and the least form of render textures.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ptr.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Renderer.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "engine/scene/TileMap.h"
#include "tests/engine/ResourceTestSupport.h"

using namespace engine;

namespace {

class SpritesTest : public resource_tests::ResourceTest {
protected:
    // sheet_a goes in before sheet_b so that ball.png means the trimmed 10 x 12 frame and not
    // sheet_b's 4 x 4 one. The log is cleared last because sheet_b logs a line for its unreadable
    // frame, and the tests count lines from zero.
    void SetUp() override {
        ResourceTest::SetUp();
        writePng("sheet_a.png", 32, 16);
        writePng("sheet_b.png", 8, 4);
        writePng("strip.png", 40, 20);
        ASSERT_TRUE(ctx().spriteFrames().addSpriteFramesWithFile("sheet_a.plist", "sheet_a.png"));
        ASSERT_TRUE(ctx().spriteFrames().addSpriteFramesWithFile("sheet_b.plist", "sheet_b.png"));
        m_scene = Scene::create();
        m_driver.runScene(m_scene);
        m_log.clear();
    }
    Texture* texture(const char* file) { return ctx().textures().addImage(file); }
    // Refers to the renderer's record of the latest frame, so step the driver first and read the
    // record again after each step.
    const std::vector<DrawRecord>& drawn() { return m_driver.director().renderer().lastFrame(); }
    int linesNaming(const std::string& text) const {
        int n = 0;
        for (const std::string& line : m_log) n += line.find(text) != std::string::npos;
        return n;
    }

    // A plain pointer that does not own the scene; it stays good while the driver runs the scene.
    Scene* m_scene = nullptr;
};

// Runs until stopped, so a running count shows whether it was stopped.
class Forever : public IntervalAction {
public:
    // The pool takes over the first reference, so the caller owns nothing and need not release the
    // action. The 1000 seconds far outlast the single step a test plays, so the action cannot end
    // by itself.
    static Forever* create() {
        auto* a = new Forever();
        a->initWithDuration(1000.f);
        a->autorelease();
        return a;
    }
};

// A game sprite that picks its own frame in init, the way game classes do.
class Marble : public Sprite {
public:
    bool init() override { return initWithSpriteFrameName("ball.png"); }
};

// Corners come as bottom-left, bottom-right, top-left, top-right. Corners 0 and 3 lie opposite
// each other and fix an upright box, so positions are compared there, and texture coordinates at
// all four.
void expectQuad(const Vertex q[4], const Rect& box, const Vec2 uv[4], const char* what) {
    EXPECT_FLOAT_EQ(q[0].x, box.minX()) << what;
    EXPECT_FLOAT_EQ(q[0].y, box.minY()) << what;
    EXPECT_FLOAT_EQ(q[3].x, box.maxX()) << what;
    EXPECT_FLOAT_EQ(q[3].y, box.maxY()) << what;
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(q[k].u, uv[k].x) << what << " corner " << k;
        EXPECT_FLOAT_EQ(q[k].v, uv[k].y) << what << " corner " << k;
    }
}

TEST_F(SpritesTest, MissingPicturesGiveNullAndOneLineNamingThem) {
    struct Case {
        const char* named;
        // Creation is put off in a function so that it runs after the log is cleared, and its line
        // is counted for the right case.
        std::function<Node*()> make;
    };
    const Case cases[] = {
        {"nope.png", [] { return Sprite::createWithSpriteFrameName("nope.png"); }},
        {"images/absent.webp", [] { return Sprite::create("images/absent.webp"); }},
        {"images/gone.webp", [] { return Sprite::create("images/gone.webp", Rect(0, 0, 26, 31)); }},
        {"images/none.webp", [] { return SpriteBatchNode::create("images/none.webp", 220); }},
        {"ProgressBar", [] { return ProgressBar::create(nullptr); }},
        {"maps/saga.tmx", [] { return TileMap::create("maps/saga.tmx"); }},
    };
    for (const Case& c : cases) {
        m_log.clear();
        EXPECT_EQ(c.make(), nullptr) << c.named;
        EXPECT_EQ(m_log.size(), 1u) << c.named;
        // Together with the count above, this shows that the only line logged is the one naming
        // the picture. A bar made from null has no file to name, so its class name is looked for.
        EXPECT_EQ(linesNaming(c.named), 1) << c.named;
    }
}

TEST_F(SpritesTest, ContentSizeFollowsTheFrame) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("ball.png");
    ASSERT_NE(sprite, nullptr);
    // The untrimmed size, not the 10 x 12 packed pixels.
    EXPECT_EQ(sprite->getContentSize(), Size(14, 18));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));

    sprite->setSpriteFrame("arrow.png");
    EXPECT_EQ(sprite->getContentSize(), Size(8, 6));
    SpriteFrame* arrow = sprite->getSpriteFrame();
    // An unknown name leaves the sprite with the frame it had and costs one log line.
    sprite->setSpriteFrame("absent.png");
    EXPECT_EQ(sprite->getSpriteFrame(), arrow);
    EXPECT_EQ(linesNaming("absent.png"), 1);

    // A digit strip cut out of a texture.
    Sprite* digit = Sprite::createWithTexture(texture("strip.png"), Rect(26, 0, 13, 20));
    ASSERT_NE(digit, nullptr);
    EXPECT_EQ(digit->getContentSize(), Size(13, 20));
    EXPECT_EQ(digit->getTexture(), texture("strip.png"));

    // Marble gets its size only if makeAutoreleased runs the overridden init(), which picks the
    // frame.
    Marble* marble = makeAutoreleased<Marble>();
    ASSERT_NE(marble, nullptr);
    EXPECT_EQ(marble->getContentSize(), Size(14, 18));

    // A sprite with no frame is valid but has nothing to draw: localQuad returns false, and
    // callers must check that before they read the corners.
    Sprite* empty = Sprite::create();
    Vertex q[4];
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
    EXPECT_FALSE(empty->localQuad(q));
}

TEST_F(SpritesTest, QuadHonoursTrimFlipRotationAndTextureRects) {
    // sheet_a is 32 x 16; ball.png is 10 x 12 at (2,4), drawn at (3,1) inside
    // its 14 x 18 box; arrow.png is turned in the sheet.
    const float l = 2.f / 32, r = 12.f / 32, t = 4.f / 16, b = 1.f;
    struct Case {
        const char* what;
        std::function<Sprite*()> make;
        Rect box;
        Vec2 uv[4];  // bottom-left, bottom-right, top-left, top-right
    };
    // A flip mirrors the trimmed pixels inside the untrimmed box as well as swapping texture
    // coordinates. Flipped in x the left margin becomes 14 - 3 - 10 = 1, and flipped in y the
    // bottom margin becomes 18 - 1 - 12 = 5. For the file rect, u runs from 10 / 40 to 30 / 40 and
    // v from 5 / 20 to 15 / 20.
    const Case cases[] = {
        {"plain", [] { return Sprite::createWithSpriteFrameName("ball.png"); },
         Rect(3, 1, 10, 12), {{l, b}, {r, b}, {l, t}, {r, t}}},
        {"flip x", [] { auto* s = Sprite::createWithSpriteFrameName("ball.png"); s->setFlipX(true); return s; },
         Rect(1, 1, 10, 12), {{r, b}, {l, b}, {r, t}, {l, t}}},
        {"flip y", [] { auto* s = Sprite::createWithSpriteFrameName("ball.png"); s->setFlipY(true); return s; },
         Rect(3, 5, 10, 12), {{l, t}, {r, t}, {l, b}, {r, b}}},
        {"rotated", [] { return Sprite::createWithSpriteFrameName("arrow.png"); },
         Rect(0, 0, 8, 6), {{20.f / 32, 0}, {20.f / 32, 0.5f}, {26.f / 32, 0}, {26.f / 32, 0.5f}}},
        {"file and rect", [] { return Sprite::create("strip.png", Rect(10, 5, 20, 10)); },
         Rect(0, 0, 20, 10), {{0.25f, 0.75f}, {0.75f, 0.75f}, {0.25f, 0.25f}, {0.75f, 0.25f}}},
        {"texture rect", [this] { auto* s = Sprite::createWithTexture(texture("strip.png")); s->setTextureRect(Rect(0, 0, 20, 20)); return s; },
         Rect(0, 0, 20, 20), {{0, 1}, {0.5f, 1}, {0, 0}, {0.5f, 0}}},
    };
    for (const Case& c : cases) {
        Sprite* sprite = c.make();
        ASSERT_NE(sprite, nullptr) << c.what;
        Vertex q[4];
        ASSERT_TRUE(sprite->localQuad(q)) << c.what;
        expectQuad(q, c.box, c.uv, c.what);
    }
}

TEST_F(SpritesTest, DrawsOneTintedQuadWhereItStands) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("ball.png");
    sprite->setPosition(100, 200);
    sprite->setColor(Color3B(255, 128, 0));
    sprite->setOpacity(64);
    m_scene->addChild(sprite);
    m_driver.step(1);

    ASSERT_EQ(drawn().size(), 1u);
    EXPECT_EQ(drawn()[0].node, sprite);
    EXPECT_EQ(drawn()[0].texture, texture("sheet_a.png")->handle());
    EXPECT_EQ(drawn()[0].vertexCount, 6u);
    // The bottom-left corner is the position, less half the untrimmed box, plus the trim margin:
    // 100 - 7 + 3 = 96 and 200 - 9 + 1 = 192.
    Vertex q[4];
    ASSERT_TRUE(sprite->worldQuad(sprite->nodeToWorldTransform(), q));
    // Anchor in the middle of the 14 x 18 box, trimmed pixels from (3,1).
    EXPECT_FLOAT_EQ(q[0].x, 96.f);
    EXPECT_FLOAT_EQ(q[0].y, 192.f);
    // Opacity becomes the vertex alpha and leaves the colour as it was set; red stays 255 and is
    // not scaled by 64.
    EXPECT_EQ(q[0].color, Color4B(255, 128, 0, 64));

    sprite->setVisible(false);
    m_driver.step(1);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(SpritesTest, FrameAnimationShowsFramesThroughTheDisplayInterface) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("ball.png");
    FrameDisplay* display = sprite;
    SpriteFrame* arrow = ctx().spriteFrames().spriteFrameByName("arrow.png");
    display->showFrame(arrow);
    EXPECT_EQ(display->shownFrame(), arrow);
    EXPECT_EQ(sprite->getContentSize(), Size(8, 6));
    // A null frame is ignored, so the sprite goes on showing the last one.
    display->showFrame(nullptr);
    EXPECT_EQ(display->shownFrame(), arrow);
}

// --- batch --------------------------------------------------------------------

struct BatchTest : SpritesTest {
    SpriteBatchNode* batch = nullptr;
    // Kept in order of creation, so an index here is the number drawOrder() gives back. These are
    // plain pointers; the batch holds the sprites as its children.
    std::vector<Sprite*> balls;

    // n balls at x = 0, 100, 200, ... in the batch at z.
    void fill(int n, int capacity, int z = 22) {
        // Replaces batch but appends to balls, so a test that fills twice must clear balls first.
        // The capacity may be smaller than n.
        batch = SpriteBatchNode::create("sheet_a.png", capacity);
        ASSERT_NE(batch, nullptr);
        m_scene->addChild(batch, 18);
        for (int i = 0; i < n; ++i) {
            Sprite* ball = Sprite::createWithSpriteFrameName("ball.png");
            ball->setPosition(100.f * static_cast<float>(i), 0.f);
            batch->addChild(ball, z);
            balls.push_back(ball);
        }
    }
    // Which ball each drawn quad belongs to, by its left edge.
    std::vector<int> drawOrder() const {
        // Six vertices make one quad, and the first is its bottom-left corner. Ball i stands at
        // 100 * i, so its left edge is at 100 * i - 7 + 3 = 100 * i - 4. An edge at 196 gives (196
        // + 4) / 100 = 2, and lround takes up float error.
        std::vector<int> order;
        const std::vector<Vertex>& v = batch->lastVertices();
        for (size_t i = 0; i + 6 <= v.size(); i += 6) order.push_back(static_cast<int>(std::lround((v[i].x + 4.f) / 100.f)));
        return order;
    }
};

TEST_F(BatchTest, DrawsEveryChildInOneCallAndGrowsPastItsCapacity) {
    fill(5, 2);
    // A hidden child adds no vertices, which leaves 4 quads of 6 and a gap at 3 in the order.
    balls[3]->setVisible(false);
    m_driver.step(1);
    ASSERT_EQ(drawn().size(), 1u);
    EXPECT_EQ(drawn()[0].node, batch);
    EXPECT_EQ(drawn()[0].vertexCount, 4u * 6u);
    EXPECT_EQ(backend().stats().drawCalls, 1u);
    EXPECT_GE(batch->getCapacity(), 5);
    EXPECT_EQ(drawOrder(), (std::vector<int>{0, 1, 2, 4}));
}

TEST_F(BatchTest, ReorderingAChildChangesTheDrawOrderFrameByFrame) {
    fill(3, 220);
    struct Step {
        int ball;
        int z;
        std::vector<int> order;
    };
    // The steps build on each other, starting with all three balls at z 22. After the fourth step
    // ball 1 is at 19 and balls 2 and 0 are both at 30; raising ball 1 to 22 still leaves it
    // lowest, and dropping ball 2 to 19 puts it under ball 1.
    const Step steps[] = {
        {1, 19, {1, 0, 2}},  // covered: below the others
        {1, 19, {1, 0, 2}},  // the same z again changes nothing visible
        {2, 30, {1, 0, 2}},
        {0, 30, {1, 2, 0}},  // equal z: the latest reorder draws last
        {1, 22, {1, 2, 0}},
        {2, 19, {2, 1, 0}},
    };
    for (const Step& s : steps) {
        batch->reorderChild(balls[static_cast<size_t>(s.ball)], s.z);
        m_driver.step(1);
        EXPECT_EQ(drawOrder(), s.order) << "ball " << s.ball << " to z " << s.z;
    }
}

TEST_F(BatchTest, SpriteOnAnotherTextureIsDrawnAndLoggedOnce) {
    fill(2, 4);
    Sprite* gem = Sprite::createWithSpriteFrameName("gem.png");
    gem->setPosition(50, 0);
    batch->addChild(gem, 22);
    // Asking for the z the ball already has still moves it behind its equals, which gives ball 0,
    // gem, ball 1. The change of texture on either side of the gem splits the batch into three
    // draws.
    batch->reorderChild(balls[1], 22);  // the gem sits between the balls
    // Two frames are played to show that the log line is not repeated with each frame.
    m_driver.step(2);
    ASSERT_EQ(drawn().size(), 3u);
    EXPECT_EQ(drawn()[1].texture, texture("sheet_b.png")->handle());
    EXPECT_EQ(linesNaming("SpriteBatchNode"), 1);
}

TEST_F(BatchTest, RemovingAllChildrenStopsTheirActionsOnlyWithCleanup) {
    for (bool cleanup : {true, false}) {
        balls.clear();
        fill(3, 8);
        // The Ptrs keep the sprites alive once the batch lets go of them; without these the action
        // counts below could be read from freed sprites.
        std::vector<Ptr<Sprite>> held(balls.begin(), balls.end());
        for (Sprite* ball : balls) ball->runAction(Forever::create());
        m_driver.step(1);
        batch->removeAllChildren(cleanup);
        EXPECT_EQ(batch->getChildrenCount(), 0);
        for (const Ptr<Sprite>& ball : held) EXPECT_EQ(ball->runningActionCount(), cleanup ? 0 : 1) << cleanup;
    }
}

// --- progress bar -------------------------------------------------------------

TEST_F(SpritesTest, ProgressBarClampsItsPercentage) {
    ProgressBar* bar = ProgressBar::create(Sprite::createWithSpriteFrameName("ball.png"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPercentage(), 0.f);
    EXPECT_EQ(bar->getContentSize(), Size(14, 18));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each pair is the value set and the value expected back. NaN compares false with any bound,
    // and must still come out as 0.
    const float cases[][2] = {{42.5f, 42.5f}, {100.f, 100.f}, {250.f, 100.f}, {-10.f, 0.f}, {nan, 0.f}};
    for (const auto& c : cases) {
        bar->setPercentage(c[0]);
        EXPECT_EQ(bar->getPercentage(), c[1]) << c[0];
    }
}

TEST_F(SpritesTest, ProgressBarDrawsTheLeftPartWithCutTextureCoordinates) {
    struct Case {
        const char* what;
        std::function<Sprite*()> make;
        float percentage;
        Rect box;
        Vec2 uv[4];
    };
    // The box is cut from the left and the texture with it. A quarter of 20 units is 5, and u ends
    // at 0.25 + 0.25 * 0.5 = 0.375. For the turned arrow, half of 8 units is 4, and it is v that
    // stops at 0.25 instead of 0.5, while u keeps its full span.
    const Case cases[] = {
        // 20 x 10 from (10,5) of the 40 x 20 strip: u 0.25..0.75, v 0.75..0.25.
        {"quarter", [] { return Sprite::create("strip.png", Rect(10, 5, 20, 10)); }, 25.f,
         Rect(0, 0, 5, 10), {{0.25f, 0.75f}, {0.375f, 0.75f}, {0.25f, 0.25f}, {0.375f, 0.25f}}},
        {"full", [] { return Sprite::create("strip.png", Rect(10, 5, 20, 10)); }, 100.f,
         Rect(0, 0, 20, 10), {{0.25f, 0.75f}, {0.75f, 0.75f}, {0.25f, 0.25f}, {0.75f, 0.25f}}},
        // Turned in the sheet: the cut runs down the texture, not across.
        {"rotated half", [] { return Sprite::createWithSpriteFrameName("arrow.png"); }, 50.f,
         Rect(0, 0, 4, 6), {{20.f / 32, 0}, {20.f / 32, 0.25f}, {26.f / 32, 0}, {26.f / 32, 0.25f}}},
        // The trimmed pixels start 3 units in: a 10 % bar (1.4 units) shows none of them.
        {"trimmed, inside the margin", [] { return Sprite::createWithSpriteFrameName("ball.png"); }, 10.f,
         Rect(), {}},
    };
    for (const Case& c : cases) {
        // Takes away the bar of the case before, so that the frame holds one draw at most.
        m_scene->removeAllChildren();
        ProgressBar* bar = ProgressBar::create(c.make());
        ASSERT_NE(bar, nullptr) << c.what;
        // A midpoint at the left edge and a change rate in x alone make the bar grow rightward
        // from x = 0 at its full height.
        bar->setMidpoint(Vec2(0, 0));
        bar->setBarChangeRate(Vec2(1, 0));
        bar->setPercentage(c.percentage);
        m_scene->addChild(bar);
        m_driver.step(1);
        Vertex q[4];
        // An empty box marks a case where nothing may be drawn: there is no quad, and the renderer
        // records no draw either.
        if (c.box.size.width == 0.f) {
            EXPECT_FALSE(bar->localQuad(q)) << c.what;
            EXPECT_TRUE(drawn().empty()) << c.what;
            continue;
        }
        ASSERT_TRUE(bar->localQuad(q)) << c.what;
        expectQuad(q, c.box, c.uv, c.what);
        ASSERT_EQ(drawn().size(), 1u) << c.what;
        // The draw is recorded under the bar, not under the sprite it was made from.
        EXPECT_EQ(drawn()[0].node, bar) << c.what;
    }
}

// --- least forms ----------------------------------------------------------------

TEST_F(SpritesTest, RenderTextureCapturesNothingHeadless) {
    // A side of zero is refused with null instead of giving an empty picture.
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    RenderTexture* rt = RenderTexture::create(64, 32);
    ASSERT_NE(rt, nullptr);
    rt->begin();
    EXPECT_TRUE(rt->isCapturing());
    rt->visitNode(m_scene);
    rt->end();
    EXPECT_FALSE(rt->isCapturing());
    EXPECT_FALSE(rt->hasPicture());
    // The image has the size asked for even though nothing was captured, so its size does not tell
    // whether there is a picture; hasPicture() does.
    EXPECT_EQ(rt->image().width(), 64);
    m_log.clear();
    // With no picture, saving fails and logs one line with the file's name. The log is cleared
    // just before, so the line can only come from this call.
    EXPECT_FALSE(rt->saveToFile("photo.png"));
    EXPECT_EQ(linesNaming("photo.png"), 1);
}

}  // namespace
