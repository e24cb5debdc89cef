/*
 * Checks how the background colour sets of the paths are read and who keeps them.
 * PathBgColorManager is a shared instance that reads the scrambled level/pc.dqv once, while
 * PathBgFactory fills a PathBgManager from the plain level/pc.json. Both end in a list of
 * PathBgParams, which stays null when the file cannot be parsed. Since the shared instance
 * outlives a single call, the fixture destroys it before and after each test.
 */
#include <gtest/gtest.h>

#include "model/PathBgColorManager.h"
#include "model/PathBgFactory.h"
#include "model/PathBgManager.h"
#include "tests/model/ModelFixture.h"

namespace {

class PathBgColorTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        // An instance left from an earlier test would keep its sets and not read this test's file.
        PathBgColorManager::destroyInstance();
    }
    void TearDown() override {
        PathBgColorManager::destroyInstance();
        ModelFixture::TearDown();
    }
    // A full set whose colours name the set and the line.
    static std::string fullSet(int i, const std::string& extra = "") {
        // extra is passed without a trailing comma: anything beyond the opening brace makes the
        // loop add one. substr(4) drops "path", so pathR22 in set 6 becomes "6,R22,0,1".
        std::string s = "{" + extra;
        for (const std::string& name : PathBgParams::fieldNames()) {
            if (s.size() > 1) s += ",";
            s += "\"" + name + "\": \"" + std::to_string(i) + "," + name.substr(4) + ",0,1\"";
        }
        return s + "}";
    }
};

TEST_F(PathBgColorTest, SetsInFileOrderByExactName) {
    std::string json = "{\"bgs\": [";
    for (int i = 0; i < 7; ++i) json += (i ? "," : "") + fullSet(i);
    json += R"(, {"pathR10": "r10", "pathM": "first", "pathM": "second", "pathL1": 5, "linewidth": 3}]})";
    writeData("level/pc.dqv", json, 3);

    PathBgColorManager* m = PathBgColorManager::getInstance();
    auto* sets = m->getPathBgParams();
    ASSERT_NE(sets, nullptr);
    ASSERT_EQ(sets->count(), 8);
    EXPECT_EQ(sets->at(0)->pathM, "0,M,0,1");
    EXPECT_EQ(sets->at(6)->pathR22, "6,R22,0,1");
    EXPECT_EQ(sets->at(3)->pathL10, "3,L10,0,1");
    PathBgParams* odd = sets->at(7);
    EXPECT_EQ(odd->pathR10, "r10");
    EXPECT_EQ(odd->pathR1, "");  // "pathR10" never fills pathR1
    EXPECT_EQ(odd->pathM, "first");
    EXPECT_EQ(odd->pathL1, "");  // not a string
    // linewidth is in the file, but this reader leaves the field at 0; the plain readers below
    // take it.
    EXPECT_EQ(odd->lineWidth, 0);
    EXPECT_TRUE(logged("read PathBgColorManager params file begin..."));
    EXPECT_TRUE(logged("read PathBgColorManager params file end..."));

    // Read once: a changed file is not read again.
    m_log.clear();
    writeData("level/pc.dqv", R"({"bgs": []})", 3);
    EXPECT_EQ(PathBgColorManager::getInstance(), m);
    EXPECT_EQ(PathBgColorManager::getInstance()->getPathBgParams()->count(), 8);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(PathBgColorTest, EmptyMissingAndBrokenFiles) {
    struct Case {
        const char* name;
        std::string json;  // empty: no file
        bool ok;
        int sets;
    };
    // -1 stands for a null list, 0 for an empty one. The entry 3 is no object but still takes a
    // place, so that case has 2 sets.
    const Case cases[] = {
        {"empty bgs", R"({"bgs": []})", true, 0},
        {"no bgs", R"({"other": 1})", true, 0},
        {"bgs not an array", R"({"bgs": {}})", true, 0},
        {"a set that is not an object", R"({"bgs": [3, {"pathM": "1,1,1,1"}]})", true, 2},
        {"malformed", R"({"bgs": [)", false, -1},
        {"missing", "", false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PathBgColorManager::destroyInstance();
        std::string full = m_root + "level/pc.dqv";
        // The previous case's file has to go, or the missing case would read it.
        std::remove(full.c_str());
        if (!c.json.empty()) writeData("level/pc.dqv", c.json, 3);
        // A separate instance lets the test see what init returns; release gives back the
        // reference from new.
        auto* m = new PathBgColorManager();
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(m->init(), c.ok);
        ::testing::internal::GetCapturedStderr();
        if (c.sets < 0) {
            EXPECT_EQ(m->getPathBgParams(), nullptr);
        } else {
            ASSERT_NE(m->getPathBgParams(), nullptr);
            EXPECT_EQ(m->getPathBgParams()->count(), c.sets);
        }
        m->release();
    }
    m_log.clear();
    ::testing::internal::CaptureStderr();
    // The last case removed the file, so the shared instance is still made but has no sets.
    EXPECT_EQ(PathBgColorManager::getInstance()->getPathBgParams(), nullptr);
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(logged("GetParseError 1 in level/pc.dqv"));
}

TEST_F(PathBgColorTest, PlainJsonReaders) {
    writeText("level/pc.json", "{\"bgs\": [" + fullSet(0, "\"linewidth\": 4") + "," + fullSet(1) + "]}");
    PathBgManager* full = PathBgManager::create();
    PathBgFactory::createPathBgParamsFull(full);
    ASSERT_NE(full->getPathBgParams(), nullptr);
    ASSERT_EQ(full->getPathBgParams()->count(), 2);
    EXPECT_EQ(full->getPathBgParams()->at(0)->lineWidth, 4);
    EXPECT_EQ(full->getPathBgParams()->at(1)->pathL22, "1,L22,0,1");

    // Held by a Ptr because it is used again after the pool is drained.
    engine::Ptr<PathBgManager> part(PathBgManager::create());
    PathBgFactory::createPathBgParams(part.get());
    PathBgParams* set = part->getPathBgParams()->at(0);
    EXPECT_EQ(set->pathR10, "0,R10,0,1");
    EXPECT_EQ(set->pathL10, "0,L10,0,1");
    // The file has these colours too, but this shorter reader leaves R11 and L22 empty.
    EXPECT_EQ(set->pathR11, "");
    EXPECT_EQ(set->pathL22, "");
    EXPECT_EQ(set->lineWidth, 4);
    EXPECT_TRUE(logged("read path file begin..."));
    EXPECT_TRUE(logged("read path file end"));

    // The colour sets outlive the reader's own references: the store keeps them.
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(part->getPathBgParams()->at(0)->pathM, "0,M,0,1");

    writeText("paths/8.json", R"({"paths": [{"path": [{"x": 0, "y": 0}, {"x": 0, "y": 50}, {"x": 0, "y": 90}]}]})");
    PathBgManager* built = PathBgFactory::create("8");
    EXPECT_EQ(built->pathMap.size(), 23u);
    // The first key point lies halfway along the first step, y = 50 / 2 = 25, with x moved by -2
    // from the path.
    EXPECT_EQ(built->randomPath("pathR1")->getKeyPoints()->at(0)->position, engine::Vec2(-2, 25));
    ASSERT_NE(built->getPathBgParams(), nullptr);
    EXPECT_EQ(built->getPathBgParams()->count(), 2);

    m_log.clear();
    writeText("level/pc.json", "{");
    PathBgManager* unchanged = PathBgManager::create();
    PathBgFactory::createPathBgParams(unchanged);
    // A file that does not parse leaves the list unset instead of making an empty one.
    EXPECT_EQ(unchanged->getPathBgParams(), nullptr);
    EXPECT_TRUE(logged("read path failed"));
}

}  // namespace
