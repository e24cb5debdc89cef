/*
 * Cuts, joins and formats byte strings, and writes labelled values to the engine log. The
 * functions keep no state between calls. Splitting and replacing share one scheme: find the next
 * match, take the text before it, then go on just behind the match.
 */
#include "core/U.h"

#include <cstdint>
#include <cstdio>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

std::vector<std::string> U::split(const std::string& text, std::string separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    // An empty separator is found at every position without moving the search on, so the loop
    // below would never end.
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    size_t from = 0;
    // "a,,b," split at "," gives "a" (from = 2), "" (from = 3) and "b" (from = 5). That is the
    // text's size, so no last piece follows.
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
        pieces.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    if (from < text.size()) pieces.push_back(text.substr(from));
    return pieces;
}

std::string U::subString(const std::string& text, int start, int end) {
    // substr() throws when start lies beyond the size. A start equal to the size is allowed and
    // gives an empty text.
    if (start < 0 || static_cast<size_t>(start) > text.size()) return std::string();
    // The difference is taken in 64 bits because a very low end minus start could overflow an int.
    // For "hello", (1, 3) counts 2 bytes and gives "el", while (1, -1) counts -2 and gives "ello".
    const int64_t count = static_cast<int64_t>(end) - start;
    return text.substr(static_cast<size_t>(start), count < 0 ? std::string::npos : static_cast<size_t>(count));
}

std::string U::parseInt(int value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Large values lose digits: 1234567 comes out as "1.23457e+06", so the text does not always read
// back as the same float.
std::string U::parseFloat(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string U::relaceAll(const std::string& text, std::string pattern, std::string replacement) {
    if (text.empty()) {
        std::printf("can not find %s\n", replacement.c_str());
        return text;
    }
    // As in split(), an empty pattern would match forever without advancing.
    if (pattern.empty()) return text;
    std::string result;
    size_t from = 0;
    // The search runs over the source and never over the result, so inserted text is not replaced
    // again. "aaa" with "aa" turned into "a" gives "aa": one match at 0, then the remaining "a" is
    // copied.
    for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, from)) {
        result.append(text, from, at - from);
        result += replacement;
        from = at + pattern.size();
    }
    result.append(text, from, std::string::npos);
    return result;
}

void U::dout(const engine::Vec2& point) { engine::log("pos x=%f, y=%f", point.x, point.y); }

void U::dout(const engine::Vec2& point, const char* label) {
    // A null label is logged as an empty text, since %s must not be given a null pointer.
    engine::log("%s pos x=%f, y=%f", label ? label : "", point.x, point.y);
}

void U::dout(const engine::Rect& rect) {
    engine::log("rect origin x=%f, y=%f, width=%f, height=%f", rect.origin.x, rect.origin.y, rect.size.width,
                rect.size.height);
}

void U::dout(const engine::Rect& rect, const char* label) {
    engine::log("%s rect origin x=%f, y=%f, width=%f, height=%f", label ? label : "", rect.origin.x, rect.origin.y,
                rect.size.width, rect.size.height);
}

void U::dout(const engine::Size& size, const char* label) {
    engine::log("%s size width=%f, height=%f", label ? label : "", size.width, size.height);
}

void U::dout(float value, const char* label) { engine::log("%s=%f", label ? label : "", value); }

void U::dout(const char* text) { engine::log("%s", text ? text : ""); }

void U::dout(const std::string& text, const char* label) {
    engine::log("%s=%s", label ? label : "", text.c_str());
}

void U::dout(const std::string& text) { engine::log("%s", text.c_str()); }

// Label first, value second: the reverse of the float and string forms.
void U::dout(const char* label, int value) { engine::log("%s=%s", label ? label : "", parseInt(value).c_str()); }

void U::dout(int value) { engine::log("%s", parseInt(value).c_str()); }

engine::Sprite* U::getSpriteOfLocale(std::string name) { return engine::Sprite::createWithSpriteFrameName(name); }

std::string U::getHost() { return "https://www.example.com/kesh/"; }
