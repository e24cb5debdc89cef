// The pack as players see it: the seven balls (rolling, skill and laser
// balls) above a level-cleared dialog, drawn by the software renderer from
// the built pack and compared with a stored picture.
//
// The reference is drawn at half size to keep it small. KESH_PACK_PICTURE=
// <file.png> draws the full 640 x 1136 frame into that file instead (the
// README's picture is made this way).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/AssetsHelper.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/resources/Files.h"
#include "engine/resources/Image.h"
#include "engine/runtime/Context.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Screenshot.h"

using namespace engine;

namespace {

Sprite* framed(const std::string& frame, float x, float y, Node* parent, float scale = 1.f) {
    Sprite* s = Sprite::createWithSpriteFrameName(frame);
    if (!s) return nullptr;
    s->setPosition(x, y);
    s->setScale(scale);
    parent->addChild(s);
    return s;
}

void label(const std::string& text, const std::string& font, float x, float y, Node* parent) {
    LabelBMFont* l = LabelBMFont::create(text, font);
    if (!l) return;
    l->setPosition(x, y);
    parent->addChild(l);
}

Scene* ballsAndDialog() {
    Scene* scene = Scene::create();
    Sprite* map = Sprite::create("images/map_texture_2_coral.webp");
    if (map) {
        map->setPosition(320, 568);
        scene->addChild(map);
    }
    // Seven colours across; roll frames down, then the skill balls.
    const char letters[] = "abcdefg";
    const int rolls[] = {1, 4, 8, 12};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 7; ++col) {
            char name[32];
            std::snprintf(name, sizeof name, "%c_%03d.png", letters[col], rolls[row]);
            framed(name, 116.f + col * 68.f, 1070.f - row * 64.f, scene);
        }
    const char* skills[] = {"a_back.png", "b_bomb.png", "c_stop.png", "d_slow.png", "e_laser.png", "laser.png", "f_explode_003.png"};
    for (int col = 0; col < 7; ++col) framed(skills[col], 116.f + col * 68.f, 1070.f - 4 * 64.f, scene);

    Node* dialog = Node::create();
    dialog->setPosition(320, 400);
    dialog->setScale(0.8f);
    scene->addChild(dialog);
    framed("level_layer_bg.png", 0, 0, dialog);
    framed("level_cleared.png", 0, 255, dialog);
    framed("large_star.png", -105, 135, dialog, 1.3f);
    framed("large_star.png", 0, 160, dialog, 1.5f);
    framed("large_star_black.png", 105, 135, dialog, 1.3f);
    label("Score", AssetsHelper::FONT_DEFAULT, -110, 30, dialog);
    label("12840", AssetsHelper::FONT_TOP_SCORE, 90, 30, dialog);
    label("Best score", AssetsHelper::FONT_DEFAULT_SMALL, -110, -45, dialog);
    label("9615", AssetsHelper::FONT_SCORE, 90, -45, dialog);
    label("Time bonus +350", AssetsHelper::FONT_COMB, 0, -120, dialog);
    framed("select_level_normal.png", -165, -245, dialog);
    framed("replay_normal.png", 0, -245, dialog);
    framed("next_level_normal.png", 165, -245, dialog);
    Sprite* praise = framed("excellent.png", 470, 705, scene);
    if (praise) praise->setRotation(-10);
    return scene;
}

TEST(PackPictureTest, BallsAndDialog) {
    const char* picture = std::getenv("KESH_PACK_PICTURE");
    const Size drawable = picture ? Size(640.f, 1136.f) : Size(320.f, 568.f);
    HeadlessDriver driver(drawable, HeadlessDriver::Drawing::Software);
    driver.context().files().addSearchRoot(std::string(KESH_ASSETS) + "/", true);
    AssetsHelper::init();
    AssetsHelper::loadGameScene();
    driver.runScene(ballsAndDialog());
    const Image frame = testing_support::grabFrame();
    if (picture) {
        EXPECT_TRUE(frame.savePng(picture)) << picture;
        return;
    }
    // A frame that moves within its sheet (another frame of it changed size)
    // lands on other texels under the renderer's sampling at this scale and
    // flips a few hundred edge pixels: a changed sheet draws its picture
    // again (KESH_UPDATE_SCREENS=1 with the old reference removed).
    const auto cmp = testing_support::compareWithReference(
        frame, std::string(KESH_FIXTURES) + "/screens/pack_balls_and_dialog.png", 8,
        testing_support::kPlayScreenSlack);
    EXPECT_TRUE(cmp.matched) << cmp.message;
}

}  // namespace
