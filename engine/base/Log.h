#pragma once
// The engine log: one line per call, to stderr (the system log on a phone).
// Text that comes from assets or data files must go through logText or a
// "%s" argument, never as the format itself.
#include <functional>
#include <string>

namespace engine {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logText(const std::string& line);

// Tests can capture the lines; pass an empty function to restore stderr.
using LogSink = std::function<void(const std::string&)>;
void setLogSink(LogSink sink);

}  // namespace engine
