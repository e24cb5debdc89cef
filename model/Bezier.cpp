#include "model/Bezier.h"

#include <cmath>

engine::Vec2 Bezier::p0;
engine::Vec2 Bezier::p1;
engine::Vec2 Bezier::p2;
double Bezier::ax = 0.0;
double Bezier::ay = 0.0;
double Bezier::bx = 0.0;
double Bezier::by = 0.0;
double Bezier::A = 0.0;
double Bezier::B = 0.0;
double Bezier::C = 0.0;
double Bezier::total_length = 0.0;
int Bezier::step = 0;
double Bezier::sa = 0.0;
double Bezier::sc = 0.0;
double Bezier::logStart = 0.0;
double Bezier::logWeight = 0.0;
double Bezier::divisor = 1.0;

namespace {

// Newton's method gives up after this many steps; a well-formed segment
// converges in a handful.
constexpr int MAX_NEWTON_STEPS = 50;

double logOrZero(double x) { return x > 0.0 ? std::log(x) : 0.0; }

double clampUnit(double t) { return t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t); }

}  // namespace

int Bezier::init(const engine::Vec2& a, const engine::Vec2& control, const engine::Vec2& b, float) {
    p0 = a;
    p1 = control;
    p2 = b;
    ax = static_cast<double>(p0.x - 2.f * p1.x + p2.x);
    ay = static_cast<double>(p0.y - 2.f * p1.y + p2.y);
    bx = static_cast<double>(2.f * p1.x - 2.f * p0.x);
    by = static_cast<double>(2.f * p1.y - 2.f * p0.y);
    // Zero coefficients would zero the closed form's divisors; they serve
    // only the length, the points come from p0, p1, p2.
    if (ax == 0.0) ax = 0.1;
    if (ay == 0.0) ay = 0.1;
    if (bx == 0.0) bx = 0.1;
    if (by == 0.0) by = 0.1;
    A = 4.0 * (ax * ax + ay * ay);
    B = 4.0 * (ax * bx + ay * by);
    C = bx * bx + by * by;
    // Everything of the closed form that does not depend on t, worked out
    // once per segment with the same operations, so the lengths are the
    // same to the last bit.
    sa = std::sqrt(A);
    sc = std::sqrt(C);
    logStart = logOrZero(2.0 * sa * sc + B);
    logWeight = B * B - 4.0 * A * C;
    divisor = 8.0 * std::pow(A, 1.5);
    total_length = L(1.0);

    const double spacing = static_cast<double>(0.99f);
    const double half = static_cast<double>(0.495f);
    if (!std::isfinite(total_length) || total_length <= 0.0 || total_length / spacing > 1e9) {
        step = 0;
        return step;
    }
    step = static_cast<int>(std::floor(total_length / spacing)) + (std::fmod(total_length, spacing) > half ? 1 : 0);
    return step;
}

double Bezier::s(double t) {
    double v = A * t * t + B * t + C;
    return v > 0.0 ? std::sqrt(v) : 0.0;
}

double Bezier::L(double t) { return lengthAt(t, s(t)); }

double Bezier::lengthAt(double t, double st) {
    double first = 2.0 * sa * (2.0 * A * t * st + B * (st - sc));
    double logs = logStart - logOrZero(2.0 * sa * st + 2.0 * A * t + B);
    return (first + logWeight * logs) / divisor;
}

double Bezier::InvertL(double t, double l) {
    double cur = clampUnit(t);
    for (int i = 0; i < MAX_NEWTON_STEPS; ++i) {
        double speed = s(cur);
        if (speed < 1e-9) break;
        double next = clampUnit(cur - (lengthAt(cur, speed) - l) / speed);
        if (!std::isfinite(next)) break;
        bool done = std::fabs(cur - next) < 1e-5;
        cur = next;
        if (done) break;
    }
    return cur;
}

engine::Vec2 Bezier::getAnchorPoint(int k) {
    double u = step > 0 ? static_cast<double>(k) / static_cast<double>(step) : 0.0;
    double t = InvertL(u, u * total_length);
    double mt = 1.0 - t;
    double x = mt * mt * p0.x + 2.0 * t * mt * p1.x + t * t * p2.x;
    double y = mt * mt * p0.y + 2.0 * t * mt * p1.y + t * t * p2.y;
    return engine::Vec2(static_cast<float>(x), static_cast<float>(y));
}
