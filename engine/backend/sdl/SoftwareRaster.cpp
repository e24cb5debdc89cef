#include "engine/backend/sdl/SoftwareRaster.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

constexpr int kSubBits = 4;
constexpr int kSub = 1 << kSubBits;

struct Edge {
    // e(x, y) = a * x + b * y + c over sub-pixel coordinates; inside when > 0,
    // or == 0 on a top or left edge.
    int64_t a, b, c;
    bool owned;
};

Edge makeEdge(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    Edge e;
    e.a = y0 - y1;
    e.b = x1 - x0;
    e.c = x0 * y1 - y0 * x1;
    // Top edge (horizontal, going left in y-down space) or left edge.
    e.owned = (e.a == 0 && e.b < 0) || e.a > 0;
    return e;
}

int64_t floorDiv(int64_t n, int64_t d) {  // d > 0
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}
int64_t ceilDiv(int64_t n, int64_t d) {  // d > 0
    return n >= 0 ? (n + d - 1) / d : -((-n) / d);
}

// std::lround for the sub-pixel grid without the library call; exact because
// |x| <= 2^19 here, so x - trunc(x) is computed without rounding.
int64_t roundHalfAway(float x) {
    int64_t i = static_cast<int64_t>(x);
    const float frac = x - static_cast<float>(i);
    if (frac >= 0.5f) ++i;
    else if (frac <= -0.5f) --i;
    return i;
}

// ceil(n / d), d > 0, while n grows by a fixed step per row: a quotient and a
// remainder carried along, so a row costs adds and a compare, no division.
struct CeilStep {
    int64_t q = 0, r = 0;           // n == q * d - r, 0 <= r < d
    int64_t d = 1, dq = 0, dr = 0;  // step == dq * d + dr, 0 <= dr < d

    void start(int64_t n, int64_t divisor, int64_t step) {
        d = divisor;
        q = ceilDiv(n, d);
        r = q * d - n;
        dq = floorDiv(step, d);
        dr = step - dq * d;
    }
    void next() {
        // Without a branch: whether the remainder wraps follows the edge's
        // slope, a pattern too irregular to predict.
        q += dq;
        r -= dr;
        const int64_t wrap = r >> 63;  // -1 when r < 0
        r += d & wrap;
        q -= wrap;
    }
};

// a * b / 255, rounded, for 0..255 values.
inline int mul255(int a, int b) {
    const int t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// The four channels of a pixel in the 16-bit lanes of one word, so one
// multiply scales all four: every product and sum below stays under 65536,
// so no lane ever carries into the next.
using Lanes = uint64_t;
constexpr Lanes kLaneLow = 0x00FF00FF00FF00FFull;

inline Lanes lanes(int r, int g, int b, int a) {
    return static_cast<Lanes>(r) | static_cast<Lanes>(g) << 16 | static_cast<Lanes>(b) << 32 |
           static_cast<Lanes>(a) << 48;
}
inline Lanes loadLanes(const uint8_t* p) { return lanes(p[0], p[1], p[2], p[3]); }
inline void storeLanes(uint8_t* p, Lanes x) {
    p[0] = static_cast<uint8_t>(x);
    p[1] = static_cast<uint8_t>(x >> 16);
    p[2] = static_cast<uint8_t>(x >> 32);
    p[3] = static_cast<uint8_t>(x >> 48);
}
// Per lane, t / 255 rounded the way mul255 rounds (t <= 255 * 255).
inline Lanes div255(Lanes t) {
    t += 0x0080008000800080ull;
    return ((t + ((t >> 8) & kLaneLow)) >> 8) & kLaneLow;
}
// Per lane, min(255, x) for x <= 510.
inline Lanes saturate(Lanes x) {
    const Lanes over = (x >> 8) & 0x0001000100010001ull;
    return (x | over * 0xFF) & kLaneLow;
}

// The source colour (already tinted) onto the destination pixel.
template <RasterBlend B>
inline void blendPixel(uint8_t* d, int sr, int sg, int sb, int sa) {
    if constexpr (B == RasterBlend::Opaque) {
        storeLanes(d, lanes(sr, sg, sb, sa));
    } else if constexpr (B == RasterBlend::Alpha) {
        if (sa == 0) return;
        if (sa == 255) {
            storeLanes(d, lanes(sr, sg, sb, 255));
            return;
        }
        // Colour: s * a + d * (1 - a); alpha: a + d * (1 - a).
        storeLanes(d, div255(lanes(sr, sg, sb, 0) * static_cast<Lanes>(sa) +
                             loadLanes(d) * static_cast<Lanes>(255 - sa)) +
                          (static_cast<Lanes>(sa) << 48));
    } else if constexpr (B == RasterBlend::Add) {
        if (sa == 0) return;
        // Colour: d + s * a; alpha kept.
        storeLanes(d, saturate(loadLanes(d) + div255(lanes(sr, sg, sb, 0) * static_cast<Lanes>(sa))));
    } else {
        // All four: s + d * (1 - a).
        storeLanes(d, saturate(lanes(sr, sg, sb, sa) + div255(loadLanes(d) * static_cast<Lanes>(255 - sa))));
    }
}

// How vertex colours modulate the texel: not at all (white), alpha only (a
// fade), one colour for the triangle, or interpolated across it.
enum class Tint { White, Opacity, Flat, Smooth };

// What one triangle's rows share.
struct Setup {
    const uint8_t* texels = nullptr;
    int64_t texWidth = 0, maxU = 0, maxV = 0;
    float tw = 0, th = 0;    // texture size in 16.16 fixed point
    int64_t dU = 0, dV = 0;  // texel step per pixel, 16.16 fixed point
    float db0 = 0, db1 = 0;  // barycentric step per pixel
    SDL_Color c[3];
    SDL_FPoint uv[3];
    Edge e0, e1;  // the weights of vertices 0 and 1
    double invArea = 0;

    uint8_t* pixels = nullptr;
    size_t pitch = 0;
    int64_t minX = 0, maxX = 0;
    int minY = 0, maxY = 0;
    // The edges that bound a row's span from below and from above.
    CeilStep lows[3], highs[3];
    int lowCount = 0, highCount = 0;
};

// One row's run of pixels inside the triangle; count 0 when none.
struct Span {
    uint8_t* dst = nullptr;
    int count = 0;
    int64_t U = 0, V = 0;  // first texel, 16.16 fixed point
    float b0 = 0, b1 = 0;  // first pixel's barycentric weights
    bool clamp = false;    // some texel position falls outside the texture
};

template <RasterBlend B, Tint T, bool Clamp>
inline void fillSpan(const Span& sp, const Setup& st) {
    // Locals, so stores into the target cannot make the compiler reload them.
    const uint8_t* const texels = st.texels;
    const int64_t width = st.texWidth, maxU = st.maxU, maxV = st.maxV, dU = st.dU, dV = st.dV;
    const SDL_Color* const c = st.c;
    const int fr = c[0].r, fg = c[0].g, fb = c[0].b, fa = c[0].a;
    int64_t U = sp.U, V = sp.V;
    float b0 = sp.b0, b1 = sp.b1;
    uint8_t* d = sp.dst;
    uint8_t* const end = d + static_cast<size_t>(sp.count) * 4;
    for (; d != end; d += 4, U += dU, V += dV) {
        int64_t tx = U >> 16, ty = V >> 16;
        if constexpr (Clamp) {
            tx = std::clamp<int64_t>(tx, 0, maxU);
            ty = std::clamp<int64_t>(ty, 0, maxV);
        }
        const uint8_t* s = texels + static_cast<size_t>(ty * width + tx) * 4;
        if constexpr (T == Tint::White && (B == RasterBlend::Alpha || B == RasterBlend::Opaque)) {
            // Untinted: most of a sprite is fully solid or fully clear, so
            // those cost one test and at most one copy; the rest blends.
            const int sa = s[3];
            if (B == RasterBlend::Opaque || sa == 255) std::memcpy(d, s, 4);
            else if (sa != 0) blendPixel<B>(d, s[0], s[1], s[2], sa);
        } else if constexpr (T == Tint::White) {
            blendPixel<B>(d, s[0], s[1], s[2], s[3]);
        } else if constexpr (T == Tint::Opacity) {
            blendPixel<B>(d, s[0], s[1], s[2], mul255(s[3], fa));  // mul255(x, 255) == x
        } else if constexpr (T == Tint::Flat) {
            blendPixel<B>(d, mul255(s[0], fr), mul255(s[1], fg), mul255(s[2], fb), mul255(s[3], fa));
        } else {
            const float c0 = b0, c1 = b1, c2 = 1.f - b0 - b1;
            auto lerp = [&](int x0, int x1, int x2) {
                return std::clamp(static_cast<int>(c0 * x0 + c1 * x1 + c2 * x2 + 0.5f), 0, 255);
            };
            const int sr = mul255(s[0], lerp(c[0].r, c[1].r, c[2].r));
            const int sg = mul255(s[1], lerp(c[0].g, c[1].g, c[2].g));
            const int sb = mul255(s[2], lerp(c[0].b, c[1].b, c[2].b));
            const int sa = mul255(s[3], lerp(c[0].a, c[1].a, c[2].a));
            b0 += st.db0;
            b1 += st.db1;
            blendPixel<B>(d, sr, sg, sb, sa);
        }
    }
}

// Within [0, max] after dropping the fraction.
inline bool texelInside(int64_t x, int64_t max) { return static_cast<uint64_t>(x >> 16) <= static_cast<uint64_t>(max); }

// Walks a triangle's rows top to bottom, yielding each row's span. It works
// on its own copy of the setup, which stores into the target cannot touch,
// so the compiler need not reload it after every pixel.
class RowWalker {
public:
    explicit RowWalker(const Setup& st)
        : m_st(st), m_row(st.minY), m_sy((static_cast<int64_t>(st.minY) << kSubBits) + kSub / 2) {}

    Span next() {
        Setup& st = m_st;
        Span sp;
        int64_t lo = st.minX, hi = st.maxX;
        for (int k = 0; k < st.lowCount; ++k) {
            lo = std::max(lo, st.lows[k].q);
            st.lows[k].next();
        }
        for (int k = 0; k < st.highCount; ++k) {
            hi = std::min(hi, -st.highs[k].q);
            st.highs[k].next();
        }
        const int64_t sy = m_sy;
        const int row = m_row;
        m_sy += kSub;
        ++m_row;
        if (lo > hi) return sp;
        const int64_t sx = (lo << kSubBits) + kSub / 2;
        const float b0 = static_cast<float>(static_cast<double>(st.e0.a * sx + st.e0.b * sy + st.e0.c) * st.invArea);
        const float b1 = static_cast<float>(static_cast<double>(st.e1.a * sx + st.e1.b * sy + st.e1.c) * st.invArea);
        const float u = b0 * st.uv[0].x + b1 * st.uv[1].x + (1.f - b0 - b1) * st.uv[2].x;
        const float v = b0 * st.uv[0].y + b1 * st.uv[1].y + (1.f - b0 - b1) * st.uv[2].y;
        sp.dst = st.pixels + static_cast<size_t>(row) * st.pitch + static_cast<size_t>(lo) * 4;
        sp.count = static_cast<int>(hi - lo + 1);
        sp.U = static_cast<int64_t>(u * st.tw);
        sp.V = static_cast<int64_t>(v * st.th);
        sp.b0 = b0;
        sp.b1 = b1;
        // The texel position is affine along the span, so when both ends
        // land in the texture every pixel between does, and the clamps go.
        const int64_t lastU = sp.U + (sp.count - 1) * st.dU, lastV = sp.V + (sp.count - 1) * st.dV;
        sp.clamp = !(texelInside(sp.U, st.maxU) && texelInside(lastU, st.maxU) && texelInside(sp.V, st.maxV) &&
                     texelInside(lastV, st.maxV));
        return sp;
    }

private:
    Setup m_st;
    int m_row;
    int64_t m_sy;
};

// The rows of one triangle, with the span drawing compiled in for one blend
// and tint, since spans are short (a sprite's half is a dozen pixels wide).
template <RasterBlend B, Tint T>
void scanRows(Setup& st) {
    RowWalker rows(st);
    Span cur = rows.next();
    for (int py = st.minY; py <= st.maxY; ++py) {
        // The next row's span is worked out before this row is drawn: its
        // setup is a long chain of dependent maths, which then runs beside
        // the drawing instead of after each row's unpredictable loop exit.
        const Span nxt = py < st.maxY ? rows.next() : Span{};
        if (cur.count > 0) {
            if (cur.clamp) fillSpan<B, T, true>(cur, st);
            else fillSpan<B, T, false>(cur, st);
        }
        cur = nxt;
    }
}

using ScanFn = void (*)(Setup&);

template <RasterBlend B>
ScanFn scanFnFor(Tint t) {
    switch (t) {
        case Tint::White: return scanRows<B, Tint::White>;
        case Tint::Opacity: return scanRows<B, Tint::Opacity>;
        case Tint::Flat: return scanRows<B, Tint::Flat>;
        case Tint::Smooth: break;
    }
    return scanRows<B, Tint::Smooth>;
}

ScanFn scanFnFor(RasterBlend blend, Tint t) {
    switch (blend) {
        case RasterBlend::Alpha: return scanFnFor<RasterBlend::Alpha>(t);
        case RasterBlend::Add: return scanFnFor<RasterBlend::Add>(t);
        case RasterBlend::Premultiplied: return scanFnFor<RasterBlend::Premultiplied>(t);
        case RasterBlend::Opaque: break;
    }
    return scanFnFor<RasterBlend::Opaque>(t);
}

}  // namespace

void rasterTriangle(const RasterTarget& t, const RasterTexture& tex, const SDL_Vertex* v, RasterBlend blend) {
    if (!t.pixels || !tex.pixels || tex.width <= 0 || tex.height <= 0) return;
    int64_t x[3], y[3];
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(v[i].position.x) || !std::isfinite(v[i].position.y)) return;
        const float cx = std::clamp(v[i].position.x, -32768.f, 32767.f);
        const float cy = std::clamp(v[i].position.y, -32768.f, 32767.f);
        x[i] = roundHalfAway(cx * kSub);
        y[i] = roundHalfAway(cy * kSub);
    }
    Setup st;
    // Off the target altogether: nothing more to set up.
    st.minX = std::max(0, static_cast<int>(std::min({x[0], x[1], x[2]}) >> kSubBits));
    st.maxX = std::min(t.width - 1, static_cast<int>((std::max({x[0], x[1], x[2]}) + kSub - 1) >> kSubBits));
    st.minY = std::max(0, static_cast<int>(std::min({y[0], y[1], y[2]}) >> kSubBits));
    st.maxY = std::min(t.height - 1, static_cast<int>((std::max({y[0], y[1], y[2]}) + kSub - 1) >> kSubBits));
    if (st.minX > st.maxX || st.minY > st.maxY) return;

    int order[3] = {0, 1, 2};
    const int64_t area = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
    if (area == 0) return;
    if (area < 0) std::swap(order[1], order[2]);
    const int i0 = order[0], i1 = order[1], i2 = order[2];
    const Edge edges[3] = {makeEdge(x[i1], y[i1], x[i2], y[i2]),  // opposite vertex i0
                           makeEdge(x[i2], y[i2], x[i0], y[i0]), makeEdge(x[i0], y[i0], x[i1], y[i1])};

    // A row's pixel px is inside an edge when A * px >= n, with A = a * kSub
    // and n = -e(centre of pixel 0, row centre), plus one where the edge is
    // not owned; so A > 0 bounds the span below by ceil(n / A), A < 0 above
    // by -ceil(n / -A), and a level edge (A == 0) keeps whole rows or none:
    // those with n <= 0, a run that trims the row range once.
    for (const Edge& e : edges) {
        if (e.a != 0) continue;
        const int64_t n0 = -(e.b * ((static_cast<int64_t>(st.minY) << kSubBits) + kSub / 2) + e.c) + (e.owned ? 0 : 1);
        const int64_t dn = -e.b * kSub;  // per row
        if (dn > 0) st.maxY = static_cast<int>(std::min<int64_t>(st.maxY, st.minY + floorDiv(-n0, dn)));
        else if (dn < 0) st.minY = static_cast<int>(std::max<int64_t>(st.minY, st.minY + ceilDiv(n0, -dn)));
        else if (n0 > 0) return;
    }
    if (st.minY > st.maxY) return;
    const int64_t sy0 = (static_cast<int64_t>(st.minY) << kSubBits) + kSub / 2;
    for (const Edge& e : edges) {
        const int64_t A = e.a * kSub;
        const int64_t n0 = -(e.a * (kSub / 2) + e.b * sy0 + e.c) + (e.owned ? 0 : 1);
        if (A > 0) st.lows[st.lowCount++].start(n0, A, -e.b * kSub);
        else if (A < 0) st.highs[st.highCount++].start(n0, -A, -e.b * kSub);
    }

    // Attributes are affine in screen space: value = w0*a0 + w1*a1 + w2*a2
    // with the barycentric weights w = e / (twice the area).
    const SDL_Vertex* a[3] = {&v[i0], &v[i1], &v[i2]};
    for (int k = 0; k < 3; ++k) {
        st.c[k] = a[k]->color;
        st.uv[k] = a[k]->tex_coord;
    }
    auto same = [](SDL_Color p, SDL_Color q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; };
    const SDL_Color& c0 = st.c[0];
    Tint tint = Tint::White;
    if (!same(c0, st.c[1]) || !same(c0, st.c[2])) tint = Tint::Smooth;
    else if (c0.r != 255 || c0.g != 255 || c0.b != 255) tint = Tint::Flat;
    else if (c0.a != 255) tint = Tint::Opacity;

    st.e0 = edges[0];
    st.e1 = edges[1];
    st.invArea = 1.0 / static_cast<double>(std::llabs(area));
    // Barycentric weights step by a constant per pixel along a row.
    const double step = static_cast<double>(kSub) * st.invArea;
    st.db0 = static_cast<float>(static_cast<double>(st.e0.a) * step);
    st.db1 = static_cast<float>(static_cast<double>(st.e1.a) * step);
    const float du = st.db0 * (st.uv[0].x - st.uv[2].x) + st.db1 * (st.uv[1].x - st.uv[2].x);
    const float dv = st.db0 * (st.uv[0].y - st.uv[2].y) + st.db1 * (st.uv[1].y - st.uv[2].y);
    // Texel coordinates in 16.16 fixed point.
    st.tw = static_cast<float>(tex.width) * 65536.f;
    st.th = static_cast<float>(tex.height) * 65536.f;
    st.texels = tex.pixels;
    st.texWidth = tex.width;
    st.maxU = tex.width - 1;
    st.maxV = tex.height - 1;
    st.dU = static_cast<int64_t>(du * st.tw);
    st.dV = static_cast<int64_t>(dv * st.th);
    st.pixels = t.pixels;
    st.pitch = static_cast<size_t>(t.pitch);
    scanFnFor(blend, tint)(st);
}

void blendFillRect(const RasterTarget& target, int x0, int y0, int x1, int y1, const uint8_t rgba[4]) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, target.width);
    y1 = std::min(y1, target.height);
    if (x0 >= x1 || y0 >= y1) return;
    // dst' = src * a / 255 + dst * (255 - a) / 255 per channel, alpha
    // included (src alpha is a itself), each quotient truncated. For
    // v <= 255 * 255, v / 255 == (v + 1 + (v >> 8)) >> 8 in 16 bits, which
    // lets the compiler work on many bytes at once.
    const unsigned a = rgba[3];
    const uint16_t inverse = static_cast<uint16_t>(255 - a);
    uint16_t pattern[16];
    for (int k = 0; k < 16; ++k) pattern[k] = static_cast<uint16_t>((k & 3) == 3 ? a : rgba[k & 3] * a / 255);
    auto blend = [inverse](uint8_t d, uint16_t src) {
        const uint16_t v = static_cast<uint16_t>(d * inverse);
        return static_cast<uint8_t>(src + (static_cast<uint16_t>(v + 1 + (v >> 8)) >> 8));
    };
    const size_t bytes = static_cast<size_t>(x1 - x0) * 4;
    for (int y = y0; y < y1; ++y) {
        uint8_t* p = target.pixels + static_cast<size_t>(y) * static_cast<size_t>(target.pitch) + static_cast<size_t>(x0) * 4;
        size_t i = 0;
        for (; i + 16 <= bytes; i += 16)
            for (int k = 0; k < 16; ++k) p[i + k] = blend(p[i + k], pattern[k]);
        for (; i < bytes; ++i) p[i] = blend(p[i], pattern[i & 3]);
    }
}

}  // namespace engine
