#include "model/PathFactoryRapid.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "model/Bezier.h"
#include "model/DataFileName.h"
#include "model/DataReadUtil.h"
#include "model/RapidJsonRead.h"

namespace {

engine::Vec2 midpoint(const engine::Vec2& a, const engine::Vec2& b) {
    return engine::Vec2((a.x + b.x) / 2.f, (a.y + b.y) / 2.f);
}

float travelAngle(const engine::Vec2& prev, const engine::Vec2& q) {
    return 90.f - 57.29578f * std::atan2(prev.y - q.y, prev.x - q.x);
}

}  // namespace

int PathFactoryRapid::readInt(const rapidjson::Value& value) { return RapidJsonRead::coordinate(value); }

std::string PathFactoryRapid::pathFileName(const std::string& name) { return "paths/" + name + ".mhw"; }

void PathFactoryRapid::sampleTrack(const std::vector<engine::Vec2>& p, Path* track, bool storeKeyPoints,
                                   bool zeroAngleForRepeats) {
    const int n = static_cast<int>(p.size());
    // Fewer than three control points make no segment.
    if (n < 3) return;
    for (int i = 0; i <= n - 3; ++i) {
        const bool last = i == n - 3;
        if (storeKeyPoints) {
            track->addKeyPoint(p[i]);
            if (last) {
                track->addKeyPoint(p[n - 2]);
                track->addKeyPoint(p[n - 1]);
            }
        }
        engine::Vec2 start = i == 0 ? p[0] : midpoint(p[i], p[i + 1]);
        engine::Vec2 control = p[i + 1];
        engine::Vec2 end = last ? p[n - 1] : midpoint(p[i + 1], p[i + 2]);
        int step = Bezier::init(start, control, end, 2.0f);
        engine::Vec2 prev = start;
        for (int k = 1; k <= step; ++k) {
            engine::Vec2 q = Bezier::getAnchorPoint(k);
            float angle = (zeroAngleForRepeats && prev == q) ? 0.f : travelAngle(prev, q);
            track->addPoint(PathPoint::create(q, angle));
            prev = q;
        }
    }
}

void PathFactoryRapid::readPaths(const rapidjson::Value& root, PathManager* manager) {
    const rapidjson::Value* paths = RapidJsonRead::member(root, "paths");
    if (!manager || !paths || !paths->IsArray()) return;
    int index = 0;
    for (const rapidjson::Value& entry : paths->GetArray()) {
        std::string type;
        const rapidjson::Value* points = RapidJsonRead::member(entry, "path");
        if (!RapidJsonRead::text(entry, "path_type", type) || !points || !points->IsArray()) {
            engine::log("[PathFactoryRapid] track entry %d lacks its path or path_type; skipped", index);
            ++index;
            continue;
        }
        ++index;
        std::vector<engine::Vec2> control;
        control.reserve(points->Size());
        for (const rapidjson::Value& pt : points->GetArray()) {
            control.emplace_back(static_cast<float>(RapidJsonRead::coordinate(pt, "x")),
                                 static_cast<float>(RapidJsonRead::coordinate(pt, "y")));
        }
        Path* track = Path::create();
        if (!track) continue;
        sampleTrack(control, track, true, false);
        manager->addPath(type, track);
    }
}

PathManager* PathFactoryRapid::create(const std::string& name) {
    PathManager* manager = PathManager::create();
    if (!manager) return nullptr;
    if (!DataFileName::isSafe(name)) {
        engine::log("[PathFactoryRapid] path name is not a plain file name");
        engine::log("PathFactoryRapid read path failed");
        return manager;
    }
    engine::Files& files = engine::Context::current().files();
    std::string text = DataReadUtil::readDataForPath(files.fullPath(pathFileName(name)), 1);

    rapidjson::Document doc;
    RapidJsonRead::parse(doc, text);
    if (doc.HasParseError()) {
        engine::log("GetParseError %d\n", static_cast<int>(doc.GetParseError()));
        engine::log("PathFactoryRapid read path failed");
        return manager;
    }
    engine::log("PathFactoryRapid read path file begin...");
    readPaths(doc, manager);
    manager->reducePath();
    engine::log("PathFactoryRapid read path file end");
    return manager;
}
