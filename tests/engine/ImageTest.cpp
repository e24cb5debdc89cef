/*
 * Tests decoding, header reading, size limits and PNG saving of engine::Image. Pictures come from
 * a generated pattern, are encoded in memory or to a scratch file, and are read back, so the
 * expected pixels and sizes are known without any stored assets. Reading only the header is
 * checked against a full decode, and hand-built PNG data probes the size limit without allocating
 * a large picture. The failure tests pin down what is left afterwards: an empty image for bad
 * bytes, one log line for a failed file operation.
 */
#include "engine/resources/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/engine/ResourceTestSupport.h"

using engine::Image;
using resource_tests::patternImage;

namespace {

class ImageTest : public resource_tests::ResourceTest {};

TEST_F(ImageTest, PngAndWebpDecodeToTheSameRgbaWithoutVideo) {
    // Odd sizes catch row-pitch mistakes; alpha varies per pixel.
    const Image original = patternImage(5, 3, 200);
    const std::string png = scratch() + "pattern.png";
    ASSERT_TRUE(original.savePng(png));
    const std::string webp = scratch() + "pattern.webp";
    resource_tests::writeFile(webp, resource_tests::encodeWebp(original));

    for (const std::string& path : {png, webp}) {
        Image fromFile;
        ASSERT_TRUE(fromFile.decodeFile(path)) << path;
        EXPECT_EQ(fromFile.width(), 5) << path;
        EXPECT_EQ(fromFile.height(), 3) << path;
        EXPECT_EQ(fromFile.pixels(), original.pixels()) << path;

        const std::string bytes = resource_tests::readFile(path);
        Image fromBytes;
        ASSERT_TRUE(fromBytes.decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) << path;
        EXPECT_EQ(fromBytes.pixels(), original.pixels()) << path;
    }
    // Decoding must work without SDL's video subsystem, so nothing on this path may have started
    // it.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(ImageTest, HeadersGiveTheDecodedSizeWithoutPixels) {
    const Image opaque = patternImage(37, 21, 255), clear = patternImage(37, 21, 100);
    ASSERT_TRUE(opaque.savePng(scratch() + "h.png"));
    // Lossy WebP: plain "VP8 " without alpha, "VP8X" with it.
    auto lossy = [](const Image& image, bool alpha) {
        std::vector<uint8_t> rgb;
        // Copies three bytes out of every four, dropping alpha, because WebPEncodeRGB expects
        // tightly packed RGB rows of width * 3 bytes.
        for (size_t i = 0; i < image.pixels().size(); i += 4)
            rgb.insert(rgb.end(), image.pixels().begin() + static_cast<long>(i), image.pixels().begin() + static_cast<long>(i) + 3);
        uint8_t* out = nullptr;
        const size_t size = alpha ? WebPEncodeRGBA(image.pixels().data(), image.width(), image.height(), image.width() * 4, 80, &out)
                                  : WebPEncodeRGB(rgb.data(), image.width(), image.height(), image.width() * 3, 80, &out);
        // The bytes are copied before WebPFree releases the encoder's buffer, which the caller
        // owns.
        std::string bytes(reinterpret_cast<const char*>(out), size);
        WebPFree(out);
        return bytes;
    };
    auto jpeg = [](const Image& image) {
        // The surface uses the image's pixels in place, without a copy, so the image must outlive
        // it. SDL takes a non-const pointer, hence the cast.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels().data()), image.width(),
                                                                  image.height(), 32, image.width() * 4, SDL_PIXELFORMAT_RGBA32);
        // A fixed 65536 bytes has to hold the whole JPEG, since a memory stream cannot grow. That
        // is ample for 37 x 21 pixels.
        std::vector<char> buffer(1 << 16);
        SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
        EXPECT_EQ(IMG_SaveJPG_RW(surface, rw, 0, 80), 0);
        // The write position is the encoded length. The 0 passed to IMG_SaveJPG_RW keeps the
        // stream open so it can still be asked here, before the close.
        const auto size = static_cast<size_t>(SDL_RWtell(rw));
        SDL_RWclose(rw);
        SDL_FreeSurface(surface);
        return std::string(buffer.data(), size);
    };
    const std::pair<const char*, std::string> cases[] = {
        {"png", resource_tests::readFile(scratch() + "h.png")},
        {"jpeg", jpeg(opaque)},
        {"lossless webp", resource_tests::encodeWebp(clear)},
        {"lossy webp", lossy(opaque, false)},
        {"lossy webp with alpha", lossy(clear, true)},
    };
    for (const auto& [name, bytes] : cases) {
        const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
        // The full decode supplies the expected size, so no case has to repeat 37 x 21.
        Image decoded, header;
        ASSERT_TRUE(decoded.decode(data, bytes.size())) << name;
        ASSERT_TRUE(header.readSize(data, bytes.size())) << name;
        EXPECT_EQ(header.width(), decoded.width()) << name;
        EXPECT_EQ(header.height(), decoded.height()) << name;
        EXPECT_FALSE(header.hasPixels()) << name;
        // In a PNG, 20 bytes are the signature (8), the chunk length and type (8) and the width
        // (4), so the height is already cut off.
        EXPECT_FALSE(header.readSize(data, 20)) << name << ": cut inside the header";
    }
    const std::string text = "not an image, though long enough to hold a header";
    EXPECT_FALSE(Image().readSize(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// A PNG of the given size whose chunks are all whole: only the size can
// make it refused.
std::string pngOfSize(uint32_t w, uint32_t h) {
    // Builds one PNG chunk: the body length as four bytes with the highest first, then type, body
    // and checksum. A 13-byte body gives the length bytes 0, 0, 0, 13.
    auto chunk = [](const char* type, const std::string& body) {
        std::string c;
        for (int shift = 24; shift >= 0; shift -= 8) c += static_cast<char>((body.size() >> shift) & 0xff);
        const std::string typed = type + body;
        c += typed;
        // The checksum covers type and body but not the length, as PNG requires. Were it wrong, a
        // reader could refuse the file for that instead of for its size.
        const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
        for (int shift = 24; shift >= 0; shift -= 8) c += static_cast<char>((crc >> shift) & 0xff);
        return c;
    };
    std::string header;
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>((v >> shift) & 0xff);
    header += std::string("\x08\x06\x00\x00\x00", 5);
    // Explicit lengths keep the zero bytes inside these literals, which would otherwise end the
    // string early.
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) +
           chunk("IEND", "");
}

TEST_F(ImageTest, TheSizeLimitHoldsForEitherSideAndTheArea) {
    struct Case {
        uint32_t w, h;
        bool read;
    };
    // A side may reach 8192 but not 8193. 4000 x 4000 is 16,000,000 pixels and passes, while 4001
    // x 4000 is 16,004,000 and fails although both sides are within the limit. 0xffffffff would be
    // -1 as a signed 32-bit number, so it must not slip under an upper bound.
    const Case cases[] = {
        {8192, 1, true}, {8193, 1, false}, {1, 8193, false}, {4000, 4000, true}, {4001, 4000, false}, {0xffffffffu, 2, false},
    };
    for (const Case& c : cases) {
        const std::string bytes = pngOfSize(c.w, c.h);
        Image image;
        EXPECT_EQ(image.readSize(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), c.read) << c.w << " x " << c.h;
        // fault() is null exactly when the size was accepted, so callers can use it as the reason
        // for a refusal.
        EXPECT_EQ(image.fault() == nullptr, c.read) << c.w << " x " << c.h;
        if (!c.read) {
            // The decoder is never asked: it would take the whole area first.
            EXPECT_FALSE(image.decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
            EXPECT_STREQ(image.fault(), "the picture is larger than any the game draws");
        }
    }
}

TEST_F(ImageTest, PixelAtPacksRgbaAndIsZeroOutside) {
    Image image(2, 2);
    // Pixel (1, 1) of a picture 2 wide has index 1 * 2 + 1 = 3, and at four bytes per pixel it
    // starts at byte 12.
    image.pixels()[4 * 3 + 0] = 0x12;
    image.pixels()[4 * 3 + 1] = 0x34;
    image.pixels()[4 * 3 + 2] = 0x56;
    image.pixels()[4 * 3 + 3] = 0x78;
    // Red lands in the highest byte and alpha in the lowest, whatever the byte order of the
    // machine.
    EXPECT_EQ(image.pixelAt(1, 1), 0x12345678u);
    EXPECT_EQ(image.pixelAt(0, 0), 0u);
    // One step outside on each of the four sides. Column 2 of row 0 matters most: unchecked, it
    // would read the first pixel of row 1.
    for (auto [x, y] : {std::pair{-1, 0}, {2, 0}, {0, 2}, {0, -1}}) EXPECT_EQ(image.pixelAt(x, y), 0u) << x << "," << y;
    // An image that has a size but no pixel storage also answers 0 instead of reading an empty
    // buffer.
    EXPECT_EQ(Image(3, 4, false).pixelAt(0, 0), 0u);
}

TEST_F(ImageTest, UndecodableBytesGiveAnEmptyImage) {
    std::string png;
    ASSERT_TRUE(patternImage(4, 4).savePng(scratch() + "t.png"));
    png = resource_tests::readFile(scratch() + "t.png");
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The cases fail at different depths: no data, no known signature, a signature with nothing
    // after it, and a genuine PNG that ends halfway.
    const Case cases[] = {
        {"nothing", ""},
        {"text", "not an image at all"},
        {"png signature only", png.substr(0, 8)},
        {"truncated png", png.substr(0, png.size() / 2)},
        {"webp header only", std::string("RIFF\x10\0\0\0WEBPVP8L", 16)},
    };
    for (const Case& c : cases) {
        Image image = patternImage(2, 2);  // a failed decode also clears what was there
        EXPECT_FALSE(image.decode(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size())) << c.name;
        EXPECT_TRUE(image.empty()) << c.name;
        EXPECT_FALSE(image.hasPixels()) << c.name;
    }
    // A null pointer is refused even when the length claims there are bytes.
    EXPECT_FALSE(Image().decode(nullptr, 10));
}

TEST_F(ImageTest, FileFailuresLogOneLine) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing. The folder
        // is passed in as a parameter instead.
        bool (*run)(const std::string& dir);
    };
    const Case cases[] = {
        {"decode a missing file", [](const std::string& dir) { return Image().decodeFile(dir + "missing.png"); }},
        {"save without pixels", [](const std::string& dir) { return Image(4, 4, false).savePng(dir + "a.png"); }},
        {"save an empty image", [](const std::string& dir) { return Image().savePng(dir + "b.png"); }},
        {"save into a missing folder", [](const std::string& dir) { return patternImage(2, 2).savePng(dir + "no/such/c.png"); }},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the count below proves that this one failure logged exactly
        // one line.
        m_log.clear();
        EXPECT_FALSE(c.run(scratch())) << c.name;
        EXPECT_EQ(m_log.size(), 1u) << c.name;
    }
}

}  // namespace
