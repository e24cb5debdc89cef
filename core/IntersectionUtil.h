#pragma once
// Overlap of two nodes by their oriented boxes in world space, so a turned
// beam does not hit what lies only inside its axis-aligned bounds.
namespace engine {
class Node;
}

class IntersectionUtil {
public:
    IntersectionUtil() = delete;

    // Separating-axis test on the axes of both boxes; a node with no width
    // or height overlaps nothing.
    static bool IsNodeOverlapsToNode(engine::Node* a, engine::Node* b);
};
