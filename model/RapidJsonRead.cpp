#include "model/RapidJsonRead.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include "engine/base/JsonNumbers.h"

namespace {

// Feeds the parser's events into the document; numbers come as the cut-out
// texts, in order, each parsed alone so its type is the one it would have had.
class CutNumberHandler {
public:
    CutNumberHandler(rapidjson::Document& doc, const std::vector<std::string>& numbers)
        : m_doc(doc), m_numbers(numbers) {}

    bool Null() { return m_doc.Null(); }
    bool Bool(bool b) { return m_doc.Bool(b); }
    bool Int(int i) { return m_doc.Int(i); }
    bool Uint(unsigned u) { return m_doc.Uint(u); }
    bool Int64(int64_t i) { return m_doc.Int64(i); }
    bool Uint64(uint64_t u) { return m_doc.Uint64(u); }
    bool Double(double d) { return m_doc.Double(d); }
    bool RawNumber(const char*, rapidjson::SizeType, bool) {
        if (m_next >= m_numbers.size()) return m_doc.Null();
        const std::string& number = m_numbers[m_next++];
        rapidjson::MemoryStream stream(number.data(), number.size());
        rapidjson::Reader reader;
        // A refused number pushes nothing: it stands as null.
        if (reader.Parse(stream, m_doc).IsError()) return m_doc.Null();
        return true;
    }
    bool String(const char* str, rapidjson::SizeType len, bool copy) { return m_doc.String(str, len, copy); }
    bool StartObject() { return m_doc.StartObject(); }
    bool Key(const char* str, rapidjson::SizeType len, bool copy) { return m_doc.Key(str, len, copy); }
    bool EndObject(rapidjson::SizeType members) { return m_doc.EndObject(members); }
    bool StartArray() { return m_doc.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) { return m_doc.EndArray(elements); }

private:
    rapidjson::Document& m_doc;
    const std::vector<std::string>& m_numbers;
    size_t m_next = 0;
};

}  // namespace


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

int RapidJsonRead::integer(const rapidjson::Value& obj, const char* key, bool& complete) {
    const rapidjson::Value* v = member(obj, key);
    if (v && !v->IsInt()) complete = false;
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

bool RapidJsonRead::parseCutNumbers(rapidjson::Document& doc, const std::string& text) {
    std::vector<std::string> numbers;
    const std::string cut = engine::JsonNumbers::cut(text, numbers);
    bool parsed = false;
    auto generate = [&](rapidjson::Document& target) {
        CutNumberHandler handler(target, numbers);
        rapidjson::MemoryStream stream(cut.data(), cut.size());
        rapidjson::Reader reader;
        parsed = !reader.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag>(stream, handler)
                      .IsError();
        return parsed;
    };
    doc.SetNull();
    doc.Populate(generate);
    return parsed;
}
