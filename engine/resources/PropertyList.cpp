/*
 * Parses XML with tinyxml2 and turns the element tree into nested Values. The public calls differ
 * only in where the text comes from and which root kind they want; parseRoot does the rest. It
 * hands the root to convert, which calls convertDict and convertArray for containers, and they
 * call convert again for their values, one level deeper. An element of an unknown kind becomes a
 * null Value without stopping the load, unless it is the root.
 */
#include "engine/resources/PropertyList.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/resources/Files.h"

namespace engine {

namespace {

// Deeper nesting than any real asset; stops hostile files from exhausting the stack.
constexpr int kMaxDepth = 256;

std::string textOf(const tinyxml2::XMLElement* e) {
    const char* t = e->GetText();
    return t ? std::string(t) : std::string();
}

std::string trimmed(const std::string& s) {
    const char* ws = " \t\r\n";
    size_t b = s.find_first_not_of(ws);
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

Value convert(const tinyxml2::XMLElement* e, int depth);

ValueMap convertDict(const tinyxml2::XMLElement* dict, int depth) {
    ValueMap out;
    // Holds the name from the last key element until a value uses it; of two keys in a row, the
    // second wins.
    const char* pendingKey = nullptr;
    for (const tinyxml2::XMLElement* c = dict->FirstChildElement(); c; c = c->NextSiblingElement()) {
        if (std::strcmp(c->Name(), "key") == 0) {
            // An empty key still counts as a key, so it becomes "" and not null, which would drop
            // its value.
            pendingKey = c->GetText() ? c->GetText() : "";
            continue;
        }
        // A value without a key before it has no name to go under.
        if (!pendingKey) continue;
        out[pendingKey] = convert(c, depth + 1);
        pendingKey = nullptr;
    }
    return out;
}

ValueVector convertArray(const tinyxml2::XMLElement* array, int depth) {
    ValueVector out;
    for (const tinyxml2::XMLElement* c = array->FirstChildElement(); c; c = c->NextSiblingElement()) {
        // Unknown elements are pushed as nulls, so later items keep their positions.
        out.push_back(convert(c, depth + 1));
    }
    return out;
}

Value convert(const tinyxml2::XMLElement* e, int depth) {
    // The root is at depth 0, so values down to depth 256 are kept; anything deeper becomes null
    // and its surroundings still load.
    if (depth > kMaxDepth) return Value();
    const char* name = e->Name();
    if (std::strcmp(name, "dict") == 0) return Value(convertDict(e, depth));
    if (std::strcmp(name, "array") == 0) return Value(convertArray(e, depth));
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0) return Value(textOf(e));
    if (std::strcmp(name, "data") == 0) return Value(trimmed(textOf(e)));
    // Reads the leading number only: "12px" gives 12, and empty text gives 0.
    if (std::strcmp(name, "integer") == 0) return Value(std::strtoll(textOf(e).c_str(), nullptr, 10));
    if (std::strcmp(name, "real") == 0) return Value(std::strtod(textOf(e).c_str(), nullptr));
    if (std::strcmp(name, "true") == 0) return Value(true);
    if (std::strcmp(name, "false") == 0) return Value(false);
    return Value();
}

}  // namespace

Value PropertyList::parseRoot(const std::string& xml, const std::string& source, Value::Type wanted) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        log("PropertyList: malformed XML in %s", source.c_str());
        return Value();
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    // The plist wrapper is optional: a bare dict or array is read the same way.
    if (root && std::strcmp(root->Name(), "plist") == 0) root = root->FirstChildElement();
    Value value = root ? convert(root, 0) : Value();
    // A missing root and an unknown root element are both null here, so this one test reports them
    // as well as the wrong container.
    if (value.type() != wanted) {
        log("PropertyList: root of %s is not %s", source.c_str(), wanted == Value::Type::Map ? "a dict" : "an array");
        return Value();
    }
    return value;
}

ValueMap PropertyList::parse(const std::string& xml) {
    Value v = parseRoot(xml, "<text>", Value::Type::Map);
    return std::move(v.mapRef());
}

ValueVector PropertyList::parseArray(const std::string& xml) {
    Value v = parseRoot(xml, "<text>", Value::Type::Vector);
    return std::move(v.vectorRef());
}

ValueMap PropertyList::readFile(Files& files, const std::string& path) {
    std::vector<uint8_t> data;
    // An empty file passes this test and is then reported as malformed XML, not as unreadable.
    if (!files.readData(path, data)) {
        log("PropertyList: cannot read %s", path.c_str());
        return {};
    }
    Value v = parseRoot(std::string(data.begin(), data.end()), path, Value::Type::Map);
    return std::move(v.mapRef());
}

ValueVector PropertyList::readArrayFile(Files& files, const std::string& path) {
    std::vector<uint8_t> data;
    if (!files.readData(path, data)) {
        log("PropertyList: cannot read %s", path.c_str());
        return {};
    }
    Value v = parseRoot(std::string(data.begin(), data.end()), path, Value::Type::Vector);
    return std::move(v.vectorRef());
}

}  // namespace engine
