/*
 * Bridges two scenes so that the old one's graphics can be freed before the new one loads its own.
 * scene() stores the target id in the layer; the end of the entering transition starts the frame
 * updates, and the first update clears the caches, looks up the target's builder and fades to the
 * scene it makes. If there is no valid id, builder or scene, the loading picture stays up.
 */
#include "frontend/LoadingScene.h"

#include "core/AssetsHelper.h"
#include "core/Layout.h"
#include "engine/base/Log.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Transition.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frontend/TargetSceneBuilders.h"

engine::Scene* LoadingScene::scene(TargetScenes target) {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    if (LoadingScene* layer = LoadingScene::create()) {
        layer->setTarget(target);
        scene->addChild(layer);
    }
    return scene;
}

LoadingScene* LoadingScene::create() { return engine::makeAutoreleased<LoadingScene>(); }

LoadingScene::~LoadingScene() {
    engine::log("LoadingScene deconstructor begin");
    engine::log("LoadingScene deconstructor end");
}

bool LoadingScene::init() {
    if (!engine::Layer::init()) return false;
    // Without its texture the picture is missing (the engine says so); the
    // hop works all the same.
    if (engine::Sprite* picture = AssetsHelper::getLoadingSprite()) {
        picture->setPosition(static_cast<float>(Layout::HALF_WIDTH), static_cast<float>(Layout::HALF_HEIGHT));
        addChild(picture, 1);
    }
    return true;
}

void LoadingScene::onEnter() {
    engine::log("LoadingScene onEnter");
    engine::Layer::onEnter();
}

void LoadingScene::onEnterTransitionDidFinish() {
    engine::log("LoadingScene: transition did finish");
    engine::Layer::onEnterTransitionDidFinish();
    // Started here and not in onEnter: during the transition the scene before is still alive and
    // holds its textures, so a purge then would free little.
    scheduleUpdate();
}

void LoadingScene::onExit() {
    engine::log("LoadingScene onExit");
    engine::Layer::onExit();
}

void LoadingScene::update(float) {
    // The fade to the next scene takes 0.1 s, and another update in that time would build the
    // target a second time. After a failed lookup this also keeps the message from being logged
    // each frame.
    unscheduleAllCallbacks();
    // The scene before has left by now, so its frames and textures count as
    // unused; the target loads its own sheets afresh after this.
    engine::Context& context = engine::Context::current();
    // Frames go first, since a cached frame can keep its texture counted as in use.
    context.spriteFrames().removeUnusedSpriteFrames();
    context.textures().removeUnusedTextures();

    if (!TargetSceneBuilders::isValid(m_target)) {
        engine::log("Can't load next invalid scene.");
        return;
    }
    TargetSceneBuilders::Builder builder = TargetSceneBuilders::builderFor(m_target);
    if (!builder) {
        engine::log("[LoadingScene] no scene for target %d yet", static_cast<int>(m_target));
        return;
    }
    engine::Scene* next = builder();
    if (!next) {
        engine::log("[LoadingScene] the scene for target %d could not be made", static_cast<int>(m_target));
        return;
    }
    engine::Director::instance()->replaceScene(engine::FadeTransition::create(0.1f, next));
}
