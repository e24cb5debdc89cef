#pragma once
// A node's content rectangle carried into world space: four corners and the
// two edge directions, each axis scaled by 1/|edge|² so the box itself
// projects onto [origin, origin + 1] along it.
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

class OrientedBoundingBox {
public:
    // Builds the box of node; call once per box. A null node, or one whose
    // world box has no width or height, makes a box that overlaps nothing.
    void Init(engine::Node* node);
    // One-way separating-axis test on this box's two axes; touching counts
    // as overlapping.
    bool IsOverlapsTo(const OrientedBoundingBox& other) const;

    std::vector<engine::Vec2> axes;
    std::vector<engine::Vec2> corners;
    std::vector<float> origins;

private:
    bool m_empty = true;
};
