/*
 * Builds a scene of moving sprites that share one texture painted in memory, so no picture file is
 * needed. The texture goes to the current context's backend, which must therefore exist before the
 * call. Running the returned scene is left to the caller.
 */
#include "tests/support/Scenarios.h"

#include "engine/actions/MoveActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/Sequence.h"
#include "engine/resources/Image.h"
#include "engine/resources/Texture.h"
#include "engine/runtime/Context.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace testing_support {

Scene* spriteField(int count, int rotatedEvery) {
    Image image(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            uint8_t* p = image.pixels().data() + (static_cast<size_t>(y) * 32 + static_cast<size_t>(x)) * 4;
            // A disc of radius 15 round (16, 16): the corner (0, 0) gives 512, which is not below
            // 225, and stays transparent.
            const bool inside = (x - 16) * (x - 16) + (y - 16) * (y - 16) < 15 * 15;
            p[0] = static_cast<uint8_t>(60 + x * 6);
            p[1] = static_cast<uint8_t>(60 + y * 6);
            p[2] = 200;
            p[3] = inside ? 255 : 0;
        }
    Texture* texture = Texture::create(Context::current().backend(), image, "field");
    Scene* scene = Scene::create();
    const int columns = 25;
    for (int i = 0; i < count; ++i) {
        Sprite* s = Sprite::createWithTexture(texture);
        s->setTag(i);
        // Columns wrap after 25 and rows after 45: sprite 26 lands at (44, 64), and sprite 1125
        // falls on sprite 0's place again.
        s->setPosition(Vec2{20.f + 24.f * static_cast<float>(i % columns), 40.f + 24.f * static_cast<float>(i / columns % 45)});
        const float dx = 10.f + static_cast<float>(i % 7);
        s->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(0.5f, Vec2{dx, 0.f}), MoveBy::create(0.5f, Vec2{-dx, 0.f}))));
        // The test for > 0 comes first so that a zero never reaches the modulo.
        if (rotatedEvery > 0 && i % rotatedEvery == 0) {
            s->setRotation(30.f);
            s->runAction(RepeatForever::create(RotateBy::create(2.f, 360.f)));
        }
        scene->addChild(s);
    }
    return scene;
}

}  // namespace testing_support
