/*
 * Turns PNG, WebP or JPEG bytes into tightly packed RGBA rows and writes such rows back out as
 * PNG. Both decode and readSize go through readHeader, which names the format, finds the size and
 * refuses oversized or malformed headers before SDL_image sees a byte. decode then runs the one
 * loader for that format and checks its result against the header, while readSize stops at the
 * size. A failure in either leaves the image empty with a fixed text in m_fault, which decodeFile
 * logs.
 */
#include "engine/resources/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>

#include <zlib.h>

#include "engine/base/Log.h"

namespace engine {

Image::Image(int width, int height, bool withPixels)
    : m_width(width > 0 ? width : 0), m_height(height > 0 ? height : 0) {
    if (withPixels && !empty()) m_pixels.assign(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4, 0);
}

namespace {

uint32_t bigEndian16(const uint8_t* p) { return (uint32_t(p[0]) << 8) | uint32_t(p[1]); }
uint32_t bigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
uint32_t littleEndian(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// None comes only together with a fault. decode relies on that, since it sends whatever is neither
// Png nor Webp to the JPEG loader.
enum class Format { None, Png, Webp, Jpeg };

// What the header says before anything decodes: the format by its magic
// bytes, the size, and why the bytes are refused (null when they are not).
struct Header {
    Format format = Format::None;
    uint32_t width = 0;
    uint32_t height = 0;
    const char* fault = nullptr;
};

// Every chunk must lie whole inside the bytes, with its checksum, up to the
// end chunk: the decoder's reader does not stop on a short read and would
// loop for ever on a chunk that runs past the end.
void pngHeader(const uint8_t* d, size_t n, Header& h) {
    size_t at = 8;
    bool first = true;
    for (;;) {
        // at never passes n, so n - at cannot wrap. Twelve bytes are the least a chunk takes:
        // length, type and checksum, four each, around no data.
        if (n - at < 12) {
            h.fault = "the picture ends before its end chunk";
            return;
        }
        const uint32_t length = bigEndian32(d + at);
        const uint8_t* type = d + at + 4;
        if (length > n - at - 12) {
            h.fault = "a chunk runs past the end of the picture";
            return;
        }
        const uint32_t crc = bigEndian32(d + at + 8 + length);
        // The checksum covers the type and the data but not the length field, hence length + 4
        // bytes from type.
        if (static_cast<uint32_t>(crc32(crc32(0L, Z_NULL, 0), type, length + 4)) != crc) {
            h.fault = "a chunk fails its checksum";
            return;
        }
        if (first) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) {
                h.fault = "the picture has no header chunk";
                return;
            }
            h.width = bigEndian32(d + at + 8);
            h.height = bigEndian32(d + at + 12);
            first = false;
        }
        // The length test above keeps this within n. A 13-byte IHDR at 8 puts the next chunk at
        // 33.
        at += 12 + size_t(length);
        if (std::memcmp(type, "IEND", 4) == 0) return;
    }
}

void webpHeader(const uint8_t* d, size_t n, Header& h) {
    if (n >= 30 && std::memcmp(d + 12, "VP8 ", 4) == 0 && d[23] == 0x9d && d[24] == 0x01 && d[25] == 0x2a) {
        h.width = littleEndian(d + 26, 2) & 0x3fff;
        h.height = littleEndian(d + 28, 2) & 0x3fff;
    } else if (n >= 25 && std::memcmp(d + 12, "VP8L", 4) == 0 && d[20] == 0x2f) {
        const uint32_t bits = littleEndian(d + 21, 4);
        // Lossless sides are stored less one, 14 bits each: bits 0xC4063 hold 99 and 49, giving
        // 100 by 50.
        h.width = 1 + (bits & 0x3fff);
        h.height = 1 + ((bits >> 14) & 0x3fff);
    } else if (n >= 30 && std::memcmp(d + 12, "VP8X", 4) == 0) {
        h.width = 1 + littleEndian(d + 24, 3);
        h.height = 1 + littleEndian(d + 27, 3);
    } else {
        h.fault = "the picture has no header it can be read by";
    }
}

// The size is in the frame header, after any number of other segments.
void jpegHeader(const uint8_t* d, size_t n, Header& h) {
    size_t at = 2;
    while (at + 4 <= n) {
        if (d[at] != 0xff) break;
        const uint8_t marker = d[at + 1];
        if (marker == 0xff) {  // a fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {  // no length
            at += 2;
            continue;
        }
        if (marker == 0xd9 || marker == 0xda) break;  // the end, or data, before any frame
        const uint32_t length = bigEndian16(d + at + 2);
        // The length counts its own two bytes but not the marker, so less than 2 is malformed.
        if (length < 2 || length > n - at - 2) break;
        // 0xc4, 0xc8 and 0xcc lie within the range but do not start a frame: a size read from a
        // Huffman table would be nonsense.
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (length < 8) break;
            h.height = bigEndian16(d + at + 5);
            h.width = bigEndian16(d + at + 7);
            return;
        }
        at += 2 + length;
    }
    h.fault = "the picture has no frame header";
}

Header readHeader(const uint8_t* d, size_t n) {
    static const uint8_t png[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    Header h;
    // decode passes the size to SDL as an int, so more than INT_MAX bytes are refused here too.
    if (!d || n == 0 || n > static_cast<size_t>(INT_MAX)) {
        h.fault = "no bytes to read";
        return h;
    }
    if (n >= 8 && std::memcmp(d, png, 8) == 0) {
        h.format = Format::Png;
        pngHeader(d, n, h);
    } else if (n >= 12 && std::memcmp(d, "RIFF", 4) == 0 && std::memcmp(d + 8, "WEBP", 4) == 0) {
        h.format = Format::Webp;
        webpHeader(d, n, h);
    } else if (n >= 3 && d[0] == 0xff && d[1] == 0xd8 && d[2] == 0xff) {
        h.format = Format::Jpeg;
        jpegHeader(d, n, h);
    } else {
        h.fault = "not a PNG, WebP or JPEG picture";
        return h;
    }
    if (h.fault) return h;
    // Both limits matter: 8192 by 8192 passes on its sides, but its 67,108,864 pixels exceed the
    // 16,000,000 allowed.
    if (h.width == 0 || h.height == 0) {
        h.fault = "the picture has no size";
    } else if (h.width > uint32_t(Image::kLargestSide) || h.height > uint32_t(Image::kLargestSide) ||
               uint64_t(h.width) * h.height > uint64_t(Image::kMostPixels)) {
        h.fault = "the picture is larger than any the game draws";
    }
    return h;
}

}  // namespace

bool Image::decode(const uint8_t* data, size_t size) {
    *this = Image();
    const Header header = readHeader(data, size);
    if (header.fault) {
        m_fault = header.fault;
        return false;
    }
    // Decoding needs no window and no video init: SDL_image works on surfaces.
    // The typed loader only: sniffing would hand other bytes to loaders we
    // never meant to run.
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) {
        m_fault = "the picture does not decode";
        return false;
    }
    SDL_Surface* loaded = header.format == Format::Png    ? IMG_LoadPNG_RW(rw)
                          : header.format == Format::Webp ? IMG_LoadWEBP_RW(rw)
                                                          : IMG_LoadJPG_RW(rw);
    // The typed loaders do not close the stream, so it is closed here on success and failure
    // alike.
    SDL_RWclose(rw);
    if (!loaded) {
        m_fault = "the picture does not decode";
        return false;
    }
    // RGBA32 means the bytes lie as R, G, B, A whatever the byte order of the machine, which
    // pixelAt and savePng count on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // The size limits were applied to the header alone, so a decoded surface of another size is
    // refused.
    if (!rgba || rgba->w != static_cast<int>(header.width) || rgba->h != static_cast<int>(header.height)) {
        if (rgba) SDL_FreeSurface(rgba);
        m_fault = "the picture does not decode";
        return false;
    }
    m_width = rgba->w;
    m_height = rgba->h;
    const size_t row = static_cast<size_t>(m_width) * 4;
    m_pixels.resize(row * static_cast<size_t>(m_height));
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    // SDL may pad its rows, so pitch can exceed row; copying row by row leaves the padding out.
    for (int y = 0; y < m_height; ++y) {
        std::memcpy(m_pixels.data() + row * static_cast<size_t>(y), src + static_cast<size_t>(rgba->pitch) * static_cast<size_t>(y), row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

// After a success empty() is false but hasPixels() is false too, so savePng refuses such an image
// and pixelAt gives 0.
bool Image::readSize(const uint8_t* data, size_t size) {
    *this = Image();
    const Header header = readHeader(data, size);
    if (header.fault) {
        m_fault = header.fault;
        return false;
    }
    m_width = static_cast<int>(header.width);
    m_height = static_cast<int>(header.height);
    return true;
}

bool Image::decodeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> data;
    if (in) data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (decode(data.data(), data.size())) return true;
    log("Image: cannot decode %s: %s", path.c_str(), m_fault);
    return false;
}

bool Image::savePng(const std::string& path) const {
    // pixels() lets callers resize the buffer, so its length is checked against the size before
    // SDL is given a bare pointer.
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
    // In an image 4 wide, pixel (1, 1) starts at byte (1 * 4 + 1) * 4 = 20; bytes 11 22 33 44 in
    // hex give 0x11223344.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4;
    if (i + 3 >= m_pixels.size()) return 0;
    return (static_cast<uint32_t>(m_pixels[i]) << 24) | (static_cast<uint32_t>(m_pixels[i + 1]) << 16) |
           (static_cast<uint32_t>(m_pixels[i + 2]) << 8) | static_cast<uint32_t>(m_pixels[i + 3]);
}

}  // namespace engine
