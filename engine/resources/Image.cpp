#include "engine/resources/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"

namespace engine {

Image::Image(int width, int height, bool withPixels)
    : m_width(width > 0 ? width : 0), m_height(height > 0 ? height : 0) {
    if (withPixels && !empty()) m_pixels.assign(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4, 0);
}

bool Image::decode(const uint8_t* data, size_t size) {
    *this = Image();
    if (!data || size == 0 || size > static_cast<size_t>(INT_MAX)) return false;
    // Decoding needs no window and no video init: SDL_image works on surfaces.
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return false;
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    if (rgba->w <= 0 || rgba->h <= 0) {
        SDL_FreeSurface(rgba);
        return false;
    }
    m_width = rgba->w;
    m_height = rgba->h;
    const size_t row = static_cast<size_t>(m_width) * 4;
    m_pixels.resize(row * static_cast<size_t>(m_height));
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < m_height; ++y) {
        std::memcpy(m_pixels.data() + row * static_cast<size_t>(y), src + static_cast<size_t>(rgba->pitch) * static_cast<size_t>(y), row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

namespace {

uint32_t bigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
uint32_t littleEndian(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// Width and height from the header; 0 where it is none we know.
void headerSize(const uint8_t* d, size_t n, uint32_t& w, uint32_t& h) {
    w = h = 0;
    static const uint8_t png[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (n >= 24 && std::memcmp(d, png, 8) == 0 && std::memcmp(d + 12, "IHDR", 4) == 0) {
        w = bigEndian32(d + 16);
        h = bigEndian32(d + 20);
        return;
    }
    if (n < 30 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WEBP", 4) != 0) return;
    if (std::memcmp(d + 12, "VP8 ", 4) == 0 && d[23] == 0x9d && d[24] == 0x01 && d[25] == 0x2a) {
        w = littleEndian(d + 26, 2) & 0x3fff;
        h = littleEndian(d + 28, 2) & 0x3fff;
    } else if (std::memcmp(d + 12, "VP8L", 4) == 0 && d[20] == 0x2f) {
        const uint32_t bits = littleEndian(d + 21, 4);
        w = 1 + (bits & 0x3fff);
        h = 1 + ((bits >> 14) & 0x3fff);
    } else if (std::memcmp(d + 12, "VP8X", 4) == 0) {
        w = 1 + littleEndian(d + 24, 3);
        h = 1 + littleEndian(d + 27, 3);
    }
}

}  // namespace

bool Image::readSize(const uint8_t* data, size_t size) {
    *this = Image();
    if (!data) return false;
    uint32_t w = 0, h = 0;
    headerSize(data, size, w, h);
    // Beyond any texture a backend makes: let the decoder judge it.
    constexpr uint32_t kLargest = 1u << 14;
    if (w == 0 || h == 0 || w > kLargest || h > kLargest) return false;
    m_width = static_cast<int>(w);
    m_height = static_cast<int>(h);
    return true;
}

bool Image::decodeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> data;
    if (in) data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (decode(data.data(), data.size())) return true;
    log("Image: cannot decode %s", path.c_str());
    return false;
}

bool Image::savePng(const std::string& path) const {
    if (!hasPixels() || m_pixels.size() < static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4) {
        log("Image: no pixels to save to %s", path.c_str());
        return false;
    }
    // SDL only reads through the pointer while saving; the cast drops const for its API.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(m_pixels.data()), m_width, m_height, 32,
                                                              m_width * 4, SDL_PIXELFORMAT_RGBA32);
    bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (surface) SDL_FreeSurface(surface);
    if (!ok) log("Image: cannot save %s: %s", path.c_str(), SDL_GetError());
    return ok;
}

uint32_t Image::pixelAt(int x, int y) const {
    if (!hasPixels() || x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4;
    if (i + 3 >= m_pixels.size()) return 0;
    return (static_cast<uint32_t>(m_pixels[i]) << 24) | (static_cast<uint32_t>(m_pixels[i + 1]) << 16) |
           (static_cast<uint32_t>(m_pixels[i + 2]) << 8) | static_cast<uint32_t>(m_pixels[i + 3]);
}

}  // namespace engine
