/*
 * Gives the Challenge tests a headless game to run in. A test describes a level in a plan; the
 * plan is written as files into a temporary pack, loaded, given its goals and limits, and played
 * by a layer in a running scene. The test then steps frames through the driver and reads or forces
 * the layer's private state through the access struct. Singletons, the random seed and the log
 * sink are shared by the whole process, so set-up and tear-down both reset them around a test.
 */
#pragma once
// Shared set-up of the Challenge tests: a headless driver with the fixture
// pack (plus the Challenge HUD's pictures), a fixture level turned into a
// Challenge level (goals and limits set on it), and a look inside the play
// layer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/AchivementManager.h"
#include "core/AssetsHelper.h"
#include "core/GameModes.h"
#include "core/Layout.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/base/Ptr.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "model/LevelFactoryRapid.h"
#include "model/TypeNums.h"
#include "modes/challenge/GoalFrameLayer.h"
#include "modes/challenge/GoalGameLayer.h"
#include "modes/challenge/GoalSceneBridge.h"
#include "tests/modes/chain/ChainLayerTestKit.h"
#include "tests/support/PuzzleFixtures.h"

// The core's accessors, and the Challenge layer's own state.
struct GoalGameLayerTestAccess : ChainGameLayerTestAccess {
    static bool rollOut(GoalGameLayer* l) { return l->m_isRollOut; }
    static bool& failed(GoalGameLayer* l) { return l->m_isFailed; }
    static bool exitOneOpen(GoalGameLayer* l) { return l->m_isExitOneOpen; }
    static int trackBalls(GoalGameLayer* l) { return l->countAllTrackBalls(); }
    static std::array<engine::Sprite*, 3>& stars(GoalGameLayer* l) { return l->m_starSprites; }
    static std::array<bool, 3>& starReady(GoalGameLayer* l) { return l->m_starReady; }
    static std::array<bool, 3>& starDone(GoalGameLayer* l) { return l->m_starDone; }
    static std::array<engine::Sprite*, 3>& starSlots(GoalGameLayer* l) { return l->m_starSlots; }
    static std::vector<engine::Vec2>& starPoints(GoalGameLayer* l) { return l->m_starPoints; }
    static bool collect(GoalGameLayer* l, Ball* b) { return l->collectStarIfHit(b); }
    static void setBackIndex(GoalGameLayer* l, const std::string& t, int i) { l->m_backIndexes[t] = i; }
    static void attract(GoalGameLayer* l, const std::string& t, Ball* b) { l->addToBallAttracted(t, b); }
    // The track's gap list as a landing leaves it: there, and empty.
    static void emptyGapList(GoalGameLayer* l, const std::string& t) { l->m_attractedBalls[t] = BallArray::create(); }
    // Clears n balls from index start through the layer's own clearBall, without a shot. The balls
    // are gathered first, because the clear changes the chain that the indexes refer to. Start 0
    // and n 3 take balls 0, 1 and 2; start + n must not pass the chain's end.
    static void clearRun(GoalGameLayer* l, const std::string& t, int start, int n) {
        engine::Ptr<BallArray> run(BallArray::create());
        for (int i = start; i < start + n; ++i) run->append(l->chainOf(t)->at(i));
        l->clearBall(t, start, run.get());
    }
};

using GoalAccess = GoalGameLayerTestAccess;

// A goal list entry.
struct Goal {
    int type;
    int nums;
};

// What a test asks of its level. A colour goal of {1, 50} means fifty balls of type 1. A maxTime
// or maxShoots left at 0 means that the level has no such limit.
struct ChallengePlan {
    testing_support::LevelPlan level;
    std::vector<Goal> colours;
    std::vector<Goal> chains;
    int combo = 0;
    int maxTime = 0;
    int maxShoots = 0;
};

// The HUD pictures the Puzzle fixture pack lacks.
inline std::vector<testing_support::PuzzleFrame> challengeFrames() {
    std::vector<testing_support::PuzzleFrame> frames;
    for (const char* name : {"bottom_time.png", "bottom_shoots.png"}) frames.push_back({name, engine::Size(640, 100)});
    for (const char* name : {"two_chain.png", "three_chain.png", "four_chain.png", "five_chain.png", "six_chain.png",
                             "seven_chain.png", "combo.png", "check_icon.png"}) {
        frames.push_back({name, engine::Size(40, 40)});
    }
    return frames;
}

class GoalTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = driver.writablePath() + "/pack";
        ASSERT_TRUE(testing_support::writePuzzleAssets(m_root, challengeFrames()));
        testing_support::useSearchRoot(m_root);
        Layout::init();
        AssetsHelper::init();
        AssetsHelper::loadGameScene();
        AchivementManager::purgeAchivementManager();
        GoalSceneBridge::purge();
        // A fixed seed makes the draws from rand() repeat from run to run.
        std::srand(20240601u);
        // The sink holds this fixture's address, so TearDown has to take it out before the fixture
        // dies.
        engine::setLogSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        engine::setLogSink({});
        GoalGameLayer::setStarClock(nullptr);
        // The running scene is cleaned up while the director and the relay still exist; the purges
        // below come after it.
        if (engine::Scene* scene = driver.director().getRunningScene()) scene->cleanup();
        driver.director().purge();
        GoalSceneBridge::purge();
        AchivementManager::purgeAchivementManager();
    }

    // The fixture level with the plan's goals and limits.
    Level* makeLevel(const ChallengePlan& plan,
                     const std::vector<testing_support::TrackPlan>& tracks = {testing_support::straightTrack()}) {
        // EXPECT rather than ASSERT, since gtest's ASSERT macros return without a value and this
        // method returns a pointer.
        EXPECT_TRUE(testing_support::writePathFile(m_root, plan.level.pathId, tracks));
        EXPECT_TRUE(testing_support::writeLevelFile(m_root, plan.level));
        // Loaded as a Puzzle level, so the Challenge goals and limits are put on by the setters
        // below. m_level keeps the level alive while the test holds the raw pointer.
        m_level = LevelFactoryRapid::createLevel(GAME_MODE_PUZZLE, plan.level.id);
        Level* level = m_level.get();
        if (!level) return nullptr;
        auto add = [](const std::vector<Goal>& goals, auto adder) {
            for (const Goal& g : goals) {
                auto* entry = new TypeNums();
                entry->setType(g.type);
                entry->setNums(g.nums);
                adder(entry);
                // Gives up the reference that new handed out, after the adder has had the entry.
                entry->release();
            }
        };
        add(plan.colours, [level](TypeNums* e) { level->addBubbleGoals(e); });
        add(plan.chains, [level](TypeNums* e) { level->addChainGoals(e); });
        level->setCombGoal(plan.combo);
        level->setMaxTime(plan.maxTime);
        level->setMaxShoots(plan.maxShoots);
        return level;
    }

    // The layer of the plan's level in a running scene after its first frame;
    // the relay serves it as the play scene would have it.
    GoalGameLayer* start(const ChallengePlan& plan,
                         const std::vector<testing_support::TrackPlan>& tracks = {testing_support::straightTrack()}) {
        Level* level = makeLevel(plan, tracks);
        engine::Scene* scene = engine::Scene::create();
        GoalGameLayer* layer = GoalGameLayer::create(level);
        if (layer) {
            // The relay gets the layer before the scene runs, so the first frame already finds it
            // there. If the layer could not be created, an empty scene runs and the caller gets
            // null.
            GoalSceneBridge::sharedInstance()->m_gameLayer = layer;
            scene->addChild(layer);
        }
        driver.runScene(scene);
        return layer;
    }

    // Steps until the roll-in ends, with a cap on the frames so that a stuck layer fails the test
    // and does not hang it. The ASSERT leaves this helper alone; the calling test goes on.
    void finishRollIn(GoalGameLayer* layer, int limit = 600) {
        for (int i = 0; i < limit && layer->getIsRollIn(); ++i) driver.step();
        ASSERT_FALSE(layer->getIsRollIn());
    }

    // Looks for the part anywhere in the lines caught since set-up or since the test last cleared
    // the log.
    bool logged(const std::string& part) const {
        for (const std::string& l : log) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }

    engine::HeadlessDriver driver;
    std::string m_root;
    engine::Ptr<Level> m_level;
    std::vector<std::string> log;
};
