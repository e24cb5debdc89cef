/*
 * Formats a message to its exact length, strips trailing newlines, and passes it to the installed
 * sink or else to stderr.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace engine {

namespace {
LogSink& sink() {
    static LogSink s;
    return s;
}
}  // namespace

void setLogSink(LogSink s) { sink() = std::move(s); }

void logText(const std::string& line) {
    std::string text = line;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    if (sink()) {
        sink()(text);
    } else {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // This measuring pass uses up the copied argument list, leaving args intact for the second
    // pass.
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    // An empty result or a formatting error still logs an empty line.
    if (n > 0) {
        std::vector<char> buf(static_cast<size_t>(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), format, args);
        out.assign(buf.data(), static_cast<size_t>(n));
    }
    va_end(args);
    logText(out);
}

}  // namespace engine
