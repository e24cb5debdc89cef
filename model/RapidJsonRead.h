#pragma once
// Type-checked reads of RapidJSON values for the data-file readers: a
// member of the wrong type reads as absent, so no file can trip the
// library's asserts.
#include <cstddef>
#include <string>

#include <rapidjson/document.h>

class RapidJsonRead {
public:
    // The member, or null when absent or when obj is no object. The first
    // of two members with the same name counts.
    static const rapidjson::Value* member(const rapidjson::Value& obj, const char* key);
    // The member as a 32-bit integer; 0 when absent or not an integer.
    static int integer(const rapidjson::Value& obj, const char* key);
    // The same, and complete turns false when the member is there but no
    // 32-bit integer.
    static int integer(const rapidjson::Value& obj, const char* key, bool& complete);
    // Coordinate rule: an integer keeps its value; a number with a fraction
    // or exponent goes through a 32-bit float and is cut toward zero,
    // saturating at the 32-bit limits (0 above the largest float); anything
    // else is 0.
    static int coordinate(const rapidjson::Value& value);
    static int coordinate(const rapidjson::Value& obj, const char* key);
    // The member's text; false when it is absent or not a string.
    static bool text(const rapidjson::Value& obj, const char* key, std::string& out);
    // The member when it is an array with at least one entry, else null.
    static const rapidjson::Value* nonEmptyArray(const rapidjson::Value& obj, const char* key);
    // Parses text up to its first zero byte (never past its end).
    static void parse(rapidjson::Document& doc, const std::string& text);
    // Parses exactly size bytes (a zero byte inside is an error). Neither
    // form recurses, so nesting depth is bounded only by memory.
    static void parse(rapidjson::Document& doc, const char* data, std::size_t size);
    // Parses the whole text, reading each number on its own: one the parser
    // refuses (an exponent above 308, hundreds of digits) becomes null, a
    // member of the wrong type, and the rest of the text is still read.
    // False, with doc null, when the text itself is no JSON.
    static bool parseCutNumbers(rapidjson::Document& doc, const std::string& text);
};
