#pragma once
// Places a node, by setting its position, against the 640 × 1136 design
// screen or against a reference node. Only positions and unscaled content
// sizes are read (anchors and scales are not), so placements are exact for
// centre-anchored, unscaled nodes that share the reference's parent space.
//
// Meaning of the two offsets a and b:
//  - edge-centre helpers inside (to*/in* Centre Top/Right/Bottom/Left): a
//    moves the node away from the edge, into the box; b along the edge (to
//    the right for top and bottom, upwards for left and right);
//  - corner helpers inside (to*/in* LeftTop ...): a is the inset from the
//    left or right edge, b from the top or bottom edge;
//  - toCentre / inCentre: plain x and y offsets (inCentre ignores sizes);
//  - on*: the node goes onto the reference's edge-centre or corner point,
//    then moves by a along x and b along y;
//  - out*: a is the gap between the boxes, b moves along the edge.
namespace engine {
class Node;
}

class LayoutUtils {
public:
    LayoutUtils() = delete;

    // Against the screen.
    static void toCentreTop(engine::Node* node, int a, int b);
    static void toCentreRight(engine::Node* node, int a, int b);
    static void toCentreBottom(engine::Node* node, int a, int b);
    static void toCentreLeft(engine::Node* node, int a, int b);
    static void toCentre(engine::Node* node, int a, int b);
    static void toLeftTop(engine::Node* node, int a, int b);
    static void toRightTop(engine::Node* node, int a, int b);
    static void toRightBottom(engine::Node* node, int a, int b);
    static void toLeftBottom(engine::Node* node, int a, int b);

    // On the reference's edge or corner point.
    static void onCentreTop(engine::Node* ref, engine::Node* node, int a, int b);
    static void onCentreRight(engine::Node* ref, engine::Node* node, int a, int b);
    static void onCentreBottom(engine::Node* ref, engine::Node* node, int a, int b);
    static void onCentreLeft(engine::Node* ref, engine::Node* node, int a, int b);
    static void onLeftTop(engine::Node* ref, engine::Node* node, int a, int b);
    static void onRightTop(engine::Node* ref, engine::Node* node, int a, int b);
    static void onRightBottom(engine::Node* ref, engine::Node* node, int a, int b);
    static void onLeftBottom(engine::Node* ref, engine::Node* node, int a, int b);

    // Inside the reference.
    static void inCentreTop(engine::Node* ref, engine::Node* node, int a, int b);
    static void inCentreRight(engine::Node* ref, engine::Node* node, int a, int b);
    static void inCentreBottom(engine::Node* ref, engine::Node* node, int a, int b);
    static void inCentreLeft(engine::Node* ref, engine::Node* node, int a, int b);
    static void inCentre(engine::Node* ref, engine::Node* node, int a, int b);
    static void inLeftTop(engine::Node* ref, engine::Node* node, int a, int b);
    static void inRightTop(engine::Node* ref, engine::Node* node, int a, int b);
    static void inRightBottom(engine::Node* ref, engine::Node* node, int a, int b);
    static void inLeftBottom(engine::Node* ref, engine::Node* node, int a, int b);

    // Outside the reference, touching one of its edges.
    static void outCentreTop(engine::Node* ref, engine::Node* node, int a, int b);
    static void outCentreRight(engine::Node* ref, engine::Node* node, int a, int b);
    static void outCentreBottom(engine::Node* ref, engine::Node* node, int a, int b);
    static void outCentreLeft(engine::Node* ref, engine::Node* node, int a, int b);
};
