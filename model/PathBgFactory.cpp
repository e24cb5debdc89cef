/*
 * Builds track background data from plain JSON files. The two colour readers share one routine and
 * differ only in the list of field names they pass. The path reader hands the key points of up to
 * two tracks to PathBgFactoryRapid for the lines, then loads the short colour sets into the same
 * store. If the path file does not parse, the store comes back without lines or colours.
 */
#include "model/PathBgFactory.h"

#include <cstdio>
#include <vector>

#include <json/value.h>

#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "model/DataFileName.h"
#include "model/JsonCppRead.h"
#include "model/PathBgFactoryRapid.h"

namespace {

std::string readBytes(const std::string& relative) {
    engine::Files& files = engine::Context::current().files();
    std::vector<uint8_t> bytes = files.readData(files.fullPath(relative));
    return std::string(bytes.begin(), bytes.end());
}

// A value that is not a string becomes empty text. The manager is touched only once the whole list
// is built, so a failed parse leaves its sets as they were.
void readColourSets(PathBgManager* manager, const std::vector<std::string>& names) {
    char name[100];
    std::snprintf(name, sizeof(name), "level/%s.json", "pc");
    Json::Value root;
    if (!JsonCppRead::parse(readBytes(name), root)) {
        engine::log("read path failed");
        return;
    }
    engine::log("read path file begin...");
    auto* list = engine::RefArray<PathBgParams>::create();
    const Json::Value& bgs = JsonCppRead::member(root, "bgs");
    if (bgs.isArray()) {
        for (const Json::Value& entry : bgs) {
            PathBgParams* set = PathBgParams::create();
            for (const std::string& field : names) {
                const Json::Value& v = JsonCppRead::member(entry, field.c_str());
                *set->field(field) = v.isString() ? v.asString() : std::string();
            }
            set->setLineWidth(JsonCppRead::integer(entry, "linewidth"));
            list->append(set);
            // The list holds its own reference by now, so the one from create is given up.
            set->release();
        }
    }
    if (manager) manager->setPathBgParams(list);
    engine::log("read path file end");
}

std::vector<std::string> shortNames() {
    std::vector<std::string> out{"pathM"};
    for (int k = 1; k <= 10; ++k) out.push_back("pathR" + std::to_string(k));
    for (int k = 1; k <= 10; ++k) out.push_back("pathL" + std::to_string(k));
    return out;
}

}  // namespace

void PathBgFactory::createPathBgParamsFull(PathBgManager* manager) {
    readColourSets(manager, PathBgParams::fieldNames());
}

void PathBgFactory::createPathBgParams(PathBgManager* manager) { readColourSets(manager, shortNames()); }

PathBgManager* PathBgFactory::create(const std::string& name) {
    PathBgManager* store = PathBgManager::create();
    if (!store) return nullptr;
    Json::Value root;
    // The name check comes first and short-circuits, so a refused name is never made into a file
    // path.
    bool ok = DataFileName::isSafe(name) && JsonCppRead::parse(readBytes("paths/" + name + ".json"), root);
    if (!ok) {
        engine::log("read path failed");
        return store;
    }
    engine::log("read path file begin...");
    const Json::Value& paths = JsonCppRead::member(root, "paths");
    if (paths.isArray()) {
        // Stops after two tracks because addMiddleLines has names for only two: a third would
        // reuse those of the second.
        for (Json::ArrayIndex t = 0; t < paths.size() && t < 2; ++t) {
            auto* keys = engine::RefArray<KeyPoint>::create();
            const Json::Value& path = JsonCppRead::member(paths[t], "path");
            if (path.isArray()) {
                // Leaves out the last point: 5 entries give 4 key points, one entry gives none.
                // Written as i + 1 because the index is unsigned and size() - 1 would wrap on an
                // empty array.
                for (Json::ArrayIndex i = 0; i + 1 < path.size(); ++i) {
                    keys->append(KeyPoint::create(engine::Vec2(static_cast<float>(JsonCppRead::integer(path[i], "x")),
                                                               static_cast<float>(JsonCppRead::integer(path[i], "y")))));
                }
            }
            PathBgFactoryRapid::addMiddleLines(store, keys, static_cast<int>(t));
        }
    }
    createPathBgParams(store);
    engine::log("read path file end");
    return store;
}
