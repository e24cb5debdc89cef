/*
 * Checks the band of coloured lines that the puzzle layer draws along a track. Most tests write a
 * colour file, start a layer on straight tracks and read the DrawNode children back, matching them
 * by index with the names from drawingOrder. Expected names, widths and colours are worked out by
 * the helpers here, so a change to the band must be made in them too. The colour manager is one
 * shared instance, which has to be destroyed before a new colour file is to count. Log lines
 * caught by a sink show why something was not drawn.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/DrawNode.h"
#include "model/DataWriteUtil.h"
#include "model/PathBgColorManager.h"
#include "model/PathBgParams.h"
#include "tests/modes/puzzle/PuzzleLayerTestKit.h"

namespace {

// Deriving from the layer opens its protected members. A member pointer named through LinesPeek
// still has the base class's type, so it works on a plain PuzzleGameLayer. References are returned
// because tests also write through them.
struct LinesPeek : PuzzleGameLayer {
    static int& mapIndex(PuzzleGameLayer* l) { return l->*(&LinesPeek::m_mapIndex); }
    static engine::Ptr<PathBgManager>& store(PuzzleGameLayer* l) { return l->*(&LinesPeek::m_pathBgManager); }
};

// The colour text of field f (its place in PathBgParams::fieldNames) of set
// i: every line of every set has a colour of its own.
std::string colourText(int set, size_t field) {
    // Set 2, field 3 gives "2,3,0.5,1". Parts above 1 do no harm, since the numbers are just
    // compared.
    return std::to_string(set) + "," + std::to_string(field) + ",0.5,1";
}

// The parsed form of colourText; change the two together. A name that is not in the list leaves f
// at the list's size, a colour that no line in the file has, so the comparison fails.
engine::Color4F colourOf(int set, const std::string& field) {
    const std::vector<std::string>& names = PathBgParams::fieldNames();
    size_t f = 0;
    while (f < names.size() && names[f] != field) ++f;
    return engine::Color4F(static_cast<float>(set), static_cast<float>(f), 0.5f, 1.f);
}

// "level/pc.dqv" with sets 0 .. count - 1; the lines named in broken get
// the colour text given there.
bool writeColourFile(const std::string& root, int count, const std::map<std::string, std::string>& broken = {}) {
    std::string json = "{\"bgs\":[";
    const std::vector<std::string>& names = PathBgParams::fieldNames();
    for (int i = 0; i < count; ++i) {
        json += i ? ",{" : "{";
        for (size_t f = 0; f < names.size(); ++f) {
            // An entry in broken replaces that field's text in all the sets.
            auto it = broken.find(names[f]);
            json += (f ? ",\"" : "\"") + names[f] + "\":\"" + (it != broken.end() ? it->second : colourText(i, f)) + "\"";
        }
        json += "}";
    }
    json += "]}";
    const std::string file = root + "/level/pc.dqv";
    return DataWriteUtil::writeFile(file, DataWriteUtil::encode(file, json, 3));
}

// A straight track down the left side with n control points (n - 1 line
// points each).
testing_support::TrackPlan straight(const std::string& name, float x, int n) {
    testing_support::TrackPlan track{name, {}};
    // With n = 4 the y values are 1060, 760, 460 and 160. n must be at least 2, as n - 1 is the
    // divisor.
    for (int i = 0; i < n; ++i) track.control.push_back({x, 1060.f - 900.f * static_cast<float>(i) / (n - 1)});
    return track;
}

// The names of one track's lines in drawing order.
std::vector<std::string> drawingOrder(const std::string& prefix) {
    // Gives 45 names, with M at index 22. Where a second track's names follow these, its M is at
    // 45 + 22 = 67.
    std::vector<std::string> names;
    for (int k = 1; k <= 22; ++k) names.push_back(prefix + "R" + std::to_string(k));
    names.push_back(prefix + "M");
    for (int k = 1; k <= 22; ++k) names.push_back(prefix + "L" + std::to_string(k));
    return names;
}

float widthOf(const std::string& name, float wide) {
    const size_t digits = name.find_first_of("0123456789");
    const int k = digits == std::string::npos ? 0 : std::atoi(name.c_str() + digits);
    const float outer[] = {2.f, 2.f, 1.6f, 1.8f};
    return k >= 19 ? outer[k - 19] : wide;
}

std::vector<engine::DrawNode*> lineNodes(PuzzleGameLayer* layer) {
    std::vector<engine::DrawNode*> nodes;
    // Child order is kept, which is what lets tests pair node j with name j. The nodes still
    // belong to the layer, and any other DrawNode child would be counted as a line.
    for (engine::Node* child : layer->getChildren()) {
        if (auto* node = dynamic_cast<engine::DrawNode*>(child)) nodes.push_back(node);
    }
    return nodes;
}

class PuzzleTrackLinesTest : public PuzzleLayerTest {
protected:
    void SetUp() override {
        PuzzleLayerTest::SetUp();
        PathBgColorManager::destroyInstance();
        // Set after the base has finished, so log holds nothing from its set-up. The sink captures
        // this, so TearDown has to take it out again.
        engine::setLogSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        engine::setLogSink({});
        PathBgColorManager::destroyInstance();
    }
    // One picture on purpose: a level with two gets no lines. The name matters as well, because
    // the map index comes from it and picks the colour set.
    testing_support::LevelPlan level(const std::string& texture) {
        testing_support::LevelPlan plan;
        plan.textures = {texture};
        return plan;
    }
    int logged(const std::string& start) const {
        int n = 0;
        for (const std::string& line : log) n += line.compare(0, start.size(), start) == 0;
        return n;
    }

    std::vector<std::string> log;
};

TEST_F(PuzzleTrackLinesTest, OneTrackDrawsItsBandInOrder) {
    ASSERT_TRUE(writeColourFile(m_root, 6));
    // Twelve characters, then the map index 1: always colour set 2.
    PuzzleGameLayer* layer = start(level("puzzle_bg_w_1"), {straight("path1", 120.f, 4)});
    // The colours below rest on this: index 1 gives set 2 for odd and even draws alike, so no seed
    // is needed.
    ASSERT_EQ(Access::mapIndex(layer), 1);
    std::vector<engine::DrawNode*> nodes = lineNodes(layer);
    const std::vector<std::string> names = drawingOrder("path");
    ASSERT_EQ(nodes.size(), names.size());
    for (size_t j = 0; j < nodes.size(); ++j) {
        SCOPED_TRACE(names[j]);
        EXPECT_EQ(nodes[j]->getLocalZOrder(), 4);
        EXPECT_FLOAT_EQ(nodes[j]->getLineWidth(), widthOf(names[j], 4.f));
        EXPECT_TRUE(nodes[j]->getBlendFunc() == engine::BlendFunc::PREMULTIPLIED);
        // Three line points: one curve of five pieces from point 0 to point 2.
        const std::vector<engine::Vec2>& points = LinesPeek::store(layer)->randomBgPath(names[j])->points;
        ASSERT_EQ(points.size(), 3u);
        const std::vector<engine::DrawNode::Segment>& segments = nodes[j]->segments();
        ASSERT_EQ(segments.size(), 5u);
        EXPECT_EQ(segments.front().from, points[0]);
        EXPECT_EQ(segments.back().to, points[2]);
        for (const auto& segment : segments) EXPECT_TRUE(segment.color == colourOf(2, names[j]));
    }
    // Each trace line comes once although 45 lines are drawn, so the trace encloses the whole
    // band.
    for (const char* line : {"PuzzleGameLayer::createFull start!!!", "PuzzleGameLayer::createFull end!!!",
                             "PuzzleGameLayer::drawFullPathBg start!!!", "PuzzleGameLayer::drawFullPathBg end!!!"}) {
        EXPECT_EQ(logged(line), 1) << line;
    }
    EXPECT_EQ(logged("[PuzzleGameLayer] track lines"), 0);
}

TEST_F(PuzzleTrackLinesTest, TwoTracksMirrorTheirColours) {
    ASSERT_TRUE(writeColourFile(m_root, 6));
    // Four line points each: two overlapping curves per line.
    PuzzleGameLayer* layer =
        start(level("map_bg_01"), {straight("path1", 120.f, 5), straight("path2", 520.f, 5)});
    ASSERT_EQ(Access::mapIndex(layer), 0);  // no index in the name: set 3
    std::vector<engine::DrawNode*> nodes = lineNodes(layer);
    ASSERT_EQ(nodes.size(), 90u);
    std::vector<std::string> names = drawingOrder("path");
    for (const std::string& name : drawingOrder("pathII")) names.push_back(name);
    const std::vector<engine::Vec2>& points = LinesPeek::store(layer)->randomBgPath("pathIIM")->points;
    ASSERT_EQ(points.size(), 4u);
    // Index 67 is pathIIM. Its curves run over points 0 to 2 and 1 to 3 with five pieces each,
    // hence ten.
    ASSERT_EQ(nodes[67]->segments().size(), 10u);
    EXPECT_EQ(nodes[67]->segments()[5].from, points[1]);  // the second curve starts one point on
    struct Case {
        const char* line;
        const char* field;
    };
    // On the second track R and L trade colours while M keeps its own. The width still follows the
    // line's own name: pathIIR22 is 1.8 wide but has the colour of pathL22.
    const Case cases[] = {{"pathR5", "pathR5"}, {"pathL5", "pathL5"}, {"pathIIL5", "pathR5"},
                          {"pathIIR5", "pathL5"}, {"pathIIM", "pathM"}, {"pathIIR22", "pathL22"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        size_t j = 0;
        while (j < names.size() && names[j] != c.line) ++j;
        ASSERT_LT(j, nodes.size());
        EXPECT_FLOAT_EQ(nodes[j]->getLineWidth(), widthOf(c.line, 4.f));
        EXPECT_TRUE(nodes[j]->segments().front().color == colourOf(3, c.field));
    }
}

TEST_F(PuzzleTrackLinesTest, ColourSetByMapIndex) {
    ASSERT_TRUE(writeColourFile(m_root, 6));
    PuzzleGameLayer* layer = start(level("map_bg_01"), {straight("path1", 120.f, 4)});
    struct Case {
        int mapIndex;
        int odd, even;  // the set for an odd and an even draw of 1 to 10
    };
    // Index 4, for example, gives set 1 on an odd draw and set 0 on an even one. Indexes outside 1
    // to 5 fall back to set 3.
    const Case cases[] = {{1, 2, 2}, {2, 1, 3}, {3, 1, 5}, {4, 1, 0}, {5, 2, 0}, {0, 3, 3}, {6, 3, 3}, {-1, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mapIndex);
        LinesPeek::mapIndex(layer) = c.mapIndex;
        std::set<int> seen;
        for (unsigned seed = 1; seed <= 24; ++seed) {
            // Seeding twice with the same value makes the method meet the number just worked out
            // as r. This holds as long as its deciding draw is the first call of rand after the
            // seed.
            std::srand(seed);
            const int r = 1 + std::rand() % 10;
            std::srand(seed);
            const int set = layer->getPathBgColorByMapIndex();
            EXPECT_EQ(set, r % 2 ? c.odd : c.even) << seed;
            seen.insert(set);
        }
        // Both sets must have turned up, so a method stuck on one side fails. The 24 seeds
        // therefore have to include an odd and an even draw.
        EXPECT_EQ(seen, (std::set<int>{c.odd, c.even}));
    }
}

TEST_F(PuzzleTrackLinesTest, WhatCannotBeDrawnIsLeftOut) {
    struct Case {
        const char* name;
        bool colourFile;
        int sets;
        std::map<std::string, std::string> broken;
        size_t nodes;
        const char* logLine;  // the start of the one line that tells why
    };
    // map_bg_01 asks for set 3, but three sets end at number 2, so the second case draws nothing.
    // In the third, three of the 45 lines have texts without four numbers, which leaves 42.
    const std::vector<Case> cases = {
        {"no colour file", false, 0, {}, 0, "[PuzzleGameLayer] track lines: no colour set 3"},
        {"too few sets", true, 3, {}, 0, "[PuzzleGameLayer] track lines: no colour set 3"},
        {"short and empty colour texts", true, 6, {{"pathR7", "1,0.5"}, {"pathL2", ""}, {"pathM", "0,0"}}, 42,
         "[PuzzleGameLayer] track lines: colour is not four numbers:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both steps are needed between cases: the manager may still hold the earlier sets, and
        // their file is still on disk.
        PathBgColorManager::destroyInstance();
        std::remove((m_root + "/level/pc.dqv").c_str());
        if (c.colourFile) {
            ASSERT_TRUE(writeColourFile(m_root, c.sets, c.broken));
        }
        log.clear();
        PuzzleGameLayer* layer = start(level("map_bg_01"), {straight("path1", 120.f, 4)});
        EXPECT_EQ(lineNodes(layer).size(), c.nodes);
        // One complaint in all, even where three lines are affected; the end trace shows that the
        // drawing still ran through.
        EXPECT_EQ(logged("[PuzzleGameLayer] track lines"), 1);
        EXPECT_EQ(logged(c.logLine), 1);
        EXPECT_EQ(logged("PuzzleGameLayer::drawFullPathBg end!!!"), 1);
    }
}

TEST_F(PuzzleTrackLinesTest, ALineTheStoreLacksIsSkippedAndTheRestStillDraw) {
    ASSERT_TRUE(writeColourFile(m_root, 6));
    PuzzleGameLayer* layer = start(level("puzzle_bg_w_1"), {straight("path1", 120.f, 4)});
    const size_t drawn = lineNodes(layer).size();
    ASSERT_EQ(drawn, 45u);
    ASSERT_EQ(logged("[PuzzleGameLayer] track lines"), 0);
    // Draw the band again from a store without two of its lines.
    LinesPeek::store(layer)->bgPathMap.erase("pathR2");
    LinesPeek::store(layer)->bgPathMap.erase("pathL7");
    PathBgParams* set = PathBgColorManager::getInstance()->getPathBgParams()->at(2);
    std::vector<std::string> kept;
    for (const std::string& name : drawingOrder("path")) {
        layer->drawFullPathBgQuickly(set, name, widthOf(name, 4.f));
        // A line without points gets no node, so the expected list needs the same gaps. 45 old
        // nodes plus 43 new ones make 88, and node 45 + j belongs to kept[j].
        if (name != "pathR2" && name != "pathL7") kept.push_back(name);
    }
    const std::vector<engine::DrawNode*> nodes = lineNodes(layer);
    ASSERT_EQ(nodes.size(), drawn + kept.size());
    for (size_t j = 0; j < kept.size(); ++j) {
        SCOPED_TRACE(kept[j]);
        const engine::DrawNode* node = nodes[drawn + j];
        EXPECT_FLOAT_EQ(node->getLineWidth(), widthOf(kept[j], 4.f));
        ASSERT_FALSE(node->segments().empty());
        EXPECT_TRUE(node->segments().front().color == colourOf(2, kept[j]));
    }
    // One line tells of the first gap; the second adds nothing.
    EXPECT_EQ(logged("[PuzzleGameLayer] track lines"), 1);
    EXPECT_EQ(logged("[PuzzleGameLayer] track lines: no line pathR2"), 1);
}

TEST_F(PuzzleTrackLinesTest, MapsWithLayeredPicturesGetNoLines) {
    // Written so that a lack of colours cannot be the reason for the empty result.
    ASSERT_TRUE(writeColourFile(m_root, 6));
    testing_support::LevelPlan plan;
    plan.textures = {"map_bg_01", "map_bg_02"};
    PuzzleGameLayer* layer = start(plan, {straight("path1", 120.f, 4)});
    EXPECT_TRUE(lineNodes(layer).empty());
    EXPECT_EQ(logged("PuzzleGameLayer::createFull start!!!"), 0);
}

// Both functions under test are static, so no level or layer is set up. Numbers after the fourth
// are ignored; with fewer than four, even the readable ones are dropped and all parts are 0.
TEST(PuzzleTrackLineColours, TextsAndNames) {
    struct ColourCase {
        const char* text;
        engine::Color4F colour;
    };
    const ColourCase colours[] = {
        {"1,0.5,0,1", {1.f, 0.5f, 0.f, 1.f}},
        {"0.25,x,1,0.5", {0.25f, 0.f, 1.f, 0.5f}},  // no number reads 0
        {"1,2,3,4,5", {1.f, 2.f, 3.f, 4.f}},
        {"1,0.5", {0.f, 0.f, 0.f, 0.f}},  // too short: a colour that draws nothing
        {"", {0.f, 0.f, 0.f, 0.f}},
    };
    for (const ColourCase& c : colours) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(PuzzleGameLayer::getColor4FByString(c.text) == c.colour);
    }

    engine::Ptr<PathBgParams> set(PathBgParams::create());
    set->release();  // create hands over one reference of its own
    // Each field holds its own name, so the returned text tells which field was read.
    for (const std::string& name : PathBgParams::fieldNames()) *set->field(name) = name;
    struct NameCase {
        const char* line;
        const char* field;
    };
    // The second track reads the opposite side: pathIIL1 gives pathR1. Whatever is not exactly R
    // or L with a number from 1 to 22 falls back to pathM, including a leading zero or a small r.
    const NameCase names[] = {
        {"pathR1", "pathR1"},   {"pathR10", "pathR10"}, {"pathR22", "pathR22"}, {"pathL3", "pathL3"},
        {"pathIIL1", "pathR1"}, {"pathIIR10", "pathL10"}, {"pathM", "pathM"},  {"pathIIM", "pathM"},
        {"pathR23", "pathM"},   {"pathR0", "pathM"},    {"pathR05", "pathM"},  {"pathR", "pathM"},
        {"pathX1", "pathM"},    {"pathr1", "pathM"},
    };
    for (const NameCase& c : names) EXPECT_EQ(PuzzleGameLayer::getBGLineColor(set.get(), c.line), c.field) << c.line;
    EXPECT_EQ(PuzzleGameLayer::getBGLineColor(nullptr, "pathR1"), "");
}

// On a view more than four times the design size the main lines widen with it.
class PuzzleTrackLinesWideTest : public ::testing::Test {
protected:
    // The order counts: assets are written first, then the search root is pointed at them, and the
    // loading calls come last.
    void SetUp() override {
        root = driver.writablePath() + "pack";
        ASSERT_TRUE(testing_support::writePuzzleAssets(root));
        testing_support::useSearchRoot(root);
        Layout::init();
        AssetsHelper::init();
        AssetsHelper::loadGameScene();
        PathBgColorManager::destroyInstance();
    }
    void TearDown() override { PathBgColorManager::destroyInstance(); }

    engine::HeadlessDriver driver{engine::Size(2880.f, 5112.f)};
    std::string root;
};

TEST_F(PuzzleTrackLinesWideTest, MainLinesAreOneWiderThanTheScale) {
    ASSERT_TRUE(writeColourFile(root, 6));
    testing_support::LevelPlan plan;
    ASSERT_TRUE(testing_support::writePathFile(root, plan.pathId, {straight("path1", 120.f, 4)}));
    ASSERT_TRUE(testing_support::writeLevelFile(root, plan));
    engine::Ptr<Level> level(LevelFactoryRapid::createLevel(GAME_MODE_PUZZLE, plan.id));
    engine::Scene* scene = engine::Scene::create();
    PuzzleGameLayer* layer = PuzzleGameLayer::create(level.get());
    scene->addChild(layer);
    driver.runScene(scene);
    std::vector<engine::DrawNode*> nodes = lineNodes(layer);
    const std::vector<std::string> names = drawingOrder("path");
    ASSERT_EQ(nodes.size(), names.size());
    for (size_t j = 0; j < nodes.size(); ++j) EXPECT_FLOAT_EQ(nodes[j]->getLineWidth(), widthOf(names[j], 5.5f)) << names[j];
}

// The older drawing that nothing in the game calls, on a hand-made store.
TEST_F(PuzzleTrackLinesTest, OlderDrawingOnKeyPoints) {
    ASSERT_TRUE(writeColourFile(m_root, 6));
    testing_support::LevelPlan plan;
    plan.textures = {"map_bg_01", "map_bg_02"};  // no lines of its own
    PuzzleGameLayer* layer = start(plan, {straight("path1", 120.f, 4)});
    PathBgManager* store = PathBgManager::create();
    auto addLine = [store](const std::string& name, const std::vector<engine::Vec2>& at) {
        Path* path = Path::create();
        auto* keys = engine::RefArray<KeyPoint>::create();
        for (const engine::Vec2& p : at) keys->append(KeyPoint::create(p));
        path->setKeyPoints(keys);
        store->addPath(name, path);
    };
    // Legs of 10 and 10 (squares 200 in all), of 10 and 15 (325), of 30 and 30 (1800).
    addLine("pathR1", {{0, 0}, {10, 0}, {20, 0}, {20, 15}, {50, 15}, {80, 15}});
    LinesPeek::store(layer) = store;
    engine::Ptr<PathBgParams> set(PathBgParams::create());
    set->release();
    *set->field("pathR1") = "1,0,0,1";

    // A curve spans three neighbouring points, so six points give four curves. Their squared legs
    // add up to 200, 325, 1125 (15 and 30) and 1800. The piece count does not simply grow with
    // this sum: the longest curve gets as few pieces as the shortest.
    layer->drawFullPathBg(set.get(), "pathR1", 3.f);
    std::vector<engine::DrawNode*> nodes = lineNodes(layer);
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0]->getLocalZOrder(), 4);
    // Four curves: 200 and 1800 give 4 pieces, 325 and 1125 give 8.
    EXPECT_EQ(nodes[0]->segments().size(), 4u + 8u + 8u + 4u);

    // Adds two nodes to the one left from the call above: the straight legs at z 3 and over them
    // the curves at z 4, in 400 pieces where the first way needed 24.
    layer->drawBGBizerPath(set.get(), "pathR1", 8);
    nodes = lineNodes(layer);
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[1]->getLocalZOrder(), 3);
    EXPECT_EQ(nodes[1]->segments().size(), 4u);  // straight legs
    EXPECT_EQ(nodes[2]->getLocalZOrder(), 4);
    EXPECT_EQ(nodes[2]->segments().size(), 400u);
    EXPECT_FLOAT_EQ(nodes[2]->getLineWidth(), 8.f);

    // A name the store lacks draws nothing.
    layer->drawBGBizerPath(set.get(), "pathR2", 8);
    EXPECT_EQ(lineNodes(layer).size(), 3u);
}

}  // namespace
