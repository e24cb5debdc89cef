#pragma once
// The window view: fits the design area into the drawable pixels.
// With the show-all policy the whole design area is visible, scaled by one
// factor min(width / designWidth, height / designHeight), with borders on
// the sides that are left over.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8;
    int depth = 24, stencil = 8;
    int multisamplingCount = 0;
};

enum class ResolutionPolicy { ShowAll, ExactFit, NoBorder };

class View : public Object {
public:
    // Takes its pixel size from the current backend.
    static View* create(const std::string& windowName);

    static void setContextAttributes(const ContextAttributes& attrs);
    static const ContextAttributes& getContextAttributes();

    const std::string& getWindowName() const { return m_windowName; }
    void setFrameSize(const Size& pixels);
    const Size& getFrameSize() const { return m_frameSize; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return m_designSize; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // The visible part of the design area, in design units.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    Transform2D designToPixels() const;
    Vec2 pixelsToDesign(const Vec2& pixel) const;  // pixel y grows downwards

private:
    void recompute();
    std::string m_windowName;
    Size m_frameSize{640.f, 1136.f};
    Size m_designSize{640.f, 1136.f};
    ResolutionPolicy m_policy = ResolutionPolicy::ShowAll;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    Vec2 m_border;  // pixels left and below the design area
};

}  // namespace engine
