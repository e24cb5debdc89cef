/*
 * Loads the colour sets once and shares them through an instance built on first use. The first
 * getInstance call runs init, which parses the file text and fills the list in file order. The
 * result of init is not checked there, so after a failed parse the instance stays and later calls
 * return it without reading again, until destroyInstance drops it.
 */
#include "model/PathBgColorManager.h"

#include <cstdio>

#include <rapidjson/document.h>

#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "model/DataReadUtil.h"
#include "model/RapidJsonRead.h"

namespace {
PathBgColorManager* s_instance = nullptr;
}

PathBgColorManager* PathBgColorManager::getInstance() {
    if (!s_instance) {
        s_instance = new PathBgColorManager();
        s_instance->init();
    }
    return s_instance;
}

void PathBgColorManager::destroyInstance() {
    PathBgColorManager* old = s_instance;
    // The pointer is cleared before the release, so a getInstance call made during it would not
    // get the dying object.
    s_instance = nullptr;
    if (old) old->release();
}

bool PathBgColorManager::init() {
    char name[100];
    std::snprintf(name, sizeof(name), "level/%s.dqv", "pc");
    engine::Files& files = engine::Context::current().files();
    std::string text = DataReadUtil::readDataForPath(files.fullPath(name), 3);

    rapidjson::Document doc;
    RapidJsonRead::parse(doc, text);
    if (doc.HasParseError()) {
        engine::log("GetParseError %d in %s\n", static_cast<int>(doc.GetParseError()), name);
        return false;
    }
    engine::log("read PathBgColorManager params file begin...");
    pathBgParams = engine::RefArray<PathBgParams>::create();
    const rapidjson::Value* bgs = RapidJsonRead::member(doc, "bgs");
    if (bgs && !bgs->IsArray()) engine::log("[PathBgColorManager] bgs is not an array; no colour sets");
    if (bgs && bgs->IsArray()) {
        for (const rapidjson::Value& entry : bgs->GetArray()) {
            PathBgParams* set = PathBgParams::create();
            // A malformed element is logged but still takes its place in the list, so the sets
            // after it keep their index.
            if (!entry.IsObject()) engine::log("[PathBgColorManager] a colour set is not an object; left empty");
            for (const std::string& field : PathBgParams::fieldNames()) {
                std::string colour;
                RapidJsonRead::text(entry, field.c_str(), colour);
                *set->field(field) = colour;
            }
            pathBgParams->append(set);
            set->release();  // the list keeps the set
        }
    }
    engine::log("read PathBgColorManager params file end...");
    return true;
}
