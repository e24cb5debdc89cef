/*
 * Looks up one text or a list of texts by key in a property list file. Both lookups read the file
 * through the current context and keep nothing between calls.
 */
#include "sidegames/doudizhu/CardStrings.h"

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/resources/PropertyList.h"
#include "engine/runtime/Context.h"

namespace {

const char* const kFile = "strings.xml";

engine::ValueMap readStrings() { return engine::PropertyList::readFile(engine::Context::current().files(), kFile); }

}  // namespace

std::string CardStrings::text(const std::string& key) {
    const engine::ValueMap strings = readStrings();
    auto it = strings.find(key);
    if (it == strings.end()) {
        // The log line tells an absent key from a text that is present but empty, as the caller
        // gets "" for both.
        engine::log("[CardStrings] no text \"%s\" in %s", key.c_str(), kFile);
        return "";
    }
    return it->second.asString();
}

std::vector<std::string> CardStrings::list(const std::string& key) {
    const engine::ValueMap strings = readStrings();
    auto it = strings.find(key);
    std::vector<std::string> out;
    if (it == strings.end()) {
        engine::log("[CardStrings] no list \"%s\" in %s", key.c_str(), kFile);
        return out;
    }
    // The strings are copied out in stored order, so the result does not depend on the local map.
    for (const engine::Value& v : it->second.asVector()) out.push_back(v.asString());
    return out;
}
