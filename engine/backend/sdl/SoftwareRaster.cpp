#include "engine/backend/sdl/SoftwareRaster.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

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

// a * b / 255, rounded, for 0..255 values.
inline int mul255(int a, int b) {
    const int t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

int64_t floorDiv(int64_t n, int64_t d) {  // d > 0
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}
int64_t ceilDiv(int64_t n, int64_t d) {  // d > 0
    return n >= 0 ? (n + d - 1) / d : -((-n) / d);
}

struct Shade {
    SDL_Color c[3];
    bool flat = true;
    bool white = true;
};

struct Span {
    uint8_t* dst = nullptr;
    int count = 0;
    float u = 0, v = 0, du = 0, dv = 0;
    float b0 = 0, b1 = 0, db0 = 0, db1 = 0;
};

// (x * a + y * (255 - a)) / 255 in one rounding.
inline uint8_t mix(int x, int y, int a) {
    const int t = x * a + y * (255 - a) + 128;
    return static_cast<uint8_t>((t + (t >> 8)) >> 8);
}

template <RasterBlend B, int Tint>  // Tint: 0 white, 1 flat colour, 2 interpolated
void drawSpanWith(const Span& sp, const RasterTexture& tex, const Shade& shade) {
    // Texel coordinates in 16.16 fixed point.
    const float tw = static_cast<float>(tex.width) * 65536.f, th = static_cast<float>(tex.height) * 65536.f;
    int64_t U = static_cast<int64_t>(sp.u * tw), V = static_cast<int64_t>(sp.v * th);
    const int64_t dU = static_cast<int64_t>(sp.du * tw), dV = static_cast<int64_t>(sp.dv * th);
    const int64_t maxU = static_cast<int64_t>(tex.width - 1), maxV = static_cast<int64_t>(tex.height - 1);
    const int fr = shade.c[0].r, fg = shade.c[0].g, fb = shade.c[0].b, fa = shade.c[0].a;
    float b0 = sp.b0, b1 = sp.b1;
    uint8_t* d = sp.dst;
    for (int i = 0; i < sp.count; ++i, d += 4, U += dU, V += dV) {
        const int64_t tx = std::clamp<int64_t>(U >> 16, 0, maxU);
        const int64_t ty = std::clamp<int64_t>(V >> 16, 0, maxV);
        const uint8_t* s = tex.pixels + (static_cast<size_t>(ty) * static_cast<size_t>(tex.width) + static_cast<size_t>(tx)) * 4;
        int sr = s[0], sg = s[1], sb = s[2], sa = s[3];
        if constexpr (Tint == 1) {
            sr = mul255(sr, fr);
            sg = mul255(sg, fg);
            sb = mul255(sb, fb);
            sa = mul255(sa, fa);
        } else if constexpr (Tint == 2) {
            const float c0 = b0, c1 = b1, c2 = 1.f - b0 - b1;
            auto lerp = [&](int x0, int x1, int x2) {
                return std::clamp(static_cast<int>(c0 * x0 + c1 * x1 + c2 * x2 + 0.5f), 0, 255);
            };
            sr = mul255(sr, lerp(shade.c[0].r, shade.c[1].r, shade.c[2].r));
            sg = mul255(sg, lerp(shade.c[0].g, shade.c[1].g, shade.c[2].g));
            sb = mul255(sb, lerp(shade.c[0].b, shade.c[1].b, shade.c[2].b));
            sa = mul255(sa, lerp(shade.c[0].a, shade.c[1].a, shade.c[2].a));
            b0 += sp.db0;
            b1 += sp.db1;
        }
        if constexpr (B == RasterBlend::Opaque) {
            d[0] = static_cast<uint8_t>(sr);
            d[1] = static_cast<uint8_t>(sg);
            d[2] = static_cast<uint8_t>(sb);
            d[3] = static_cast<uint8_t>(sa);
        } else if constexpr (B == RasterBlend::Alpha) {
            if (sa == 0) continue;
            if (sa == 255) {
                d[0] = static_cast<uint8_t>(sr);
                d[1] = static_cast<uint8_t>(sg);
                d[2] = static_cast<uint8_t>(sb);
                d[3] = 255;
                continue;
            }
            d[0] = mix(sr, d[0], sa);
            d[1] = mix(sg, d[1], sa);
            d[2] = mix(sb, d[2], sa);
            d[3] = static_cast<uint8_t>(sa + mul255(d[3], 255 - sa));
        } else if constexpr (B == RasterBlend::Add) {
            if (sa == 0) continue;
            d[0] = static_cast<uint8_t>(std::min(255, d[0] + mul255(sr, sa)));
            d[1] = static_cast<uint8_t>(std::min(255, d[1] + mul255(sg, sa)));
            d[2] = static_cast<uint8_t>(std::min(255, d[2] + mul255(sb, sa)));
        } else {
            d[0] = static_cast<uint8_t>(std::min(255, sr + mul255(d[0], 255 - sa)));
            d[1] = static_cast<uint8_t>(std::min(255, sg + mul255(d[1], 255 - sa)));
            d[2] = static_cast<uint8_t>(std::min(255, sb + mul255(d[2], 255 - sa)));
            d[3] = static_cast<uint8_t>(std::min(255, sa + mul255(d[3], 255 - sa)));
        }
    }
}

template <RasterBlend B>
void drawSpanTinted(const Span& sp, const RasterTexture& tex, const Shade& shade) {
    if (shade.white) drawSpanWith<B, 0>(sp, tex, shade);
    else if (shade.flat) drawSpanWith<B, 1>(sp, tex, shade);
    else drawSpanWith<B, 2>(sp, tex, shade);
}

void drawSpan(const Span& sp, const RasterTexture& tex, const Shade& shade, RasterBlend blend) {
    switch (blend) {
        case RasterBlend::Alpha: drawSpanTinted<RasterBlend::Alpha>(sp, tex, shade); break;
        case RasterBlend::Add: drawSpanTinted<RasterBlend::Add>(sp, tex, shade); break;
        case RasterBlend::Premultiplied: drawSpanTinted<RasterBlend::Premultiplied>(sp, tex, shade); break;
        case RasterBlend::Opaque: drawSpanTinted<RasterBlend::Opaque>(sp, tex, shade); break;
    }
}

}  // namespace

void rasterTriangle(const RasterTarget& t, const RasterTexture& tex, const SDL_Vertex* v, RasterBlend blend) {
    if (!t.pixels || !tex.pixels || tex.width <= 0 || tex.height <= 0) return;
    int64_t x[3], y[3];
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(v[i].position.x) || !std::isfinite(v[i].position.y)) return;
        const float cx = std::clamp(v[i].position.x, -32768.f, 32767.f);
        const float cy = std::clamp(v[i].position.y, -32768.f, 32767.f);
        x[i] = static_cast<int64_t>(std::lround(cx * kSub));
        y[i] = static_cast<int64_t>(std::lround(cy * kSub));
    }
    int order[3] = {0, 1, 2};
    const int64_t area = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
    if (area == 0) return;
    if (area < 0) std::swap(order[1], order[2]);
    const int i0 = order[0], i1 = order[1], i2 = order[2];
    const Edge e0 = makeEdge(x[i1], y[i1], x[i2], y[i2]);  // opposite vertex i0
    const Edge e1 = makeEdge(x[i2], y[i2], x[i0], y[i0]);
    const Edge e2 = makeEdge(x[i0], y[i0], x[i1], y[i1]);
    const double invArea = 1.0 / static_cast<double>(std::llabs(area));

    const int minX = std::max(0, static_cast<int>(std::min({x[0], x[1], x[2]}) >> kSubBits));
    const int maxX = std::min(t.width - 1, static_cast<int>((std::max({x[0], x[1], x[2]}) + kSub - 1) >> kSubBits));
    const int minY = std::max(0, static_cast<int>(std::min({y[0], y[1], y[2]}) >> kSubBits));
    const int maxY = std::min(t.height - 1, static_cast<int>((std::max({y[0], y[1], y[2]}) + kSub - 1) >> kSubBits));
    if (minX > maxX || minY > maxY) return;

    // Attributes are affine in screen space: value = w0*a0 + w1*a1 + w2*a2
    // with the barycentric weights w = e / (twice the area).
    const SDL_Vertex& a0 = v[i0];
    const SDL_Vertex& a1 = v[i1];
    const SDL_Vertex& a2 = v[i2];
    Shade shade;
    shade.c[0] = a0.color;
    shade.c[1] = a1.color;
    shade.c[2] = a2.color;
    auto same = [](SDL_Color x, SDL_Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; };
    shade.flat = same(a0.color, a1.color) && same(a0.color, a2.color);
    shade.white = shade.flat && a0.color.r == 255 && a0.color.g == 255 && a0.color.b == 255 && a0.color.a == 255;

    // Barycentric weights step by a constant per pixel along a row.
    const double step = static_cast<double>(kSub) * invArea;
    const float db0 = static_cast<float>(static_cast<double>(e0.a) * step);
    const float db1 = static_cast<float>(static_cast<double>(e1.a) * step);
    const float du = db0 * (a0.tex_coord.x - a2.tex_coord.x) + db1 * (a1.tex_coord.x - a2.tex_coord.x);
    const float dv = db0 * (a0.tex_coord.y - a2.tex_coord.y) + db1 * (a1.tex_coord.y - a2.tex_coord.y);
    const Edge* edges[3] = {&e0, &e1, &e2};

    for (int py = minY; py <= maxY; ++py) {
        const int64_t sy = (static_cast<int64_t>(py) << kSubBits) + kSub / 2;
        // The span of the row inside all three edges, solved per edge:
        // A * px + B > 0 (>= 0 where the edge is owned).
        int64_t lo = minX, hi = maxX;
        for (const Edge* e : edges) {
            const int64_t A = e->a * kSub;
            const int64_t B = e->a * (kSub / 2) + e->b * sy + e->c;
            if (A > 0) {
                lo = std::max(lo, e->owned ? ceilDiv(-B, A) : floorDiv(-B, A) + 1);
            } else if (A < 0) {
                hi = std::min(hi, e->owned ? floorDiv(B, -A) : ceilDiv(B, -A) - 1);
            } else if (B < 0 || (B == 0 && !e->owned)) {
                lo = hi + 1;
            }
        }
        if (lo > hi) continue;
        const int64_t sx = (lo << kSubBits) + kSub / 2;
        const float b0 = static_cast<float>(static_cast<double>(e0.a * sx + e0.b * sy + e0.c) * invArea);
        const float b1 = static_cast<float>(static_cast<double>(e1.a * sx + e1.b * sy + e1.c) * invArea);
        Span span;
        span.dst = t.pixels + static_cast<size_t>(py) * static_cast<size_t>(t.pitch) + static_cast<size_t>(lo) * 4;
        span.count = static_cast<int>(hi - lo + 1);
        span.u = b0 * a0.tex_coord.x + b1 * a1.tex_coord.x + (1.f - b0 - b1) * a2.tex_coord.x;
        span.v = b0 * a0.tex_coord.y + b1 * a1.tex_coord.y + (1.f - b0 - b1) * a2.tex_coord.y;
        span.du = du;
        span.dv = dv;
        span.b0 = b0;
        span.b1 = b1;
        span.db0 = db0;
        span.db1 = db1;
        drawSpan(span, tex, shade, blend);
    }
}

}  // namespace engine
