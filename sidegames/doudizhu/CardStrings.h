#pragma once
// The card game's texts: the value map of "strings.xml", read once per call.
// A missing file or key gives an empty text or list with one log line.
#include <string>
#include <vector>

class CardStrings {
public:
    static std::string text(const std::string& key);
    static std::vector<std::string> list(const std::string& key);
};
