/*
 * Turns a JSON path file into a PathManager: the name is checked, the text parsed, the control
 * points of each track sampled into a Path, and the track added under its path_type. The sampling
 * is shared with PathFactoryRapid. The tracks are reduced in one step at the end, so the size
 * limits count points before that. A bad entry is skipped, while passing the file limit ends the
 * reading; what was added so far is returned.
 */
#include "model/PathFactory.h"

#include <vector>

#include <json/value.h>

#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "model/DataFileName.h"
#include "model/JsonCppRead.h"
#include "model/PathFactoryRapid.h"

PathManager* PathFactory::create(const std::string& name) {
    PathManager* manager = PathManager::create();
    if (!manager) return nullptr;
    Json::Value root;
    bool ok = DataFileName::isSafe(name);
    // The name becomes part of a file path, so it is checked before a file is opened.
    if (ok) {
        engine::Files& files = engine::Context::current().files();
        ok = JsonCppRead::parse(files.readText(files.fullPath("paths/" + name + ".json")), root);
    }
    if (!ok) {
        engine::log("read path failed");
        return manager;
    }
    engine::log("read path file begin...");
    const Json::Value& paths = JsonCppRead::member(root, "paths");
    engine::log("Total Path Size:%d", paths.isArray() ? static_cast<int>(paths.size()) : 0);
    if (paths.isArray()) {
        size_t fileSamples = 0;
        for (const Json::Value& entry : paths) {
            const Json::Value& type = JsonCppRead::member(entry, "path_type");
            const Json::Value& points = JsonCppRead::member(entry, "path");
            if (!type.isString() || !points.isArray()) {
                engine::log("[PathFactory] a track entry lacks its path or path_type; skipped");
                continue;
            }
            std::vector<engine::Vec2> control;
            for (const Json::Value& pt : points) {
                control.emplace_back(static_cast<float>(JsonCppRead::integer(pt, "x")),
                                     static_cast<float>(JsonCppRead::integer(pt, "y")));
            }
            Path* track = Path::create();
            if (!track) continue;
            // No key points are stored, and a sample that repeats the one before it gets angle 0.
            if (!PathFactoryRapid::sampleTrack(control, track, false, true)) {
                engine::log("[PathFactory] track %s is longer than %zu points; left out", type.asString().c_str(),
                            PathFactoryRapid::MAX_TRACK_SAMPLES);
                continue;
            }
            const size_t count = static_cast<size_t>(track->points->count());
            // fileSamples never passes the cap, so the unsigned subtraction cannot wrap. With
            // 700000 points taken of 800000, a track of 150000 ends the loop.
            if (count > PathFactoryRapid::MAX_FILE_SAMPLES - fileSamples) {
                engine::log("[PathFactory] paths/%s.json holds more than %zu points; track %s and those after it are left out",
                            name.c_str(), PathFactoryRapid::MAX_FILE_SAMPLES, type.asString().c_str());
                break;
            }
            fileSamples += count;
            manager->addPath(type.asString(), track);
        }
    }
    // Runs once, after the last track is added; a second call would thin the tracks again.
    manager->reducePath();
    engine::log("read path file end");
    return manager;
}
