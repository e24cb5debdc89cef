/*
 * Checks how the Arcade session is written to GameConfig as JSON text, read back into balls on
 * named tracks, and let go. The manager is a shared single object, so tests purge it before and
 * after, and also between a save and a load, which leaves the stored text as the only source of
 * what is read. The later tests cover texts that are damaged or partly out of range, and the
 * references the manager holds on balls, tracks and the play scene.
 */
#include "modes/arcade/ArcadeSessionManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "model/Ball.h"

namespace {

class ArcadeSessionManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ArcadeSessionManager::purgeArcadeSessionManager();
        engine::setLogSink([this](const std::string& line) { log.push_back(line); });
    }
    // The log sink holds a pointer to this fixture, so it has to be removed before the fixture and
    // its log are destroyed.
    void TearDown() override {
        engine::setLogSink({});
        ArcadeSessionManager::purgeArcadeSessionManager();
    }
    static ArcadeSessionManager* session() { return ArcadeSessionManager::sharedArcadeSessionManager(); }
    // Takes the type before the skill, the reverse of randomSkillBall(), so mind the order when
    // adding calls. The index is the ball's place along the path and is saved as "pos".
    static Ball* ball(int type, int skill, float x, float y, int index) {
        Ball* b = Ball::randomSkillBall(static_cast<BubbleSkills>(skill), static_cast<BubbleTypes>(type), x, y);
        b->setPathPosition(engine::Vec2(x, y), index);
        return b;
    }
    // Gives the ball types in array order. A missing track and a null one both come back as an
    // empty list, the same as a track without balls.
    static std::vector<int> types(const ArcadeSessionManager::SessionPaths& paths, const std::string& name) {
        std::vector<int> out;
        auto it = paths.find(name);
        if (it == paths.end() || !it->second) return out;
        for (Ball* b : *it->second) out.push_back(b->type);
        return out;
    }

    engine::HeadlessDriver driver;
    std::vector<std::string> log;
};

TEST_F(ArcadeSessionManagerTest, ClearKeepsTheKeyWithAnEmptyTextAndTouchesNoField) {
    GameConfig::setArcadeSession("{\"level_id\":3}\n");
    session()->m_expendTime = 42;
    session()->clear();
    EXPECT_EQ(GameConfig::getArcadeSession(), "");
    EXPECT_EQ(session()->m_expendTime, 42);
}

// Compares the saved text as a whole: keys in alphabetical order, no spaces, positions with a
// decimal and a line break at the end. Any change to the format breaks this test.
TEST_F(ArcadeSessionManagerTest, SavesCompactInKeyOrderLeadBallFirstAndReadsBackInThatOrder) {
    GameConfig::setArcadeCurrentLevel(4);
    ArcadeSessionManager* s = session();
    s->m_sessionScore = 870;
    s->m_shootCount = 9;
    s->m_combCount = 2;
    s->m_expendTime = 12;
    s->setCurrentBall(ball(3, 0, 0, 0, 0));
    s->setNextBall(ball(2, 2, 0, 0, 0));
    ArcadeSessionManager::SessionPaths paths;
    // The second track goes in first, yet the text must list path1 before path2, so the order
    // comes from the names and not from the insertion.
    paths["path2"] = ArcadeSessionManager::BallArray::create();
    paths["path2"]->append(ball(7, 0, 520.f, 900.5f, 10));
    paths["path1"] = ArcadeSessionManager::BallArray::create();
    // Newest first, as a play layer keeps them.
    paths["path1"]->append(ball(1, 0, 120.f, 1000.f, 0));
    paths["path1"]->append(ball(2, 1, 120.f, 952.f, 24));
    paths["path1"]->append(ball(8, 0, 120.f, 904.f, 48));
    s->save(paths);

    // Each track is written back to front: the balls added at 0, 24 and 48 appear as 48, 24 and 0.
    EXPECT_EQ(GameConfig::getArcadeSession(),
              "{\"comb_count\":2,\"current_ball\":{\"skill_type\":0,\"type\":3},\"expend_time\":12,\"level_id\":4,"
              "\"map\":[{\"balls\":["
              "{\"pos\":48,\"positionX\":120.0,\"positionY\":904.0,\"skill_type\":0,\"type\":8},"
              "{\"pos\":24,\"positionX\":120.0,\"positionY\":952.0,\"skill_type\":1,\"type\":2},"
              "{\"pos\":0,\"positionX\":120.0,\"positionY\":1000.0,\"skill_type\":0,\"type\":1}],"
              "\"pathType\":\"path1\"},"
              "{\"balls\":[{\"pos\":10,\"positionX\":520.0,\"positionY\":900.5,\"skill_type\":0,\"type\":7}],"
              "\"pathType\":\"path2\"}],"
              "\"next_ball\":{\"skill_type\":2,\"type\":2},\"score\":870,\"shoot_count\":9}\n");
    // The test never set this field: save() took the 4 from the current level in GameConfig.
    EXPECT_EQ(s->m_levelId, 4);

    ArcadeSessionManager::purgeArcadeSessionManager();
    ArcadeSessionManager::SessionPaths loaded = session()->loadBalls();
    ArcadeSessionManager* r = session();
    EXPECT_EQ(r->m_levelId, 4);
    EXPECT_EQ(r->m_sessionScore, 870u);
    EXPECT_EQ(r->m_shootCount, 9);
    EXPECT_EQ(r->m_combCount, 2);
    EXPECT_EQ(r->m_expendTime, 12);
    ASSERT_NE(r->getCurrentBall(), nullptr);
    EXPECT_EQ(r->getCurrentBall()->type, 3);
    ASSERT_NE(r->getNextBall(), nullptr);
    EXPECT_EQ(r->getNextBall()->getSkill(), SKILL_BOMB);
    // Read in text order: the reverse of the arrays saved.
    EXPECT_EQ(types(loaded, "path1"), (std::vector<int>{8, 2, 1}));
    EXPECT_EQ(types(loaded, "path2"), (std::vector<int>{7}));
    Ball* lead = loaded["path1"]->at(0);
    EXPECT_EQ(lead->pathIndex, 48);
    EXPECT_EQ(lead->getPosition(), engine::Vec2(120.f, 904.f));
    EXPECT_FLOAT_EQ(lead->mY, 904.f);
    EXPECT_EQ(loaded["path1"]->at(1)->getSkill(), SKILL_BACK);
}

TEST_F(ArcadeSessionManagerTest, StoredTextsThatCannotBeUsedFully) {
    struct Case {
        const char* what;
        std::string text;
        bool logsOnce;
        std::vector<int> path1;
        bool hasCurrent;
    };
    // Used only in the first of two tracks with the same name. Its type 1 must not turn up in the
    // result, because the second track replaces the first instead of adding to it.
    const std::string ok = "{\"type\":1,\"skill_type\":0,\"pos\":3}";
    // The out-of-range case marks the limits. Types 0 and 9 are dropped while 8 stays, skills -1
    // and 7 are dropped while 6 stays, and position -1 is dropped while 0 stays. Of its seven
    // entries only types 4 and 8 are left.
    const Case cases[] = {
        {"empty text: a silent reset", "", false, {}, false},
        {"not JSON", "{\"level_id\":", true, {}, false},
        {"JSON but no object", "[1,2,3]", true, {}, false},
        {"the last track of a name wins",
         "{\"map\":[{\"pathType\":\"path1\",\"balls\":[" + ok + "]},"
         "{\"pathType\":\"path1\",\"balls\":[{\"type\":5,\"pos\":1},{\"type\":6,\"pos\":2}]}]}",
         false, {5, 6}, false},
        {"entries out of range are left out",
         "{\"map\":[{\"pathType\":\"path1\",\"balls\":[{\"type\":0,\"skill_type\":0},{\"type\":9,\"pos\":1},"
         "{\"type\":2,\"skill_type\":7,\"pos\":1},{\"type\":2,\"skill_type\":-1,\"pos\":1},{\"type\":3,\"pos\":-1},"
         "{\"type\":4,\"skill_type\":6,\"pos\":0},{\"type\":8,\"pos\":5}]}],"
         "\"current_ball\":{\"type\":12,\"skill_type\":0}}",
         false, {4, 8}, false},
        {"missing members read as 0",
         "{\"map\":[{\"pathType\":\"path1\",\"balls\":[{\"type\":2}]}],\"current_ball\":{\"type\":1}}", false, {2},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ArcadeSessionManager::purgeArcadeSessionManager();
        ArcadeSessionManager* s = session();
        // The time and the held ball are set beforehand so that the load has something to
        // overwrite. The time must end at 0 in every case, through a reset or through the missing
        // member.
        s->m_expendTime = 30;
        s->setCurrentBall(ball(1, 0, 0, 0, 0));
        log.clear();
        GameConfig::setArcadeSession(c.text);
        ArcadeSessionManager::SessionPaths loaded = s->loadBalls();
        EXPECT_EQ(log.size(), c.logsOnce ? 1u : 0u);
        EXPECT_EQ(types(loaded, "path1"), c.path1);
        EXPECT_EQ(s->m_expendTime, 0);
        // Tells the two paths apart: a reset sets level 1, while a text that was read but has no
        // level_id gives 0.
        EXPECT_EQ(s->m_levelId, c.text.empty() || c.logsOnce ? 1 : 0);
        // A reset lets the held ball go; a read keeps it unless it reads one.
        const bool reset = c.text.empty() || c.logsOnce;
        EXPECT_EQ(s->getCurrentBall() != nullptr, c.hasCurrent || !reset);
        EXPECT_EQ(GameConfig::getArcadeSession(), c.text) << "reading never rewrites the text";
    }
}

TEST_F(ArcadeSessionManagerTest, PurgeLetsItsBallsGoAndADeadSceneIsForgotten) {
    engine::Ptr<Ball> held(ball(1, 0, 0, 0, 0));
    engine::Ptr<ArcadeSessionManager::BallArray> track(ArcadeSessionManager::BallArray::create());
    track->append(held.get());
    session()->setCurrentBall(held.get());
    session()->m_sessionPaths["path1"] = track;
    driver.step();  // drains the pool
    // Three holders: held, the track and the session's current ball. The pool is drained first
    // because its pending release would otherwise still count. After the purge only held and the
    // track are left, and the track itself is down to one.
    EXPECT_EQ(held->referenceCount(), 3);
    ArcadeSessionManager::purgeArcadeSessionManager();
    EXPECT_EQ(held->referenceCount(), 2);
    EXPECT_EQ(track->referenceCount(), 1);

    auto* scene = reinterpret_cast<ArcadeScene*>(&driver);  // only compared, never used
    session()->m_sessionScene = scene;
    // Reports the end of a different scene. Only a matching address may clear the field, so an old
    // scene that dies late cannot wipe out the one that replaced it.
    ArcadeSessionManager::sceneDestroyed(reinterpret_cast<ArcadeScene*>(&log));
    EXPECT_EQ(session()->m_sessionScene, scene) << "a newer scene stays named";
    ArcadeSessionManager::sceneDestroyed(scene);
    EXPECT_EQ(session()->m_sessionScene, nullptr);

    ArcadeSessionManager::purgeArcadeSessionManager();
    // Counted after the purge, so an engine object made by the call below would show as a rise.
    const int64_t live = engine::Object::liveCount();
    ArcadeSessionManager::sceneDestroyed(scene);
    EXPECT_EQ(engine::Object::liveCount(), live) << "no session is made for it";
}

}  // namespace
