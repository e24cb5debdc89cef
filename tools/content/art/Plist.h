#pragma once
// Writes XML property lists in the form the engine's reader takes: dict,
// array, key, string, integer, real, true and false.
#include <string>
#include <utility>
#include <vector>

namespace art {

class Plist {
public:
    enum class Kind { Dict, Array, String, Integer, Real, Bool };

    static Plist dict() { return Plist(Kind::Dict); }
    static Plist array() { return Plist(Kind::Array); }
    static Plist string(std::string s);
    static Plist integer(long long v);
    static Plist real(double v);
    static Plist boolean(bool v);

    // Dict members keep the order they are set in.
    Plist& set(const std::string& key, Plist value);
    Plist& push(Plist value);

    // The whole document with its XML header.
    std::string document() const;

private:
    explicit Plist(Kind kind) : m_kind(kind) {}
    void write(std::string& out, int depth) const;

    Kind m_kind;
    std::string m_text;  // scalar values, already formatted
    std::vector<std::pair<std::string, Plist>> m_members;
    std::vector<Plist> m_items;
};

}  // namespace art
