/*
 * Sets a scene's anchor to its lower-left corner and its size to the director's visible size.
 */
#include "engine/scene/Scene.h"

#include "engine/runtime/Director.h"

namespace engine {

Scene* Scene::create() { return makeAutoreleased<Scene>(); }

bool Scene::init() {
    setAnchorPoint({0.f, 0.f});
    setContentSize(Director::instance()->getVisibleSize());
    return true;
}

}  // namespace engine
