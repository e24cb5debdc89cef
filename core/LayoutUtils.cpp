/*
 * Positions a node against the screen or against a reference node by computing one point and
 * setting it. The arithmetic treats a position as the centre of a box, hence the half sizes
 * throughout. Sizes and positions are read at the moment of the call, so Layout::init must have
 * run, content sizes must be set and the reference must already be in place; moving the reference
 * later does not carry the node along. Coordinates are not converted, so both nodes need positions
 * in the same space.
 */
#include "core/LayoutUtils.h"

#include "core/Layout.h"
#include "engine/scene/Node.h"

namespace {

// x and y are the centre, so the box reaches w / 2 to either side and h / 2 up and down.
struct Box {
    float x, y, w, h;
};

// Position and unscaled content size; a missing node counts as an empty
// box at the origin.
Box boxOf(const engine::Node* node) {
    // A null reference therefore does not stop the move: the node is placed around the point 0, 0.
    if (!node) return {0.f, 0.f, 0.f, 0.f};
    const engine::Size& s = node->getContentSize();
    return {node->getPositionX(), node->getPositionY(), s.width, s.height};
}

void place(engine::Node* node, float x, float y) {
    // The one place where a node is changed; a null node makes the whole call do nothing.
    if (node) node->setPosition(x, y);
}

// Read from Layout on each call, not cached, so the values set by init are picked up. The floats
// keep the sums below out of integer arithmetic.
float W() { return static_cast<float>(Layout::WIDTH); }
float H() { return static_cast<float>(Layout::HEIGHT); }
float HW() { return static_cast<float>(Layout::HALF_WIDTH); }
float HH() { return static_cast<float>(Layout::HALF_HEIGHT); }

}  // namespace

// --- against the screen ------------------------------------------------------

void LayoutUtils::toCentreTop(engine::Node* node, int a, int b) {
    // In the edge forms a is the gap to the edge and b the shift along it. A node 100 high with a
    // = 20 gets y = 1136 - 50 - 20 = 1066, so its top is 20 below the screen's.
    const Box n = boxOf(node);
    place(node, HW() + b, H() - n.h / 2 - a);
}
void LayoutUtils::toCentreRight(engine::Node* node, int a, int b) {
    const Box n = boxOf(node);
    place(node, W() - n.w / 2 - a, HH() + b);
}
void LayoutUtils::toCentreBottom(engine::Node* node, int a, int b) {
    const Box n = boxOf(node);
    place(node, HW() + b, n.h / 2 + a);
}
void LayoutUtils::toCentreLeft(engine::Node* node, int a, int b) {
    const Box n = boxOf(node);
    place(node, n.w / 2 + a, HH() + b);
}
// No edge is involved, so the node's size does not matter, and a and b are plain x and y shifts.
void LayoutUtils::toCentre(engine::Node* node, int a, int b) { place(node, HW() + a, HH() + b); }
void LayoutUtils::toLeftTop(engine::Node* node, int a, int b) {
    // In the corner forms a is the horizontal gap and b the vertical one, both positive towards
    // the inside of the screen.
    const Box n = boxOf(node);
    place(node, n.w / 2 + a, H() - n.h / 2 - b);
}
void LayoutUtils::toRightTop(engine::Node* node, int a, int b) {
    const Box n = boxOf(node);
    place(node, W() - n.w / 2 - a, H() - n.h / 2 - b);
}
void LayoutUtils::toRightBottom(engine::Node* node, int a, int b) {
    const Box n = boxOf(node);
    place(node, W() - n.w / 2 - a, n.h / 2 + b);
}
void LayoutUtils::toLeftBottom(engine::Node* node, int a, int b) {
    const Box n = boxOf(node);
    place(node, n.w / 2 + a, n.h / 2 + b);
}

// --- on the reference's edge or corner point -----------------------------------

void LayoutUtils::onCentreTop(engine::Node* ref, engine::Node* node, int a, int b) {
    // This group puts the node's centre on the edge or corner itself and ignores the node's size.
    // Here a and b are plain shifts, positive to the right and up, whichever side is meant: to
    // move inwards from the top, b must be negative.
    const Box r = boxOf(ref);
    place(node, r.x + a, r.y + r.h / 2 + b);
}
void LayoutUtils::onCentreRight(engine::Node* ref, engine::Node* node, int a, int b) {
    const Box r = boxOf(ref);
    place(node, r.x + r.w / 2 + a, r.y + b);
}
void LayoutUtils::onCentreBottom(engine::Node* ref, engine::Node* node, int a, int b) {
    const Box r = boxOf(ref);
    place(node, r.x + a, r.y - r.h / 2 + b);
}
void LayoutUtils::onCentreLeft(engine::Node* ref, engine::Node* node, int a, int b) {
    const Box r = boxOf(ref);
    place(node, r.x - r.w / 2 + a, r.y + b);
}
void LayoutUtils::onLeftTop(engine::Node* ref, engine::Node* node, int a, int b) {
    const Box r = boxOf(ref);
    place(node, r.x - r.w / 2 + a, r.y + r.h / 2 + b);
}
void LayoutUtils::onRightTop(engine::Node* ref, engine::Node* node, int a, int b) {
    const Box r = boxOf(ref);
    place(node, r.x + r.w / 2 + a, r.y + r.h / 2 + b);
}
void LayoutUtils::onRightBottom(engine::Node* ref, engine::Node* node, int a, int b) {
    const Box r = boxOf(ref);
    place(node, r.x + r.w / 2 + a, r.y - r.h / 2 + b);
}
void LayoutUtils::onLeftBottom(engine::Node* ref, engine::Node* node, int a, int b) {
    const Box r = boxOf(ref);
    place(node, r.x - r.w / 2 + a, r.y - r.h / 2 + b);
}

// --- inside the reference ------------------------------------------------------

void LayoutUtils::inCentreTop(engine::Node* ref, engine::Node* node, int a, int b) {
    // The node's half size is taken off so that its edge, not its centre, meets the gap. With the
    // reference at y = 500 and 200 high, a node 40 high and a = 10, y is 500 + 100 - 20 - 10 = 570
    // and its top is at 590, 10 below the reference's 600.
    const Box r = boxOf(ref), n = boxOf(node);
    place(node, r.x + b, r.y + r.h / 2 - n.h / 2 - a);
}
void LayoutUtils::inCentreRight(engine::Node* ref, engine::Node* node, int a, int b) {
    const Box r = boxOf(ref), n = boxOf(node);
    place(node, r.x + r.w / 2 - n.w / 2 - a, r.y + b);
}
void LayoutUtils::inCentreBottom(engine::Node* ref, engine::Node* node, int a, int b) {
    const Box r = boxOf(ref), n = boxOf(node);
    place(node, r.x + b, r.y - r.h / 2 + n.h / 2 + a);
}
void LayoutUtils::inCentreLeft(engine::Node* ref, engine::Node* node, int a, int b) {
    const Box r = boxOf(ref), n = boxOf(node);
    place(node, r.x - r.w / 2 + n.w / 2 + a, r.y + b);
}
void LayoutUtils::inCentre(engine::Node* ref, engine::Node* node, int a, int b) {
    // Centre on centre, so just the reference is measured; a and b are x and y shifts.
    const Box r = boxOf(ref);
    place(node, r.x + a, r.y + b);
}
void LayoutUtils::inLeftTop(engine::Node* ref, engine::Node* node, int a, int b) {
    // Both gaps count inwards from the corner, so positive values move the node right and down
    // here.
    const Box r = boxOf(ref), n = boxOf(node);
    place(node, r.x - r.w / 2 + n.w / 2 + a, r.y + r.h / 2 - n.h / 2 - b);
}
void LayoutUtils::inRightTop(engine::Node* ref, engine::Node* node, int a, int b) {
    const Box r = boxOf(ref), n = boxOf(node);
    place(node, r.x + r.w / 2 - n.w / 2 - a, r.y + r.h / 2 - n.h / 2 - b);
}
void LayoutUtils::inRightBottom(engine::Node* ref, engine::Node* node, int a, int b) {
    const Box r = boxOf(ref), n = boxOf(node);
    place(node, r.x + r.w / 2 - n.w / 2 - a, r.y - r.h / 2 + n.h / 2 + b);
}
void LayoutUtils::inLeftBottom(engine::Node* ref, engine::Node* node, int a, int b) {
    const Box r = boxOf(ref), n = boxOf(node);
    place(node, r.x - r.w / 2 + n.w / 2 + a, r.y - r.h / 2 + n.h / 2 + b);
}

// --- outside the reference -------------------------------------------------------

void LayoutUtils::outCentreTop(engine::Node* ref, engine::Node* node, int a, int b) {
    // The half size is added instead, so the node lies beyond the edge and a positive a moves it
    // further away. The numbers used for the inside form give 500 + 100 + 20 + 10 = 630, with the
    // node's bottom at 610, 10 above the reference.
    const Box r = boxOf(ref), n = boxOf(node);
    place(node, r.x + b, r.y + r.h / 2 + n.h / 2 + a);
}
void LayoutUtils::outCentreRight(engine::Node* ref, engine::Node* node, int a, int b) {
    const Box r = boxOf(ref), n = boxOf(node);
    place(node, r.x + r.w / 2 + n.w / 2 + a, r.y + b);
}
void LayoutUtils::outCentreBottom(engine::Node* ref, engine::Node* node, int a, int b) {
    const Box r = boxOf(ref), n = boxOf(node);
    place(node, r.x + b, r.y - r.h / 2 - n.h / 2 - a);
}
void LayoutUtils::outCentreLeft(engine::Node* ref, engine::Node* node, int a, int b) {
    // Leftwards is outwards here, so a is subtracted, while b still shifts upwards.
    const Box r = boxOf(ref), n = boxOf(node);
    place(node, r.x - r.w / 2 - n.w / 2 - a, r.y + b);
}
