/*
 * Prepares the view at launch, runs the game's loading step and starts the splash scene, then
 * turns background and foreground events into stopping and starting the director's animation. The
 * hooks keep no state here; those that need the director fetch the shared instance.
 */
#include "core/AppDelegate.h"

#include "core/GameModule.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"
#include "frontend/SplashScene.h"

namespace {
// Equals Layout::WIDTH × Layout::HEIGHT; the view needs it before Layout is set.
const engine::Size designResolutionSize(640.f, 1136.f);
}  // namespace

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() = default;

void AppDelegate::setUpContextAttributes() {
    engine::ContextAttributes attributes;
    attributes.red = 8;
    attributes.green = 8;
    attributes.blue = 8;
    attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    attributes.multisamplingCount = 0;
    engine::View::setContextAttributes(attributes);
}

bool AppDelegate::didFinishLaunching() {
    engine::Director* director = engine::Director::instance();
    engine::View* view = director->getView();
    // A view the director already has is reused, and a new one is made only when there is none.
    if (!view) {
        view = engine::View::create("Kesh");
        director->setView(view);
    }
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0f / 60);
    view->setDesignResolutionSize(designResolutionSize.width, designResolutionSize.height,
                                  engine::ResolutionPolicy::ShowAll);
    // Runs before the splash scene is built, so whatever it loads is in place when scene code
    // first executes.
    GameModule::initLoad();
    director->runWithScene(SplashScene::scene());
    return true;
}

void AppDelegate::didEnterBackground() { engine::Director::instance()->stopAnimation(); }

void AppDelegate::willEnterForeground() { engine::Director::instance()->startAnimation(); }
