#include "core/OrientedBoundingBox.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace {
// Below this squared edge length the box is a line or a point: its axis
// would have no length and every projection would be NaN.
constexpr float kMinEdgeSquared = 1e-6f;
}  // namespace

void OrientedBoundingBox::Init(engine::Node* node) {
    if (!node) return;
    const engine::Size size = node->getContentSize();
    const engine::Vec2 anchor = node->getAnchorPoint();
    const float w = size.width, h = size.height;
    const float ax = anchor.x, ay = anchor.y;

    corners.push_back(node->convertToWorldSpaceAR({-ax * w, -ay * h}));
    corners.push_back(node->convertToWorldSpaceAR({(1 - ax) * w, -ay * h}));
    corners.push_back(node->convertToWorldSpaceAR({(1 - ax) * w, (1 - ay) * h}));
    corners.push_back(node->convertToWorldSpaceAR({-ax * w, (1 - ay) * h}));

    const engine::Vec2 c0 = corners[0];
    engine::Vec2 e0 = corners[1] - c0;
    engine::Vec2 e1 = corners[3] - c0;
    const float l0 = e0.lengthSquared();
    const float l1 = e1.lengthSquared();
    m_empty = !(l0 >= kMinEdgeSquared && l1 >= kMinEdgeSquared && std::isfinite(l0) && std::isfinite(l1));
    if (m_empty) return;
    e0 = e0 / l0;
    e1 = e1 / l1;
    axes.push_back(e0);
    axes.push_back(e1);
    origins.push_back(c0.dot(e0));
    origins.push_back(c0.dot(e1));
}

bool OrientedBoundingBox::IsOverlapsTo(const OrientedBoundingBox& other) const {
    if (m_empty || other.m_empty) return false;
    for (int a = 0; a < 2; ++a) {
        float tMin = other.corners[0].dot(axes[a]);
        float tMax = tMin;
        for (int c = 1; c < 4; ++c) {
            const float t = other.corners[c].dot(axes[a]);
            if (t < tMin) tMin = t;
            if (t > tMax) tMax = t;
        }
        if (tMin > origins[a] + 1 || tMax < origins[a]) return false;
    }
    return true;
}
