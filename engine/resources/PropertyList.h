#pragma once
// Reads XML property lists into Values. dict, array, key, string, integer,
// real, true and false map to their Value kinds; date and data keep their
// text. A file that is missing, malformed or has a root of the wrong kind
// gives an empty result and one log line.
#include <string>

#include "engine/base/Value.h"

namespace engine {

class Files;

class PropertyList {
public:
    // Root dict.
    static ValueMap readFile(Files& files, const std::string& path);
    static ValueMap parse(const std::string& xml);
    // Root array.
    static ValueVector readArrayFile(Files& files, const std::string& path);
    static ValueVector parseArray(const std::string& xml);

private:
    static Value parseRoot(const std::string& xml, const std::string& source, Value::Type wanted);
};

}  // namespace engine
