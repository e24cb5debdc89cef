/*
 * Decodes a level's path file, samples its tracks along quadratic curves and keeps the result for
 * the next request. create() compares the file's bytes with those kept in the texture cache; on a
 * match it copies the kept tracks, otherwise it decodes, parses and lets readTracks fill a
 * manager. readTracks works on plain samples first and makes Path and PathPoint objects only once
 * the limits are met. Bezier holds the current curve between calls, so the points of one curve
 * must be read before the next init.
 */
#include "model/PathFactoryRapid.h"

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/resources/TextureCache.h"
#include "engine/runtime/Context.h"
#include "model/Bezier.h"
#include "model/DataFileName.h"
#include "model/DataReadUtil.h"
#include "model/RapidJsonRead.h"

namespace {

engine::Vec2 midpoint(const engine::Vec2& a, const engine::Vec2& b) {
    return engine::Vec2((a.x + b.x) / 2.f, (a.y + b.y) / 2.f);
}

// The result is in degrees, with 0 for a step toward smaller y: from (0,0) to (0,-2) atan2 gives
// 90 degrees, hence 0; to (2,0) it gives 180, hence -90. Two equal points give atan2(0,0) = 0,
// hence 90.
float travelAngle(const engine::Vec2& prev, const engine::Vec2& q) {
    return 90.f - 57.29578f * std::atan2(prev.y - q.y, prev.x - q.x);
}

}  // namespace

int PathFactoryRapid::readInt(const rapidjson::Value& value) { return RapidJsonRead::coordinate(value); }

std::string PathFactoryRapid::pathFileName(const std::string& name) { return "paths/" + name + ".mhw"; }

bool PathFactoryRapid::sampleTrack(const std::vector<engine::Vec2>& p, Path* track, bool storeKeyPoints,
                                   bool zeroAngleForRepeats) {
    std::vector<Sample> samples;
    if (!sampleValues(p, zeroAngleForRepeats, samples)) return false;
    if (storeKeyPoints) storeKeys(p, track);
    for (const Sample& q : samples) track->addPoint(PathPoint::create(q.position, q.angle));
    return true;
}

void PathFactoryRapid::storeKeys(const std::vector<engine::Vec2>& p, Path* track) {
    // Fewer than three control points make no segment, and keep no keys.
    if (p.size() < 3) return;
    for (const engine::Vec2& k : p) track->addKeyPoint(k);
}

namespace {

// The quadratic pieces of a track: the first starts at the first control
// point, the last ends at the last, the others join at midpoints.
void segmentOf(const std::vector<engine::Vec2>& p, int i, engine::Vec2& start, engine::Vec2& control, engine::Vec2& end) {
    // With four points a, b, c, d, piece 0 runs from a to mid(b,c) with control b, and piece 1
    // from mid(b,c) to d with control c. Each piece starts where the one before ended, so the
    // curve has no gaps. i must lie in 0..n-3, which needs three points.
    const int n = static_cast<int>(p.size());
    start = i == 0 ? p[0] : midpoint(p[size_t(i)], p[size_t(i) + 1]);
    control = p[size_t(i) + 1];
    end = i == n - 3 ? p[size_t(n) - 1] : midpoint(p[size_t(i) + 1], p[size_t(i) + 2]);
}

}  // namespace

size_t PathFactoryRapid::sampleCount(const std::vector<engine::Vec2>& p, size_t limit) {
    const int n = static_cast<int>(p.size());
    size_t total = 0;
    // Stops after the first piece that takes the total over limit, so a result above limit says
    // only that the track is too long. n is signed, so for short input n - 3 is negative and the
    // loop does not run.
    for (int i = 0; i <= n - 3 && total <= limit; ++i) {
        engine::Vec2 start, control, end;
        segmentOf(p, i, start, control, end);
        total += static_cast<size_t>(Bezier::init(start, control, end, 2.0f));
    }
    return total;
}

bool PathFactoryRapid::sampleValues(const std::vector<engine::Vec2>& p, bool zeroAngleForRepeats,
                                    std::vector<Sample>& out) {
    out.clear();
    const int n = static_cast<int>(p.size());
    // Too few points are no failure: the track stays empty and is still added under its name.
    if (n < 3) return true;
    // The lengths first: a track longer than any play area is refused before
    // a single point is made.
    const size_t total = sampleCount(p, MAX_TRACK_SAMPLES);
    if (total > MAX_TRACK_SAMPLES) return false;
    out.reserve(total);
    for (int i = 0; i <= n - 3; ++i) {
        engine::Vec2 start, control, end;
        segmentOf(p, i, start, control, end);
        // Set up again, since sampleCount left Bezier on the last piece it measured.
        const int step = Bezier::init(start, control, end, 2.0f);
        engine::Vec2 prev = start;
        // k starts at 1: the start of a piece serves only as prev for its first angle, so a joint
        // between two pieces is not added twice.
        for (int k = 1; k <= step; ++k) {
            engine::Vec2 q = Bezier::getAnchorPoint(k);
            float angle = (zeroAngleForRepeats && prev == q) ? 0.f : travelAngle(prev, q);
            out.push_back(Sample{q, angle});
            prev = q;
        }
    }
    return true;
}

void PathFactoryRapid::readPaths(const rapidjson::Value& root, PathManager* manager) {
    readTracks(root, manager, false, "the path file");
}

void PathFactoryRapid::readTracks(const rapidjson::Value& root, PathManager* manager, bool reduced,
                                  const std::string& file) {
    const rapidjson::Value* paths = RapidJsonRead::member(root, "paths");
    if (!manager || !paths || !paths->IsArray()) return;
    int index = 0;
    size_t fileSamples = 0;
    std::vector<Sample> samples;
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
            // A missing or non-numeric coordinate reads as 0 and the point stays in the track;
            // fractions are cut toward zero, so 12.7 gives 12 and -12.7 gives -12.
            control.emplace_back(static_cast<float>(RapidJsonRead::coordinate(pt, "x")),
                                 static_cast<float>(RapidJsonRead::coordinate(pt, "y")));
        }
        if (!sampleValues(control, false, samples)) {
            engine::log("[PathFactoryRapid] track %s is longer than %zu points; left out", type.c_str(),
                        MAX_TRACK_SAMPLES);
            continue;
        }
        // The track limit above drops one track and reads on; this one ends the file. The samples
        // are counted before halving.
        if (samples.size() > MAX_FILE_SAMPLES - fileSamples) {
            engine::log("[PathFactoryRapid] %s holds more than %zu points; track %s and those after it are left out",
                        file.c_str(), MAX_FILE_SAMPLES, type.c_str());
            break;
        }
        fileSamples += samples.size();
        Path* track = Path::create();
        if (!track) continue;
        storeKeys(control, track);
        if (reduced) {
            // As Path::reducePath does, without making the points it drops.
            track->points->reserve(static_cast<int>(samples.size() / 2));
            // Five samples s0 to s4 give two points: the position of s0 with the angle of s1, and
            // s2 with s3; s4 is dropped. The test adds to i because size() - 1 would wrap for an
            // empty track.
            for (size_t i = 0; i + 1 < samples.size(); i += 2)
                track->addPoint(PathPoint::create(samples[i].position, samples[i + 1].angle));
        } else {
            track->points->reserve(static_cast<int>(samples.size()));
            for (const Sample& q : samples) track->addPoint(PathPoint::create(q.position, q.angle));
        }
        manager->addPath(type, track);
    }
}

namespace {

// A path file's tracks as sampled, with the bytes they came from.
class SampledPathFile : public engine::Object {
public:
    bool init() { return true; }
    std::vector<uint8_t> bytes;
    engine::Ptr<PathManager> tracks;
};

}  // namespace

PathManager* PathFactoryRapid::create(const std::string& name) {
    PathManager* manager = PathManager::create();
    if (!manager) return nullptr;
    if (!DataFileName::isSafe(name)) {
        engine::log("[PathFactoryRapid] path name is not a plain file name");
        engine::log("PathFactoryRapid read path failed");
        return manager;
    }
    engine::Context& context = engine::Context::current();
    engine::Files& files = context.files();
    const std::string file = files.fullPath(pathFileName(name));
    std::vector<uint8_t> bytes = files.readData(file);

    // The same bytes sampled before give the same tracks: the level's next
    // play, or the next level on the same map, shares them.
    const std::string key = "sampled:" + file;
    // The path alone is not enough: the bytes must match too, so a file changed since then is
    // sampled anew. The cast also gives null when the key holds another type of object.
    if (auto* kept = dynamic_cast<SampledPathFile*>(context.textures().kept(key)); kept && kept->bytes == bytes) {
        engine::log("PathFactoryRapid read path file begin...");
        engine::log("PathFactoryRapid read path file end");
        return kept->tracks->copy();
    }

    std::string text = DataReadUtil::readData(file, bytes, 1);
    rapidjson::Document doc;
    RapidJsonRead::parse(doc, text);
    // Returns before anything is kept, so a file that fails to parse is tried again on the next
    // call.
    if (doc.HasParseError()) {
        engine::log("GetParseError %d in %s\n", static_cast<int>(doc.GetParseError()), pathFileName(name).c_str());
        engine::log("PathFactoryRapid read path failed");
        return manager;
    }
    engine::log("PathFactoryRapid read path file begin...");
    readTracks(doc, manager, true, pathFileName(name));
    engine::log("PathFactoryRapid read path file end");

    auto* sampled = engine::makeAutoreleased<SampledPathFile>();
    sampled->bytes = std::move(bytes);
    sampled->tracks = manager;
    context.textures().keep(key, sampled);
    // The manager itself stays with the cache entry; the caller gets copies, so that a later
    // reversePath() is not called on the kept tracks.
    return manager->copy();
}
