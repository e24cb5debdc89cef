#pragma once
// A loosely typed value as read from property lists: null, bool, integer,
// real, string, an array of values or a string-keyed map of values.
// Conversions never fail: a value of another kind gives the neutral result.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

class Value {
public:
    enum class Type { Null, Bool, Integer, Real, String, Vector, Map };

    Value() = default;
    Value(bool b) : m_type(Type::Bool), m_int(b ? 1 : 0) {}
    Value(int i) : m_type(Type::Integer), m_int(i) {}
    Value(long long i) : m_type(Type::Integer), m_int(i) {}
    Value(double d) : m_type(Type::Real), m_real(d) {}
    Value(float f) : m_type(Type::Real), m_real(f) {}
    Value(const char* s) : m_type(Type::String), m_string(s ? s : "") {}
    Value(std::string s) : m_type(Type::String), m_string(std::move(s)) {}
    Value(ValueVector v);
    Value(ValueMap m);

    Value(const Value& o);
    Value(Value&& o) noexcept = default;
    Value& operator=(const Value& o);
    Value& operator=(Value&& o) noexcept = default;
    ~Value();

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }
    bool isString() const { return m_type == Type::String; }
    bool isMap() const { return m_type == Type::Map; }
    bool isVector() const { return m_type == Type::Vector; }
    bool isNumber() const { return m_type == Type::Integer || m_type == Type::Real || m_type == Type::Bool; }

    // Numbers convert between each other; strings are parsed as numbers
    // ("true"/"false" as booleans); anything else gives 0 / false.
    bool asBool() const;
    int asInt() const;
    long long asInt64() const;
    float asFloat() const;
    double asDouble() const;
    // Numbers print in their shortest usual form; containers give "".
    std::string asString() const;

    // Empty containers for values of other kinds.
    const ValueVector& asVector() const;
    const ValueMap& asMap() const;
    ValueVector& vectorRef();  // turns this value into a vector if it is not one
    ValueMap& mapRef();        // turns this value into a map if it is not one

private:
    Type m_type = Type::Null;
    long long m_int = 0;
    double m_real = 0.0;
    std::string m_string;
    std::unique_ptr<ValueVector> m_vector;
    std::unique_ptr<ValueMap> m_map;
};

// Lookup helper: the value under key, or a null value.
const Value& valueAt(const ValueMap& map, const std::string& key);

}  // namespace engine
