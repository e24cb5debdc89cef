#include "model/RapidJsonRead.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>


const rapidjson::Value* RapidJsonRead::member(const rapidjson::Value& obj, const char* key) {
    if (!obj.IsObject()) return nullptr;
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd()) return nullptr;
    return &it->value;
}

int RapidJsonRead::integer(const rapidjson::Value& obj, const char* key) {
    const rapidjson::Value* v = member(obj, key);
    return v && v->IsInt() ? v->GetInt() : 0;
}

int RapidJsonRead::coordinate(const rapidjson::Value& value) {
    if (value.IsInt()) return value.GetInt();
    if (!value.IsDouble()) return 0;
    double d = value.GetDouble();
    if (std::isnan(d) || std::fabs(d) > 3.4028234e38) return 0;
    float f = static_cast<float>(d);
    // Cut toward zero, saturating instead of overflowing the conversion.
    if (f >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (f <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int>(f);
}

int RapidJsonRead::coordinate(const rapidjson::Value& obj, const char* key) {
    const rapidjson::Value* v = member(obj, key);
    return v ? coordinate(*v) : 0;
}

bool RapidJsonRead::text(const rapidjson::Value& obj, const char* key, std::string& out) {
    const rapidjson::Value* v = member(obj, key);
    if (!v || !v->IsString()) return false;
    out.assign(v->GetString(), v->GetStringLength());
    return true;
}

const rapidjson::Value* RapidJsonRead::nonEmptyArray(const rapidjson::Value& obj, const char* key) {
    const rapidjson::Value* v = member(obj, key);
    if (!v || !v->IsArray() || v->Empty()) return nullptr;
    return v;
}

void RapidJsonRead::parse(rapidjson::Document& doc, const std::string& text) {
    // c_str() is always terminated, so the parser stops at the first zero
    // byte of the text or at its end, never beyond. The iterative parser
    // keeps its nesting on the heap, so deep brackets cannot overflow the
    // stack; it accepts the same documents as the recursive one.
    doc.Parse<rapidjson::kParseIterativeFlag>(text.c_str());
}

void RapidJsonRead::parse(rapidjson::Document& doc, const char* data, std::size_t size) {
    doc.Parse<rapidjson::kParseIterativeFlag>(data, size);
}
