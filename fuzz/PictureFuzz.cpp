// The picture reader: the size read from the header and the full decode
// agree on what they take, and nothing past the size limit is decoded.
#include <zlib.h>

#include <vector>

#include "engine/resources/Image.h"
#include "fuzz/FuzzWorld.h"

namespace {

void readBoth(const uint8_t* data, size_t size) {
    engine::Image sized, decoded;
    const bool hasSize = sized.readSize(data, size);
    const bool read = decoded.decode(data, size);
    FUZZ_CHECK(hasSize == (sized.fault() == nullptr));
    FUZZ_CHECK(read == (decoded.fault() == nullptr));
    if (hasSize) {
        FUZZ_CHECK(sized.width() <= engine::Image::kLargestSide && sized.height() <= engine::Image::kLargestSide);
        FUZZ_CHECK(int64_t(sized.width()) * sized.height() <= engine::Image::kMostPixels);
        FUZZ_CHECK(!sized.hasPixels());
    }
    if (read) {
        // What decodes has the size its header gives.
        FUZZ_CHECK(hasSize);
        FUZZ_CHECK(decoded.width() == sized.width() && decoded.height() == sized.height());
        FUZZ_CHECK(decoded.pixels().size() == size_t(decoded.width()) * size_t(decoded.height()) * 4);
    } else {
        FUZZ_CHECK(decoded.empty() && !decoded.hasPixels());
    }
}

uint32_t bigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Mutations seldom keep a PNG chunk's checksum: put each whole chunk's
// right, so changed bytes also reach the decoder.
std::vector<uint8_t> withChecksums(const uint8_t* data, size_t size) {
    std::vector<uint8_t> out(data, data + size);
    size_t at = 8;
    while (size >= 8 && size - at >= 12) {
        const uint32_t length = bigEndian32(&out[at]);
        if (length > size - at - 12) break;
        const uint32_t crc = static_cast<uint32_t>(crc32(crc32(0L, Z_NULL, 0), &out[at + 4], length + 4));
        for (int i = 0; i < 4; ++i) out[at + 8 + length + size_t(i)] = static_cast<uint8_t>(crc >> (24 - 8 * i));
        at += 12 + size_t(length);
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    readBoth(data, size);
    if (size > 8 && data[0] == 0x89 && data[1] == 'P') {
        const std::vector<uint8_t> fixed = withChecksums(data, size);
        readBoth(fixed.data(), fixed.size());
    }
    return 0;
}
