#pragma once
// Samples one quadratic Bezier segment at equal arc-length steps of about
// 0.99 units. One segment at a time: init() sets the static state that
// getAnchorPoint() reads.
#include "engine/base/Geometry.h"

class Bezier {
public:
    // Prepares the segment p0 -> (control p1) -> p2 and returns its number
    // of points; the fourth argument is not used.
    static int init(const engine::Vec2& p0, const engine::Vec2& p1, const engine::Vec2& p2, float unused);
    // The point at arc length k / step of the segment, k = 1..step.
    static engine::Vec2 getAnchorPoint(int k);

    // Speed, arc length from 0 to t, and the parameter at which the arc
    // length is l (Newton's method started at t).
    static double s(double t);
    static double L(double t);
    static double InvertL(double t, double l);

    static engine::Vec2 p0, p1, p2;
    static double ax, ay, bx, by;
    static double A, B, C;
    static double total_length;
    static int step;

private:
    // The arc length to t given the speed st at t.
    static double lengthAt(double t, double st);
    // Per-segment parts of the arc-length closed form.
    static double sa, sc, logStart, logWeight, divisor;
};
