/*
 * Plays a chain layer in a headless engine, one frame at a time, and lets tests read and set its
 * members between frames. The fixture's set-up writes a picture pack to disk and loads it; start
 * then writes a level and its tracks, builds the layer from them and runs it in a scene. Tests
 * that need a still board call ready, which lets the roll-in finish and then takes the roll
 * drivers off. From there a test lays out a chain by colour and track index through the access
 * struct, steps the driver and reads the indices back.
 */
#pragma once
// Shared set-up of the chain core's tests, for each mode's layer: a headless
// driver, the fixture pack, a level and path file per test, the layer of
// the chosen mode in a running scene, and a look inside the core's state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/AssetsHelper.h"
#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/GameModes.h"
#include "core/Layout.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteBatchNode.h"
#include "model/LevelFactoryRapid.h"
#include "modes/arcade/ArcadeGameLayer.h"
#include "modes/arcade/ArcadeSceneBridge.h"
#include "modes/puzzle/PuzzleGameLayer.h"
#include "modes/puzzle/PuzzleSceneBridge.h"
#include "tests/support/PuzzleFixtures.h"

// Accessors that return a reference let a test write the member as well as read it. Pointers
// returned here still belong to the layer, so a test that needs a ball after the layer lets go of
// it must hold its own Ptr.
struct ChainGameLayerTestAccess {
    using BallArray = ChainGameLayer::BallArray;
    static BallArray* chain(ChainGameLayer* l, const std::string& t) { return l->chainOf(t); }
    static BallArray* shootBalls(ChainGameLayer* l) { return l->m_shootBalls.get(); }
    static Ball* current(ChainGameLayer* l) { return l->m_currentBall; }
    static engine::Vec2 point(ChainGameLayer* l, const std::string& t, int i) { return l->pointAt(t, i); }
    static int trackLength(ChainGameLayer* l, const std::string& t) { return l->trackLength(t); }
    static int rollInCount(ChainGameLayer* l) { return l->m_rollInCount; }
    static int& score(ChainGameLayer* l) { return l->m_score; }
    static int& levelScore(ChainGameLayer* l) { return l->m_levelScore; }
    static int& linkCount(ChainGameLayer* l) { return l->m_linkCount; }
    static int& combCount(ChainGameLayer* l) { return l->m_combCount; }
    static int& backSteps(ChainGameLayer* l) { return l->m_backSteps; }
    static int& mapIndex(ChainGameLayer* l) { return l->m_mapIndex; }
    static bool& laserSkill(ChainGameLayer* l) { return l->m_isLaserSkill; }
    static bool& stopSkill(ChainGameLayer* l) { return l->m_isStopSkill; }
    static bool& slowSkill(ChainGameLayer* l) { return l->m_isSlowSkill; }
    static bool& backSkill(ChainGameLayer* l) { return l->m_isBackSkill; }
    static bool& bombSkill(ChainGameLayer* l) { return l->m_isBombSkill; }
    static bool& cleared(ChainGameLayer* l) { return l->m_isCleared; }
    static int& restIndexOne(ChainGameLayer* l) { return l->m_restIndexOne; }
    static int& restLengthOne(ChainGameLayer* l) { return l->m_restLengthOne; }
    static engine::Sprite* exitOne(ChainGameLayer* l) { return l->m_exitOne; }
    static engine::SpriteBatchNode* batch(ChainGameLayer* l) { return l->m_ballBatch; }
    static engine::ParticleBatchNode* particleBatch(ChainGameLayer* l) { return l->m_particleBatch; }
    static engine::ParticleSystem* trail(ChainGameLayer* l, int colour) { return l->trackParticleOf(colour); }
    static engine::ParticleSystem* burst(ChainGameLayer* l, int colour) { return l->getClearParticle(colour); }
    static engine::ParticleSystem* firstColourTrail(ChainGameLayer* l) { return l->m_trackParticles[0]; }
    static int insertingCount(ChainGameLayer* l) { return l->m_insertingBalls->count(); }
    static StatisticsData* statistics(ChainGameLayer* l) { return l->m_statisticsData.get(); }
    static int colourSet(ChainGameLayer* l) { return l->getPathBgColorByMapIndex(); }
    static int& backTicksOne(ChainGameLayer* l) { return l->m_backSkillTicksOne; }
    // A track without an entry gives -1, which no real interval can be. The lookup uses find
    // because operator[] would add an entry to the layer's map.
    static float driverInterval(ChainGameLayer* l, const std::string& t) {
        auto it = l->m_driverIntervals.find(t);
        return it == l->m_driverIntervals.end() ? -1.f : it->second;
    }
    static BallArray* attracted(ChainGameLayer* l, const std::string& t) {
        auto it = l->m_attractedBalls.find(t);
        return it == l->m_attractedBalls.end() ? nullptr : it->second.get();
    }
    // Replaces the chain of track t by balls of the given colours at the
    // given track indices (chain order: index 0 first).
    static void setChain(ChainGameLayer* l, const std::string& t, const std::vector<std::pair<int, int>>& balls) {
        engine::Ptr<BallArray> array(BallArray::create());
        if (BallArray* old = l->chainOf(t)) {
            // Old balls are hidden but stay in the batch, so a test that walks the batch's
            // children meets them too.
            for (Ball* b : *old) b->setVisible(false);
        }
        for (const auto& [colour, index] : balls) {
            Ball* b = Ball::randomBall(static_cast<BubbleTypes>(colour), 0.f, 0.f);
            b->setPathPosition(l->pointAt(t, index), index);
            b->attachToNode(l->m_ballBatch, l->rules().ballZ);
            array->append(b);
        }
        l->m_pathBalls[t] = array;
    }
    // Stops the roll drivers, the roll-in and the level check so a test
    // moves the chains alone; the other callbacks keep running.
    static void holdDrivers(ChainGameLayer* l) {
        l->unschedule(&ChainGameLayer::ballRollIn);
        l->stopSagaRollDriver(ChainGameLayer::PATH_ONE);
        l->stopSagaRollDriver(ChainGameLayer::PATH_TWO);
        l->unschedule(&ChainGameLayer::checkStar);
        l->m_isRollIn = false;
        l->m_isFastFeed = false;
    }
    static void setCurrentColour(ChainGameLayer* l, int colour) {
        Ball* b = l->m_currentBall;
        // The new ball takes the old one's mX and mY, so it stands where the old one stood. As in
        // setChain, the old ball is only hidden.
        Ball* fresh = Ball::randomBall(static_cast<BubbleTypes>(colour), b->mX, b->mY);
        fresh->attachToNode(l->m_ballBatch, l->rules().ballZ);
        b->setVisible(false);
        l->m_currentBall = fresh;
    }
};

using Core = ChainGameLayerTestAccess;

enum class Mode { Puzzle, Arcade };

inline const char* modeName(Mode m) { return m == Mode::Puzzle ? "Puzzle" : "Arcade"; }

// A null chain gives an empty list.
inline std::vector<int> trackIndices(ChainGameLayer::BallArray* chain) {
    std::vector<int> out;
    if (chain) {
        for (Ball* b : *chain) out.push_back(b->pathIndex);
    }
    return out;
}

// Touching balls of the given colours from track index from on.
inline std::vector<std::pair<int, int>> touchingBalls(const std::vector<int>& colours, int from = 100) {
    std::vector<std::pair<int, int>> balls;
    // 24 indices is the distance at which neighbours touch: colours {1, 2, 3} from 300 give {1,
    // 300}, {2, 324}, {3, 348}.
    for (size_t i = 0; i < colours.size(); ++i) balls.emplace_back(colours[i], from + 24 * static_cast<int>(i));
    return balls;
}

class ChainLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = driver.writablePath() + "/pack";
        // The Arcade HUD's life icons come on top of the Puzzle pack.
        ASSERT_TRUE(testing_support::writePuzzleAssets(
            m_root, {{"live.png", engine::Size(40.f, 40.f)}, {"live_black.png", engine::Size(40.f, 40.f)}}));
        // The pack must be on disk and the search root set to it before AssetsHelper loads from
        // it.
        testing_support::useSearchRoot(m_root);
        Layout::init();
        AssetsHelper::init();
        AssetsHelper::loadGameScene();
        // A fixed seed makes whatever draws from std::rand repeat from run to run.
        std::srand(20240601u);
        // The bridges are shared instances that keep a pointer to a layer, so they are dropped on
        // both sides of a test to keep one test's layer out of the next.
        PuzzleSceneBridge::purge();
        ArcadeSceneBridge::purge();
    }
    void TearDown() override {
        PuzzleSceneBridge::purge();
        ArcadeSceneBridge::purge();
    }

    // Writes the level and its tracks, builds the mode's layer in a running
    // scene and plays the scene's first frame.
    ChainGameLayer* start(Mode mode, testing_support::LevelPlan plan = testing_support::LevelPlan{},
                          const std::vector<testing_support::TrackPlan>& tracks = {testing_support::straightTrack()}) {
        plan.modeFolder = mode == Mode::Puzzle ? "puzzle" : "arcade";
        // ASSERT_TRUE cannot be used here: on failure it returns without a value, which a function
        // with a result does not allow.
        EXPECT_TRUE(testing_support::writePathFile(m_root, plan.pathId, tracks));
        EXPECT_TRUE(testing_support::writeLevelFile(m_root, plan));
        // The fixture holds the level because the layer is created from a raw pointer. Each start
        // replaces it, so a test should work only with the layer of its latest start.
        m_level = LevelFactoryRapid::createLevel(mode == Mode::Puzzle ? GAME_MODE_PUZZLE : GAME_MODE_ARCADE, plan.id);
        engine::Scene* scene = engine::Scene::create();
        ChainGameLayer* layer = nullptr;
        if (mode == Mode::Puzzle) {
            PuzzleGameLayer* puzzle = PuzzleGameLayer::create(m_level.get());
            // Set before the scene runs, so that code going through the bridge finds the layer
            // from the first frame on.
            PuzzleSceneBridge::sharedInstance()->m_gameLayer = puzzle;
            layer = puzzle;
        } else {
            ArcadeGameLayer* arcade = ArcadeGameLayer::create(m_level.get());
            ArcadeSceneBridge::sharedInstance()->m_gameLayer = arcade;
            layer = arcade;
        }
        scene->addChild(layer);
        driver.runScene(scene);
        return layer;
    }
    void finishRollIn(ChainGameLayer* layer, int limit = 600) {
        // The limit keeps a roll-in that never ends from hanging the run. A failed assertion
        // leaves only this helper, and the calling test goes on.
        for (int i = 0; i < limit && layer->getIsRollIn(); ++i) driver.step();
        ASSERT_FALSE(layer->getIsRollIn());
    }
    // Past the roll-in with the drivers and the level check held.
    ChainGameLayer* ready(Mode mode, const testing_support::LevelPlan& plan = testing_support::LevelPlan{},
                          const std::vector<testing_support::TrackPlan>& tracks = {testing_support::straightTrack()}) {
        ChainGameLayer* layer = start(mode, plan, tracks);
        finishRollIn(layer);
        // Holding has to come last, because it takes ballRollIn off the schedule and would cut the
        // roll-in short.
        Core::holdDrivers(layer);
        return layer;
    }

    // Declared first and so destroyed last, after the level.
    engine::HeadlessDriver driver;
    std::string m_root;
    engine::Ptr<Level> m_level;
};
