/*
 * Turns the control points of tracks into named families of background lines: a control line plus
 * offset lines on either side. The sources differ (key points in memory, a PathManager, a plain
 * JSON file), but each entry point that reads them drops a track's last key point. One route goes
 * through buildTrack and stores PathBackGround polylines, the other stores Path objects through
 * addLine. Segment lengths are built before a track's equidistant lines, since the offsets divide
 * by them; midpoint lines need none.
 */
#include "model/PathBgFactoryRapid.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "model/DataFileName.h"
#include "model/PathFactoryRapid.h"
#include "model/RapidJsonRead.h"

namespace {

constexpr int LINES_PER_SIDE = 22;
constexpr int MIDDLE_LINES_PER_SIDE = 11;
const float MIDDLE_DISTANCES[MIDDLE_LINES_PER_SIDE] = {2, 4, 6, 8, 10, 12, 14, 15, 17, 18, 19};

// A name already in the store keeps its first line, because addBgPath does not overwrite.
void storeLine(PathBgManager* store, const std::string& name, const std::vector<engine::Vec2>& points) {
    PathBackGround* line = PathBackGround::create();
    if (!line) return;
    line->setPoints(points);
    store->addBgPath(name, line);
}

// Consecutive equal key points would make a segment without a direction.
std::vector<engine::Vec2> withoutRepeats(const std::vector<engine::Vec2>& p) {
    std::vector<engine::Vec2> out;
    out.reserve(p.size());
    for (const engine::Vec2& q : p) {
        // Compares with the last point kept, so a run shrinks to one point but a later return to
        // an earlier point stays: A A B A gives A B A.
        if (out.empty() || out.back() != q) out.push_back(q);
    }
    return out;
}

void buildTrack(PathBgManager* store, const std::vector<engine::Vec2>& keys, int track) {
    std::vector<engine::Vec2> p = withoutRepeats(keys);
    // The lengths must come from the same cleaned list that the offset calls below receive, so
    // that index j means the same segment in both. They are appended to the store, so a track is
    // to be built once per store.
    store->buildDistVector2(p, track);
    const std::string prefix = PathBgFactoryRapid::linePrefix(track);
    storeLine(store, prefix + "M", p);
    for (int k = 1; k <= LINES_PER_SIDE; ++k) {
        float d = PathBgFactoryRapid::lineDistance(k);
        storeLine(store, prefix + "R" + std::to_string(k), store->createEqDistPathPoints2(p, true, d, track));
        storeLine(store, prefix + "L" + std::to_string(k), store->createEqDistPathPoints2(p, false, d, track));
    }
}

// Key points of one plain path file entry: every point but the last.
engine::RefArray<KeyPoint>* plainKeyPoints(const rapidjson::Value& entry) {
    auto* keys = engine::RefArray<KeyPoint>::create();
    const rapidjson::Value* path = RapidJsonRead::member(entry, "path");
    if (!path || !path->IsArray()) return keys;
    const rapidjson::SizeType n = path->Size();
    for (rapidjson::SizeType i = 0; i + 1 < n; ++i) {
        const rapidjson::Value& pt = (*path)[i];
        keys->append(KeyPoint::create(engine::Vec2(static_cast<float>(RapidJsonRead::coordinate(pt, "x")),
                                                   static_cast<float>(RapidJsonRead::coordinate(pt, "y")))));
    }
    return keys;
}

// Shares the given array as control points and adds no sampled points to the Path.
void addLine(PathBgManager* store, const std::string& name, engine::RefArray<KeyPoint>* points) {
    Path* path = Path::create();
    if (!path) return;
    path->setKeyPoints(points);
    store->addPath(name, path);
}

// Reads "paths/<name>.json" for the RapidJSON file builders; false (and the
// failure lines logged) when it does not parse.
bool readPlainPathFile(const std::string& name, rapidjson::Document& doc) {
    std::string text;
    if (DataFileName::isSafe(name)) {
        engine::Files& files = engine::Context::current().files();
        text = files.readText(files.fullPath("paths/" + name + ".json"));
    }
    RapidJsonRead::parse(doc, text);
    if (doc.HasParseError()) {
        engine::log("GetParseError %d in paths/%s.json\n", static_cast<int>(doc.GetParseError()), name.c_str());
        engine::log("read path failed");
        return false;
    }
    return true;
}

}  // namespace

float PathBgFactoryRapid::lineDistance(int k) {
    switch (k) {
        case 20: return 19.6f;
        case 21: return 20.2f;
        case 22: return 20.8f;
        default: return static_cast<float>(k);
    }
}

// Only tracks 0 and 1 get names of their own; the lines of a third would meet names already taken.
std::string PathBgFactoryRapid::linePrefix(int track) { return track == 0 ? "path" : "pathII"; }

int PathBgFactoryRapid::readInt(const rapidjson::Value& value) { return RapidJsonRead::coordinate(value); }

PathBgManager* PathBgFactoryRapid::createFullUseVector2(const std::vector<engine::RefArray<KeyPoint>*>& keyPoints) {
    PathBgManager* store = PathBgManager::create();
    if (!store) return nullptr;
    for (std::size_t i = 0; i < keyPoints.size(); ++i) {
        std::vector<engine::Vec2> p;
        // A null entry leaves p empty. The track's lines are then stored without points, and index
        // i still stands for its track.
        if (engine::RefArray<KeyPoint>* keys = keyPoints[i]) {
            for (int j = 0; j + 1 < keys->count(); ++j) p.push_back(keys->at(j)->position);
        }
        buildTrack(store, p, static_cast<int>(i));
    }
    return store;
}

PathBgManager* PathBgFactoryRapid::createFullUseVector(PathManager* manager) {
    PathBgManager* store = PathBgManager::create();
    if (!store) return nullptr;
    if (!manager) {
        engine::log("read path failed");
        return store;
    }
    engine::log("read path file begin...");
    const int count = manager->getPathCount();
    for (int i = 0; i < count && i < 2; ++i) {
        Path* track = manager->randomPath(i == 0 ? "path1" : "path2");
        if (!track) {
            engine::log("[PathBgFactoryRapid] no track %s for its background lines", i == 0 ? "path1" : "path2");
            // Skipping still advances i, so "path2" keeps track index 1 and the "pathII" names
            // even when "path1" is absent.
            continue;
        }
        std::vector<engine::Vec2> p;
        engine::RefArray<KeyPoint>* keys = track->getKeyPoints();
        for (int j = 0; j + 1 < keys->count(); ++j) {
            engine::Vec2 k = track->getKeyPoint(j);
            // Cuts coordinates towards zero, 12.9 to 12 and -12.9 to -12. createFullUseVector2
            // keeps the fractions, so the two can give slightly different lines for one track.
            p.emplace_back(std::trunc(k.x), std::trunc(k.y));
        }
        buildTrack(store, p, i);
    }
    return store;
}

PathBgManager* PathBgFactoryRapid::createFullUseVector(const std::string& name) {
    // Should the reader return null, the overload logs it and returns an empty store.
    return createFullUseVector(PathFactoryRapid::create(name));
}

PathBgManager* PathBgFactoryRapid::createFull(const std::string& name) {
    PathBgManager* store = PathBgManager::create();
    if (!store) return nullptr;
    rapidjson::Document doc;
    if (!readPlainPathFile(name, doc)) return store;
    engine::log("read path file begin...");
    const rapidjson::Value* paths = RapidJsonRead::nonEmptyArray(doc, "paths");
    if (paths) {
        int t = 0;
        for (const rapidjson::Value& entry : paths->GetArray()) {
            engine::RefArray<KeyPoint>* keys = plainKeyPoints(entry);
            // Repeated key points are not removed on this route, so createEqDistPathPoints2 has to
            // bridge segments of length 0. Entries past the second append their lengths behind
            // those of track 1, whose indexes stay valid, but get no lines.
            store->buildDistVector(keys, t);
            if (t <= 1) {
                const std::string prefix = linePrefix(t);
                // Slot 0 stays unused so that the index equals the line number.
                std::vector<engine::RefArray<KeyPoint>*> right(LINES_PER_SIDE + 1), left(LINES_PER_SIDE + 1);
                for (int k = LINES_PER_SIDE; k >= 1; --k) {
                    // The second track trades the distances of lines 20 and 22.
                    int dk = (t == 1 && (k == 20 || k == 22)) ? 42 - k : k;
                    right[k] = store->createEqDistPathPoints(keys, true, lineDistance(dk), t);
                }
                for (int k = 1; k <= LINES_PER_SIDE; ++k) {
                    int dk = (t == 1 && (k == 20 || k == 22)) ? 42 - k : k;
                    left[k] = store->createEqDistPathPoints(keys, false, lineDistance(dk), t);
                }
                addLine(store, prefix + "M", keys);
                for (int k = LINES_PER_SIDE; k >= 1; --k) addLine(store, prefix + "R" + std::to_string(k), right[k]);
                for (int k = 1; k <= LINES_PER_SIDE; ++k) addLine(store, prefix + "L" + std::to_string(k), left[k]);
            }
            ++t;
        }
    }
    engine::log("read path file end");
    return store;
}

PathBgManager* PathBgFactoryRapid::create(const std::string& name) {
    PathBgManager* store = PathBgManager::create();
    if (!store) return nullptr;
    rapidjson::Document doc;
    if (!readPlainPathFile(name, doc)) return store;
    engine::log("read path file begin...");
    const rapidjson::Value* paths = RapidJsonRead::nonEmptyArray(doc, "paths");
    if (paths) {
        int t = 0;
        for (const rapidjson::Value& entry : paths->GetArray()) {
            if (t > 1) break;
            addMiddleLines(store, plainKeyPoints(entry), t);
            ++t;
        }
    }
    engine::log("read path file end");
    return store;
}

void PathBgFactoryRapid::addMiddleLines(PathBgManager* store, engine::RefArray<KeyPoint>* keys, int track) {
    const std::string mid = track == 0 ? "" : "2";
    std::vector<engine::RefArray<KeyPoint>*> right(MIDDLE_LINES_PER_SIDE + 1), left(MIDDLE_LINES_PER_SIDE + 1);
    for (int k = MIDDLE_LINES_PER_SIDE; k >= 1; --k) {
        right[k] = store->createPathMiddlePoints(keys, true, MIDDLE_DISTANCES[k - 1]);
    }
    for (int k = 1; k <= MIDDLE_LINES_PER_SIDE; ++k) {
        left[k] = store->createPathMiddlePoints(keys, false, MIDDLE_DISTANCES[k - 1]);
    }
    addLine(store, "pathM" + mid, keys);
    for (int k = MIDDLE_LINES_PER_SIDE; k >= 1; --k) addLine(store, "pathR" + mid + std::to_string(k), right[k]);
    for (int k = 1; k <= MIDDLE_LINES_PER_SIDE; ++k) addLine(store, "pathL" + mid + std::to_string(k), left[k]);
}
