/*
 * Builds an oriented box for each node and reports overlap only when the test passes from both
 * sides.
 */
#include "core/IntersectionUtil.h"

#include "core/OrientedBoundingBox.h"

bool IntersectionUtil::IsNodeOverlapsToNode(engine::Node* a, engine::Node* b) {
    OrientedBoundingBox boxA;
    boxA.Init(a);
    OrientedBoundingBox boxB;
    boxB.Init(b);
    return boxA.IsOverlapsTo(boxB) && boxB.IsOverlapsTo(boxA);
}
