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
#include "tests/support/PuzzleFixtures.h"

struct GoalGameLayerTestAccess {
    using BallArray = GoalGameLayer::BallArray;
    static BallArray* chain(GoalGameLayer* l, const std::string& t) { return l->chainOf(t); }
    static BallArray* shootBalls(GoalGameLayer* l) { return l->m_shootBalls.get(); }
    static Ball* current(GoalGameLayer* l) { return l->m_currentBall; }
    static int& score(GoalGameLayer* l) { return l->m_score; }
    static int& combCount(GoalGameLayer* l) { return l->m_combCount; }
    static int& linkCount(GoalGameLayer* l) { return l->m_linkCount; }
    static bool& cleared(GoalGameLayer* l) { return l->m_isCleared; }
    static bool rollOut(GoalGameLayer* l) { return l->m_isRollOut; }
    static bool exitOneOpen(GoalGameLayer* l) { return l->m_isExitOneOpen; }
    static std::array<engine::Sprite*, 3>& stars(GoalGameLayer* l) { return l->m_starSprites; }
    static std::array<bool, 3>& starReady(GoalGameLayer* l) { return l->m_starReady; }
    static std::array<bool, 3>& starDone(GoalGameLayer* l) { return l->m_starDone; }
    static std::array<engine::Sprite*, 3>& starSlots(GoalGameLayer* l) { return l->m_starSlots; }
    static std::vector<engine::Vec2>& starPoints(GoalGameLayer* l) { return l->m_starPoints; }
    static bool collect(GoalGameLayer* l, Ball* b) { return l->collectStarIfHit(b); }
    static engine::Vec2 point(GoalGameLayer* l, const std::string& t, int i) { return l->pointAt(t, i); }
    static int trackLength(GoalGameLayer* l, const std::string& t) { return l->trackLength(t); }
    static BallArray* attracted(GoalGameLayer* l, const std::string& t) {
        auto it = l->m_attractedBalls.find(t);
        return it == l->m_attractedBalls.end() ? nullptr : it->second.get();
    }
    static void attract(GoalGameLayer* l, const std::string& t, Ball* b) { l->addToBallAttracted(t, b); }
    // The track's gap list as a landing leaves it: there, and empty.
    static void emptyGapList(GoalGameLayer* l, const std::string& t) { l->m_attractedBalls[t] = BallArray::create(); }
    static void clearRun(GoalGameLayer* l, const std::string& t, int start, int n) {
        engine::Ptr<BallArray> run(BallArray::create());
        for (int i = start; i < start + n; ++i) run->append(l->chainOf(t)->at(i));
        l->clearBall(t, start, run.get());
    }
    // Balls of the colours at the track indices, index 0 first.
    static void setChain(GoalGameLayer* l, const std::string& t, const std::vector<std::pair<int, int>>& balls) {
        engine::Ptr<BallArray> array(BallArray::create());
        if (BallArray* old = l->chainOf(t)) {
            for (Ball* b : *old) b->setVisible(false);
        }
        for (const auto& [colour, index] : balls) {
            Ball* b = Ball::randomBall(static_cast<BubbleTypes>(colour), 0.f, 0.f);
            b->setPathPosition(l->pointAt(t, index), index);
            b->attachToNode(l->m_ballBatch, 22);
            array->append(b);
        }
        l->m_pathBalls[t] = array;
    }
    // The roll drivers and the roll-in stop, so a test moves the chains alone.
    static void holdDrivers(GoalGameLayer* l) {
        l->unschedule(&GoalGameLayer::ballRollIn);
        l->stopSagaRollDriver(GoalGameLayer::PATH_ONE);
        l->stopSagaRollDriver(GoalGameLayer::PATH_TWO);
        l->m_isRollIn = false;
    }
};

using GoalAccess = GoalGameLayerTestAccess;

// A goal list entry.
struct Goal {
    int type;
    int nums;
};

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
        std::srand(20240601u);
        engine::setLogSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        engine::setLogSink({});
        GoalGameLayer::setStarClock(nullptr);
        if (engine::Scene* scene = driver.director().getRunningScene()) scene->cleanup();
        driver.director().purge();
        GoalSceneBridge::purge();
        AchivementManager::purgeAchivementManager();
    }

    // The fixture level with the plan's goals and limits.
    Level* makeLevel(const ChallengePlan& plan,
                     const std::vector<testing_support::TrackPlan>& tracks = {testing_support::straightTrack()}) {
        EXPECT_TRUE(testing_support::writePathFile(m_root, plan.level.pathId, tracks));
        EXPECT_TRUE(testing_support::writeLevelFile(m_root, plan.level));
        m_level = LevelFactoryRapid::createLevel(GAME_MODE_PUZZLE, plan.level.id);
        Level* level = m_level.get();
        if (!level) return nullptr;
        auto add = [](const std::vector<Goal>& goals, auto adder) {
            for (const Goal& g : goals) {
                auto* entry = new TypeNums();
                entry->setType(g.type);
                entry->setNums(g.nums);
                adder(entry);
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
            GoalSceneBridge::sharedInstance()->m_gameLayer = layer;
            scene->addChild(layer);
        }
        driver.runScene(scene);
        return layer;
    }

    void finishRollIn(GoalGameLayer* layer, int limit = 600) {
        for (int i = 0; i < limit && layer->getIsRollIn(); ++i) driver.step();
        ASSERT_FALSE(layer->getIsRollIn());
    }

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
