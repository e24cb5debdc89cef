#pragma once
// One Cairo image surface (premultiplied ARGB) and its drawing context.
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace art {

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    cairo_t* cr() const { return m_cr; }
    cairo_surface_t* surface() const { return m_surface; }

    // Pixels as premultiplied 0xAARRGGBB words, row after row; flush first
    // after drawing with Cairo, mark dirty after writing.
    uint32_t* pixels();
    int stride() const;  // in words
    void flush();
    void markDirty();

    // Blurs the whole surface in place (three box passes, about a Gaussian
    // of the radius): soft shadows and glows.
    void blur(int radius);

    // Straight-alpha RGBA bytes, top row first. Fully transparent pixels take
    // the colour of their nearest drawn neighbours (a few passes), so
    // filtering at the edges of a shape never pulls in black.
    std::vector<uint8_t> toRgba(int bleedPasses = 4);

private:
    int m_width;
    int m_height;
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};

using CanvasPtr = std::unique_ptr<Canvas>;

}  // namespace art
