/*
 * Blends a clipped rectangle of texels onto a surface row by row. blendCopy does the clipping and
 * hands each row to blendRow, which uses the widest step available and finishes the remainder with
 * narrower ones. All three widths must compute the same truncated sums, or a pixel's colour would
 * depend on its place in the row. Pixels are four bytes with alpha last.
 */
#include "engine/backend/sdl/SoftwareCopy.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

namespace engine {

namespace {

// For s = 200, a = 128, d = 100: 200 * 128 >> 8 is 100, 100 * 127 >> 8 is 49, so the result is
// 149. The two ends need their own cases because the shift loses a little: at a = 255 a source of
// 255 would come out as 254, and at a = 0 the target would darken likewise.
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

#if defined(__SSE2__)
// Four pixels: clear ones keep the target, solid ones replace it, the rest mix.
inline __m128i blendFour(__m128i src, __m128i dst) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi32(255);
    const __m128i a = _mm_srli_epi32(src, 24);
    const __m128i clear = _mm_cmpeq_epi32(a, zero);
    const __m128i solid = _mm_cmpeq_epi32(a, full);
    // Per pixel: the source scales by (a, a, a, 255), the target by 255 - a.
    const __m128i a3 = _mm_or_si128(a, _mm_or_si128(_mm_slli_epi32(a, 8), _mm_slli_epi32(a, 16)));
    // Alpha is scaled by 255 instead of by itself, matching the last line of blendPixel.
    const __m128i sourceScale = _mm_or_si128(a3, _mm_set1_epi32(static_cast<int>(0xFF000000u)));
    const __m128i keep = _mm_sub_epi32(full, a);
    const __m128i targetScale = _mm_or_si128(_mm_or_si128(keep, _mm_slli_epi32(keep, 8)),
                                             _mm_or_si128(_mm_slli_epi32(keep, 16), _mm_slli_epi32(keep, 24)));
    // Products stay under 65536, so 16-bit lanes hold them whole.
    auto mix = [](__m128i s16, __m128i sa16, __m128i d16, __m128i da16) {
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, sa16), 8),
                             _mm_srli_epi16(_mm_mullo_epi16(d16, da16), 8));
    };
    const __m128i low = mix(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(sourceScale, zero),
                            _mm_unpacklo_epi8(dst, zero), _mm_unpacklo_epi8(targetScale, zero));
    const __m128i high = mix(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(sourceScale, zero),
                             _mm_unpackhi_epi8(dst, zero), _mm_unpackhi_epi8(targetScale, zero));
    __m128i out = _mm_packus_epi16(low, high);
    // The mixed value is wrong by the shift's loss for solid and clear pixels, so the masks put
    // the exact source or target back.
    out = _mm_or_si128(_mm_and_si128(solid, src), _mm_andnot_si128(solid, out));
    return _mm_or_si128(_mm_and_si128(clear, dst), _mm_andnot_si128(clear, out));
}
#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KESH_COPY_AVX2 1
// Eight pixels at a time, the same sums as blendFour in each half.
__attribute__((target("avx2"))) int blendRowWide(uint8_t* d, const uint8_t* s, int count) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i full = _mm256_set1_epi32(255);
    const __m256i alphaLane = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int x = 0;
    for (; x + 8 <= count; x += 8, d += 32, s += 32) {
        const __m256i src = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
        const __m256i a = _mm256_srli_epi32(src, 24);
        const __m256i clear = _mm256_cmpeq_epi32(a, zero);
        const __m256i solid = _mm256_cmpeq_epi32(a, full);
        // Eight clear pixels need no read or write of the target, and eight solid ones no read.
        if (_mm256_movemask_epi8(clear) == -1) continue;
        if (_mm256_movemask_epi8(solid) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), src);
            continue;
        }
        const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
        // Multiplying copies the alpha into the three colour bytes: 0x80 becomes 0x808080, and
        // with the alpha lane 0xFF808080.
        const __m256i sourceScale = _mm256_or_si256(_mm256_mullo_epi32(a, _mm256_set1_epi32(0x010101)), alphaLane);
        const __m256i targetScale = _mm256_mullo_epi32(_mm256_sub_epi32(full, a), _mm256_set1_epi32(0x01010101));
        // Unpacking and packing work within each 128-bit half, so the
        // pixels come back in their order. Products stay under 65536.
        const __m256i low = _mm256_add_epi16(
            _mm256_srli_epi16(
                _mm256_mullo_epi16(_mm256_unpacklo_epi8(src, zero), _mm256_unpacklo_epi8(sourceScale, zero)), 8),
            _mm256_srli_epi16(
                _mm256_mullo_epi16(_mm256_unpacklo_epi8(dst, zero), _mm256_unpacklo_epi8(targetScale, zero)), 8));
        const __m256i high = _mm256_add_epi16(
            _mm256_srli_epi16(
                _mm256_mullo_epi16(_mm256_unpackhi_epi8(src, zero), _mm256_unpackhi_epi8(sourceScale, zero)), 8),
            _mm256_srli_epi16(
                _mm256_mullo_epi16(_mm256_unpackhi_epi8(dst, zero), _mm256_unpackhi_epi8(targetScale, zero)), 8));
        __m256i out = _mm256_packus_epi16(low, high);
        out = _mm256_blendv_epi8(out, src, solid);
        out = _mm256_blendv_epi8(out, dst, clear);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), out);
    }
    return x;
}

bool hasAvx2() {
    // The processor is asked once, on the first call; later rows reuse the answer.
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}
#endif

// Each loop goes on from the x where the last one stopped. With AVX2, 23 pixels go as 16, then 4,
// then 3 single ones. Loads and stores are unaligned, since a row may start at any pixel.
void blendRow(uint8_t* d, const uint8_t* s, int count) {
    int x = 0;
#if defined(KESH_COPY_AVX2)
    if (hasAvx2()) x = blendRowWide(d, s, count);
#endif
#if defined(__SSE2__)
    for (; x + 4 <= count; x += 4) {
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x * 4));
        __m128i* const dst = reinterpret_cast<__m128i*>(d + x * 4);
        _mm_storeu_si128(dst, blendFour(src, _mm_loadu_si128(dst)));
    }
#endif
    for (; x < count; ++x) blendPixel(d + x * 4, s + x * 4);
}

}  // namespace

void blendCopy(const RasterTarget& target, const RasterTexture& texture, CopyRect r) {
    if (!target.pixels || !texture.pixels) return;
    // Clip against both, moving the other side's corner along.
    const int left = std::max({0, -r.sx, -r.dx}), top = std::max({0, -r.sy, -r.dy});
    // With sx = -2, dx = 3 and width 10, left is 2: the copy becomes sx = 0, dx = 5, width 8, so
    // each texel still lands on its own pixel.
    r.sx += left, r.dx += left, r.width -= left;
    r.sy += top, r.dy += top, r.height -= top;
    // Has to follow the shift above, as the room left is measured from the moved corners.
    r.width = std::min({r.width, texture.width - r.sx, target.width - r.dx});
    r.height = std::min({r.height, texture.height - r.sy, target.height - r.dy});
    // Also catches rectangles wholly outside or empty from the start. Past this point offsets are
    // non-negative, which the size_t casts below rely on.
    if (r.width <= 0 || r.height <= 0) return;
    for (int y = 0; y < r.height; ++y) {
        // The target steps by its pitch in bytes, while texture rows are packed at width * 4
        // bytes.
        uint8_t* d = target.pixels + static_cast<size_t>(r.dy + y) * static_cast<size_t>(target.pitch) +
                     static_cast<size_t>(r.dx) * 4;
        const uint8_t* s = texture.pixels +
                           (static_cast<size_t>(r.sy + y) * static_cast<size_t>(texture.width) + static_cast<size_t>(r.sx)) * 4;
        blendRow(d, s, r.width);
    }
}

}  // namespace engine
