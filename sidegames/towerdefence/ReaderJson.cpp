/*
 * Reads one array of whole numbers or strings from under a key at the root of a JSON file. Both
 * public calls go through load, which opens and parses the file anew and returns an empty list on
 * failure, so callers cannot tell a failure from an empty array.
 */
#include "sidegames/towerdefence/ReaderJson.h"

#include <cstdint>
#include <vector>

#include <rapidjson/document.h>

#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "model/RapidJsonRead.h"

namespace {

enum class Kind { Int, String };

engine::ValueVector load(const std::string& path, const std::string& key, Kind kind) {
    engine::ValueVector out;
    std::vector<uint8_t> bytes;
    if (!engine::Context::current().files().readData(path, bytes)) {
        engine::log("ReaderJson: cannot read %s", path.c_str());
        return out;
    }
    rapidjson::Document doc;
    RapidJsonRead::parse(doc, std::string(bytes.begin(), bytes.end()));
    if (doc.HasParseError()) {
        engine::log("ReaderJson: %s is not valid JSON", path.c_str());
        return out;
    }
    // The member lookup below needs an object; a file whose root is an array stops here.
    if (!doc.IsObject()) {
        engine::log("ReaderJson: %s has no object at its root", path.c_str());
        return out;
    }
    const rapidjson::Value* list = RapidJsonRead::member(doc, key.c_str());
    if (!list || !list->IsArray()) return out;
    // Elements of the wrong kind are dropped and later ones move up: [1, "a", 3] read as Int gives
    // 1 and 3 at indexes 0 and 1. 5.0 is dropped too, as IsInt refuses it.
    for (const rapidjson::Value& v : list->GetArray()) {
        if (kind == Kind::Int && v.IsInt())
            out.emplace_back(v.GetInt());
        else if (kind == Kind::String && v.IsString())
            out.emplace_back(std::string(v.GetString(), v.GetStringLength()));
    }
    return out;
}

}  // namespace

engine::ValueVector ReaderJson::LoadJsonIntFromFile(const std::string& path, const std::string& key) {
    return load(path, key, Kind::Int);
}

engine::ValueVector ReaderJson::LoadJsonStringFromFile(const std::string& path, const std::string& key) {
    return load(path, key, Kind::String);
}
