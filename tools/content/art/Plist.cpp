/*
 * Builds a tree of property-list values and turns it into indented XML text. The static makers
 * format scalar text at once, escaping strings, so write() only copies it between tags. set() and
 * push() fill a container and return it for chaining; document() puts the header and the plist
 * element around a recursive write() from the root.
 */
#include "tools/content/art/Plist.h"

#include <cstdio>

namespace art {

namespace {

// Goes through the source once and appends to a new string, so the ampersands it adds are not
// escaped again.
std::string escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace

Plist Plist::string(std::string s) {
    Plist p(Kind::String);
    p.m_text = escaped(s);
    return p;
}

Plist Plist::integer(long long v) {
    Plist p(Kind::Integer);
    p.m_text = std::to_string(v);
    return p;
}

Plist Plist::real(double v) {
    Plist p(Kind::Real);
    char buf[64];
    // Six significant digits without trailing zeros: 0.5 gives 0.5, and 1234567 gives 1.23457e+06.
    std::snprintf(buf, sizeof buf, "%.6g", v);
    p.m_text = buf;
    return p;
}

Plist Plist::boolean(bool v) {
    Plist p(Kind::Bool);
    p.m_text = v ? "true" : "false";
    return p;
}

Plist& Plist::set(const std::string& key, Plist value) {
    // Appends without looking for the key, so a key set twice is written twice. It is escaped here
    // because write() copies it as it stands.
    m_members.emplace_back(escaped(key), std::move(value));
    return *this;
}

Plist& Plist::push(Plist value) {
    m_items.push_back(std::move(value));
    return *this;
}

void Plist::write(std::string& out, int depth) const {
    const std::string pad(static_cast<size_t>(depth) * 2, ' ');
    switch (m_kind) {
        case Kind::Dict:
            if (m_members.empty()) {
                out += pad + "<dict/>\n";
                return;
            }
            out += pad + "<dict>\n";
            for (const auto& [key, value] : m_members) {
                out += pad + "  <key>" + key + "</key>\n";
                value.write(out, depth + 1);
            }
            out += pad + "</dict>\n";
            return;
        case Kind::Array:
            if (m_items.empty()) {
                out += pad + "<array/>\n";
                return;
            }
            out += pad + "<array>\n";
            for (const Plist& item : m_items) item.write(out, depth + 1);
            out += pad + "</array>\n";
            return;
        case Kind::String: out += pad + "<string>" + m_text + "</string>\n"; return;
        case Kind::Integer: out += pad + "<integer>" + m_text + "</integer>\n"; return;
        case Kind::Real: out += pad + "<real>" + m_text + "</real>\n"; return;
        // A boolean has no content: its text, true or false, is the element's name.
        case Kind::Bool: out += pad + "<" + m_text + "/>\n"; return;
    }
}

std::string Plist::document() const {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    write(out, 0);
    out += "</plist>\n";
    return out;
}

}  // namespace art
