// What players see: a scene with every drawable kind, drawn by the software
// renderer and compared with a stored picture.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/actions/RotateActions.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/resources/Files.h"
#include "engine/resources/Image.h"
#include "engine/resources/Texture.h"
#include "engine/resources/TextureCache.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "tests/support/Screenshot.h"

using namespace engine;

namespace {

// An absolute path outside the fixtures, so the test that draws the full scene first makes sure
// the file is there.
const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A picture with an arrow pointing right, so turns and flips show.
Image arrow(int w, int h, Color3B c) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Pixels are stored row by row with four bytes each: red, green, blue, alpha.
            uint8_t* p = img.pixels().data() + (static_cast<size_t>(y) * w + x) * 4;
            const int dy = std::abs(y - h / 2);
            const bool shaft = dy < h / 8 && x < w * 2 / 3;
            // The head starts at half the width and narrows to a point on the right. For 96 × 64
            // its half height is 48 · 64 / 48 / 2 = 32 at x = 48 and 0 at x = 95. The shaft is the
            // band with dy below 8 and x below 64.
            const bool head = x >= w / 2 && dy < (w - x) * h / (w / 2) / 2;
            const bool in = shaft || head;
            p[0] = in ? c.r : 30;
            p[1] = in ? c.g : 30;
            p[2] = in ? c.b : 30;
            // The ground around the arrow is partly transparent, so blending shows in the picture
            // as well.
            p[3] = in ? 255 : 90;
        }
    return img;
}

// Solid blocks for the four glyphs of the fixture font.
void writeFontPage(const std::string& dir) {
    Image page(64, 32);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 28; ++x) {
            uint8_t* p = page.pixels().data() + (static_cast<size_t>(y) * 64 + x) * 4;
            p[0] = p[1] = p[2] = 255;
            // Blocks 8 wide start at x = 0, 10 and 20 and fill rows 2 to 13; the gaps between them
            // stay clear.
            p[3] = (x % 10 < 8 && y > 1) ? 255 : 0;
        }
    page.savePng(dir + "tiny.png");
}

// Builds the scene for the reference picture and writes the images it needs into the scratch
// folder. It takes the backend from the current context, so a driver must already exist, with that
// folder among its search roots. Children added to the scene share one z-order, so later ones are
// drawn over earlier ones.
Scene* everyDrawable(const std::string& scratch) {
    Backend& backend = Context::current().backend();
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(Color4B{40, 60, 90, 255}));

    Texture* tex = Texture::create(backend, arrow(96, 64, Color3B{250, 210, 60}), "arrow");
    // Each row shows one or two features: plain, turned, flipped, tinted, and last a mix of turn,
    // flip, tint and transparency. All share one texture.
    const struct {
        float x, y, rotation;
        bool flip;
        Color3B tint;
        uint8_t opacity;
    } sprites[] = {{110, 1000, 0, false, Color3B::WHITE, 255},
                   {320, 1000, 45, false, Color3B::WHITE, 255},
                   {530, 1000, 0, true, Color3B::WHITE, 255},
                   {110, 880, 0, false, Color3B{255, 80, 80}, 255},
                   {320, 880, -30, true, Color3B{80, 255, 120}, 160}};
    for (const auto& s : sprites) {
        Sprite* sp = Sprite::createWithTexture(tex);
        sp->setPosition(s.x, s.y);
        sp->setRotation(s.rotation);
        sp->setFlipX(s.flip);
        sp->setColor(s.tint);
        sp->setOpacity(s.opacity);
        scene->addChild(sp);
    }

    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(tex, 4);
    for (int i = 0; i < 6; ++i) {
        Sprite* sp = Sprite::createWithTexture(tex);
        sp->setScale(0.5f);
        sp->setPosition(60.f + 50.f * i, 770.f);
        sp->setRotation(30.f * i);
        // The z-order falls from 6 to 1, so the sprite added last is drawn first and the batch has
        // to sort its children.
        batch->addChild(sp, 6 - i);
    }
    scene->addChild(batch);

    ColorLayer* veil = ColorLayer::create(Color4B{255, 255, 255, 90}, 200, 120);
    veil->setPosition(400, 720);
    scene->addChild(veil);

    DrawNode* curve = DrawNode::create(6.f);
    curve->drawQuadBezier(Vec2{40, 560}, Vec2{320, 760}, Vec2{600, 560}, 16, Color4F{1.f, 0.4f, 0.8f, 1.f});
    curve->drawSegment(Vec2{40, 520}, Vec2{600, 520}, 3.f, Color4F{0.2f, 1.f, 1.f, 1.f});
    scene->addChild(curve);

    Texture* full = Texture::create(backend, arrow(200, 30, Color3B{90, 230, 90}), "bar");
    // Both ends and the middle. The rows are 45 apart and the bars 30 high, so they do not touch.
    const float percents[] = {0.f, 50.f, 100.f};
    for (int i = 0; i < 3; ++i) {
        ProgressBar* bar = ProgressBar::create(Sprite::createWithTexture(full));
        bar->setPercentage(percents[i]);
        bar->setPosition(320, 460.f - 45.f * i);
        scene->addChild(bar);
    }

    // Has to come before the label is created, since the font's page picture is loaded from there.
    writeFontPage(scratch);
    LabelBMFont* bm = LabelBMFont::create("AB AB", "tiny.fnt");
    bm->setScale(3.f);
    bm->setPosition(160, 250);
    scene->addChild(bm);

    LabelTTF* ttf = LabelTTF::create("Kesh 123", kFont, 44.f);
    ttf->setColor(Color3B{255, 240, 200});
    ttf->setPosition(420, 250);
    scene->addChild(ttf);

    Image dot(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            uint8_t* p = dot.pixels().data() + (static_cast<size_t>(y) * 16 + x) * 4;
            p[0] = p[1] = p[2] = 255;
            // A disc of radius 7 around (8, 8): the squared distance has to stay below 49.
            p[3] = ((x - 8) * (x - 8) + (y - 8) * (y - 8) < 49) ? 255 : 0;
        }
    dot.savePng(scratch + "dot.png");
    ParticleSystem* fire = ParticleSystem::create("effects/emitter.plist");
    if (fire) {
        // The result is compared as a picture, so the particles have to land in the same places on
        // every run.
        fire->setRandomSeed(7);
        fire->setPosition(320, 120);
        scene->addChild(fire);
    }
    return scene;
}

TEST(ScreenshotTest, EveryDrawableKind) {
    HeadlessDriver driver({640.f, 1136.f}, HeadlessDriver::Drawing::Software);
    Files& files = driver.context().files();
    files.addSearchRoot(driver.writablePath(), true);
    files.addSearchRoot(std::string(KESH_FIXTURES) + "/resources/");
    // Fatal, so a missing font is reported as such and not as a picture that differs.
    ASSERT_TRUE(std::ifstream(kFont).good()) << "DejaVu is part of the test dependencies";
    // The scene is built only after both search roots are set, because creating the bitmap label
    // and the fire looks up files.
    driver.runScene(everyDrawable(driver.writablePath()));
    // At 50 births a second about 49 particles are out by now, and none has reached the shortest
    // life of 1.75 s.
    driver.step(59);  // the particles have a second of life
    const auto cmp = testing_support::compareWithReference(testing_support::grabFrame(),
                                                           std::string(KESH_FIXTURES) + "/screens/every_drawable.png");
    EXPECT_TRUE(cmp.matched) << cmp.message;
}

// Lines of one label: stacked at the font's line height, each centred in
// the block, the block centred in its box, a blank line keeping its place.
TEST(ScreenshotTest, TtfLabelWithLineBreaks) {
    HeadlessDriver driver({320.f, 200.f}, HeadlessDriver::Drawing::Software);
    // The design size equals the window size, so one unit in the scene is one pixel in the
    // picture.
    driver.director().getView()->setDesignResolutionSize(320.f, 200.f, ResolutionPolicy::ShowAll);
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(Color4B{235, 228, 210, 255}));
    // The box is 320 − 40 by 200 − 40, which leaves a margin of 20 on every side.
    ColorLayer* box = ColorLayer::create(Color4B{200, 190, 170, 255}, 280, 160);
    box->setPosition(20, 20);
    scene->addChild(box);
    // The label's area has the size of the coloured box. With the anchor at the lower left corner
    // and the same position, the two coincide, so any text off centre is easy to see.
    LabelTTF* label = LabelTTF::create("Kesh\nmany lines\n\nend", kFont, 24.f, Size(280.f, 160.f),
                                       LabelTTF::HAlign::Center, LabelTTF::VAlign::Center);
    label->setColor(Color3B{30, 30, 60});
    label->setAnchorPoint({0.f, 0.f});
    label->setPosition(20, 20);
    scene->addChild(label);
    // Nothing in this scene moves, so no frames need to be stepped before the picture is taken.
    driver.runScene(scene);
    const auto cmp = testing_support::compareWithReference(testing_support::grabFrame(),
                                                           std::string(KESH_FIXTURES) + "/screens/label_lines.png");
    EXPECT_TRUE(cmp.matched) << cmp.message;
}

}  // namespace
