/*
 * Wraps a cairo image surface and its context, and works on the pixels directly for blurring and
 * for export. Pixels are 32-bit words with premultiplied colour and alpha in the top byte. Code
 * that touches them must flush before reading and mark the surface dirty after writing, or cairo's
 * drawing and the memory may disagree; blur does both, while toRgba only reads and so only
 * flushes.
 */
#include "tools/content/art/Canvas.h"

#include <algorithm>

namespace art {

// Sizes below 1 are raised to 1, so the surface has at least one pixel. The context is created on
// the surface, which therefore has to exist first.
Canvas::Canvas(int width, int height)
    : m_width(std::max(1, width)),
      m_height(std::max(1, height)),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_width, m_height)),
      m_cr(cairo_create(m_surface)) {
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_GOOD);
}

Canvas::~Canvas() {
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

uint32_t* Canvas::pixels() { return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(m_surface)); }

// Cairo reports bytes; dividing by 4 gives the step between rows in pixels. Index with y *
// stride() + x, since a row may be longer than the width.
int Canvas::stride() const { return cairo_image_surface_get_stride(m_surface) / 4; }

void Canvas::flush() { cairo_surface_flush(m_surface); }

void Canvas::markDirty() { cairo_surface_mark_dirty(m_surface); }

namespace {

// One box pass along rows (step 1) or columns (step = stride) of one channel set.
void boxPass(std::vector<int>& ch, std::vector<int>& tmp, int count, int length, int step, int lineStep, int radius) {
    // Keeps a running sum, so the cost does not depend on the radius. Positions beyond either end
    // repeat the end value. With radius 1, the row 0 0 9 0 0 becomes 0 3 3 3 0.
    const int window = 2 * radius + 1;
    for (int line = 0; line < count; ++line) {
        const int base = line * lineStep;
        int sum = 0;
        for (int i = -radius; i <= radius; ++i) sum += ch[base + std::clamp(i, 0, length - 1) * step];
        for (int i = 0; i < length; ++i) {
            tmp[base + i * step] = sum / window;
            const int out = std::clamp(i - radius, 0, length - 1);
            const int in = std::clamp(i + radius + 1, 0, length - 1);
            sum += ch[base + in * step] - ch[base + out * step];
        }
    }
    // Results go to tmp because the sum still needs the old values. After the swap ch holds the
    // result, and the next pass overwrites what is left in tmp.
    ch.swap(tmp);
}

}  // namespace

void Canvas::blur(int radius) {
    if (radius <= 0) return;
    flush();
    const int s = stride();
    uint32_t* px = pixels();
    // Only the drawn area and the reach of the blur around it.
    int x0 = m_width, y0 = m_height, x1 = -1, y1 = -1;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (px[y * s + x] != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // Nothing is drawn, so there is nothing to spread.
    if (x1 < 0) return;
    const int reach = 2 * radius;
    x0 = std::max(0, x0 - reach);
    y0 = std::max(0, y0 - reach);
    x1 = std::min(m_width - 1, x1 + reach);
    y1 = std::min(m_height - 1, y1 + reach);
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    std::vector<int> ch[4];
    for (auto& c : ch) c.assign(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t v = px[(y + y0) * s + x + x0];
            for (int k = 0; k < 4; ++k) ch[k][static_cast<size_t>(y) * w + x] = static_cast<int>((v >> (8 * k)) & 0xFF);
        }
    std::vector<int> tmp(static_cast<size_t>(w) * h);
    // Three box passes in each direction come close to a Gaussian blur. Radius 6 gives r = 3, so
    // the passes spread 9 pixels, within the reach of 12 added above.
    const int r = std::max(1, radius / 2);
    for (auto& c : ch)
        for (int pass = 0; pass < 3; ++pass) {
            boxPass(c, tmp, h, w, 1, w, r);
            boxPass(c, tmp, w, h, w, 1, r);
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t v = 0;
            for (int k = 0; k < 4; ++k)
                v |= static_cast<uint32_t>(std::clamp(ch[k][static_cast<size_t>(y) * w + x], 0, 255)) << (8 * k);
            px[(y + y0) * s + x + x0] = v;
        }
    markDirty();
}

std::vector<uint8_t> Canvas::toRgba(int bleedPasses) {
    flush();
    const int w = m_width, h = m_height, s = stride();
    const uint32_t* px = pixels();
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    std::vector<uint8_t> known(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t v = px[y * s + x];
            const uint32_t a = v >> 24;
            uint8_t* o = &out[(static_cast<size_t>(y) * w + x) * 4];
            // Fully transparent pixels stay zero and unknown; skipping them also avoids dividing
            // by zero below.
            if (a == 0) continue;
            // Premultiplied to straight, rounded.
            o[0] = static_cast<uint8_t>(std::min<uint32_t>(255, (((v >> 16) & 0xFF) * 255 + a / 2) / a));
            // Alpha 128 with a stored green of 64 gives (16320 + 64) / 128 = 128.
            o[1] = static_cast<uint8_t>(std::min<uint32_t>(255, (((v >> 8) & 0xFF) * 255 + a / 2) / a));
            o[2] = static_cast<uint8_t>(std::min<uint32_t>(255, ((v & 0xFF) * 255 + a / 2) / a));
            o[3] = static_cast<uint8_t>(a);
            known[static_cast<size_t>(y) * w + x] = 1;
        }
    // Pixels filled in a pass are marked known only after it, so each pass grows the colour by
    // exactly one pixel, whatever the scan order.
    std::vector<size_t> grown;
    for (int pass = 0; pass < bleedPasses; ++pass) {
        grown.clear();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = static_cast<size_t>(y) * w + x;
                if (known[i]) continue;
                int sum[3] = {0, 0, 0}, n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        const size_t j = static_cast<size_t>(ny) * w + nx;
                        if (known[j] != 1) continue;
                        for (int k = 0; k < 3; ++k) sum[k] += out[j * 4 + k];
                        ++n;
                    }
                if (n == 0) continue;
                // Only colour is written and alpha stays 0, so the pixel remains invisible, but
                // filtering across the edge blends with a matching colour instead of black.
                for (int k = 0; k < 3; ++k) out[i * 4 + k] = static_cast<uint8_t>(sum[k] / n);
                grown.push_back(i);
            }
        if (grown.empty()) break;
        for (size_t i : grown) known[i] = 1;
    }
    return out;
}

}  // namespace art
