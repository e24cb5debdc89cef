/*
 * Checks track building from a single curve up to whole files: even spacing of points, halving and
 * reversing, one track per name, and reading good and broken input. Bezier works through static
 * state: init sets up one curve, leaves its length in total_length and returns the number of
 * points, and getAnchorPoint then answers for that curve, so init has to come first. Most file
 * tests write JSON through readPaths and check the PathManager that comes back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/Bezier.h"
#include "model/PathFactory.h"
#include "model/PathFactoryRapid.h"
#include "model/PathManager.h"
#include "tests/model/ModelFixture.h"

namespace {

using engine::Vec2;

// A point's x is its index, so after reducing or reversing a check can tell which original point
// is left.
Path* trackWithAngles(const std::vector<float>& angles) {
    Path* p = Path::create();
    for (size_t i = 0; i < angles.size(); ++i) p->addPoint(PathPoint::create(Vec2(float(i), 0), angles[i]));
    return p;
}

class PathTest : public ModelFixture {
protected:
    PathManager* readPaths(const std::string& json, const std::string& name = "3") {
        writeData(PathFactoryRapid::pathFileName(name), json, 1);
        return PathFactoryRapid::create(name);
    }
};

TEST_F(PathTest, StraightSegmentLengthStepAndPoints) {
    // The length is 100.1 and not 100 because zero coefficients count as 0.1, as in PlainSampler.
    // 100.1 / 0.99 is 101.1, hence 101 points.
    int step = Bezier::init(Vec2(0, 0), Vec2(50, 0), Vec2(100, 0), 2.f);
    EXPECT_NEAR(Bezier::total_length, 100.1, 0.05);
    EXPECT_EQ(step, 101);
    Vec2 prev(0, 0);
    for (int k = 1; k <= step; ++k) {
        Vec2 q = Bezier::getAnchorPoint(k);
        EXPECT_EQ(q.y, 0.f);
        EXPECT_NEAR(q.x - prev.x, 100.0 / 101.0, 0.01);
        prev = q;
    }
    // The last point lands exactly on the end, so a following curve can start there without a gap.
    EXPECT_EQ(Bezier::getAnchorPoint(step), Vec2(100, 0));

    // Three equal points: a tiny length and no points at all.
    EXPECT_EQ(Bezier::init(Vec2(5, 5), Vec2(5, 5), Vec2(5, 5), 2.f), 0);
    EXPECT_NEAR(Bezier::total_length, 0.283, 0.001);
}

TEST_F(PathTest, CurvedSegmentIsEvenlySpaced) {
    const Vec2 a(0, 0), c(200, 300), b(400, 0);
    int step = Bezier::init(a, c, b, 2.f);
    ASSERT_GT(step, 300);
    // Rounding to whole steps spreads at most half of 0.99 over the entire curve, which hardly
    // shows with more than 300 steps.
    EXPECT_NEAR(Bezier::total_length / step, 0.99, 0.005);
    Vec2 prev = a;
    for (int k = 1; k <= step; ++k) {
        Vec2 q = Bezier::getAnchorPoint(k);
        EXPECT_NEAR(prev.distance(q), Bezier::total_length / step, 0.02) << k;
        prev = q;
    }
}

TEST_F(PathTest, CuspAndNonFiniteSegmentsEndWithFinitePoints) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        Vec2 p0, p1, p2;
        bool points;  // false: no points at all
    };
    // The last case holds only finite numbers and shows that size alone is enough for a refusal:
    // some 1e20 units would need more points than an int can count.
    const Case cases[] = {
        // Out to the tip half way to the control point and back: 100 units.
        {"cusp", Vec2(10, 10), Vec2(70, 90), Vec2(10, 10), true},
        {"cusp along an axis", Vec2(0, 0), Vec2(100, 0), Vec2(0, 0), true},
        {"NaN start", Vec2(nan, 0), Vec2(50, 0), Vec2(100, 0), false},
        {"infinite control", Vec2(0, 0), Vec2(50, inf), Vec2(100, 0), false},
        {"infinite end", Vec2(0, 0), Vec2(50, 0), Vec2(-inf, 0), false},
        {"NaN everywhere", Vec2(nan, nan), Vec2(nan, nan), Vec2(nan, nan), false},
        {"far beyond any screen", Vec2(0, 0), Vec2(1e20f, 0), Vec2(0, 1e20f), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int step = Bezier::init(c.p0, c.p1, c.p2, 2.f);
        if (!c.points) {
            EXPECT_EQ(step, 0);
            continue;
        }
        EXPECT_TRUE(std::isfinite(Bezier::total_length));
        ASSERT_GT(step, 0);
        ASSERT_LT(step, 1000);
        // On a curve that ends where it began, t = 0.5 gives half the start plus half the control
        // point: (40, 50) in the first case, 50 units from (10, 10).
        const Vec2 tip((c.p0.x + c.p1.x) / 2.f, (c.p0.y + c.p1.y) / 2.f);
        float farthest = 0.f;
        for (int k = 1; k <= step; ++k) {
            Vec2 q = Bezier::getAnchorPoint(k);
            ASSERT_TRUE(std::isfinite(q.x) && std::isfinite(q.y)) << k;
            EXPECT_LE(q.distance(tip), c.p0.distance(tip) + 0.01f) << k;
            farthest = std::max(farthest, c.p0.distance(q));
        }
        // Points that all stayed near the start would pass the overshoot check above, so the track
        // must also reach the tip.
        EXPECT_NEAR(farthest, c.p0.distance(tip), 1.f);
        EXPECT_LT(Bezier::getAnchorPoint(step).distance(c.p2), 1.f);
    }
    EXPECT_NEAR(Bezier::init(Vec2(10, 10), Vec2(70, 90), Vec2(10, 10), 2.f) * 0.99, 100.0, 1.0);
}

TEST_F(PathTest, ReduceAndReverse) {
    // Each pair keeps its first position and second angle: 0 with 1, then 2 with 3. The fifth
    // point has no partner and is dropped.
    Path* five = trackWithAngles({0, 1, 2, 3, 4});
    five->reducePath();
    ASSERT_EQ(five->points->count(), 2);
    EXPECT_EQ(five->get(0)->position.x, 0.f);
    EXPECT_EQ(five->get(0)->angle, 1.f);
    EXPECT_EQ(five->get(1)->position.x, 2.f);
    EXPECT_EQ(five->get(1)->angle, 3.f);
    Path* six = trackWithAngles({0, 1, 2, 3, 4, 5});
    six->reducePath();
    EXPECT_EQ(six->points->count(), 3);
    for (int n : {0, 1}) {
        Path* p = trackWithAngles(std::vector<float>(static_cast<size_t>(n), 0.f));
        p->reducePath();
        EXPECT_EQ(p->points->count(), 0);
    }

    // The order is turned round and 180 added to each angle: 200 becomes 380, 10 becomes 190 and
    // -90 becomes 90.
    Path* three = trackWithAngles({-90, 10, 200});
    three->addKeyPoint(Vec2(7, 7));
    three->reversePath();
    ASSERT_EQ(three->points->count(), 3);
    EXPECT_EQ(three->get(0)->position.x, 2.f);
    EXPECT_EQ(three->get(0)->angle, 380.f);  // not brought back into range
    EXPECT_EQ(three->get(1)->angle, 190.f);
    EXPECT_EQ(three->get(2)->angle, 90.f);
    EXPECT_EQ(three->getKeyPoints()->count(), 1);
    EXPECT_EQ(three->get(3), nullptr);
    EXPECT_EQ(three->get(-1), nullptr);
}

TEST_F(PathTest, ManagerKeepsOneTrackPerName) {
    PathManager* m = PathManager::create();
    EXPECT_EQ(m->randomPath("path1"), nullptr);
    Path* first = trackWithAngles({0, 0, 0});
    // path2 goes in first, yet path1 heads the map further down, because the map is ordered by
    // name.
    m->addPath("path2", trackWithAngles({0}));
    m->addPath("path1", first);
    m->addPath("path1", trackWithAngles({0, 0}));
    EXPECT_EQ(m->getPathCount(), 2);
    // The second path1 was refused, so the draw has a single candidate and its result is certain.
    EXPECT_EQ(m->randomPath("path1"), first);
    EXPECT_EQ(m->pathMap.at("path1")->count(), 1);
    EXPECT_EQ(m->pathMap.begin()->first, "path1");
    EXPECT_TRUE(logged("[PathManager] track path1 given twice; the first one is kept"));
}

TEST_F(PathTest, FileTracksAngles) {
    // Four straight tracks, one per direction of travel.
    PathManager* m = readPaths(R"({"paths": [
        {"path_type": "path1", "path": [{"x": 100, "y": 500}, {"x": 200, "y": 500}, {"x": 300, "y": 500}]},
        {"path_type": "path2", "path": [{"x": 100, "y": 100}, {"x": 100, "y": 200}, {"x": 100, "y": 300}]},
        {"path_type": "left", "path": [{"x": 300, "y": 700}, {"x": 200, "y": 700}, {"x": 100, "y": 700}]},
        {"path_type": "down", "path": [{"x": 50, "y": 900}, {"x": 50, "y": 800}, {"x": 50, "y": 700}]}
    ]})");
    ASSERT_EQ(m->getPathCount(), 4);
    // The angle is 0 for travel towards -y; towards +x, +y and -x it is -90, 180 and 90. Names
    // such as left and down load just like path1.
    const std::pair<const char*, float> expect[] = {{"path1", -90.f}, {"path2", 180.f}, {"left", 90.f}, {"down", 0.f}};
    for (const auto& e : expect) {
        SCOPED_TRACE(e.first);
        Path* p = m->randomPath(e.first);
        ASSERT_NE(p, nullptr);
        // 200 units sampled at 0.99, then every second point kept.
        EXPECT_NEAR(p->points->count(), 101, 1);
        for (PathPoint* pt : *p->points) EXPECT_NEAR(pt->angle, e.second, 0.01);
        EXPECT_NEAR(p->get(0)->position.distance(p->get(1)->position), 1.98, 0.02);
        EXPECT_EQ(p->getKeyPoints()->count(), 3);
    }
    EXPECT_TRUE(logged("PathFactoryRapid read path file begin..."));
    EXPECT_TRUE(logged("PathFactoryRapid read path file end"));
}

TEST_F(PathTest, FileSegmentsAndControlPoints) {
    // Two segments: p0 to mid(p1, p2) over p1, then on to p3 over p2; the
    // fractions are cut before the midpoint: 10.7 and 11.6 make 10.5.
    PathManager* m = readPaths(R"({"paths": [
        {"path_type": "path1", "path": [{"x": 0, "y": 0}, {"x": 10.7, "y": 100}, {"x": 11.6, "y": 200}, {"x": 100, "y": 300}]},
        {"path_type": "path2", "path": [{"x": 0, "y": 0}, {"x": 5, "y": 5}]}
    ]})");
    Path* p = m->randomPath("path1");
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->getKeyPoints()->count(), 4);
    EXPECT_EQ(p->getKeyPoint(1), Vec2(10, 100));
    EXPECT_EQ(p->getKeyPoint(3), Vec2(100, 300));

    // Rebuild the same track unreduced to see where it starts and ends.
    Path* raw = Path::create();
    PathFactoryRapid::sampleTrack({{0, 0}, {10, 100}, {11, 200}, {100, 300}}, raw, true, false);
    // init returns the first curve's point count, so index first - 1 is where the two curves join.
    // The cut values 10 and 11 put that joint at 10.5; uncut it would be 11.15.
    int first = Bezier::init(Vec2(0, 0), Vec2(10, 100), Vec2(10.5f, 150), 2.f);
    EXPECT_EQ(raw->get(first - 1)->position, Vec2(10.5f, 150));
    EXPECT_EQ(raw->get(raw->points->count() - 1)->position, Vec2(100, 300));
    // Integer division matches the reduction, which drops an odd last point.
    EXPECT_EQ(p->points->count(), raw->points->count() / 2);

    // Two control points make no curve. The track is still registered under its name, but without
    // points or key points.
    Path* two = m->randomPath("path2");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->points->count(), 0);
    EXPECT_EQ(two->getKeyPoints()->count(), 0);
}

TEST_F(PathTest, BrokenPathFiles) {
    struct Case {
        const char* name;
        std::string json;
        int tracks;
        std::string line;
    };
    // An empty line means no log text is looked for. The skipped entry does not stop the one after
    // it, hence one track.
    const Case cases[] = {
        {"no paths", "{}", 0, "PathFactoryRapid read path file end"},
        {"empty paths", R"({"paths": []})", 0, "PathFactoryRapid read path file end"},
        {"paths not an array", R"({"paths": 3})", 0, "PathFactoryRapid read path file end"},
        {"entry without path_type", R"({"paths": [{"path": []}, {"path_type": "path1", "path": []}]})", 1,
         "[PathFactoryRapid] track entry 0 lacks its path or path_type; skipped"},
        {"one control point", R"({"paths": [{"path_type": "path1", "path": [{"x": 1, "y": 1}]}]})", 1, ""},
        {"malformed", "{\"paths\": [", 0, "PathFactoryRapid read path failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_log.clear();
        PathManager* m = readPaths(c.json);
        // Even input that does not parse gives a manager, just one without tracks.
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->getPathCount(), c.tracks);
        if (!c.line.empty()) {
            EXPECT_TRUE(logged(c.line));
        }
    }
    m_log.clear();
    ::testing::internal::CaptureStderr();
    PathManager* missing = PathFactoryRapid::create("404");
    // The whole captured text is compared, so nothing else may reach stderr during this read.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Cannot open zip file: no such file\n");
    EXPECT_EQ(missing->randomPath("path1"), nullptr);
    EXPECT_TRUE(logged("GetParseError 1 in paths/404.mhw"));
    EXPECT_TRUE(logged("PathFactoryRapid read path failed"));

    // A name that is no plain file name reads nothing, though a file is there for it.
    const std::string oneTrack = R"({"paths": [
        {"path_type": "path1", "path": [{"x": 0, "y": 0}, {"x": 50, "y": 0}, {"x": 100, "y": 0}]}]})";
    struct NameCase {
        std::string name;
        std::string file;
        int tracks;
    };
    // Taken as a path, ../3 would lead out of paths/ to the 3.mhw written for it. A name of 64
    // characters is still taken, one of 65 is refused.
    const NameCase names[] = {
        {"../3", "3.mhw", 0},
        {std::string(65, 'a'), PathFactoryRapid::pathFileName(std::string(65, 'a')), 0},
        {std::string(64, 'a'), PathFactoryRapid::pathFileName(std::string(64, 'a')), 1},
    };
    for (const NameCase& c : names) {
        SCOPED_TRACE(c.name);
        m_log.clear();
        writeData(c.file, oneTrack, 1);
        EXPECT_EQ(PathFactoryRapid::create(c.name)->getPathCount(), c.tracks);
        // Checked both ways: a refused name must log this line, and an accepted one must not.
        EXPECT_EQ(logged("[PathFactoryRapid] path name is not a plain file name"), c.tracks == 0);
    }
}

TEST_F(PathTest, PlainJsonPathReader) {
    writeText("paths/9.json", R"({"paths": [
        {"path_type": "path1", "path": [{"x": 0, "y": 0}, {"x": 50, "y": 0}, {"x": 100, "y": 0}]}
    ]})");
    PathManager* m = PathFactory::create("9");
    Path* p = m->randomPath("path1");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getKeyPoints()->count(), 0);
    // 101 sampled points, halved with the odd one dropped, leave 50.
    EXPECT_EQ(p->points->count(), 50);
    EXPECT_NEAR(p->get(10)->angle, -90.f, 0.01);
    EXPECT_TRUE(logged("read path file begin..."));
    EXPECT_TRUE(logged("Total Path Size:1"));
    EXPECT_TRUE(logged("read path file end"));
    m_log.clear();
    // A file that is not there gives an empty manager and a log line, not null.
    EXPECT_EQ(PathFactory::create("10")->getPathCount(), 0);
    EXPECT_TRUE(logged("read path failed"));
}

}  // namespace
