/*
 * Replaces the running scene through a page turn; the depth test goes on first, because the
 * turning page bends in depth.
 */
#include "sidegames/runner/RunnerPages.h"

#include "engine/runtime/Director.h"
#include "engine/runtime/Transition.h"

namespace RunnerPages {

void turnTo(engine::Scene* next, bool backwards) {
    engine::Director* director = engine::Director::instance();
    director->setDepthTest(true);
    director->replaceScene(engine::PageTurnTransition::create(0.5f, next, backwards));
}

}  // namespace RunnerPages
