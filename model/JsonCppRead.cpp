/*
 * Wraps JsonCpp so that odd input ends in a plain default: parse fills a tree, member looks up a
 * key in it, and integer and text convert what member returns.
 */
#include "model/JsonCppRead.h"

#include <cmath>
#include <memory>

#include <json/reader.h>

bool JsonCppRead::parse(const std::string& text, Json::Value& root) {
    try {
        Json::CharReaderBuilder builder;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        std::string errors;
        return reader->parse(text.data(), text.data() + text.size(), &root, &errors);
    } catch (const std::exception&) {
        return false;
    }
}

const Json::Value& JsonCppRead::member(const Json::Value& obj, const char* key) {
    // Static, so the returned reference stays valid; a found member lives only as long as obj.
    static const Json::Value none;
    if (!obj.isObject()) return none;
    const Json::Value* v = obj.find(key, key + std::char_traits<char>::length(key));
    return v ? *v : none;
}

int JsonCppRead::integer(const Json::Value& value) {
    if (value.isInt()) return value.asInt();
    if (value.isBool()) return value.asBool() ? 1 : 0;
    if (value.isDouble()) {
        double d = value.asDouble();
        // Checked before the cast, which is undefined outside int's range. 3000000000 gives 0,
        // -2.7 gives -2, and -2147483648.5 still fits once cut.
        if (std::isnan(d) || d >= 2147483648.0 || d <= -2147483649.0) return 0;
        return static_cast<int>(d);
    }
    return 0;
}

int JsonCppRead::integer(const Json::Value& obj, const char* key) { return integer(member(obj, key)); }

std::string JsonCppRead::text(const Json::Value& value) {
    if (value.isString() || value.isNumeric() || value.isBool()) {
        try {
            return value.asString();
        } catch (const std::exception&) {
            return std::string();
        }
    }
    return std::string();
}
