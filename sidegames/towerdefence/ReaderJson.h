#pragma once
// Named value lists from JSON files: {"name": [1, 2, 3], "other": ["a"]}.
//
// A file that is missing, is not JSON or whose root is not an object gives
// an empty list and one log line. A key that is absent or not an array
// gives an empty list; elements of another type than asked are skipped.
#include <string>

#include "engine/base/Value.h"

class ReaderJson {
public:
    // Integer elements (that fit an int), as integer values.
    static engine::ValueVector LoadJsonIntFromFile(const std::string& path, const std::string& key);
    // String elements, as string values.
    static engine::ValueVector LoadJsonStringFromFile(const std::string& path, const std::string& key);
};
