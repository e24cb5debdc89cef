#pragma once
// A list of names and the JSON file they are looked up in: name i is the
// key of the list that Get*InfoVectorByID(i) reads.
#include <string>

#include "engine/base/Object.h"
#include "engine/base/Value.h"

class Info : public engine::Object {
public:
    static Info* create(const engine::ValueVector& values, const std::string& path);

    // Empty for an index outside the names.
    engine::ValueVector GetIntInfoVectorByID(int i) const;
    engine::ValueVector GetStringInfoVectorByID(int i) const;

    const engine::ValueVector& GetValues() const { return m_values; }
    const std::string& GetPath() const { return m_path; }

private:
    Info(engine::ValueVector values, std::string path) : m_values(std::move(values)), m_path(std::move(path)) {}
    bool nameAt(int i, std::string& name) const;

    engine::ValueVector m_values;
    std::string m_path;
};
