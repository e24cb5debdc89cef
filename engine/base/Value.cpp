/*
 * Implements copying and conversion for Value, where m_type selects which field holds the content:
 * m_int serves both booleans and integers, and the containers live on the heap. Conversions switch
 * on that type and fall back to a neutral result. Container accessors and valueAt return
 * references, either into existing data or, for the read-only ones, to the shared empty constants
 * below.
 */
#include "engine/base/Value.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
const Value kNullValue;
}  // namespace

Value::Value(ValueVector v) : m_type(Type::Vector), m_vector(new ValueVector(std::move(v))) {}
Value::Value(ValueMap m) : m_type(Type::Map), m_map(new ValueMap(std::move(m))) {}

// unique_ptr cannot be copied, so nested containers are cloned recursively.
Value::Value(const Value& o)
    : m_type(o.m_type), m_int(o.m_int), m_real(o.m_real), m_string(o.m_string) {
    if (o.m_vector) m_vector.reset(new ValueVector(*o.m_vector));
    if (o.m_map) m_map.reset(new ValueMap(*o.m_map));
}

Value& Value::operator=(const Value& o) {
    if (this != &o) {
        // Copied in full before the old content goes, because o may sit inside this value's own
        // vector or map.
        Value copy(o);
        *this = std::move(copy);
    }
    return *this;
}

Value::~Value() = default;

bool Value::asBool() const {
    switch (m_type) {
        case Type::Bool:
        case Type::Integer: return m_int != 0;
        case Type::Real: return m_real != 0.0;
        case Type::String:
            if (m_string == "true" || m_string == "YES" || m_string == "yes") return true;
            if (m_string == "false" || m_string == "NO" || m_string == "no") return false;
            // Other text counts as a number: "2" is true, while "True" parses as 0 and gives
            // false.
            return std::atof(m_string.c_str()) != 0.0;
        default: return false;
    }
}

long long Value::asInt64() const {
    switch (m_type) {
        case Type::Bool:
        case Type::Integer: return m_int;
        case Type::Real: return static_cast<long long>(m_real);
        // Reads the leading integer only: "12abc" gives 12, "3.9" gives 3 and "abc" gives 0.
        case Type::String: return std::strtoll(m_string.c_str(), nullptr, 10);
        default: return 0;
    }
}

int Value::asInt() const { return static_cast<int>(asInt64()); }

double Value::asDouble() const {
    switch (m_type) {
        case Type::Bool:
        case Type::Integer: return static_cast<double>(m_int);
        case Type::Real: return m_real;
        case Type::String: return std::atof(m_string.c_str());
        default: return 0.0;
    }
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

std::string Value::asString() const {
    char buf[64];
    switch (m_type) {
        case Type::String: return m_string;
        case Type::Bool: return m_int ? "true" : "false";
        case Type::Integer: std::snprintf(buf, sizeof buf, "%lld", m_int); return buf;
        // %g keeps six significant digits, so 1234567.0 prints as 1.23457e+06.
        case Type::Real: std::snprintf(buf, sizeof buf, "%g", m_real); return buf;
        default: return "";
    }
}

const ValueVector& Value::asVector() const { return m_vector ? *m_vector : kEmptyVector; }
const ValueMap& Value::asMap() const { return m_map ? *m_map : kEmptyMap; }

ValueVector& Value::vectorRef() {
    // Changing kind discards the earlier content; an existing vector is returned as it is.
    if (m_type != Type::Vector) *this = Value(ValueVector{});
    return *m_vector;
}

ValueMap& Value::mapRef() {
    if (m_type != Type::Map) *this = Value(ValueMap{});
    return *m_map;
}

const Value& valueAt(const ValueMap& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? kNullValue : it->second;
}

}  // namespace engine
