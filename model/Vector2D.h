#pragma once
// A plain 2-D vector in double precision.
struct Vector2D {
    Vector2D(double x_, double y_) : x(x_), y(y_) {}
    double crossProduct(const Vector2D& o) const { return x * o.y - y * o.x; }

    double x;
    double y;
};
