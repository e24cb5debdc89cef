#pragma once
// Small text helpers shared by the whole game. Texts are byte strings;
// positions and lengths count bytes.
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Sprite;
}

class U {
public:
    U() = delete;

    // The pieces between the separators, left to right. A leading separator
    // or two in a row give empty pieces; a trailing one adds none; an empty
    // text gives none. An empty separator gives the text as its only piece.
    static std::vector<std::string> split(const std::string& text, std::string separator);
    // Bytes [start, end): an end past the text stops at its end, an end
    // below start gives the rest of the text, a start outside the text "".
    static std::string subString(const std::string& text, int start, int end);
    // Decimal text: "-42", "0", "2147483647".
    static std::string parseInt(int value);
    // Stream default format: six significant digits, fixed or scientific.
    static std::string parseFloat(float value);
    // Every occurrence of pattern replaced. An empty text prints a note on
    // stdout and comes back as it was; an empty pattern changes nothing.
    static std::string relaceAll(const std::string& text, std::string pattern, std::string replacement);

    // Debug lines to the engine log.
    static void dout(const engine::Vec2& point);
    static void dout(const engine::Vec2& point, const char* label);
    static void dout(const engine::Rect& rect);
    static void dout(const engine::Rect& rect, const char* label);
    static void dout(const engine::Size& size, const char* label);
    static void dout(float value, const char* label);
    static void dout(const char* text);
    static void dout(const std::string& text, const char* label);
    static void dout(const std::string& text);
    static void dout(const char* label, int value);
    static void dout(int value);

    // A new sprite of the cached frame of that name (null when the frame
    // is not cached); there is one language, so no choice is made.
    static engine::Sprite* getSpriteOfLocale(std::string name);

    // The game's web address.
    static std::string getHost();
};
