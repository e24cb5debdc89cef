#pragma once
// Type-checked reads of JsonCpp values for the plain-JSON readers, so a
// member of an unexpected type never throws.
#include <string>

#include <json/value.h>

class JsonCppRead {
public:
    // Parses text; false on a syntax error (or an exception of the library).
    static bool parse(const std::string& text, Json::Value& root);
    // The member of obj (null value when obj is no object or lacks it).
    static const Json::Value& member(const Json::Value& obj, const char* key);
    // A number as an int cut toward zero (0 for other types and for numbers
    // beyond the 32-bit range); booleans give 0 or 1.
    static int integer(const Json::Value& value);
    static int integer(const Json::Value& obj, const char* key);
    // A string as it is, a number or boolean as its text, "" otherwise.
    static std::string text(const Json::Value& value);
};
