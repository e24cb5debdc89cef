/*
 * Compares the tracks the game samples with a plain reference, bit for bit, and checks how sampled
 * points are kept between reads. firstDifference runs a loaded track's own key points through
 * PlainSampler::track and names the first point that differs. The other tests write small files of
 * their own and show when sampled points are shared, made afresh or refused; there a file must be
 * written before it is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/resources/TextureCache.h"
#include "model/PathFactoryRapid.h"
#include "model/PathManager.h"
#include "tests/model/ModelFixture.h"
#include "tests/support/GeneratedPack.h"

namespace {

using engine::Vec2;

// The track sampler written the plain way, every constant of the arc-length
// closed form worked out afresh at each step: the points the game must keep
// making, to the last bit.
class PlainSampler {
public:
    struct Point {
        Vec2 position;
        float angle;
    };

    // Joins quadratic curves, one per inner control point, so n points give n - 2 curves and fewer
    // than three give none. Curves meet at midpoints; only the outer ends of the track touch p[0]
    // and p[n - 1].
    static std::vector<Point> track(const std::vector<Vec2>& p) {
        std::vector<Point> raw;
        const int n = static_cast<int>(p.size());
        for (int i = 0; n >= 3 && i <= n - 3; ++i) {
            const bool last = i == n - 3;
            const Vec2 start = i == 0 ? p[0] : mid(p[i], p[i + 1]);
            const Vec2 end = last ? p[n - 1] : mid(p[i + 1], p[i + 2]);
            PlainSampler s(start, p[i + 1], end);
            // Counting from 1 leaves out the curve's start, which the curve before has already
            // added as its end. The first angle still needs it, so prev begins there.
            Vec2 prev = start;
            for (int k = 1; k <= s.m_step; ++k) {
                const Vec2 q = s.point(k);
                // atan2 looks back from the new point to the one before. Travel towards +x gives
                // 180 degrees and so 90 - 180 = -90; travel towards +y gives 90 + 90 = 180.
                raw.push_back({q, 90.f - 57.29578f * std::atan2(prev.y - q.y, prev.x - q.x)});
                prev = q;
            }
        }
        // Pairs run over the whole track, not curve by curve. Each keeps the first position and
        // the second angle, and an odd point at the end is dropped: five points leave two.
        std::vector<Point> reduced;
        for (size_t i = 0; i + 1 < raw.size(); i += 2) reduced.push_back({raw[i].position, raw[i + 1].angle});
        return reduced;
    }

private:
    static Vec2 mid(const Vec2& a, const Vec2& b) { return Vec2((a.x + b.x) / 2.f, (a.y + b.y) / 2.f); }
    static double logOrZero(double x) { return x > 0.0 ? std::log(x) : 0.0; }
    // NaN fails both comparisons and comes back unchanged, so point() still has to test the result
    // with isfinite.
    static double clampUnit(double t) { return t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t); }

    PlainSampler(Vec2 a, Vec2 c, Vec2 b) : m_p0(a), m_p1(c), m_p2(b) {
        // The sums are done in float and widened afterwards; double from the start could change
        // the last bits.
        double ax = static_cast<double>(a.x - 2.f * c.x + b.x), ay = static_cast<double>(a.y - 2.f * c.y + b.y);
        double bx = static_cast<double>(2.f * c.x - 2.f * a.x), by = static_cast<double>(2.f * c.y - 2.f * a.y);
        // Turning each zero into 0.1 keeps m_A above zero, which L divides by. It also lengthens a
        // straight curve a little: (0, 0), (50, 0), (100, 0) measures about 100.1.
        if (ax == 0.0) ax = 0.1;
        if (ay == 0.0) ay = 0.1;
        if (bx == 0.0) bx = 0.1;
        if (by == 0.0) by = 0.1;
        m_A = 4.0 * (ax * ax + ay * ay);
        m_B = 4.0 * (ax * bx + ay * by);
        m_C = bx * bx + by * by;
        // L is the integral of s from 0, so its value at 1 is the whole length. It reads m_A, m_B
        // and m_C, which must be set first.
        m_total = L(1.0);
        const double spacing = static_cast<double>(0.99f), half = static_cast<double>(0.495f);
        // Rounds length / 0.99 to a whole number: 100.1 holds 101 spacings with 0.11 over, less
        // than half, so 101. The tests before the cast keep out NaN, infinity and values too big
        // for an int.
        m_step = !std::isfinite(m_total) || m_total <= 0.0 || m_total / spacing > 1e9
                     ? 0
                     : static_cast<int>(std::floor(m_total / spacing)) + (std::fmod(m_total, spacing) > half ? 1 : 0);
    }
    // Where a curve turns back on itself, rounding can push the sum just below zero, and the
    // square root would be NaN.
    double s(double t) const {
        const double v = m_A * t * t + m_B * t + m_C;
        return v > 0.0 ? std::sqrt(v) : 0.0;
    }
    double L(double t) const {
        const double st = s(t), sa = std::sqrt(m_A), sc = std::sqrt(m_C);
        const double first = 2.0 * sa * (2.0 * m_A * t * st + m_B * (st - sc));
        const double logs = logOrZero(2.0 * sa * sc + m_B) - logOrZero(2.0 * sa * st + 2.0 * m_A * t + m_B);
        return (first + (m_B * m_B - 4.0 * m_A * m_C) * logs) / (8.0 * std::pow(m_A, 1.5));
    }
    // Finds by Newton's method the t at which the arc length reaches k / m_step of the total,
    // starting from that same fraction. The slope of L is s, so each round divides the length
    // error by the speed.
    Vec2 point(int k) const {
        const double u = m_step > 0 ? static_cast<double>(k) / static_cast<double>(m_step) : 0.0;
        const double l = u * m_total;
        double cur = clampUnit(u);
        for (int i = 0; i < 50; ++i) {
            const double speed = s(cur);
            // At the tip of a curve that runs back on itself the speed drops to zero and the
            // division would blow up; the value reached so far is kept.
            if (speed < 1e-9) break;
            const double next = clampUnit(cur - (L(cur) - l) / speed);
            if (!std::isfinite(next)) break;
            const bool done = std::fabs(cur - next) < 1e-5;
            cur = next;
            if (done) break;
        }
        const double mt = 1.0 - cur;
        return Vec2(static_cast<float>(mt * mt * m_p0.x + 2.0 * cur * mt * m_p1.x + cur * cur * m_p2.x),
                    static_cast<float>(mt * mt * m_p0.y + 2.0 * cur * mt * m_p1.y + cur * cur * m_p2.y));
    }

    Vec2 m_p0, m_p1, m_p2;
    double m_A = 0, m_B = 0, m_C = 0, m_total = 0;
    int m_step = 0;
};

// Stricter than ==: 0 and -0 differ here, while NaNs with the same bits match.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Where the track differs from the plain sampler's, or "" when every bit agrees.
std::string firstDifference(Path* track) {
    std::vector<Vec2> control;
    for (KeyPoint* k : *track->getKeyPoints()) control.push_back(k->position);
    const std::vector<PlainSampler::Point> expect = PlainSampler::track(control);
    if (static_cast<size_t>(track->points->count()) != expect.size())
        return "count " + std::to_string(track->points->count()) + " vs " + std::to_string(expect.size());
    for (size_t i = 0; i < expect.size(); ++i) {
        const PathPoint* p = track->get(static_cast<int>(i));
        if (!sameBits(p->position.x, expect[i].position.x) || !sameBits(p->position.y, expect[i].position.y) ||
            !sameBits(p->angle, expect[i].angle))
            return "point " + std::to_string(i);
    }
    return "";
}

class PathSamplingTest : public ModelFixture {};

TEST_F(PathSamplingTest, EveryPackTrackSamplesAsThePlainFormDoes) {
    const std::string pack = testing_support::GeneratedPack::root();
    KESH_NEEDS_GENERATED_PACK(false);
    engine::Context::current().files().setSearchRoots({pack + "/"});
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(pack + "/paths")) {
        if (entry.path().extension() != ".mhw") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        ++files;
        // The second read comes from the kept tracks; a reversal of the first
        // copy must not reach it.
        PathManager* first = PathFactoryRapid::create(name);
        ASSERT_GT(first->getPathCount(), 0);
        first->reversePath();
        PathManager* again = PathFactoryRapid::create(name);
        ASSERT_EQ(again->getPathCount(), first->getPathCount());
        for (const auto& track : again->pathMap) {
            SCOPED_TRACE(track.first);
            EXPECT_EQ(firstDifference(track.second->first()), "");
        }
        engine::AutoreleasePool::current().drain();
    }
    // A folder without track files would otherwise pass with nothing compared.
    EXPECT_GT(files, 0);
}

TEST_F(PathSamplingTest, KeptTracksFollowTheFileAndTheTextures) {
    const std::string straight = R"({"paths": [
        {"path_type": "path1", "path": [{"x": 100, "y": 100}, {"x": 100, "y": 300}, {"x": 100, "y": 500}]}]})";
    const std::string longer = R"({"paths": [
        {"path_type": "path1", "path": [{"x": 100, "y": 100}, {"x": 100, "y": 400}, {"x": 100, "y": 700}]}]})";
    writeData(PathFactoryRapid::pathFileName("7"), straight, 1);
    Path* a = PathFactoryRapid::create("7")->randomPath("path1");
    Path* b = PathFactoryRapid::create("7")->randomPath("path1");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->points.get(), b->points.get());  // one sampling, shared

    // Changed bytes are sampled afresh.
    writeData(PathFactoryRapid::pathFileName("7"), longer, 1);
    Path* c = PathFactoryRapid::create("7")->randomPath("path1");
    ASSERT_NE(c, nullptr);
    EXPECT_GT(c->points->count(), a->points->count());

    // Dropping the unused textures drops the kept tracks with them.
    const engine::Ptr<engine::RefArray<PathPoint>> sampled = c->points;
    engine::AutoreleasePool::current().drain();
    engine::Context::current().textures().removeUnusedTextures();
    Path* d = PathFactoryRapid::create("7")->randomPath("path1");
    ASSERT_NE(d, nullptr);
    EXPECT_NE(d->points.get(), sampled.get());
    EXPECT_EQ(d->points->count(), sampled->count());
}

TEST_F(PathSamplingTest, AFarControlPointMakesAMissingTrackFast) {
    // One control point ten million units up: tens of millions of points if
    // sampled, so the track is refused before any are made.
    const std::string name = "far-control-point";
    writeData(PathFactoryRapid::pathFileName(name), R"({"paths": [
        {"path_type": "path1", "path": [{"x": 100, "y": 100}, {"x": 200, "y": 10000000}, {"x": 300, "y": 100}]},
        {"path_type": "path2", "path": [{"x": 100, "y": 100}, {"x": 100, "y": 300}, {"x": 100, "y": 500}]}]})",
              1);
    PathManager* m = PathFactoryRapid::create(name);
    EXPECT_EQ(m->randomPath("path1"), nullptr);
    // Refusal is per track: the second entry of the same file still loads.
    ASSERT_NE(m->randomPath("path2"), nullptr);
    const std::string line = "[PathFactoryRapid] track path1 is longer than 200000 points; left out";
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), line), 1);
}

}  // namespace
