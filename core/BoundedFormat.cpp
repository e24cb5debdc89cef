/*
 * Formats in two passes over the same arguments, one to measure and one to write, then trims the
 * result to the byte limit.
 */
#include "core/BoundedFormat.h"

#include <cstdio>

namespace {

constexpr size_t kTextLimit = 99;

}  // namespace

std::string boundedFormatV(const char* pattern, va_list args) {
    va_list again;
    // The measuring pass uses up args, so the writing pass needs its own copy.
    va_copy(again, args);
    const int needed = std::vsnprintf(nullptr, 0, pattern, args);
    std::string out;
    if (needed > 0) {
        // The extra byte holds the terminator and is dropped again below.
        out.resize(static_cast<size_t>(needed) + 1);
        std::vsnprintf(&out[0], out.size(), pattern, again);
        out.resize(static_cast<size_t>(needed));
    }
    va_end(again);
    if (out.size() > kTextLimit) {
        // out[cut] is the first byte to go: a three-byte character at bytes 98 to 100 moves cut
        // from 99 to 98.
        size_t cut = kTextLimit;
        // Continuation bytes look like 10xxxxxx.
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out.resize(cut);
    }
    return out;
}

std::string boundedFormat(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    std::string out = boundedFormatV(pattern, args);
    va_end(args);
    return out;
}
