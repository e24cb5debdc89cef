/*
 * Turns shapes into coloured triangles as they are added and draws the whole list in one call. The
 * shape methods end in addTriangle, which appends node-space vertices and marks the transformed
 * copy stale. draw rebuilds that copy only when the geometry, world transform or opacity has
 * changed, then hands it to the renderer. Segment records are a separate list, written by
 * drawSegment and drawLine.
 */
#include "engine/scene/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Object.h"
#include "engine/runtime/Renderer.h"

namespace engine {

namespace {
constexpr int kDotSides = 16;
constexpr float kTwoPi = 6.28318530717958647692f;
}  // namespace

DrawNode* DrawNode::create(float defaultLineWidth) { return makeAutoreleased<DrawNode>(defaultLineWidth); }

DrawNode::DrawNode(float defaultLineWidth) : m_lineWidth(defaultLineWidth) {}

void DrawNode::addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4B& color) {
    m_local.push_back(Vertex{a.x, a.y, 0.f, 0.f, color});
    m_local.push_back(Vertex{b.x, b.y, 0.f, 0.f, color});
    m_local.push_back(Vertex{c.x, c.y, 0.f, 0.f, color});
    m_worldValid = false;
}

void DrawNode::addQuad(const Vec2& from, const Vec2& to, float width, const Color4F& color) {
    // The side vector below is half the width at right angles to the line: from (0, 0) to (10, 0)
    // with width 4 it is (0, 2), giving corners at y = -2 and y = 2.
    const Vec2 along = (to - from).normalized();
    // A zero-length segment has no direction and so covers nothing.
    const Vec2 side = Vec2(-along.y, along.x) * (width * 0.5f);
    const Color4B c(color);
    addTriangle(from - side, from + side, to - side, c);
    addTriangle(to - side, from + side, to + side, c);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    m_segments.push_back({from, to, radius * 2.f, color});
    addQuad(from, to, radius * 2.f, color);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    m_segments.push_back({from, to, m_lineWidth, color});
    addQuad(from, to, m_lineWidth, color);
}

void DrawNode::drawQuadBezier(const Vec2& origin, const Vec2& control, const Vec2& destination, unsigned segments,
                              const Color4F& color) {
    // Zero segments becomes one, a straight line to the destination; with two, the middle point at
    // t = 0.5 weighs the three points 0.25, 0.5 and 0.25.
    const unsigned n = std::max(1u, segments);
    Vec2 previous = origin;
    for (unsigned i = 1; i <= n; ++i) {
        // The last point is the destination itself, not a rounded sample.
        Vec2 point = destination;
        if (i < n) {
            const float t = static_cast<float>(i) / static_cast<float>(n);
            const float u = 1.f - t;
            point = origin * (u * u) + control * (2.f * u * t) + destination * (t * t);
        }
        // Going through drawLine also keeps each piece as a segment record.
        drawLine(previous, point, color);
        previous = point;
    }
}

void DrawNode::drawDot(const Vec2& centre, float radius, const Color4F& color) {
    const Color4B c(color);
    Vec2 previous = centre + Vec2(radius, 0.f);
    // A fan of 16 triangles, 48 vertices, that starts and closes at angle 0; it leaves no segment
    // record.
    for (int i = 1; i <= kDotSides; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / kDotSides;
        const Vec2 point = centre + Vec2(std::cos(a), std::sin(a)) * radius;
        addTriangle(centre, previous, point, c);
        previous = point;
    }
}

void DrawNode::drawPolygon(const Vec2* points, int count, const Color4F& fill, float borderWidth,
                           const Color4F& borderColor) {
    if (!points || count < 3) return;
    const Color4B c(fill);
    // The fan from the first point fits convex outlines only: five points give the triangles
    // 0-1-2, 0-2-3 and 0-3-4.
    for (int i = 1; i + 1 < count; ++i) addTriangle(points[0], points[i], points[i + 1], c);
    if (borderWidth <= 0.f) return;
    // The modulo joins the last point to the first. Border quads are centred on the edges and come
    // after the fill, so their inner half covers it.
    for (int i = 0; i < count; ++i) addQuad(points[i], points[(i + 1) % count], borderWidth, borderColor);
}

void DrawNode::clear() {
    m_segments.clear();
    m_local.clear();
    m_worldValid = false;
}

void DrawNode::draw(Renderer& renderer, const Transform2D& world) {
    if (m_local.empty()) return;
    const unsigned opacity = getDisplayedOpacity();
    // Shapes are usually drawn once and never move (track lines): the world
    // vertices of the last frame serve again while nothing changed.
    const bool moved = world.a != m_worldOf.a || world.b != m_worldOf.b || world.c != m_worldOf.c ||
                       world.d != m_worldOf.d || world.tx != m_worldOf.tx || world.ty != m_worldOf.ty;
    // The blend function is not part of this test because it is passed anew with each draw.
    if (!m_worldValid || moved || opacity != m_opacityOf) {
        m_world.resize(m_local.size());
        for (size_t i = 0; i < m_local.size(); ++i) {
            Vertex v = m_local[i];
            const Vec2 p = world.apply(Vec2(v.x, v.y));
            v.x = p.x;
            v.y = p.y;
            // Opacity is applied to the copy and not to m_local, so it does not build up over
            // frames; alpha 200 at opacity 128 gives 100.
            v.color.a = static_cast<uint8_t>(v.color.a * opacity / 255u);
            m_world[i] = v;
        }
        m_worldOf = world;
        m_opacityOf = opacity;
        m_worldValid = true;
    }
    renderer.drawTriangles(this, 0, m_blend, m_world.data(), m_world.size());
}

}  // namespace engine
