#pragma once
// Decoded RGBA8 pixels, top row first. An image may carry only a size (no
// pixels) where a backend draws nothing.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image {
public:
    Image() = default;
    Image(int width, int height, bool withPixels = true);

    // Neither side of a picture may be larger, nor its area.
    static constexpr int kLargestSide = 8192;
    static constexpr int kMostPixels = 16000000;

    // Decodes PNG, WebP or JPEG bytes (told apart by their first bytes; no
    // other format). False (and an empty image) on failure, with fault() set.
    bool decode(const uint8_t* data, size_t size);
    bool decodeFile(const std::string& path);
    // Reads only the size from a PNG, WebP or JPEG header and keeps no
    // pixels: for backends that draw nothing. Refuses what decode refuses
    // before decoding, with fault() set.
    bool readSize(const uint8_t* data, size_t size);
    // Writes the pixels as a PNG file.
    bool savePng(const std::string& path) const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_width <= 0 || m_height <= 0; }
    bool hasPixels() const { return !m_pixels.empty(); }
    std::vector<uint8_t>& pixels() { return m_pixels; }
    const std::vector<uint8_t>& pixels() const { return m_pixels; }
    // One pixel packed as 0xRRGGBBAA; 0 outside the image or without pixels.
    uint32_t pixelAt(int x, int y) const;
    // Why the last decode or readSize failed, for the caller's log line;
    // null after a success.
    const char* fault() const { return m_fault; }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_pixels;
    const char* m_fault = nullptr;
};

}  // namespace engine
