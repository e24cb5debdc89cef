#pragma once
// Lines, curves, dots and polygons in flat colours, in node space.
//
// Each shape is turned into triangles when it is added and the node draws
// them all in one call, in the order they were added. Lines are thin quads
// without caps: a segment of radius r is 2r wide; drawLine and the curves
// use the line width. The segments are also kept as records, so callers can
// read back what was drawn.
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    static constexpr float DEFAULT_LINE_WIDTH = 2.f;

    struct Segment {
        Vec2 from;
        Vec2 to;
        float width = 0.f;  // full width across the line
        Color4F color;
    };

    static DrawNode* create(float defaultLineWidth = DEFAULT_LINE_WIDTH);
    explicit DrawNode(float defaultLineWidth = DEFAULT_LINE_WIDTH);

    void setLineWidth(float width) { m_lineWidth = width; }
    float getLineWidth() const { return m_lineWidth; }
    // Premultiplied alpha (one, one minus source alpha) unless set.
    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc getBlendFunc() const { return m_blend; }

    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    // A segment as wide as the line width.
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    // The quadratic curve from origin through control to destination as
    // `segments` straight lines of the line width (at least one).
    void drawQuadBezier(const Vec2& origin, const Vec2& control, const Vec2& destination, unsigned segments,
                        const Color4F& color);
    // A filled circle.
    void drawDot(const Vec2& centre, float radius, const Color4F& color);
    // A filled convex polygon with an optional border (width 0: none).
    void drawPolygon(const Vec2* points, int count, const Color4F& fill, float borderWidth,
                     const Color4F& borderColor);
    // Forgets every shape.
    void clear();

    const std::vector<Segment>& segments() const { return m_segments; }
    // Triangle vertices in node space, in drawing order.
    const std::vector<Vertex>& vertices() const { return m_local; }

    void draw(Renderer& renderer, const Transform2D& world) override;

private:
    void addQuad(const Vec2& from, const Vec2& to, float width, const Color4F& color);
    void addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4B& color);

    float m_lineWidth;
    BlendFunc m_blend = BlendFunc::PREMULTIPLIED;
    std::vector<Segment> m_segments;
    std::vector<Vertex> m_local;
    std::vector<Vertex> m_world;  // reused each frame
    // m_world is m_local under m_worldOf at m_opacityOf.
    Transform2D m_worldOf;
    unsigned m_opacityOf = 0;
    bool m_worldValid = false;
};

}  // namespace engine
