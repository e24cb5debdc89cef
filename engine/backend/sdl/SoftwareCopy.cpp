#include "engine/backend/sdl/SoftwareCopy.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

inline void blendPixel(uint8_t* d, const uint8_t* s) {
    const int a = s[3];
    if (a == 0) return;
    if (a == 255) {
        std::memcpy(d, s, 4);
        return;
    }
    const int keep = 255 - a;
    d[0] = static_cast<uint8_t>((s[0] * a >> 8) + (d[0] * keep >> 8));
    d[1] = static_cast<uint8_t>((s[1] * a >> 8) + (d[1] * keep >> 8));
    d[2] = static_cast<uint8_t>((s[2] * a >> 8) + (d[2] * keep >> 8));
    d[3] = static_cast<uint8_t>((a * 255 >> 8) + (d[3] * keep >> 8));
}

void blendRow(uint8_t* d, const uint8_t* s, int count) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi32(255);
    const __m128i alphaLane = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; x + 4 <= count; x += 4, d += 16, s += 16) {
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        const __m128i a = _mm_srli_epi32(src, 24);
        const __m128i clear = _mm_cmpeq_epi32(a, zero);
        const __m128i solid = _mm_cmpeq_epi32(a, full);
        if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
        if (_mm_movemask_epi8(solid) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), src);
            continue;
        }
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
        // Per pixel: the source scales by (a, a, a, 255), the target by 255 - a.
        const __m128i a3 = _mm_or_si128(a, _mm_or_si128(_mm_slli_epi32(a, 8), _mm_slli_epi32(a, 16)));
        const __m128i sourceScale = _mm_or_si128(a3, alphaLane);
        const __m128i keep = _mm_sub_epi32(full, a);
        const __m128i targetScale = _mm_or_si128(_mm_or_si128(keep, _mm_slli_epi32(keep, 8)),
                                                 _mm_or_si128(_mm_slli_epi32(keep, 16), _mm_slli_epi32(keep, 24)));
        // Products stay under 65536, so 16-bit lanes hold them whole.
        auto mix = [&](__m128i s16, __m128i sa16, __m128i d16, __m128i da16) {
            return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, sa16), 8),
                                 _mm_srli_epi16(_mm_mullo_epi16(d16, da16), 8));
        };
        const __m128i low = mix(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(sourceScale, zero),
                                _mm_unpacklo_epi8(dst, zero), _mm_unpacklo_epi8(targetScale, zero));
        const __m128i high = mix(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(sourceScale, zero),
                                 _mm_unpackhi_epi8(dst, zero), _mm_unpackhi_epi8(targetScale, zero));
        __m128i out = _mm_packus_epi16(low, high);
        out = _mm_or_si128(_mm_and_si128(solid, src), _mm_andnot_si128(solid, out));
        out = _mm_or_si128(_mm_and_si128(clear, dst), _mm_andnot_si128(clear, out));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), out);
    }
#endif
    for (; x < count; ++x, d += 4, s += 4) blendPixel(d, s);
}

}  // namespace

void blendCopy(const RasterTarget& target, const RasterTexture& texture, CopyRect r) {
    if (!target.pixels || !texture.pixels) return;
    // Clip against both, moving the other side's corner along.
    const int left = std::max({0, -r.sx, -r.dx}), top = std::max({0, -r.sy, -r.dy});
    r.sx += left, r.dx += left, r.width -= left;
    r.sy += top, r.dy += top, r.height -= top;
    r.width = std::min({r.width, texture.width - r.sx, target.width - r.dx});
    r.height = std::min({r.height, texture.height - r.sy, target.height - r.dy});
    if (r.width <= 0 || r.height <= 0) return;
    for (int y = 0; y < r.height; ++y) {
        uint8_t* d = target.pixels + static_cast<size_t>(r.dy + y) * static_cast<size_t>(target.pitch) +
                     static_cast<size_t>(r.dx) * 4;
        const uint8_t* s = texture.pixels +
                           (static_cast<size_t>(r.sy + y) * static_cast<size_t>(texture.width) + static_cast<size_t>(r.sx)) * 4;
        blendRow(d, s, r.width);
    }
}

}  // namespace engine
