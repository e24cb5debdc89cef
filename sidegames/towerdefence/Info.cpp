/*
 * Turns an index into a name and the name into a list from the JSON file. The file is read again
 * on each successful lookup, so callers that need a list often should keep it.
 */
#include "sidegames/towerdefence/Info.h"

#include "sidegames/towerdefence/ReaderJson.h"

Info* Info::create(const engine::ValueVector& values, const std::string& path) {
    auto* info = new Info(values, path);
    info->autorelease();
    return info;
}

bool Info::nameAt(int i, std::string& name) const {
    // The negative test must precede the cast, which would turn -1 into a huge size.
    if (i < 0 || static_cast<size_t>(i) >= m_values.size()) return false;
    name = m_values[static_cast<size_t>(i)].asString();
    return true;
}

engine::ValueVector Info::GetIntInfoVectorByID(int i) const {
    std::string name;
    return nameAt(i, name) ? ReaderJson::LoadJsonIntFromFile(m_path, name) : engine::ValueVector();
}

engine::ValueVector Info::GetStringInfoVectorByID(int i) const {
    std::string name;
    return nameAt(i, name) ? ReaderJson::LoadJsonStringFromFile(m_path, name) : engine::ValueVector();
}
