/*
 * Routes touches and keys to virtual hooks that subclasses override, and draws plain coloured
 * rectangles. Listeners are made on first need, registered with the input dispatcher under the
 * layer, and afterwards only switched on or off. ColorLayer keeps its colour and alpha as node
 * colour and opacity, and draw() joins the displayed values again.
 */
#include "engine/scene/Layer.h"

#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Renderer.h"

namespace engine {

Layer* Layer::create() { return makeAutoreleased<Layer>(); }

bool Layer::init() {
    setAnchorPoint({0.f, 0.f});
    setContentSize(Director::instance()->getVisibleSize());
    return true;
}

Layer::~Layer() = default;  // the node's destructor drops the listeners

bool Layer::onTouchBegan(Touch*) { return false; }
void Layer::onTouchMoved(Touch*) {}
void Layer::onTouchEnded(Touch*) {}
void Layer::onTouchCancelled(Touch*) {}
void Layer::onKeyPressed(int) {}
void Layer::onKeyReleased(int) {}

// Returns early once a listener exists, so repeated calls can't register a second one. The lambdas
// call the virtual hooks through this, which reaches a subclass's overrides.
void Layer::ensureTouchListener() {
    if (m_touchListener) return;
    m_touchListener = TouchListener::create();
    m_touchListener->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
    m_touchListener->onTouchMoved = [this](Touch* t) { onTouchMoved(t); };
    m_touchListener->onTouchEnded = [this](Touch* t) { onTouchEnded(t); };
    m_touchListener->onTouchCancelled = [this](Touch* t) { onTouchCancelled(t); };
    Context::current().input().addTouchListener(m_touchListener.get(), this);
}

void Layer::setTouchEnabled(bool on) {
    if (on) ensureTouchListener();
    // Switching touches off before any listener exists creates nothing.
    if (m_touchListener) m_touchListener->setEnabled(on);
}

bool Layer::isTouchEnabled() const { return m_touchListener && m_touchListener->isEnabled(); }

void Layer::registerTouchHooks(bool swallow) {
    ensureTouchListener();
    m_touchListener->setEnabled(true);
    // Passing false leaves an earlier request to swallow in force; setSwallowsTouches(false) is
    // the way to clear it.
    if (swallow) m_touchListener->setSwallowTouches(true);
}

// Binds the hooks if needed, but doesn't touch the listener's enabled state.
void Layer::setSwallowsTouches(bool on) {
    ensureTouchListener();
    m_touchListener->setSwallowTouches(on);
}

void Layer::setKeyboardEnabled(bool on) {
    // The listener is bound by the first request to switch keys on and reused from then on.
    if (on && !m_keyListener) {
        m_keyListener = KeyListener::create();
        m_keyListener->onKeyPressed = [this](int code) { onKeyPressed(code); };
        m_keyListener->onKeyReleased = [this](int code) { onKeyReleased(code); };
        Context::current().input().addKeyListener(m_keyListener.get(), this);
    }
    if (m_keyListener) m_keyListener->setEnabled(on);
}

bool Layer::isKeyboardEnabled() const { return m_keyListener && m_keyListener->isEnabled(); }

ColorLayer* ColorLayer::create(const Color4B& color) {
    const Size s = Director::instance()->getVisibleSize();
    return create(color, s.width, s.height);
}

ColorLayer* ColorLayer::create(const Color4B& color, float width, float height) {
    auto* layer = new ColorLayer();
    if (!layer->initWithColor(color, width, height)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ColorLayer::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    // Has to come after Layer::init(), which sets the size to the visible area and would overwrite
    // this one.
    setContentSize({width, height});
    setColor(Color3B(color.r, color.g, color.b));
    // Alpha is kept apart from the colour, so a later setOpacity() replaces it instead of
    // multiplying with it.
    setOpacity(color.a);
    return true;
}

void ColorLayer::draw(Renderer& renderer, const Transform2D& world) {
    const Size& s = getContentSize();
    const Color3B& c = getDisplayedColor();
    const Color4B colour(c.r, c.g, c.b, getDisplayedOpacity());
    Vertex quad[4];
    const Vec2 corners[4] = {{0.f, 0.f}, {s.width, 0.f}, {0.f, s.height}, {s.width, s.height}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = world.apply(corners[i]);
        quad[i].x = p.x;
        quad[i].y = p.y;
        // Texture coordinates are left alone, since the quad is drawn with texture handle 0.
        quad[i].color = colour;
    }
    renderer.drawQuad(this, 0, m_blend, quad);
}

}  // namespace engine
