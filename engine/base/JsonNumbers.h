#pragma once
// Keeps the JSON parser's own number limits (an exponent above 308,
// hundreds of digits) from making a whole stored text unreadable: the
// numbers are taken out before parsing and the reader converts them itself.
#include <string>
#include <vector>

namespace engine {

class JsonNumbers {
public:
    // Every JSON number of the text, in order, cut out into numbers and
    // replaced by a "0" padded with spaces to its length, so byte offsets
    // stay those of the text. Strings are skipped as the parser reads them;
    // text that is no number is left for the parser to refuse.
    static std::string cut(const std::string& text, std::vector<std::string>& numbers);
};

}  // namespace engine
