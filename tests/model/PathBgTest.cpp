/*
 * Checks the lines laid beside a track: where their points fall, which names a store holds, and
 * what short, repeated or absent input gives. Coordinates become key points through keys, go to a
 * PathBgFactoryRapid builder or straight to PathBgManager, and come back to be compared by
 * expectPoints. The vector builders leave their lines as point lists in bgPathMap, createFull and
 * create as Path objects in pathMap. Segment lengths lie in the store, so a direct call may run
 * buildDistVector2 first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/PathBgFactoryRapid.h"
#include "model/PathBgManager.h"
#include "model/PathFactoryRapid.h"
#include "tests/model/ModelFixture.h"

namespace {

using engine::Vec2;
using Points = std::vector<Vec2>;

engine::RefArray<KeyPoint>* keys(const Points& points) {
    auto* a = engine::RefArray<KeyPoint>::create();
    for (const Vec2& p : points) a->append(KeyPoint::create(p));
    return a;
}

// A size mismatch ends only this helper, not the calling test. The loop is then never reached,
// which keeps got[i] in range.
void expectPoints(const Points& got, const Points& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-4) << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-4) << i;
    }
}

class PathBgTest : public ModelFixture {};

TEST_F(PathBgTest, StraightTrackOffsets) {
    // The last key point is in no line.
    PathBgManager* store =
        PathBgFactoryRapid::createFullUseVector2({keys({{0, 0}, {10, 0}, {20, 0}, {30, 0}})});
    // One middle line and 22 on either side: 1 + 2 * 22 = 45 names.
    EXPECT_EQ(store->bgPathMap.size(), 45u);
    expectPoints(store->randomBgPath("pathM")->points, {{0, 0}, {10, 0}, {20, 0}});
    expectPoints(store->randomBgPath("pathR1")->points, {{0, 1}, {10, 1}, {20, 1}});
    expectPoints(store->randomBgPath("pathL1")->points, {{0, -1}, {10, -1}, {20, -1}});
    // From 20 on the lines stand closer together: 19 is followed by 19.6, 20.2 and 20.8, a step of
    // 0.6 while the number in the name grows by 1.
    for (const auto& [name, y] : std::vector<std::pair<const char*, float>>{
             {"pathR19", 19.f}, {"pathR20", 19.6f}, {"pathR21", 20.2f}, {"pathR22", 20.8f}, {"pathL22", -20.8f}}) {
        for (const Vec2& p : store->randomBgPath(name)->points) EXPECT_FLOAT_EQ(p.y, y) << name;
    }
    EXPECT_EQ(store->randomBgPath("pathIIM"), nullptr);
    EXPECT_EQ(store->distVectorOne, (std::vector<float>{10, 10}));
}

TEST_F(PathBgTest, CurvedTrackKeepsItsDistance) {
    // A quarter circle of key points: each offset point lies d from its
    // key point, square to the segment that starts there.
    Points arc;
    for (int i = 0; i <= 8; ++i) {
        double a = M_PI / 2 * i / 8;
        arc.emplace_back(static_cast<float>(100 * std::cos(a)), static_cast<float>(100 * std::sin(a)));
    }
    PathBgManager* store = PathBgFactoryRapid::createFullUseVector2({keys(arc), keys(arc)});
    EXPECT_EQ(store->bgPathMap.size(), 90u);
    const Points& outer = store->randomBgPath("pathL10")->points;  // L lies right of travel: outside
    const Points& inner = store->randomBgPath("pathR10")->points;
    ASSERT_EQ(outer.size(), 8u);
    // The chord's normal is half a step, 5.625 degrees, off the radius. Outside that gives
    // sqrt(100^2 + 10^2 + 2 * 100 * 10 * cos 5.625) = 109.96, inside 90.05, both within the 0.1
    // allowed.
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_NEAR(outer[i].distance(arc[i]), 10.f, 1e-3);
        // About r + d outside and r - d inside (the chord's normal leans a
        // little off the radius).
        EXPECT_NEAR(outer[i].length(), 110.f, 0.1f) << i;
        EXPECT_NEAR(inner[i].length(), 90.f, 0.1f) << i;
    }
    EXPECT_NE(store->randomBgPath("pathIIR22"), nullptr);
    EXPECT_EQ(store->distVectorTwo.size(), 7u);
}

TEST_F(PathBgTest, FoldsAtASharpBend) {
    PathBgManager* store = PathBgManager::create();
    Points p = {{0, 0}, {100, 0}, {100, 1}, {0, 1}};
    store->buildDistVector2(p, 0);
    // With true, travel along +x shifts a point towards +y. The segments run +x, +y and -x, so the
    // plain offsets are (0, 5), (95, 0) and (100, -4); the last point borrows the third segment's
    // shift and lands on (0, -4). The line from (100, 1) to (100, -4) meets the one from (100, 0)
    // to (95, 0), so the third point takes the second one's place.
    expectPoints(store->createEqDistPathPoints2(p, true, 5, 0), {{0, 5}, {95, 0}, {95, 0}, {0, -4}});

    // The first two points are never folded, even where their lines cross.
    PathBgManager* other = PathBgManager::create();
    Points back = {{0, 0}, {100, 0}, {0, 0.5f}};
    other->buildDistVector2(back, 0);
    Points r = other->createEqDistPathPoints2(back, true, 5, 0);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_NE(r[1], r[0]);
}

TEST_F(PathBgTest, DegenerateInput) {
    // Repeated key points are dropped before the offsets, so no line gets
    // a point that is not a number.
    PathBgManager* store =
        PathBgFactoryRapid::createFullUseVector2({keys({{0, 0}, {0, 0}, {10, 0}, {10, 0}, {20, 0}, {30, 0}})});
    expectPoints(store->randomBgPath("pathR2")->points, {{0, 2}, {10, 2}, {20, 2}});

    // A zero-length segment passed straight in borrows its neighbour's offset.
    PathBgManager* direct = PathBgManager::create();
    Points p = {{0, 0}, {10, 0}, {10, 0}, {20, 0}};
    direct->buildDistVector2(p, 0);
    // With false the line lies on the other side, hence -3. The segment from (10, 0) to (10, 0)
    // has no direction, and dividing by its length of 0 would give NaN.
    for (const Vec2& q : direct->createEqDistPathPoints2(p, false, 3, 0)) {
        EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
        EXPECT_FLOAT_EQ(q.y, -3.f);
    }

    // Too few key points: every name is there, with no points.
    PathBgManager* shortStore = PathBgFactoryRapid::createFullUseVector2({keys({{0, 0}, {5, 5}})});
    EXPECT_EQ(shortStore->bgPathMap.size(), 45u);
    // A line of a track that is too short can be looked up by name, but its point list may be
    // empty.
    EXPECT_TRUE(shortStore->randomBgPath("pathL3")->points.empty());
    EXPECT_EQ(PathBgFactoryRapid::createFullUseVector2({})->bgPathMap.size(), 0u);

    // Lengths that were never built are measured.
    PathBgManager* unbuilt = PathBgManager::create();
    expectPoints(unbuilt->createEqDistPathPoints2({{0, 0}, {10, 0}}, true, 2, 1), {{0, 2}, {10, 2}});
}

TEST(PathBgCrossing, OrientationTest) {
    struct Case {
        Vec2 p1, q1, p2, q2;
        bool meets;
    };
    // The last two cases differ in reach: the line y = 5 is met at (5, 5) by the segment going to
    // (10, 10), while the one ending at (4, 4) stops short of it.
    const Case cases[] = {
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true},    // proper crossing
        {{0, 0}, {10, 0}, {10, 0}, {10, 5}, true},     // touching at an end point
        {{0, 0}, {10, 0}, {5, 0}, {15, 0}, true},      // collinear overlap
        {{0, 0}, {10, 0}, {11, 0}, {15, 0}, false},    // collinear apart
        {{0, 0}, {10, 0}, {0, 1}, {10, 1}, false},     // parallel
        {{0, 0}, {10, 10}, {4, 5}, {20, 5}, true},
        {{0, 0}, {4, 4}, {6, 5}, {20, 5}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PathBgManager::isCrossLienSegment(c.p1, c.q1, c.p2, c.q2), c.meets);
        EXPECT_EQ(PathBgManager::isCrossLienSegment(c.p2, c.q2, c.p1, c.q1), c.meets);
    }
    // The codes are 0 for three points in a line, 2 for a left turn with y up and 1 for a right
    // turn.
    EXPECT_EQ(PathBgManager::orientation({0, 0}, {1, 0}, {2, 0}), 0);
    EXPECT_EQ(PathBgManager::orientation({0, 0}, {1, 0}, {1, 1}), 2);
    EXPECT_EQ(PathBgManager::orientation({0, 0}, {1, 0}, {1, -1}), 1);
    LineSegment a({0, 0}, {10, 10}), b({0, 10}, {10, 0});
    EXPECT_TRUE(PathBgManager::isCrossLienSegment(&a, &b));
}

TEST_F(PathBgTest, FromATrackStore) {
    writeData("paths/21.mhw", R"({"paths": [
        {"path_type": "path1", "path": [{"x": 0, "y": 0}, {"x": 10, "y": 0}, {"x": 20, "y": 0}, {"x": 30, "y": 0}]}
    ]})", 1);
    PathBgManager* store = PathBgFactoryRapid::createFullUseVector("21");
    EXPECT_EQ(store->bgPathMap.size(), 45u);
    expectPoints(store->randomBgPath("pathR1")->points, {{0, 1}, {10, 1}, {20, 1}});
    m_log.clear();
    // The cast picks the overload that takes a track store. Null gives an empty store and a log
    // line, not a null result.
    EXPECT_EQ(PathBgFactoryRapid::createFullUseVector(static_cast<PathManager*>(nullptr))->bgPathMap.size(), 0u);
    EXPECT_TRUE(logged("read path failed"));
}

TEST_F(PathBgTest, OlderGeometry) {
    auto* k = keys({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    KeyPoint* e = PathBgManager::getEaxyPoint(k->at(0), k->at(1));
    EXPECT_EQ(e->position, Vec2(20, 0));
    EXPECT_EQ(PathBgManager::getEaxyPoint(KeyPoint::create({0.6f, 0}), KeyPoint::create({1, 0}))->position,
              Vec2(1, 0));  // 1.4 cut to 1
    // Mirrors the second key point in the first and puts it in front: 2 * 0 - 10 = -10. The end
    // works the same way: 2 * 30 - 20 = 40.
    PathBgManager::addStartExtPoint(k);
    EXPECT_EQ(k->count(), 5);
    EXPECT_EQ(k->at(0)->position, Vec2(-10, 0));
    PathBgManager::addEndExtPoint(k);
    EXPECT_EQ(k->last()->position, Vec2(40, 0));
    auto* three = keys({{0, 0}, {1, 0}, {2, 0}});
    PathBgManager::addStartExtPoint(three);
    PathBgManager::addEndExtPoint(three);
    EXPECT_EQ(three->count(), 3);

    // The flag picks the candidate by its side of the line from the first point to the second:
    // true the left with y up, false the right. The order of the candidates does not matter.
    EXPECT_EQ(PathBgManager::getOneDirectionPoint({0, 0}, {10, 0}, {5, 5}, {5, -5}, true), Vec2(5, 5));
    EXPECT_EQ(PathBgManager::getOneDirectionPoint({0, 0}, {10, 0}, {5, -5}, {5, 5}, true), Vec2(5, 5));
    EXPECT_EQ(PathBgManager::getOneDirectionPoint({0, 0}, {10, 0}, {5, 5}, {5, -5}, false), Vec2(5, -5));

    PathBgManager* store = PathBgManager::create();
    EXPECT_EQ(store->middlePointMode, 3);
    // A horizontal and a vertical segment give a point; a slanted one none in mode 3.
    auto* mids = store->createPathMiddlePoints(keys({{0, 0}, {10, 0}, {10, 10}, {20, 20}}), true, 4);
    ASSERT_EQ(mids->count(), 2);
    EXPECT_EQ(mids->at(0)->position, Vec2(5, 4));
    EXPECT_EQ(mids->at(1)->position, Vec2(6, 5));
    store->middlePointMode = 2;
    // The midpoint (5, 5) moves sqrt(2) along (-1, 1) / sqrt(2), to (4, 6).
    auto* slanted = store->createPathMiddlePoints(keys({{0, 0}, {10, 10}}), true, std::sqrt(2.f));
    ASSERT_EQ(slanted->count(), 1);
    EXPECT_NEAR(slanted->at(0)->position.x, 4, 1e-4);
    EXPECT_NEAR(slanted->at(0)->position.y, 6, 1e-4);

    // The shift is divided by that 0.1 and not by the real length of 10: 2 * 10 / 0.1 = 200, on
    // the negative side.
    auto* eq = store->createEqDistPathPoints(keys({{0, 0}, {10, 0}}), false, 2, 5);  // constant length 0.1
    EXPECT_EQ(eq->at(0)->position, Vec2(0, -200));

    Path* p = Path::create();
    p->addPoint(PathPoint::create({0, 0}, 10));
    store->addPath("x", p);
    store->reversePath();
    EXPECT_EQ(store->randomPath("x")->get(0)->angle, 190.f);
    EXPECT_EQ(store->randomPath("y"), nullptr);
}

TEST_F(PathBgTest, PlainFileBuilders) {
    writeText("paths/5.json", R"({"paths": [
        {"path": [{"x": 0, "y": 0}, {"x": 10, "y": 0}, {"x": 20, "y": 0}, {"x": 30, "y": 0}]},
        {"path": [{"x": 0, "y": 100}, {"x": 10, "y": 100}, {"x": 20, "y": 100}]},
        {"path": [{"x": 0, "y": 200}, {"x": 10}, {"x": 20, "y": 200}]}
    ]})");
    PathBgManager* full = PathBgFactoryRapid::createFull("5");
    EXPECT_EQ(full->pathMap.size(), 90u);
    EXPECT_EQ(full->randomPath("pathM")->getKeyPoints()->count(), 3);
    auto yOf = [full](const char* name) { return full->randomPath(name)->getKeyPoint(0).y; };
    EXPECT_FLOAT_EQ(yOf("pathR20"), 19.6f);
    EXPECT_FLOAT_EQ(yOf("pathR22"), 20.8f);
    // On the second track the last three distances run the other way: 20 has 20.8, 21 has 20.2 and
    // 22 has 19.6, so 21 is the same on both.
    EXPECT_FLOAT_EQ(yOf("pathIIR20"), 100 + 20.8f);
    EXPECT_FLOAT_EQ(yOf("pathIIR22"), 100 + 19.6f);
    EXPECT_FLOAT_EQ(yOf("pathIIL20"), 100 - 20.8f);
    EXPECT_FLOAT_EQ(yOf("pathIIR21"), 100 + 20.2f);
    // The third entry adds no lines but still gives its lengths.
    EXPECT_EQ(full->distVectorTwo.size(), 1u + 1u);

    PathBgManager* mid = PathBgFactoryRapid::create("5");
    EXPECT_EQ(mid->pathMap.size(), 46u);
    EXPECT_NE(mid->randomPath("pathM2"), nullptr);
    EXPECT_NE(mid->randomPath("pathR211"), nullptr);
    // The names do not mean what they mean in createFull: here pathR21 lies beside the second
    // entry, 2 above y = 100, at a segment's middle, x = 5.
    EXPECT_EQ(mid->randomPath("pathR21")->getKeyPoints()->at(0)->position, Vec2(5, 102));
    EXPECT_EQ(mid->randomPath("pathL11")->getKeyPoints()->at(0)->position, Vec2(5, -19));

    m_log.clear();
    // RapidJSON's error 1 stands for an empty document. The caller gets a store without lines, not
    // null.
    EXPECT_EQ(PathBgFactoryRapid::createFull("6")->pathMap.size(), 0u);
    EXPECT_TRUE(logged("GetParseError 1 in paths/6.json"));
    EXPECT_TRUE(logged("read path failed"));
}

}  // namespace
