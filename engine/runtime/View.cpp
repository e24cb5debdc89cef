/*
 * Works out how design units map to window pixels. A change of frame size, design size or policy
 * runs recompute, which stores the scales and border that the conversions and visible-area queries
 * read.
 */
#include "engine/runtime/View.h"

#include <algorithm>

#include "engine/backend/Backend.h"
#include "engine/runtime/Context.h"

namespace engine {

namespace {
ContextAttributes g_attributes;
}

View* View::create(const std::string& windowName) {
    auto* v = new View();
    v->m_windowName = windowName;
    v->setFrameSize(Context::current().backend().drawableSize());
    v->autorelease();
    return v;
}

void View::setContextAttributes(const ContextAttributes& attrs) { g_attributes = attrs; }
const ContextAttributes& View::getContextAttributes() { return g_attributes; }

void View::setFrameSize(const Size& pixels) {
    m_frameSize = pixels;
    recompute();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // recompute divides by the design size, so it must stay above zero.
    if (width <= 0.f || height <= 0.f) return;
    m_designSize = {width, height};
    m_policy = policy;
    recompute();
}

void View::recompute() {
    // A frame without area keeps the last scales, which stay above zero so that designToPixels can
    // be inverted.
    if (m_frameSize.width <= 0.f || m_frameSize.height <= 0.f) return;
    float sx = m_frameSize.width / m_designSize.width;
    float sy = m_frameSize.height / m_designSize.height;
    // A 640 by 1136 design in a 1280 by 1136 frame gives sx 2 and sy 1: ShowAll takes 1 and leaves
    // 320 pixels on each side, while NoBorder takes 2 and gets a y border of -568, the part
    // cropped at each end.
    switch (m_policy) {
        case ResolutionPolicy::ShowAll: sx = sy = std::min(sx, sy); break;
        case ResolutionPolicy::NoBorder: sx = sy = std::max(sx, sy); break;
        case ResolutionPolicy::ExactFit: break;
    }
    m_scaleX = sx;
    m_scaleY = sy;
    m_border = {(m_frameSize.width - m_designSize.width * sx) * 0.5f,
                (m_frameSize.height - m_designSize.height * sy) * 0.5f};
}

Size View::getVisibleSize() const {
    if (m_policy == ResolutionPolicy::NoBorder) {
        return {m_frameSize.width / m_scaleX, m_frameSize.height / m_scaleY};
    }
    return m_designSize;
}

Vec2 View::getVisibleOrigin() const {
    if (m_policy == ResolutionPolicy::NoBorder) {
        const Size v = getVisibleSize();
        // When 640 by 568 of a 640 by 1136 design is visible, the origin is (0, 284).
        return {(m_designSize.width - v.width) * 0.5f, (m_designSize.height - v.height) * 0.5f};
    }
    return {};
}

Transform2D View::designToPixels() const {
    // Pixels grow downwards; design y grows upwards.
    Transform2D t;
    t.a = m_scaleX;
    t.d = -m_scaleY;
    t.tx = m_border.x;
    t.ty = m_frameSize.height - m_border.y;
    return t;
}

Vec2 View::pixelsToDesign(const Vec2& pixel) const { return designToPixels().inverse().apply(pixel); }

}  // namespace engine
