#pragma once
// printf into the game's 100-byte text buffers: a text longer than 99 bytes
// is cut, and the cut backs off to the start of a UTF-8 character so that
// no half character reaches a label.
#include <cstdarg>
#include <string>

std::string boundedFormat(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string boundedFormatV(const char* pattern, va_list args) __attribute__((format(printf, 1, 0)));
