#pragma once
// A node that fills the design area and can take touches and keys through
// its own hooks. setTouchEnabled/registerTouchHooks and
// setKeyboardEnabled bind one listener each to the hooks, however often
// they are asked, so every event reaches a hook once.
#include "engine/base/Ptr.h"
#include "engine/runtime/InputDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    ~Layer() override;

    // Touch hooks; the default began claims nothing.
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);
    // Key hooks; the back key arrives as KeyCode::BACK on release.
    virtual void onKeyPressed(int keyCode);
    virtual void onKeyReleased(int keyCode);

    // Switches the hook listener on or off (off keeps the binding).
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const;
    // Binds the hooks as a one-by-one listener; swallow once asked stays on.
    void registerTouchHooks(bool swallow);
    void setSwallowsTouches(bool on);
    void setKeyboardEnabled(bool on);
    bool isKeyboardEnabled() const;

private:
    void ensureTouchListener();
    Ptr<TouchListener> m_touchListener;
    Ptr<KeyListener> m_keyListener;
};

// A solid rectangle, the design area by default.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(const Color4B& color);
    static ColorLayer* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);

    void draw(Renderer& renderer, const Transform2D& world) override;
    void setBlendFunc(BlendFunc blend) { m_blend = blend; }

private:
    BlendFunc m_blend = BlendFunc::ALPHA;
};

}  // namespace engine
