/*
 * Holds an incoming and an outgoing scene and draws the change between them from elapsed time over
 * duration. begin takes the outgoing scene and resets the clock, advance moves it, and visit turns
 * it into a progress value for drawTransition, which the subclasses override with their own
 * effect. takeOutScene hands the old scene back to the caller.
 */
#include "engine/runtime/Transition.h"

#include <algorithm>

#include "engine/runtime/Director.h"
#include "engine/runtime/Renderer.h"

namespace engine {

bool TransitionScene::initWithDuration(float duration, Scene* inScene) {
    if (!inScene || !Scene::init()) return false;
    m_in = inScene;
    // A negative duration becomes 0, which counts as finished from the start.
    m_duration = std::max(0.f, duration);
    return true;
}

void TransitionScene::begin(Scene* outgoing) {
    m_out = outgoing;
    m_elapsed = 0.f;
}

// Clamped to the duration, so a long last frame cannot push the progress past 1.
void TransitionScene::advance(float dt) { m_elapsed = std::min(m_duration, m_elapsed + dt); }

Ptr<Scene> TransitionScene::takeOutScene() {
    Ptr<Scene> out = std::move(m_out);
    return out;
}

void TransitionScene::visit(Renderer& renderer, const Transform2D& parent) {
    // Without a duration the progress is 1, the end state, instead of 0 divided by 0.
    const float p = m_duration > 0.f ? m_elapsed / m_duration : 1.f;
    drawTransition(renderer, parent, p);
}

void TransitionScene::drawTransition(Renderer& renderer, const Transform2D& parent, float) {
    if (m_in) m_in->visit(renderer, parent);
}

FadeTransition* FadeTransition::create(float duration, Scene* scene, const Color3B& color) {
    auto* t = new FadeTransition();
    t->m_color = color;
    if (!t->initWithDuration(duration, scene)) {
        // The object is not autoreleased yet, so on failure it has to be deleted here.
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

namespace {
// A full-screen quad of one colour over whatever was drawn.
void shade(Renderer& renderer, const Node* source, const Transform2D& at, const Size& s, const Color4B& c) {
    Vertex quad[4];
    const Vec2 corners[4] = {{0.f, 0.f}, {s.width, 0.f}, {0.f, s.height}, {s.width, s.height}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 pt = at.apply(corners[i]);
        quad[i].x = pt.x;
        quad[i].y = pt.y;
        quad[i].color = c;
    }
    renderer.drawQuad(source, 0, BlendFunc::ALPHA, quad);
}
}  // namespace

void FadeTransition::drawTransition(Renderer& renderer, const Transform2D& parent, float p) {
    float alpha;
    // The colour is fully opaque at p = 0.5, which hides the switch of scenes; p = 0.25 and p =
    // 0.75 both give alpha 0.5, stored as 127.
    if (p < 0.5f) {
        if (m_out) m_out->visit(renderer, parent);
        alpha = p * 2.f;
    } else {
        if (m_in) m_in->visit(renderer, parent);
        alpha = (1.f - p) * 2.f;
    }
    const Color4B c(m_color.r, m_color.g, m_color.b, static_cast<uint8_t>(std::clamp(alpha, 0.f, 1.f) * 255.f));
    shade(renderer, this, parent, Director::instance()->getVisibleSize(), c);
}

PageTurnTransition* PageTurnTransition::create(float duration, Scene* scene, bool backwards) {
    auto* t = new PageTurnTransition();
    t->m_backwards = backwards;
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void PageTurnTransition::drawTransition(Renderer& renderer, const Transform2D& parent, float p) {
    // Forwards the old page folds away over the new scene; backwards the new
    // page unfolds over the old one. Either way the page hinges on the left.
    Scene* under = m_backwards ? m_out.get() : m_in.get();
    Scene* page = m_backwards ? m_in.get() : m_out.get();
    // Share of its full width that the page has: at p = 0.25 it is 0.75 forwards and 0.25
    // backwards.
    const float open = std::clamp(m_backwards ? p : 1.f - p, 0.f, 1.f);
    if (under) under->visit(renderer, parent);
    if (!page || open <= 0.f) return;
    Transform2D squeeze;
    squeeze.a = open;
    const Transform2D at = parent * squeeze;
    page->visit(renderer, at);
    // The turning page darkens as it folds.
    const auto dark = static_cast<uint8_t>((1.f - open) * 120.f);
    // Drawn with the page's own squeezed transform, so the scene beside it stays unshaded; at open
    // = 0.25 the alpha is 90.
    shade(renderer, this, at, Director::instance()->getVisibleSize(), Color4B(0, 0, 0, dark));
}

}  // namespace engine
